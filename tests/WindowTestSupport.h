// What the window's Qt Test programs that see the whole window share: an environment in which
// nothing of the machine's own settings can change what the tests see, and the application
// they run under.
#pragma once

#include "MainUnit.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>
#include <qpa/qplatformwindow.h>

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
        return QStringLiteral("%1 pixels wide, the caption needs %2").arg(dialog->width()).arg(needed);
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
