// A busy cursor over the program while a command's work lasts more than a moment: set only for
// work on a text or file of a megabyte or more, and given back before any message the command
// shows, so that a message never comes up under a busy cursor.
#pragma once

#include <QCursor>
#include <QGuiApplication>

#include <cstdint>

class TBusyCursor {
public:
    // Work on fewer bytes ends before a cursor could even be seen to change.
    static constexpr std::uint64_t kFrom = std::uint64_t(1) << 20;

    explicit TBusyCursor(std::uint64_t bytes) : FSet(bytes >= kFrom) {
        if (FSet) {
            QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        }
    }
    ~TBusyCursor() { Release(); }
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;

    void Release() {
        if (FSet) {
            QGuiApplication::restoreOverrideCursor();
            FSet = false;
        }
    }

private:
    bool FSet;
};
