// The file commands: plain text files and encoded ".dat" files.
#include "MainUnit.h"

void TMainForm::ButtonOtvorTxtClick() {}

void TMainForm::ButtonUlozTxtClick() {}

void TMainForm::ButtonUlozClick() {}

void TMainForm::ButtonOtvorClick() {}
