// Runs the built huffkod-cli as a child process in a pinned environment and gives back what it
// wrote, so the tests see exactly what a shell would.
#pragma once

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#ifndef HUFFKOD_CLI_PATH
#error "HUFFKOD_CLI_PATH must name the built huffkod-cli"
#endif

namespace CliTest {

struct TRun {
    int Status = -1; // the exit status; -1 when the program did not exit normally
    std::string Out;
    std::string Err;
};

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

// A fresh folder of its own for every test, removed afterwards, and a runner whose standard
// streams are files in it.
class CliFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "huffkod-cli-XXXXXX");
        ASSERT_NE(mkdtemp(pattern.data()), nullptr) << std::strerror(errno);
        Dir = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(Dir, ignored);
    }

    std::string PathOf(const std::string& name) const { return (Dir / name).string(); }

    // A file of the test folder holding bytes; gives its full name.
    std::string Make(const std::string& name, const std::string& bytes) const {
        WriteFile(Dir / name, bytes);
        return PathOf(name);
    }

    // Runs huffkod-cli with args, input on its standard input, in the "C" locale with no other
    // environment, so nothing of the developer's shell leaks in.
    TRun Run(const std::vector<std::string>& args, const std::string& input = "") const {
        const auto in = Dir / ".stdin";
        const auto out = Dir / ".stdout";
        const auto err = Dir / ".stderr";
        WriteFile(in, input);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        std::vector<std::string> argv{HUFFKOD_CLI_PATH};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<char*> argp;
        for (std::string& a : argv) {
            argp.push_back(a.data());
        }
        argp.push_back(nullptr);
        std::string lcAll = "LC_ALL=C";
        std::string tmp = "TMPDIR=" + Dir.string();
        char* envp[] = {lcAll.data(), tmp.data(), nullptr};
        pid_t pid = 0;
        const int spawned =
            posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, argp.data(), envp);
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
        run.Out = ReadFile(out);
        run.Err = ReadFile(err);
        return run;
    }

    std::filesystem::path Dir;
};

} // namespace CliTest
