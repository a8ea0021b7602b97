// huffkod-cli against what a hostile or unlucky user hands it: names and arguments holding
// control characters, an output device that takes nothing.

#include "CliRunner.h"

#include <random>

using CliTest::CliFixture;
using CliTest::TRun;

namespace {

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
        const TRun run = Run(args, "", "/dev/full");
        EXPECT_EQ(run.Status, 1);
        EXPECT_EQ(run.Err, "huffkod-cli: Unable to write file \"(standard output)\": " +
                               std::string(std::strerror(ENOSPC)) + "\n");
    }
#endif
}

// Decoding on several threads hands a round's text on while the next is decoded: a write that
// fails then ends the run with its error, the threads of that round waited for. Two threads
// take the 1.4 MB of data in two rounds.
TEST_F(CliFixture, DecodingOnThreadsToAFullDeviceIsAnError) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no device that refuses every byte";
#else
    if (!std::filesystem::exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full here";
    }
    std::mt19937 rng(5);
    std::string text(3 << 20, '\0');
    for (char& c : text) {
        c = "etaoin shrdlu\n"[rng() % 14];
    }
    const std::string dat = Make("t.dat", "");
    ASSERT_EQ(Run({"encode", "-q", "-o", dat, Make("t.txt", text)}).Status, 0);
    const TRun run = Run({"decode", "-q", "-T", "2", dat}, "", "/dev/full");
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err, "huffkod-cli: Unable to write file \"(standard output)\": " +
                           std::string(std::strerror(ENOSPC)) + "\n");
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
