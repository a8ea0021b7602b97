// What the window's Qt Test programs that see the whole window share: an environment in which
// nothing of the machine's own settings can change what the tests see, and the application
// they run under.
#pragma once

#include "MainUnit.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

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
