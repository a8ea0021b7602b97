#include "MainUnit.h"
#include "TreeWindow.h"

#include <string>

TMainForm* MainForm = nullptr;
HuffUnit::THeldCoding Huff;

TMainForm::TMainForm(QWidget* parent) : TForm(parent) {
    // The icon lives in the resources of this static library, which the linker would drop
    // unless something refers to them.
    Q_INIT_RESOURCE(huffkod);
    setupUi(this);
    LinkTreeForm(*this);
    DoCreate();
}

void TMainForm::FormCreate() {
    Huff.Bits.clear();
    CurrentCoding.Publish(std::string());
}

// Closing the main window ends the program; nothing is asked and nothing is saved.
void TMainForm::ButtonKoniecClick() {
    close();
}

// An action's signal is Qt's own, so the handler goes through the default error handler here.
void TMainForm::ActionStromExecute() {
    CallHandler([this] { ShowTreeForm(*this); });
}
