// What the window's Qt Test programs that see the whole window share: an environment in which
// nothing of the machine's own settings can change what the tests see, and the application
// they run under.
#pragma once

#include "EncodedFormat.h"
#include "MainUnit.h"
#include "TreeUnit.h"
#include "TreeWindow.h"

#include <QAbstractItemView>
#include <QByteArray>
#include <QCompleter>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QString>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <QtTest>
#include <qpa/qplatformwindow.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The title of window as Qt hands it to the windowing system: the xcb and Wayland platforms
// add the application's display name to every title that does not already end with it.
inline QString SystemTitle(const QWidget* window) {
    struct TTitle : QPlatformWindow {
        using QPlatformWindow::formatWindowTitle;
    };
    const QString title =
        window->windowHandle() ? window->windowHandle()->title() : window->windowTitle();
    return TTitle::formatWindowTitle(title, QStringLiteral(" \u2014 "));
}

// Why the title bar of the shown dialog cannot show its caption whole, or an empty string when
// it can: the dialog must be as wide as the caption in a bold title font, with room for an
// icon and three title-bar buttons beside it.
inline QString CaptionCutOff(const QWidget* dialog) {
    QFont bold = dialog->font();
    bold.setBold(true);
    const int needed = QFontMetrics(bold).horizontalAdvance(dialog->windowTitle()) + 4 * 24;
    if (dialog->width() < needed) {
        return QStringLiteral("%1 pixels wide, the caption needs %2")
            .arg(dialog->width())
            .arg(needed);
    }
    return QString();
}

// Why the shown dialog does not belong to the main window MainForm, or an empty string when
// it does: it must be modal, the main window's transient, centred on it (to a pixel or two)
// and show the program's icon.
inline QString NotOverMainWindow(const QWidget* dialog) {
    const QWindow* native = dialog->windowHandle();
    if (!MainForm || !native) {
        return QStringLiteral("no main window or no native dialog window");
    }
    if (!dialog->isModal()) {
        return QStringLiteral("not modal");
    }
    if (native->transientParent() != MainForm->windowHandle()) {
        return QStringLiteral("not over the main window");
    }
    const QPoint off = dialog->frameGeometry().center() - MainForm->frameGeometry().center();
    if (off.manhattanLength() > 2) {
        return QStringLiteral("off the main window's centre by %1,%2").arg(off.x()).arg(off.y());
    }
    if (native->icon().cacheKey() != MainForm->windowIcon().cacheKey()) {
        return QStringLiteral("not the program's icon");
    }
    return QString();
}

// Makes form the main window as the program does (the global MainForm), shows it and gives
// true once it is exposed and, with active, has become the active window.
inline bool OpenMainWindow(std::unique_ptr<TMainForm>& form, bool active = false) {
    form = std::make_unique<TMainForm>();
    MainForm = form.get();
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get())) {
        return false;
    }
    if (active) {
        form->activateWindow();
        return QTest::qWaitForWindowActive(form.get());
    }
    return true;
}

// Closes what OpenMainWindow opened: the global first, then the window.
inline void CloseMainWindow(std::unique_ptr<TMainForm>& form) {
    MainForm = nullptr;
    form.reset();
}

// Codes text as a user does: typed into the text box, then "Zakóduj text" clicked.
inline void CodeText(TMainForm& form, const std::string& text) {
    form.MemoText->SetText(text);
    QTest::mouseClick(form.ButtonZakoduj, Qt::LeftButton);
}

inline QByteArray Bytes(const std::string& text) {
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

inline bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size() && file.flush();
}

// The encoded file of bits under a table given as {byte, code} pairs, which may be any table,
// even one no build would give.
inline QByteArray EncodedFile(const std::string& bits,
                              const std::vector<std::pair<std::uint8_t, std::string>>& codes) {
    HuffUnit::TAString table;
    for (const auto& [byte, code] : codes) {
        table[byte] = code;
    }
    return Bytes(HuffUnit::SerializeEncoded(bits, table));
}

// Opens the tree window by Ctrl+T in form's text box, as a user does, and gives true once it
// is exposed (TreeForm is then the window).
inline bool OpenTreeWindow(TMainForm& form) {
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form)) {
        return false;
    }
    QTest::keyClick(form.MemoText, Qt::Key_T, Qt::ControlModifier);
    return TreeForm && QTest::qWaitForWindowExposed(TreeForm);
}

// Ctrl+T in the main window, then a click on the tree window's tab titled page: the page, or
// nullptr when the window or the tab did not come.
inline QWidget* OpenTreeWindowPage(TMainForm& form, const QString& page) {
    if (!OpenTreeWindow(form)) {
        return nullptr;
    }
    QTabBar* bar = TreeForm->TabRezimy->tabBar();
    for (int i = 0; i < bar->count(); ++i) {
        if (bar->tabText(i) == page) {
            QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(i).center());
            return TreeForm->TabRezimy->currentIndex() == i ? TreeForm->TabRezimy->widget(i)
                                                            : nullptr;
        }
    }
    return nullptr;
}

// Ctrl+T in the main window, then Ctrl+P in the tree window, as a user opens the practice page:
// the page then in sight, or nullptr when the window did not come.
inline QWidget* OpenPracticeByKeys(TMainForm& form) {
    if (!OpenTreeWindow(form)) {
        return nullptr;
    }
    TreeForm->activateWindow();
    (void)QTest::qWaitForWindowActive(TreeForm);
    QTest::keyClick(TreeForm, Qt::Key_P, Qt::ControlModifier);
    return TreeForm->TabRezimy->currentWidget();
}

// Answers the next modal widget (message box or file dialog) that opens while the code under
// test runs: answer gets it from inside the dialog's own event loop. A dialog the answer fails
// to close is closed after a few seconds, so a broken test fails instead of hanging.
class TModalAnswer {
public:
    explicit TModalAnswer(std::function<void(QWidget*)> answer) : FAnswer(std::move(answer)) {
        FClock.start();
        FTimer.setInterval(10);
        QObject::connect(&FTimer, &QTimer::timeout, [this] { Poll(); });
        FTimer.start();
    }

    // True once a modal widget was shown and handed to the answer.
    bool Answered() const { return FDone; }

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && !FDone) {
            FDone = true;
            FAnswer(modal);
        } else if (modal && FClock.elapsed() > 5000) {
            modal->close();
        }
    }

    std::function<void(QWidget*)> FAnswer;
    QTimer FTimer;
    QElapsedTimer FClock;
    bool FDone = false;
};

// The answer that enters path into a file dialog's name box and confirms it; beforeConfirming
// runs between the two, as something else may happen on the machine while the user is still
// choosing. The path goes in as one key event, the way pasting it delivers it: typed key by
// key, a full path would make the dialog select each folder on the way as its name is
// completed, and those selections, not the typed name, would be what the dialog gives back.
inline std::function<void(QWidget*)> ChooseFile(const QString& path,
                                                std::function<void()> beforeConfirming = {}) {
    return [path, beforeConfirming](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY2(dialog, "a file dialog was expected");
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY2(edit, "the file dialog has no name box");
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        edit->clear();
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, path, Qt::NoModifier);
        // The name box offers completions while one types; Return would go to that list.
        if (QCompleter* completer = edit->completer(); completer && completer->popup()) {
            completer->popup()->hide();
        }
        if (beforeConfirming) {
            beforeConfirming();
        }
        QTest::keyClick(edit, Qt::Key_Return);
    };
}

// Writes bytes to path and opens the file as a user does: "Otvor a dekóduj text", the path
// typed into the dialog.
inline void OpenFile(TMainForm& form, const QString& path, const QByteArray& bytes) {
    QVERIFY(WriteFile(path, bytes));
    TModalAnswer answer(ChooseFile(path));
    QTest::mouseClick(form.ButtonOtvor, Qt::LeftButton);
    QVERIFY(answer.Answered());
}

// The offscreen platform's default screen, or one described in its screens.json format, for
// tests that measure the window against the screen.
struct TPinnedOptions {
    QByteArray Screens;
};

// Pins the environment, then runs the Qt Test object of class Tests under the application with
// its title and its translations, the way the program itself starts. Gives qExec's result, or
// 2 when the environment could not be pinned.
template <class Tests> int RunPinned(int argc, char** argv, const TPinnedOptions& options = {}) {
    // Not the locale, not the file dialog's remembered folders, not the desktop's theme; the
    // folder is removed when the tests end.
    QTemporaryDir home;
    if (!home.isValid()) {
        return 2;
    }
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
    qputenv("XDG_CACHE_HOME", (home.path() + "/cache").toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("LANG", "C.UTF-8");
    // Slovak, the texts the tests check, unless a test run asks for another language.
    if (qEnvironmentVariableIsEmpty("HUFFKOD_LANG")) {
        qputenv("HUFFKOD_LANG", "sk");
    }
    if (options.Screens.isEmpty()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    } else {
        const QString screens = home.filePath(QStringLiteral("screens.json"));
        QFile config(screens);
        if (!config.open(QIODevice::WriteOnly) || config.write(options.Screens) < 0) {
            return 2;
        }
        config.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(screens));
    }
    qunsetenv("QT_QPA_PLATFORMTHEME");
    qunsetenv("QT_STYLE_OVERRIDE");

    TApplication application(argc, argv);
    application.SetTitle(kApplicationTitle);
    application.Initialize();
    // Made only now: the tests' widgets need the application.
    Tests tests;
    return QTest::qExec(&tests, argc, argv);
}
