// huffkod-cli against what a hostile or unlucky user hands it: names and arguments holding
// control characters, encoded files through a pipe, an output device that takes nothing.

#include "CliRunner.h"

#include "HuffUnit.h"

using CliTest::CliFixture;
using CliTest::TRun;

namespace {

// The three codes a 0, b 10, c 11 and the bits of abaca, 0100110.
std::string AbacaFile() {
    HuffUnit::TAString codes;
    codes['a'] = "0";
    codes['b'] = "10";
    codes['c'] = "11";
    return HuffUnit::SerializeEncoded("0100110", codes);
}

// The file of an empty text: no codes, no bits, and its one data byte.
std::string EmptyTextFile() {
    return HuffUnit::SerializeEncoded("", HuffUnit::TAString{});
}

TEST_F(CliFixture, InspectOfAPipeIsInspectOfTheFile) {
    const struct {
        const char* Name;
        std::string Bytes;
    } rows[] = {
        {"the file of an empty text", EmptyTextFile()},
        {"a sound file", AbacaFile()},
        {"surplus bytes past the data", AbacaFile() + std::string(715, 'x')},
        {"surplus past the data of an empty text", EmptyTextFile() + "\x01\x02"},
        {"more surplus than one read takes", AbacaFile() + std::string(200000, 's')},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        const std::string path = Make("file.dat", row.Bytes);
        for (const char* json : {"", "--json"}) {
            std::vector<std::string> args{"inspect"};
            if (*json != '\0') {
                args.push_back(json);
            }
            const TRun named = Run([&] {
                auto a = args;
                a.push_back(path);
                return a;
            }());
            const TRun piped = Run(args, row.Bytes);
            EXPECT_EQ(named.Status, 0) << named.Err;
            EXPECT_EQ(piped.Status, 0) << piped.Err;
            EXPECT_EQ(piped.Out, named.Out) << json;
        }
    }
}

#ifndef _WIN32
// Runs huffkod-cli with its standard output on /dev/full, which takes no byte.
TRun RunIntoFullDevice(const std::vector<std::string>& args, const std::filesystem::path& dir) {
    std::vector<std::string> argv{HUFFKOD_CLI_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> argp;
    for (std::string& a : argv) {
        argp.push_back(a.data());
    }
    argp.push_back(nullptr);
    const auto err = dir / ".stderr";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::string lcAll = "LC_ALL=C";
    char* envp[] = {lcAll.data(), nullptr};
    pid_t pid = 0;
    TRun run;
    const int spawned = posix_spawn(&pid, argp[0], &actions, nullptr, argp.data(), envp);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << argp[0];
        return run;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.Err = CliTest::ReadFile(err);
    return run;
}
#endif

// Whatever writes to standard output, the help as much as a listing, fails with status 1 and
// says so when the output takes nothing.
TEST_F(CliFixture, OutputToAFullDeviceIsAnError) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no device that refuses every byte";
#else
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full here";
    }
    const std::string text = Make("t.txt", "abracadabra");
    const std::vector<std::vector<std::string>> calls = {
        {"--help"}, {"-h"}, {"--version"}, {"codes", "--help"}, {"codes", text}, {"steps", text},
    };
    for (const auto& args : calls) {
        SCOPED_TRACE(args.front() + (args.size() > 1 ? " " + args[1] : ""));
        const TRun run = RunIntoFullDevice(args, Dir);
        EXPECT_EQ(run.Status, 1);
        EXPECT_EQ(run.Err, "huffkod-cli: Unable to write file \"(standard output)\": " +
                               std::string(std::strerror(ENOSPC)) + "\n");
    }
#endif
}

// A name or an argument reaches the terminal with its control characters escaped, in every
// message; the characters of a UTF-8 name stay as they are.
TEST_F(CliFixture, MessagesEscapeTheControlCharactersOfNamesAndArguments) {
    const TRun unknown = Run({"\x1b[2Jsteps"});
    EXPECT_EQ(unknown.Status, 2);
    EXPECT_EQ(unknown.Err.rfind("huffkod-cli: unknown command \"\\x1b[2Jsteps\"\n", 0), 0u)
        << unknown.Err;
#ifdef _WIN32
    GTEST_SKIP() << "Windows file names hold no control characters";
#endif
    const std::string damaged = std::string("\x02\x00\x00\x00", 4);
    const struct {
        const char* Name;
        std::vector<std::string> Args;
        std::string Err;
    } rows[] = {
        {"a missing file whose name colours the terminal",
         {"inspect", PathOf("red\x1b[31m.dat")},
         "huffkod-cli: Unable to open file \"" + PathOf("red\\x1b[31m.dat") +
             "\": " + std::strerror(ENOENT) + "\n"},
        {"a damaged file whose name clears the screen",
         {"decode", Make("clear\x1b[2J\a.dat", damaged)},
         "huffkod-cli: Súbor \"" + PathOf("clear\\x1b[2J\\x07.dat") +
             "\" je poškodený: chýba 1. kód z 2 (na pozícii 4)\n"},
        {"a name with a line break and a C1 control",
         {"codes", PathOf("two\nlines\xc2\x9b.txt")},
         "huffkod-cli: Unable to open file \"" + PathOf("two\\nlines\\xc2\\x9b.txt") +
             "\": " + std::strerror(ENOENT) + "\n"},
        {"an output that cannot be made",
         {"encode", "-o", PathOf("none/\x1b]0;title\a"), Make("t.txt", "ab")},
         "huffkod-cli: Unable to create file \"" + PathOf("none/\\x1b]0;title\\x07") +
             "\": " + std::strerror(ENOENT) + "\n"},
        {"a UTF-8 name stays as it is",
         {"inspect", PathOf("čučoriedka.dat")},
         "huffkod-cli: Unable to open file \"" + PathOf("čučoriedka.dat") +
             "\": " + std::strerror(ENOENT) + "\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        const TRun run = Run(row.Args);
        EXPECT_EQ(run.Status, 1);
        EXPECT_EQ(run.Err, row.Err);
    }
}

} // namespace
