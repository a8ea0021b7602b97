// The coding workflow: the encoding command, the clearing command and the size labels.
#include "MainUnit.h"

void TMainForm::ButtonZakodujClick() {}

void TMainForm::MemoTextChange() {}

void TMainForm::MemoZakodovaneChange() {}

void TMainForm::ButtonVymazatClick() {}
