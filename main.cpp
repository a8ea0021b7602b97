// The main block of huffkod: the application's start-up, its one window and its event loop.
#include "MainUnit.h"

int main(int argc, char* argv[]) {
    TApplication Application(argc, argv);
    Application.SetTitle(kApplicationTitle);
    Application.Initialize();
    Application.CreateForm(MainForm);
    return Application.Run();
}
