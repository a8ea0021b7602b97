// huffkod-cli as a shell sees it: wrong calls, help, errors with the engine's texts, standard
// input and output, and the round trip through encode and decode.

#include "CliRunner.h"

#include "HuffUnit.h"

#include <csignal>
#include <random>

#ifdef _WIN32
#include <windows.h>
#else
#include <spawn.h>
#include <sys/resource.h>
#endif

using CliTest::CliFixture;
using CliTest::Int32;
using CliTest::TRun;
using namespace std::string_literals;

namespace {

// Calls huffkod-cli with chosen arguments and input, then compares its exit status, its two output
// streams and the files it leaves with what the HuffUnit engine gives for the same data. The
// expected bytes and many of the expected error texts are computed by calling the engine in the
// test process, so a change of the engine's wording needs no change here. A test lays its files in
// the test folder with Make, starts the tool with Run and checks the result. Status 0 stands for
// success, 1 for a failed command and 2 for a wrong call. Failing and interrupted saves are
// provoked by different means on Windows and elsewhere.
constexpr const char* kToolUsage = "Usage: huffkod-cli COMMAND";

// Builds the exact bytes of an encoded file for text by the engine's own two steps, coding and
// serializing. Tests use them both as the expected output of encode and as ready input for decode.
std::string Coded(const std::string& text) {
    const HuffUnit::THuffK coding = HuffUnit::HuffmanEncode(text);
    return HuffUnit::SerializeEncoded(coding.Bits, coding.Codes);
}

// What the engine itself reports for the file: the text the tool has to pass on.
std::string EngineLoadError(const std::string& path) {
    try {
        HuffUnit::LoadEncoded(path);
    } catch (const HuffUnit::EHuffError& e) {
        return e.what();
    }
    // Reached only when the engine did not throw. ADD_FAILURE marks the test failed but does not
    // leave the function, so the caller goes on with an empty text.
    ADD_FAILURE() << "the engine reads " << path << " without an error";
    return {};
}

// The engine puts name where a file's path would stand, so a caller has to pass the same name the
// tool uses for its input.
std::string EngineParseError(const std::string& bytes, const std::string& name) {
    try {
        HuffUnit::ParseEncoded(bytes.data(), bytes.size(), name);
    } catch (const HuffUnit::EHuffError& e) {
        return e.what();
    }
    ADD_FAILURE() << "the engine reads the bytes without an error";
    return {};
}

// Makes a real attempt to save one bit with an empty code table. The path must therefore be one
// that cannot be written at the moment of the call; otherwise the file there would be created or
// replaced.
std::string EngineSaveError(const std::string& path) {
    try {
        HuffUnit::SaveEncoded("0", HuffUnit::TAString{}, path);
    } catch (const HuffUnit::EHuffError& e) {
        return e.what();
    }
    ADD_FAILURE() << "the engine saves " << path << " without an error";
    return {};
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Wrong calls and help

TEST_F(CliFixture, WrongCallsExitWithTwoAndTheUsage) {
    struct Case {
        const char* Name;
        std::vector<std::string> Args;
        const char* Usage; // the usage that must follow the complaint
    };
    // The usage expected depends on how far the call was understood: without a known command in
    // first place it is the tool's own, after a known command it is that command's.
    const Case cases[] = {
        {"no command at all", {}, kToolUsage},
        {"unknown command", {"compress", "x"}, kToolUsage},
        {"option before the command", {"-o", "x", "encode"}, kToolUsage},
        {"unknown option", {"encode", "--fast", "x"}, "Usage: huffkod-cli encode"},
        {"option of another command", {"encode", "--json", "x"}, "Usage: huffkod-cli encode"},
        {"output for a listing", {"codes", "-o", "y", "x"}, "Usage: huffkod-cli codes"},
        {"-o without its value", {"decode", "x", "-o"}, "Usage: huffkod-cli decode"},
        {"empty output name", {"decode", "-o", "", "x"}, "Usage: huffkod-cli decode"},
        {"two inputs", {"bits", "x", "y"}, "Usage: huffkod-cli bits"},
        {"input and standard input", {"stats", "x", "-"}, "Usage: huffkod-cli stats"},
        {"unknown format", {"tree", "--format", "png", "x"}, "Usage: huffkod-cli tree"},
        {"format without its value", {"tree", "x", "--format"}, "Usage: huffkod-cli tree"},
        {"value for a flag", {"codes", "--escape=yes", "x"}, "Usage: huffkod-cli codes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each call gets "abc" as standard input, so a wrong call that was accepted by mistake
        // would have something to work on and show it in its status or output.
        const TRun run = Run(c.Args, "abc");
        EXPECT_EQ(run.Status, 2);
        EXPECT_EQ(run.Out, "");
        // rfind with position 0 tries only the start of the text, so this demands that the
        // complaint begins with the tool's name. The usage may then stand anywhere after it.
        EXPECT_EQ(run.Err.rfind("huffkod-cli: ", 0), 0u) << run.Err;
        EXPECT_NE(run.Err.find(c.Usage), std::string::npos) << run.Err;
    }
}

TEST_F(CliFixture, HelpGoesToStandardOutputForTheToolAndEachCommand) {
    struct Case {
        const char* Name;
        std::vector<std::string> Args;
        const char* FirstLine;
    };
    // The tree case names a file that does not exist and still expects status 0: help has to win
    // before the input is opened, even as the last argument.
    const Case cases[] = {
        {"tool", {"--help"}, "Usage: huffkod-cli COMMAND [OPTION]... [IN]\n"},
        {"tool, short", {"-h"}, "Usage: huffkod-cli COMMAND [OPTION]... [IN]\n"},
        {"encode", {"encode", "--help"}, "Usage: huffkod-cli encode [-o OUT] [-T N] [-q] [IN]\n"},
        {"decode", {"decode", "-h"}, "Usage: huffkod-cli decode [-o OUT] [-T N] [-q] [IN]\n"},
        {"codes",
         {"codes", "--help"},
         "Usage: huffkod-cli codes [--escape] [--dat] [--method METHOD] [IN]\n"},
        {"bits", {"bits", "--help"}, "Usage: huffkod-cli bits [--dat] [IN]\n"},
        {"stats",
         {"stats", "--help"},
         "Usage: huffkod-cli stats [--json] [--dat] [-T N] [-q] [IN]\n"},
        {"tree after other options",
         {"tree", "--format", "svg", "missing.txt", "--help"},
         "Usage: huffkod-cli tree [--format dot|svg|tikz] [--dat] [IN]\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TRun run = Run(c.Args);
        EXPECT_EQ(run.Status, 0);
        EXPECT_EQ(run.Err, "");
        // Only the first line is compared, so the rest of the help can change freely. Each
        // FirstLine ends in a newline, which makes an option added to the end of the usage line
        // fail here too.
        EXPECT_EQ(run.Out.substr(0, std::strlen(c.FirstLine)), c.FirstLine);
    }
}

TEST_F(CliFixture, VersionIsTheProjectVersion) {
    const TRun run = Run({"--version"});
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out, std::string("huffkod-cli ") + HUFFKOD_VERSION + "\n");
}

// ---------------------------------------------------------------------------------------------
// Errors

TEST_F(CliFixture, DamagedEncodedFileGivesTheEnginesTextAndStatusOne) {
    struct Case {
        const char* Name;
        std::string Bytes;
    };
    // The literals are split after \x01 because a hex escape takes in every hex digit that
    // follows: "\x010" would be read as one escape, not as the length 1 and the code "0". Where
    // std::string gets a length, it is to keep a NUL byte that would otherwise end the text.
    const Case cases[] = {
        {"empty file", ""},
        {"entry count cut short", std::string("\x01\x00", 2)},
        {"entry count above the entries present",
         Int32(2) + // two entries announced
             "a\x01"
             "0" + // 'a', length 1, code "0"; the second one is missing
             Int32(1) +
             "\x00"},
        {"code of length 0", Int32(1) + std::string("a\x00", 2) + Int32(0) + std::string(1, '\0')},
        {"code cut short", Int32(1) + "a\x03"
                                      "01"}, // length 3, only two characters follow
        {"bit count cut short", Int32(1) +
                                    "a\x01"
                                    "0" +
                                    std::string("\x05\x00", 2)},
        {"bit count beyond the data",
         Int32(1) +
             "a\x01"
             "0" + // 'a', length 1, code "0"
             Int32(9) +
             "\xff"}, // nine bits announced, one data byte present
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string path = Make("damaged.dat", c.Bytes);
        // The engine reads the same file from the same path, so the path quoted in both messages
        // agrees.
        const std::string expected = "huffkod-cli: " + EngineLoadError(path) + "\n";
        for (const char* command : {"decode", "codes", "bits", "stats", "tree"}) {
            SCOPED_TRACE(command);
            std::vector<std::string> args{command, path};
            // decode takes an encoded file by nature and has no --dat option. The other four would
            // treat the file as plain text without it and find nothing wrong.
            if (std::string(command) != "decode") {
                args.push_back("--dat");
            }
            const TRun run = Run(args);
            EXPECT_EQ(run.Status, 1);
            EXPECT_EQ(run.Out, "");
            EXPECT_EQ(run.Err, expected);
        }
        // The same bytes through a pipe have no path, so the message is expected to name
        // "(standard input)" in its place.
        const TRun piped = Run({"decode", "-"}, c.Bytes);
        EXPECT_EQ(piped.Status, 1);
        EXPECT_EQ(piped.Err,
                  "huffkod-cli: " + EngineParseError(c.Bytes, "(standard input)") + "\n");
    }
}

TEST_F(CliFixture, FailedDecodeLeavesNoOutputFile) {
    // The file announces one table entry and ends there, so decoding fails before there is any
    // text to write.
    const std::string damaged = Make("damaged.dat", Int32(1));
    EXPECT_EQ(Run({"decode", "-o", PathOf("back.txt"), damaged}).Status, 1);
    EXPECT_FALSE(std::filesystem::exists(PathOf("back.txt")));
}

TEST_F(CliFixture, MissingInputIsReportedLikeTheEngineReportsIt) {
    const std::string missing = PathOf("missing.txt");
    // LoadEncoded fails on opening the file, before its format matters. That is why its text also
    // serves for encode and the other calls that read the input as plain text.
    const std::string expected = "huffkod-cli: " + EngineLoadError(missing) + "\n";
    const std::vector<std::vector<std::string>> calls = {
        {"encode", missing}, {"decode", missing},         {"codes", missing},
        {"bits", missing},   {"stats", "--dat", missing}, {"tree", missing},
    };
    for (const auto& args : calls) {
        SCOPED_TRACE(args.front());
        const TRun run = Run(args);
        EXPECT_EQ(run.Status, 1);
        EXPECT_EQ(run.Err, expected);
    }
    // encode without -o would name its output missing.txt.dat; a failed read must not leave such a
    // file behind.
    EXPECT_FALSE(std::filesystem::exists(missing + ".dat"));
}

TEST_F(CliFixture, OutputThatCannotBeCreatedIsReportedLikeTheEngineReportsIt) {
    const std::string text = Make("t.txt", "abracadabra");
    const std::string dat = Make("t.dat", Coded("abracadabra"));
    // The folder in the path does not exist, so neither the engine nor the tool can create a file
    // there, whatever rights the test runs with.
    const std::string target = PathOf("no-such-folder/out");
    const std::string expected = "huffkod-cli: " + EngineSaveError(target) + "\n";
    for (const auto& args : std::vector<std::vector<std::string>>{{"encode", "-o", target, text},
                                                                  {"decode", "-o", target, dat}}) {
        SCOPED_TRACE(args.front());
        const TRun run = Run(args);
        EXPECT_EQ(run.Status, 1);
        EXPECT_EQ(run.Err, expected);
    }
}

#ifdef _WIN32
TEST_F(CliFixture, OutputThatHitsTheFileSizeLimitIsAnErrorAndLeavesTheOldFile) {
    GTEST_SKIP() << "the failing write needs a file size limit (RLIMIT_FSIZE), which Windows "
                    "does not have; OutputHeldOpenByAnotherProgramIsAnErrorAndLeavesTheOldFile "
                    "makes a save fail there";
}

// Another program holding the output open without sharing, as an editor or a virus scanner
// may, refuses the save; the old file stays and nothing is left beside it.
TEST_F(CliFixture, OutputHeldOpenByAnotherProgramIsAnErrorAndLeavesTheOldFile) {
    const std::string input = Make("t.txt", "abracadabra");
    const std::string dat = Make("t.dat", Coded("abracadabra"));
    const std::string old = "the file that was there before";
    for (const auto& [out, args] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {PathOf("coded.dat"), {"encode", "-o", PathOf("coded.dat"), input}},
             {PathOf("back.txt"), {"decode", "-o", PathOf("back.txt"), dat}}}) {
        SCOPED_TRACE(args.front());
        Make(std::filesystem::path(out).filename().string(), old);
        // Share mode 0 refuses every other open of the file, including one for deleting or
        // replacing it, until the handle is closed.
        const HANDLE holder = ::CreateFileW(std::filesystem::path(out).c_str(), GENERIC_READ, 0,
                                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(holder, INVALID_HANDLE_VALUE);
        const TRun run = Run(args);
        // The engine has to be asked while the handle is still open. After CloseHandle its save
        // would succeed, giving no error text and overwriting the old file.
        const std::string expected = "huffkod-cli: " + EngineSaveError(out) + "\n";
        // No temporary file (".coded.dat.x1y2z3") beside the old one, only the streams.
        for (const auto& entry : std::filesystem::directory_iterator(Dir)) {
            const std::string name = entry.path().filename().u8string();
            EXPECT_TRUE(name[0] != '.' || name == ".stdin" || name == ".stdout" ||
                        name == ".stderr")
                << name;
        }
        ::CloseHandle(holder);
        // These checks come after CloseHandle because ReadFile could not open the file while it
        // was held without sharing.
        EXPECT_EQ(run.Status, 1);
        EXPECT_EQ(run.Err, expected);
        EXPECT_EQ(CliTest::ReadFile(out), old);
    }
}

// Names the ANSI code page cannot hold reach the tool whole and name its files.
TEST_F(CliFixture, FileNamesOutsideTheAnsiCodePageWork) {
    const std::string text = "Kôň čítal \xF0\x9F\x98\x80";
    // The last character of the name lies above U+FFFF and takes two UTF-16 units, so the name
    // tests surrogate pairs as well as accented letters.
    const std::string input = Make(u8"čítanka ô \U0001F600.txt", text);
    const TRun encoded = Run({"encode", input});
    ASSERT_EQ(encoded.Status, 0) << encoded.Err;
    // The names are UTF-8 strings. A path built directly from a narrow string on Windows would be
    // read in the ANSI code page and name another file, hence u8path.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::u8path(input + ".dat")));
    const std::string back = PathOf(u8"späť \U0001D11E.txt");
    const TRun decoded = Run({"decode", "-o", back, input + ".dat"});
    ASSERT_EQ(decoded.Status, 0) << decoded.Err;
    EXPECT_EQ(CliTest::ReadFile(std::filesystem::u8path(back)), text);
    const TRun missing = Run({"codes", PathOf(u8"chýba ô.txt")});
    EXPECT_EQ(missing.Err, "huffkod-cli: " + EngineLoadError(PathOf(u8"chýba ô.txt")) + "\n");
}
#else
TEST_F(CliFixture, OutputThatHitsTheFileSizeLimitIsAnErrorAndLeavesTheOldFile) {
    // Both outputs must be larger than this limit of 65536 bytes. Random bytes use all 256 values
    // about equally, so Huffman coding cannot shrink them: the encoded file stays near 300000
    // bytes, and the decoded one is exactly 300000.
    constexpr rlim_t kLimit = 64 * 1024;
    std::mt19937 rng(3);
    std::string text(300000, '\0');
    for (char& c : text) {
        c = static_cast<char>(rng());
    }
    const std::string input = Make("big.bin", text);
    const std::string dat = Make("big.dat", Coded(text));
    const std::string old = "the file that was there before";
    struct Case {
        const char* Name;
        std::string Out;
        std::vector<std::string> Args;
    };
    const Case cases[] = {
        {"encode", PathOf("coded.dat"), {"encode", "-o", PathOf("coded.dat"), input}},
        {"decode", PathOf("back.bin"), {"decode", "-o", PathOf("back.bin"), dat}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Make(std::filesystem::path(c.Out).filename().string(), old);
        // Counted after the old output was put in place, so the only entry the run may add is its
        // .stderr file.
        const auto before = std::distance(std::filesystem::directory_iterator(Dir),
                                          std::filesystem::directory_iterator());
        const TRun run = CliTest::RunUnderLimit(c.Args, RLIMIT_FSIZE, kLimit, Dir, true);
        EXPECT_EQ(run.Status, 1);
        // The text is put together here instead of being taken from EngineSaveError, because the
        // test process is not under the limit and its own save would succeed.
        EXPECT_EQ(run.Err, "huffkod-cli: Unable to write file \"" + c.Out +
                               "\": " + std::strerror(EFBIG) + "\n");
        // Replaced only once the new one is complete.
        EXPECT_EQ(CliTest::ReadFile(c.Out), old);
        // No half-written temporary file stays behind.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Dir),
                                std::filesystem::directory_iterator()),
                  before + 1); // .stderr
        // Without this the next case would count .stderr in its starting number, the run would add
        // nothing new, and the check for before + 1 would fail.
        std::filesystem::remove(PathOf(".stderr"));
    }
}
#endif

#ifdef _WIN32
TEST_F(CliFixture, ASignalDuringASaveLeavesNoTemporaryFileAndTheOldFileWhole) {
    GTEST_SKIP() << "Windows sends a console program no SIGTERM or SIGHUP; Ctrl+C reaches it "
                    "only through a console, and a program under Wine's test run has none";
}
#else
// Starts huffkod-cli with args and its standard streams on /dev/null, with SIGINT, SIGTERM and
// SIGHUP at their default actions whatever the test runner set; gives its process id.
pid_t StartQuietly(const std::vector<std::string>& args) {
    // The first element is the program's path, used both as the file to start and as its argv[0].
    std::vector<std::string> argv{HUFFKOD_CLI_PATH};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> argp;
    // argp holds pointers into the strings of argv, so argv has to be complete before this loop
    // and stay unchanged until the process is started.
    for (std::string& a : argv) {
        argp.push_back(a.data());
    }
    argp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        sigaddset(&defaults, signal);
    }
    // The set counts only together with the POSIX_SPAWN_SETSIGDEF flag. A signal the test runner
    // ignores, such as SIGHUP under nohup, would otherwise stay ignored in the started program.
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    std::string lcAll = "LC_ALL=C";
    // The program gets this one variable and nothing of the test runner's environment.
    char* envp[] = {lcAll.data(), nullptr};
    pid_t pid = -1;
    // posix_spawn returns an error number and need not set pid, so a failure is turned into -1,
    // which the caller's ASSERT_GT rejects.
    if (posix_spawn(&pid, argp[0], &actions, &attributes, argp.data(), envp) != 0) {
        pid = -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    return pid;
}

// The names in folder that are temporary files of a save to target.
std::vector<std::string> TemporariesOf(const std::filesystem::path& folder,
                                       const std::string& target) {
    std::vector<std::string> found;
    std::error_code ignored;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        const std::string name = entry.path().filename().string();
        // For the target out.dat this matches names such as .out.dat.x1y2z3, but not out.dat
        // itself.
        if (name.rfind("." + target + ".", 0) == 0) {
            found.push_back(name);
        }
    }
    return found;
}

// Whether the process pid is writing a save to target in folder: its temporary file is there,
// or, on Linux, the process holds an unnamed file of that folder open, which the system shows
// as "#inode (deleted)".
bool SaveUnderWay(pid_t pid, const std::filesystem::path& folder, const std::string& target) {
    if (!TemporariesOf(folder, target).empty()) {
        return true;
    }
#ifdef __linux__
    std::error_code ignored;
    const std::string unnamed = folder.string() + "/#";
    // The process may close a file or end while it is being looked at. A folder that cannot be
    // opened then yields no entries and an unreadable link an empty path, so both count as no save
    // seen.
    for (const auto& entry :
         std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", ignored)) {
        const std::string file = std::filesystem::read_symlink(entry.path(), ignored).string();
        if (file.rfind(unnamed, 0) == 0) {
            return true;
        }
    }
#endif
    return false;
}

// A save ended by a signal takes its temporary file with it and leaves the old file whole.
// The signal is sent once the temporary file is seen, so it lands while the new content is
// written or flushed; a run that finishes before that is tried again.
TEST_F(CliFixture, ASignalDuringASaveLeavesNoTemporaryFileAndTheOldFileWhole) {
    std::mt19937 rng(5);
    // Six MiB of random bytes, which coding cannot shrink, keep the save running long enough for
    // the polling below to notice it.
    std::string text(std::size_t{6} << 20, '\0');
    for (char& c : text) {
        c = static_cast<char>(rng());
    }
    const std::string input = Make("big.bin", text);
    const std::string coded = Coded(text);
    const std::string out = PathOf("out.dat");
    const std::string old = "the file that was there before";
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        bool killedMidSave = false;
        for (int attempt = 0; attempt < 20 && !killedMidSave; ++attempt) {
            // Restored for each attempt, since a run that finished before the signal has replaced
            // the old file with the new one.
            Make("out.dat", old);
            const pid_t pid = StartQuietly({"encode", "-o", out, input});
            ASSERT_GT(pid, 0);
            bool sawTemporary = false;
            int status = 0;
            // Polls without a pause, because a sleep could miss the save. It ends in one of two
            // ways: the save is seen and the signal sent, or the process has ended by itself and
            // this waitpid has collected it.
            for (;;) {
                if (SaveUnderWay(pid, Dir, "out.dat")) {
                    sawTemporary = true;
                    ::kill(pid, signal);
                    break;
                }
                if (waitpid(pid, &status, WNOHANG) == pid) {
                    break;
                }
            }
            // Only a process that was sent the signal is still to be collected; the other way out
            // of the loop has already done so. The wait is repeated when a signal to the test
            // itself interrupts it.
            if (sawTemporary) {
                while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
                }
            }
            // Seeing the save is not enough: the process may still finish normally before the
            // signal takes effect. Only an end by this very signal counts; anything else leads to
            // another attempt.
            killedMidSave = sawTemporary && WIFSIGNALED(status) && WTERMSIG(status) == signal;
            EXPECT_EQ(TemporariesOf(Dir, "out.dat"), std::vector<std::string>{});
            const std::string now = CliTest::ReadFile(out);
            // Both contents are allowed, because the run may have finished or the signal may have
            // come just after the new file took the old one's place. A mixture or a shortened file
            // fails.
            EXPECT_TRUE(now == old || now == coded) << "the target is the old file or the new one";
        }
        EXPECT_TRUE(killedMidSave) << "no run was caught in the middle of its save";
    }
}
#endif

// ---------------------------------------------------------------------------------------------
// Standard input and output

TEST_F(CliFixture, EncodeWritesStandardOutputForStandardInputOrDash) {
    const std::string text = "abracadabra";
    const std::string file = Make("t.txt", text);
    struct Case {
        const char* Name;
        std::vector<std::string> Args;
    };
    const Case cases[] = {
        {"no input named", {"encode"}},
        {"dash as input", {"encode", "-"}},
        {"dash as output", {"encode", "-o", "-", file}},
        {"glued dash as output", {"encode", "-o-", file}},
        {"long output option", {"encode", "--output=-", file}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The text is sent to standard input in every case. The cases that name a file ignore it,
        // but the file holds the same text, so one expected result fits them all.
        const TRun run = Run(c.Args, text);
        EXPECT_EQ(run.Status, 0) << run.Err;
        EXPECT_EQ(run.Out, Coded(text));
    }
    // An output of "-" has to replace the default name, so nothing may appear beside the input
    // file.
    EXPECT_FALSE(std::filesystem::exists(file + ".dat"));
}

TEST_F(CliFixture, EncodeNamesItsFileAfterTheInputUnlessToldOtherwise) {
    const std::string file = Make("book.txt", "to be or not to be");
    TRun run = Run({"encode", file});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(CliTest::ReadFile(file + ".dat"), Coded("to be or not to be"));

    run = Run({"encode", "-o", PathOf("other.bin"), file});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(CliTest::ReadFile(PathOf("other.bin")), Coded("to be or not to be"));
}

TEST_F(CliFixture, ReadingCommandsTakeStandardInput) {
    const std::string text = "abracadabra";
    const std::string dat = Coded(text);
    const HuffUnit::THuffK coding = HuffUnit::HuffmanEncode(text);
    struct Case {
        const char* Name;
        std::vector<std::string> Args;
        std::string Input;
        std::string Expected;
    };
    // codes and bits must print the same for the text and for its encoded file, which shows that
    // the table and the bits survive being stored.
    const Case cases[] = {
        {"decode, no input named", {"decode"}, dat, text},
        {"decode, dash", {"decode", "-"}, dat, text},
        {"decode to dash", {"decode", "-o", "-", "-"}, dat, text},
        {"codes of a text", {"codes", "-"}, text, HuffUnit::CodesToText(coding.Codes)},
        {"codes of an encoded file", {"codes", "--dat"}, dat, HuffUnit::CodesToText(coding.Codes)},
        {"bits of a text", {"bits"}, text, coding.Bits},
        {"bits of an encoded file", {"bits", "--dat", "-"}, dat, coding.Bits},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TRun run = Run(c.Args, c.Input);
        EXPECT_EQ(run.Status, 0) << run.Err;
        EXPECT_EQ(run.Out, c.Expected);
    }
}

// ---------------------------------------------------------------------------------------------
// Round trips

// The shell line a user would write: encode book.txt && decode -o back.txt book.txt.dat && cmp.
class RoundTrip : public CliFixture {
protected:
    // A failed ASSERT leaves only this function, so the loops in the tests go on with their next
    // text.
    void ExpectRoundTrip(const std::string& text) {
        const std::string book = Make("book.txt", text);
        const std::string back = PathOf("back.txt");
        const TRun encoded = Run({"encode", book});
        ASSERT_EQ(encoded.Status, 0) << encoded.Err;
        const TRun decoded = Run({"decode", "-o", back, book + ".dat"});
        ASSERT_EQ(decoded.Status, 0) << decoded.Err;
        EXPECT_EQ(CliTest::ReadFile(back), text);
        // Both results are removed so that the next call cannot mistake a file of this one for its
        // own output. book.txt is simply written anew.
        std::filesystem::remove(book + ".dat");
        std::filesystem::remove(back);
    }
};

TEST_F(RoundTrip, NamedFilesComeBackByteForByte) {
    // The fixed seed gives the same bytes in each run, so a failure can be repeated.
    std::mt19937 random(20261220);
    auto bytes = [&](std::size_t n, int values) {
        std::string s;
        for (std::size_t i = 0; i < n; ++i) {
            s += static_cast<char>(random() % values);
        }
        return s;
    };
    std::string everyValue;
    for (int v = 0; v < 256; ++v) {
        everyValue += static_cast<char>(v);
    }
    std::string oneRare(5000, 'x');
    oneRare[2500] = '\x01';
    struct Case {
        const char* Name;
        std::string Text;
    };
    // The cases cover the edges of coding. "aaaa" has a single value, which still needs a code of
    // at least one bit, as a length of 0 is refused on reading. The 9999 bytes of two values take
    // one bit each: 1249 full bytes and 7 bits over, so the last byte is only partly used.
    const Case cases[] = {
        {"empty file", ""},
        {"one NUL byte", std::string(1, '\0')},
        {"one value repeated", "aaaa"},
        {"every byte value once", everyValue},
        {"CR LF lines", "first\r\nsecond\r\n"},
        {"UTF-8 text", "\xc4\x8d\xc3\xad\xc5\xa1 \xc4\x8d\xc3\xad\xc5\xa1"},
        {"one rare byte among many", oneRare},
        {"random bytes of every value", bytes(200000, 256)},
        {"random bytes of two values", bytes(9999, 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ExpectRoundTrip(c.Text);
    }
}

TEST_F(RoundTrip, EveryOneByteFileComesBack) {
    for (int v = 0; v < 256; ++v) {
        SCOPED_TRACE(v);
        ExpectRoundTrip(std::string(1, static_cast<char>(v)));
    }
}

TEST_F(RoundTrip, TwoByteFilesOfTellingValuesComeBack) {
    // The values include both ends of the byte range and the step from 0x7f to 0x80, where a
    // signed char turns negative. The 49 ordered pairs include seven of equal bytes, which have
    // just one code.
    const char values[] = {'\0', '\x01', 'a', 'b', '\x7f', '\x80', '\xff'};
    for (const char first : values) {
        for (const char second : values) {
            // The cast to int prints the value as a number; a char would put a raw NUL or control
            // byte into the trace.
            SCOPED_TRACE(testing::Message() << int(first) << " " << int(second));
            ExpectRoundTrip(std::string{first, second});
        }
    }
}

TEST_F(CliFixture, PipeFromEncodeToDecodeGivesTheBytesBack) {
    // The s suffix keeps the whole literal. Converted from a plain literal, the string would end
    // before the NUL, and the byte that matters here would never be sent.
    const std::string text = "pipes carry \x00 and \xff too"s;
    const TRun encoded = Run({"encode"}, text);
    ASSERT_EQ(encoded.Status, 0);
    const TRun decoded = Run({"decode"}, encoded.Out);
    EXPECT_EQ(decoded.Status, 0);
    EXPECT_EQ(decoded.Out, text);
}
