// huffkod-cli on several threads: the same encoded file at every thread count, whether the
// text is named, a regular file on standard input or a pipe; decoding back at every count; the
// thread option's faults; and a text too long for the format refused with its name and limit.

#include "CliRunner.h"

#include "HuffUnit.h"
#include "PackedTesting.h"

#include <random>

#ifndef _WIN32
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using CliTest::CliFixture;
using CliTest::TRun;

namespace {

// A text over a megabyte, so that the threads take part: skewed English and Slovak words and
// a rare byte now and then, for codes of many lengths.
std::string Book(std::size_t size, unsigned seed) {
    static const char* const kWords[] = {"Huffman ", "kód ",     "strom ",           "the ",
                                         "of ",      "list\r\n", "\xc4\x8d\x61sto ", "e"};
    std::mt19937 random(seed);
    std::string text;
    while (text.size() < size) {
        if (random() % 500 == 0) {
            text += static_cast<char>(random());
        } else {
            text += kWords[random() % 10 < 7 ? random() % 4 : random() % 8];
        }
    }
    text.resize(size);
    return text;
}

#ifndef _WIN32
// Runs huffkod-cli with in as its standard input, as a shell's "<" or "|" hands it over:
// fd is duplicated onto standard input. Standard output and error go into files of folder.
TRun RunWithInput(const std::vector<std::string>& args, int fd,
                  const std::filesystem::path& folder) {
    const std::string outFile = (folder / ".stdout").string();
    const std::string errFile = (folder / ".stderr").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fd, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    CliTest::TArgv argv(args);
    std::string lcAll = "LC_ALL=C";
    char* envp[] = {lcAll.data(), nullptr};
    pid_t pid = 0;
    TRun run;
    const int spawned =
        posix_spawn(&pid, argv.Pointers()[0], &actions, nullptr, argv.Pointers(), envp);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << HUFFKOD_CLI_PATH;
        return run;
    }
    return run.Status = pid, run;
}

TRun Finish(TRun started, const std::filesystem::path& folder) {
    int status = 0;
    while (waitpid(static_cast<pid_t>(started.Status), &status, 0) < 0 && errno == EINTR) {
    }
    TRun run;
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.Out = CliTest::ReadFile(folder / ".stdout");
    run.Err = CliTest::ReadFile(folder / ".stderr");
    return run;
}

// huffkod-cli reading bytes through a pipe.
TRun RunPiped(const std::vector<std::string>& args, const std::string& bytes,
              const std::filesystem::path& folder) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "no pipe";
        return TRun{};
    }
    const TRun started = RunWithInput(args, ends[0], folder);
    ::close(ends[0]);
    for (std::size_t at = 0; at < bytes.size();) {
        const ssize_t n = ::write(ends[1], bytes.data() + at, bytes.size() - at);
        if (n <= 0) {
            break;
        }
        at += std::size_t(n);
    }
    ::close(ends[1]);
    return Finish(started, folder);
}

// huffkod-cli reading a regular file on standard input, standing at offset.
TRun RunFromFile(const std::vector<std::string>& args, const std::string& path, off_t offset,
                 const std::filesystem::path& folder) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::lseek(fd, offset, SEEK_SET) != offset) {
        ADD_FAILURE() << "cannot open " << path;
        return TRun{};
    }
    const TRun started = RunWithInput(args, fd, folder);
    ::close(fd);
    return Finish(started, folder);
}

// huffkod-cli with its address space limited to limit bytes, the file path on its standard
// input; standard output goes to /dev/null.
TRun RunFromFileUnderLimit(const std::vector<std::string>& args, const std::string& path,
                           rlim_t limit, const std::filesystem::path& folder) {
    CliTest::TArgv argv(args);
    const std::string errFile = (folder / ".stderr").string();
    const pid_t pid = fork();
    if (pid == 0) {
        const int in = ::open(path.c_str(), O_RDONLY);
        const int null = ::open("/dev/null", O_WRONLY);
        const int err = ::open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const struct rlimit bound = {limit, limit};
        if (in < 0 || null < 0 || err < 0 || ::dup2(in, 0) < 0 || ::dup2(null, 1) < 0 ||
            ::dup2(err, 2) < 0 || ::setrlimit(RLIMIT_AS, &bound) != 0) {
            _exit(99);
        }
        ::execv(argv.Pointers()[0], argv.Pointers());
        _exit(98);
    }
    TRun run;
    run.Status = pid;
    TRun done = Finish(run, folder);
    done.Out.clear();
    return done;
}
#endif

} // namespace

// The pieces end anywhere within codes: the files are those of one walk through the text, at
// every thread count, and decode back at every count.
TEST_F(CliFixture, EveryThreadCountGivesTheSameFileAndTheTextBack) {
    for (const std::size_t size : {(std::size_t(1) << 20) + 12345, (std::size_t(3) << 20) + 7}) {
        const std::string text = Book(size, unsigned(size));
        const std::string expected = HuffUnit::HuffmanEncodePacked(text);
        const std::string input = Make("book.txt", text);
        const std::string dat = Make("book.dat", expected);
        // 999999 is taken as the most threads the tool starts.
        for (const char* threads : {"1", "2", "3", "8", "0", "999999"}) {
            SCOPED_TRACE(testing::Message() << size << " bytes, -T " << threads);
            const TRun encoded = Run({"encode", "-q", "-T", threads, "-o", "-", input});
            ASSERT_EQ(encoded.Status, 0) << encoded.Err;
            EXPECT_TRUE(encoded.Out == expected);
            const TRun decoded = Run({"decode", "--threads", threads, dat});
            ASSERT_EQ(decoded.Status, 0) << decoded.Err;
            EXPECT_TRUE(decoded.Out == text);
            EXPECT_EQ(decoded.Err, "") << "no progress line outside a terminal";
        }
    }
}

// A regular file on standard input is read in place, from where the shell left it standing;
// a pipe is read as it comes. Both give the file of the same bytes named.
TEST_F(CliFixture, StandardInputAsARegularFileOrAPipeGivesTheSameFile) {
#ifdef _WIN32
    GTEST_SKIP() << "the pipe and the standard input left standing inside its file are made "
                    "with posix_spawn; on Windows a regular file on standard input is read as "
                    "it comes, not mapped";
#else
    const std::string text = Book((std::size_t(2) << 20) + 99, 3);
    const std::string path = Make("book.txt", text);
    struct TCase {
        const char* Name;
        off_t Offset; // where standard input stands in the file; -1: a pipe
    };
    const TCase cases[] = {
        {"a file at its start", 0}, {"a file past its first bytes", 1000003}, {"a pipe", -1}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string rest = text.substr(c.Offset < 0 ? 0 : std::size_t(c.Offset));
        const std::string expected = HuffUnit::HuffmanEncodePacked(rest);
        for (const char* threads : {"1", "3"}) {
            const std::vector<std::string> args{"encode", "-T", threads};
            const TRun run =
                c.Offset < 0 ? RunPiped(args, text, Dir) : RunFromFile(args, path, c.Offset, Dir);
            ASSERT_EQ(run.Status, 0) << run.Err;
            EXPECT_TRUE(run.Out == expected) << threads << " threads";
        }
        const std::string dat = Make("rest.dat", expected);
        const TRun decoded = c.Offset < 0 ? RunPiped({"decode", "-T", "3"}, expected, Dir)
                                          : RunFromFile({"decode", "-T", "3"}, dat, 0, Dir);
        ASSERT_EQ(decoded.Status, 0) << decoded.Err;
        EXPECT_TRUE(decoded.Out == rest);
    }
#endif
}

// A text of 40 MB on standard input under an address limit of 64 MB: read in place, it fits;
// held in memory, as a pipe's text is, it would not.
TEST_F(CliFixture, StandardInputAsARegularFileIsNotHeldInMemory) {
#ifdef _WIN32
    GTEST_SKIP() << "an address-space limit (RLIMIT_AS) exists only on POSIX; Wine does not "
                    "enforce the memory limit of a Windows job object";
#else
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "an address-space limit cannot be set on a program built with the address "
                    "sanitizer";
#endif
    const std::string path = Make("book.txt", Book(40u << 20, 8));
    const rlim_t limit = 64u << 20;
    for (const char* command : {"encode", "stats"}) {
        const TRun run = RunFromFileUnderLimit({command, "-T", "2"}, path, limit, Dir);
        EXPECT_EQ(run.Status, 0) << command << ": " << run.Err;
    }
#endif
}

TEST_F(CliFixture, ThreadCountsThatAreNoWholeNumberAreWrongCalls) {
    const std::string input = Make("a.txt", "abracadabra");
    struct TCase {
        std::vector<std::string> Args;
        const char* Message;
    };
    const TCase cases[] = {
        {{"encode", "-T", "x", input}, "huffkod-cli: -T must be a whole number, not \"x\"\n"},
        {{"encode", "--threads=-1", input},
         "huffkod-cli: --threads must be a whole number, not \"-1\"\n"},
        {{"decode", "-T2.5", input}, "huffkod-cli: -T must be a whole number, not \"2.5\"\n"},
        {{"stats", "--threads", "99999999", input},
         "huffkod-cli: --threads must be a whole number, not \"99999999\"\n"},
        {{"encode", "--threads=", input}, "huffkod-cli: the thread count is empty\n"},
        {{"codes", "-T", "2", input}, "huffkod-cli: codes does not take -T\n"},
    };
    for (const TCase& c : cases) {
        const TRun run = Run(c.Args);
        EXPECT_EQ(run.Status, 2);
        EXPECT_EQ(run.Err.substr(0, run.Err.find('\n') + 1), c.Message);
    }
}

// A text of 2^31 bytes or more cannot be coded: its counts and the format's sizes stop short
// of it. The file is sparse, so nothing of it is ever written to the disk, and the check comes
// before any reading.
TEST_F(CliFixture, TextsOfTwoGibibytesAreRefusedWithTheirNameAndTheLimit) {
    const std::string path = Make("huge.txt", "");
    for (const std::uint64_t size : {std::uint64_t(1) << 31, (std::uint64_t(1) << 31) + 5}) {
        std::filesystem::resize_file(std::filesystem::u8path(path), size);
        const std::string expected = "huffkod-cli: the text \"" + path + "\" has " +
                                     std::to_string(size) +
                                     " bytes, more than the 2147483647 a text may have\n";
        for (const char* command : {"encode", "stats"}) {
            SCOPED_TRACE(command);
            const TRun run = Run({command, path});
            EXPECT_EQ(run.Status, 1);
            EXPECT_EQ(run.Err, expected);
        }
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::u8path(path + ".dat")));
    }
#ifndef _WIN32
    const TRun piped = RunFromFile({"encode"}, path, 0, Dir);
    EXPECT_EQ(piped.Status, 1);
    EXPECT_EQ(piped.Err, "huffkod-cli: the text \"(standard input)\" has 2147483653 bytes, more "
                         "than the 2147483647 a text may have\n");
#endif
}
