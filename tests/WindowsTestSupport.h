// Helpers of the tests that run as Windows programs (under Wine in CI).
#pragma once

#ifdef _WIN32

#include <string>

#include <windows.h>

// CMake gives a cross build the build machine's names ("/work/build/cli/huffkod-cli.exe"). Under
// Wine the build machine's root is drive Z:, and a Windows program takes forward slashes as well
// as backslashes; a name that is already a Windows one stays as it is.
inline std::string HostPath(const std::string& built) {
    return !built.empty() && built[0] == '/' ? "Z:" + built : built;
}

// The system's words for error as the file layer shows them: in UTF-8, without FormatMessageW's
// closing full stop and line break.
inline std::string SystemReason(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string reason;
    if (length > 0) {
        const int size = ::WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), nullptr,
                                               0, nullptr, nullptr);
        reason.resize(static_cast<std::size_t>(size));
        ::WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), &reason[0], size, nullptr,
                              nullptr);
    }
    ::LocalFree(text);
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' ||
                               reason.back() == ' ' || reason.back() == '.')) {
        reason.pop_back();
    }
    return reason;
}

#endif
