// Platform: the thin layer between the window's handlers and Qt. It gives the handlers the few
// platform behaviours they are written against, where Qt behaves differently:
//   - TApplication: title, Slovak dialog texts, forms owned by the application, the event loop;
//   - the default error handler: every entry from Qt into our code (a button click, a form's
//     create event, a user's edit in a text box) goes through CallHandler, which shows an
//     exception that ends the handler in a message box and lets the event loop go on;
//   - TForm (fixed window, centred at its first show, create event) and TButton (click event);
//   - the modal file dialogs TOpenDialog and TSaveDialog;
//   - the message dialog MessageDlg and the simple message box ShowMessage.
// The text box TMemo lives in Memo.h.
//
// All strings crossing this layer are std::string holding UTF-8, as the handlers use them.
#pragma once

#include <QApplication>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The conversions between our UTF-8 strings and Qt's. On the way to Qt a leading byte-order
// mark stays a character of the text and bytes that are no valid UTF-8 become U+FFFD.
QString FromUtf8(const std::string& text);
std::string ToUtf8(const QString& text);

// The text source of context in the language of the catalogues loaded, or source itself where
// they have none. source is UTF-8, and marked where it stands, with QT_TRANSLATE_NOOP and the
// same context, so that lupdate puts it into the catalogue.
std::string Translate(const char* context, const char* source);

// ---------------------------------------------------------------------------------------------
// The default error handler

// Shows the exception being handled (call it only inside a catch block) in a modal message box
// under the application title, with its what() text as ErrorTextShown gives it. Never throws.
void HandleException() noexcept;

// The error text what (an exception's what()) in the language of the catalogues loaded. The
// texts the engine and the file commands throw are offered to the catalogue (context
// HandleException) by their fixed parts: a text of that form is worded anew by its
// translation, with the file's name, the numbers and the system's reason as they were in what.
// Any other text, and every text for which the catalogue has no translation, stays exactly as
// it is.
QString ErrorTextShown(const std::string& what);

// Runs handler and hands any exception that ends it to HandleException. Every place where Qt
// calls into our code goes through here, so no exception ever unwinds into Qt: QtGui and
// QtWidgets are built without exception support, and unwinding through them would skip their
// cleanups (a QApplication::notify override would catch too late for that).
template <class Handler> void CallHandler(Handler&& handler) noexcept {
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        HandleException();
    }
}

// ---------------------------------------------------------------------------------------------
// Application

class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    // The application's title: the simple message boxes and the error messages appear under
    // it. title is a source text of the context TApplication (Translate): Title() gives it in
    // the language of the catalogues loaded when it is asked for.
    void SetTitle(const std::string& title);
    static std::string Title();

    // Loads Tahoma where it is there (LoadTahoma), Qt's own Slovak texts (standard dialog
    // buttons and file dialogs) when Debian's translations are installed (without them Qt's
    // English texts stay), and the program's catalogues from the resources (/i18n): the
    // window's texts and the shared sentences, in the window's language.
    void Initialize();

    // Creates a form of class Form, stores it in reference and keeps it until the application
    // ends. The first form created is the main window: Run shows it, and closing it ends Run.
    template <class Form> void CreateForm(Form*& reference) {
        auto form = std::make_unique<Form>();
        reference = form.get();
        Forms.push_back(std::move(form));
    }

    // Shows the main window and dispatches events until it is closed; gives the exit code.
    int Run();

private:
    std::vector<std::unique_ptr<QWidget>> Forms;
};

// The files of the Tahoma that Debian's fonts-wine carries, made to the metrics of the font the
// window was laid out for. Fontconfig does not list them, so the application loads them itself.
inline constexpr const char* kTahomaFiles[] = {"/usr/share/wine/fonts/tahoma.ttf",
                                               "/usr/share/wine/fonts/tahomabd.ttf"};

// Makes the files of kTahomaFiles the application's Tahoma; true when the regular face is
// there and loaded. Initialize calls it; without the files the stand-in takes Tahoma's place.
bool LoadTahoma();
// Takes the loaded Tahoma away again, so that the stand-in is used from here on.
void UnloadTahoma();

// The folder that holds the program's executable file, without a trailing separator.
std::string ProgramFolder();

// ---------------------------------------------------------------------------------------------
// Form and button

// A top-level window with a single fixed border: the size its description gives is the only
// one, there is no maximise button (system menu, minimise and close only), and it opens centred
// on its screen. A derived form calls DoCreate once its description has built every control.
class TForm : public QWidget {
    Q_OBJECT
public:
    explicit TForm(QWidget* parent = nullptr);

signals:
    // The form's create event: raised once, after all controls exist and before it is shown.
    void Create();

protected:
    void DoCreate();
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Puts the window's frame, as far as its margins are known, at the centre of its screen.
    void CentreFrame();

    bool Placed = false;
    bool FrameToCentre = false;
};

// Lets Space press the focused button, radio button or check box of page, as it does
// everywhere else, although page plays and pauses with a Space shortcut of its own: without it
// the shortcut takes the key first and those controls cannot be used from the keyboard.
void LetButtonsTakeSpace(QWidget* page);

// A push button whose click event runs its handler behind the default error handler.
class TButton : public QPushButton {
    Q_OBJECT
public:
    explicit TButton(QWidget* parent = nullptr);

signals:
    void Click();
};

// ---------------------------------------------------------------------------------------------
// File dialogs

// Turns a dialog filter of "label|pattern" entries, joined by '|' ("Text (*.txt)|*.txt|All
// files|*.*"), into Qt's name filters, one "label (patterns)" per entry joined by ";;"; a
// pattern list separated by ';' becomes one separated by spaces. An entry without a pattern
// gets "*". An empty filter gives an empty string.
std::string ToQtFilter(const std::string& filter);

// A modal file dialog configured through its fields before Execute. It is Qt's own dialog, not
// the desktop's, so it looks the same everywhere and tests can drive it. FileName keeps the
// last chosen path from one Execute to the next; the dialog neither asks before overwriting
// nor requires the chosen file to exist, and adds no extension.
class TFileDialog {
public:
    std::string InitialDir;
    std::string Filter;
    std::string Title;
    std::string FileName;

    // Shows the dialog and waits. True when the user confirmed a name, which FileName then
    // holds as a full path; false when cancelled, with FileName unchanged.
    bool Execute();

protected:
    TFileDialog(QWidget* owner, bool saving) : Owner(owner), Saving(saving) {}

private:
    QWidget* Owner;
    bool Saving;
};

class TOpenDialog : public TFileDialog {
public:
    explicit TOpenDialog(QWidget* owner) : TFileDialog(owner, false) {}
};

class TSaveDialog : public TFileDialog {
public:
    explicit TSaveDialog(QWidget* owner) : TFileDialog(owner, true) {}
};

// ---------------------------------------------------------------------------------------------
// Messages

// The application's title, also the caption of the commands' message dialogs: shown as
// Translate("TApplication", kApplicationTitle), as TApplication::SetTitle takes it.
inline constexpr const char* kApplicationTitle =
    QT_TRANSLATE_NOOP("TApplication", "Huffmanovo kódovanie");
// The question before a save dialog's choice replaces a file, in every window alike: shown as
// Translate("TMainForm", kReplaceFileText).
inline constexpr const char* kReplaceFileText =
    QT_TRANSLATE_NOOP("TMainForm", "Súbor so zadaným názvom už existuje. Prajete si ho nahradiť?");

enum class TMsgDlgType { Information, Warning, Error, Confirmation };
enum class TMsgDlgButtons { OK, YesNo };
enum class TModalResult { None, OK, Yes, No };

// A modal message dialog with caption, text, the icon of type and the given buttons. Gives the
// button pressed; closing a Yes/No dialog without answering gives No.
TModalResult MessageDlg(const std::string& caption, const std::string& text, TMsgDlgType type,
                        TMsgDlgButtons buttons);

// A modal message box showing text with a single OK button under the application title.
void ShowMessage(const std::string& text);
