// Runs the built huffkod-cli as a child process in a pinned environment and gives back what it
// wrote, so the tests see exactly what a shell would.
#pragma once

#include "../TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#ifdef _WIN32
#include "../WindowsTestSupport.h"

#include <windows.h>
#else
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#endif

#ifndef HUFFKOD_CLI_PATH
#error "HUFFKOD_CLI_PATH must name the built huffkod-cli"
#endif

namespace CliTest {

// The argument vector of a run of huffkod-cli with args: the strings, and the pointers to them
// that exec takes, ended by a null one. Pointers() stays valid while the object lives.
class TArgv {
public:
    explicit TArgv(const std::vector<std::string>& args) : FArgs{HUFFKOD_CLI_PATH} {
        FArgs.insert(FArgs.end(), args.begin(), args.end());
        for (std::string& a : FArgs) {
            FPointers.push_back(a.data());
        }
        FPointers.push_back(nullptr);
    }
    TArgv(const TArgv&) = delete;
    TArgv& operator=(const TArgv&) = delete;
    char* const* Pointers() { return FPointers.data(); }

private:
    std::vector<std::string> FArgs;
    std::vector<char*> FPointers;
};

struct TRun {
    int Status = -1; // the exit status; -1 when the program did not exit normally
    std::string Out;
    std::string Err;
};

// The file under its full name; MinGW's streams would take a path in the ANSI code page.
inline std::FILE* OpenFile(const std::filesystem::path& path, bool writing) {
#ifdef _WIN32
    return ::_wfopen(path.c_str(), writing ? L"wb" : L"rb");
#else
    return std::fopen(path.c_str(), writing ? "wb" : "rb");
#endif
}

// The four bytes, least significant first, in which the encoded file stores a count.
inline std::string Int32(std::int32_t v) {
    std::string out;
    for (int i = 0; i < 4; ++i) {
        out += static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xff);
    }
    return out;
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::string bytes;
    if (std::FILE* in = OpenFile(path, false)) {
        char chunk[1 << 16];
        for (std::size_t got; (got = std::fread(chunk, 1, sizeof chunk, in)) > 0;) {
            bytes.append(chunk, got);
        }
        std::fclose(in);
    }
    return bytes;
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::FILE* out = OpenFile(path, true);
    ASSERT_NE(out, nullptr) << path;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    ASSERT_TRUE(std::fclose(out) == 0 && written) << path;
}

// A fresh folder of its own for every test, removed afterwards, and a runner whose standard
// streams are files in it.
class CliFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Dir = std::filesystem::u8path(MakeTempFolder("huffkod-cli-"));
        ASSERT_FALSE(Dir.empty());
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(Dir, ignored);
    }

    // Names are UTF-8 as the tool takes them, on Windows too, where a plain std::string path
    // would be read in the ANSI code page.
    std::string PathOf(const std::string& name) const {
        return (Dir / std::filesystem::u8path(name)).u8string();
    }

    // A file of the test folder holding bytes; gives its full name.
    std::string Make(const std::string& name, const std::string& bytes) const {
        WriteFile(Dir / std::filesystem::u8path(name), bytes);
        return PathOf(name);
    }

    // The locale of the runs: the "C" locale unless a test sets another (ASCII "NAME=value").
    std::vector<std::string> Locale{"LC_ALL=C"};

    // Runs huffkod-cli with args, input on its standard input, in Locale with no other
    // environment, so nothing of the developer's shell leaks in.
#ifdef _WIN32
    TRun Run(const std::vector<std::string>& args, const std::string& input = "") const {
        const auto in = Dir / ".stdin";
        const auto out = Dir / ".stdout";
        const auto err = Dir / ".stderr";
        WriteFile(in, input);
        SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
        const auto open = [&](const std::filesystem::path& path, bool reading) {
            return ::CreateFileW(path.c_str(), reading ? GENERIC_READ : GENERIC_WRITE,
                                 FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited,
                                 reading ? OPEN_EXISTING : CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                 nullptr);
        };
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = open(in, true);
        startup.hStdOutput = open(out, false);
        startup.hStdError = open(err, false);

        // The arguments as UTF-8 turned into UTF-16 and quoted as the C run-time library and
        // CommandLineToArgvW split them again.
        std::wstring commandLine = Quoted(HostPath(HUFFKOD_CLI_PATH));
        for (const std::string& arg : args) {
            commandLine += L" " + Quoted(arg);
        }
        // The same pinned environment as on POSIX; SystemRoot is what every Windows program
        // may expect to find.
        std::wstring environment;
        for (const std::string& variable : Locale) {
            environment += std::wstring(variable.begin(), variable.end());
            environment.push_back(L'\0');
        }
        for (const wchar_t* name : {L"TMP", L"TEMP", L"TMPDIR"}) {
            environment += std::wstring(name) + L"=" + Dir.wstring();
            environment.push_back(L'\0');
        }
        wchar_t systemRoot[MAX_PATH];
        if (::GetEnvironmentVariableW(L"SystemRoot", systemRoot, MAX_PATH) != 0) {
            environment += L"SystemRoot=" + std::wstring(systemRoot);
            environment.push_back(L'\0');
        }
        environment.push_back(L'\0');

        PROCESS_INFORMATION process{};
        // Wine on a busy machine now and then fails to start a process at all, with
        // ERROR_INTERNAL_ERROR (one start in some hundreds). The tool has not run then, so
        // starting it once more hides nothing of what it does.
        BOOL started = FALSE;
        DWORD startError = 0;
        for (int attempt = 0; attempt < 5; ++attempt) {
            started = ::CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, TRUE,
                                       CREATE_UNICODE_ENVIRONMENT, &environment[0], nullptr,
                                       &startup, &process);
            startError = ::GetLastError();
            if (started != 0 || startError != ERROR_INTERNAL_ERROR) {
                break;
            }
            ::Sleep(100);
        }
        for (const HANDLE handle : {startup.hStdInput, startup.hStdOutput, startup.hStdError}) {
            ::CloseHandle(handle);
        }
        TRun run;
        if (started == 0) {
            ADD_FAILURE() << "cannot start " << HUFFKOD_CLI_PATH << ": error " << startError;
            return run;
        }
        ::WaitForSingleObject(process.hProcess, INFINITE);
        DWORD status = 0;
        ::GetExitCodeProcess(process.hProcess, &status);
        ::CloseHandle(process.hThread);
        ::CloseHandle(process.hProcess);
        run.Status = static_cast<int>(status);
        run.Out = ReadFile(out);
        run.Err = ReadFile(err);
        return run;
    }

    static std::wstring Quoted(const std::string& utf8) {
        const std::wstring arg = std::filesystem::u8path(utf8).wstring();
        if (!arg.empty() && arg.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
            return arg;
        }
        std::wstring quoted = L"\"";
        std::size_t backslashes = 0;
        for (const wchar_t c : arg) {
            if (c == L'\\') {
                ++backslashes;
                continue;
            }
            // Backslashes double only before a quote, which itself gets one more.
            quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
            quoted.push_back(c);
            backslashes = 0;
        }
        quoted.append(2 * backslashes, L'\\');
        quoted.push_back(L'"');
        return quoted;
    }
#else
    // With outDevice (/dev/full, say) standard output goes there, and Out stays empty.
    TRun Run(const std::vector<std::string>& args, const std::string& input = "",
             const char* outDevice = nullptr) const {
        const auto in = Dir / ".stdin";
        const auto out = Dir / ".stdout";
        const auto err = Dir / ".stderr";
        WriteFile(in, input);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
        if (outDevice != nullptr) {
            posix_spawn_file_actions_addopen(&actions, 1, outDevice, O_WRONLY, 0);
        } else {
            posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                             0600);
        }
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        std::vector<std::string> argv{HUFFKOD_CLI_PATH};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<char*> argp;
        for (std::string& a : argv) {
            argp.push_back(a.data());
        }
        argp.push_back(nullptr);
        std::vector<std::string> variables = Locale;
        variables.push_back("TMPDIR=" + Dir.string());
        std::vector<char*> envp;
        for (std::string& variable : variables) {
            envp.push_back(variable.data());
        }
        envp.push_back(nullptr);
        pid_t pid = 0;
        const int spawned =
            posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, argp.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        TRun run;
        if (spawned != 0) {
            ADD_FAILURE() << "cannot start " << argv[0] << ": " << std::strerror(spawned);
            return run;
        }
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.Out = outDevice != nullptr ? std::string() : ReadFile(out);
        run.Err = ReadFile(err);
        return run;
    }

#endif

    std::filesystem::path Dir;
};

#ifndef _WIN32
// Runs huffkod-cli in a forked child under setrlimit(resource, limit), as a shell's ulimit
// would, with standard input from /dev/null and standard output and error into .stdout and
// .stderr of folder; with discardOut standard output goes to /dev/null instead, so that a limit
// on file sizes stops only the files the program itself writes. SIGXFSZ keeps its default
// action, which ends a program that has not set it aside. Status is -1 when the program did
// not exit normally.
inline TRun RunUnderLimit(const std::vector<std::string>& args, int resource, rlim_t limit,
                          const std::filesystem::path& folder, bool discardOut = false) {
    std::vector<std::string> argv{HUFFKOD_CLI_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> argp;
    for (std::string& a : argv) {
        argp.push_back(a.data());
    }
    argp.push_back(nullptr);
    const std::string outFile = (folder / ".stdout").string();
    const std::string errFile = (folder / ".stderr").string();
    TRun run;
    const pid_t pid = fork();
    if (pid < 0) {
        ADD_FAILURE() << "cannot fork: " << std::strerror(errno);
        return run;
    }
    if (pid == 0) {
        const int null = ::open("/dev/null", O_RDWR);
        const int out =
            discardOut ? null : ::open(outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const struct rlimit bound = {limit, limit};
        if (null < 0 || out < 0 || err < 0 || ::dup2(null, 0) < 0 || ::dup2(out, 1) < 0 ||
            ::dup2(err, 2) < 0 || ::setrlimit(resource, &bound) != 0) {
            _exit(99);
        }
        std::signal(SIGXFSZ, SIG_DFL);
        ::execv(argp[0], argp.data());
        _exit(98);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (!discardOut) {
        run.Out = ReadFile(outFile);
    }
    run.Err = ReadFile(errFile);
    return run;
}
#endif

} // namespace CliTest
