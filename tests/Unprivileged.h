// Running a test's child process as a user without privileges, for the checks of permissions.
#pragma once

#ifndef _WIN32
#include <grp.h>
#include <unistd.h>

// Root passes every permission check, so as root the child becomes the user nobody. False
// when it cannot.
inline bool BecomeUnprivileged() {
    if (::geteuid() != 0) {
        return true;
    }
    return ::setgroups(0, nullptr) == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0 &&
           ::geteuid() != 0;
}
#endif
