// The encoded ".dat" file: its bytes, reading foreign and damaged files, the small conversion
// routines, the packing fast paths, and saves that fail.

#include "BitPacking.h"
#include "EncodedFormatInternal.h"
#include "HuffUnit.h"
#include "TempFolder.h"
#include "Unprivileged.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#ifdef _WIN32
#include "WindowsTestSupport.h"

#include <thread>

#include <windows.h>
#else
#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

using HuffUnit::EFileError;
using HuffUnit::ERangeError;
using HuffUnit::TAString;
using HuffUnit::THuffK;

namespace fs = std::filesystem;

#ifndef _WIN32
// Windows' numbers for the errors the cases below share with POSIX.
constexpr unsigned long ERROR_FILE_NOT_FOUND = 2;
// The two constants without a Windows header behind them exist so that calls of Reason compile on
// POSIX too. Reason ignores its second argument there, so their values do not affect the result.
constexpr unsigned long ERROR_PATH_NOT_FOUND = 3;
constexpr unsigned long ERROR_ACCESS_DENIED = 5;
#endif

#ifdef _WIN32
// A name for a named pipe of this process, Windows' counterpart of a FIFO.
std::string NamedPipe(const std::string& role) {
    // The process id keeps two test runs at the same time from meeting in one pipe, and the role
    // keeps the pipes of one run apart.
    return "\\\\.\\pipe\\huffkod-" + role + "-" + std::to_string(::GetCurrentProcessId());
}

HANDLE MakeNamedPipe(const std::string& name) {
    // Widening char by char is right for ASCII names alone. The names built by NamedPipe from the
    // roles used here are ASCII.
    const std::wstring wide(name.begin(), name.end());
    // One instance of the pipe may exist at a time, blocking and without message borders. The
    // caller owns the handle and must close it; a failure comes back as INVALID_HANDLE_VALUE,
    // which the callers assert against.
    return ::CreateNamedPipeW(wide.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 4096,
                              4096, 0, nullptr);
}
#endif

// The reason the file layer gives for a failure of the system: its words for the POSIX error,
// or on Windows for the Windows error that the same fault gives there.
std::string Reason([[maybe_unused]] int posixError, [[maybe_unused]] unsigned long windowsError) {
#ifdef _WIN32
    return SystemReason(windowsError);
#else
    return std::strerror(posixError);
#endif
}

// "03 00 61" -> the three bytes.
std::string FromHex(const std::string& hex) {
    // Digits are collected until there are two, so spaces may stand anywhere, even inside a pair.
    // A single digit left at the end is dropped without notice, and a pair that starts with no hex
    // digit makes std::stoi throw.
    std::string bytes;
    std::string digits;
    for (const char c : hex) {
        if (c == ' ') {
            continue;
        }
        digits.push_back(c);
        if (digits.size() == 2) {
            // Base 16 turns "4C" into 76. Values above 127, such as "FF", go through the cast to
            // the char with the same eight bits.
            bytes.push_back(static_cast<char>(std::stoi(digits, nullptr, 16)));
            digits.clear();
        }
    }
    return bytes;
}

// The inverse of FromHex. The tests compare files through it so that a mismatch prints readable
// bytes, zeros included, in place of raw characters.
std::string ToHex(const std::string& bytes) {
    static const char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    for (const char c : bytes) {
        // Where char is signed, 0x8D would be negative and the shift below would index before
        // kDigits. As an unsigned value it gives 8 and 13, hence "8D".
        const auto b = static_cast<unsigned char>(c);
        if (!hex.empty()) {
            hex.push_back(' ');
        }
        hex.push_back(kDigits[b >> 4]);
        hex.push_back(kDigits[b & 15]);
    }
    return hex;
}

// Takes int so that values such as 0xFF can be listed without a narrowing error; the cast keeps
// the low eight bits.
std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (const int v : values) {
        bytes.push_back(static_cast<char>(v));
    }
    return bytes;
}

// A symbol that is not listed keeps its empty string, which is how a table says that the symbol
// has no code. If a symbol is listed twice, the later code stays.
TAString Table(std::initializer_list<std::pair<int, std::string>> entries) {
    TAString codes;
    for (const auto& [symbol, code] : entries) {
        codes[static_cast<std::size_t>(symbol)] = code;
    }
    return codes;
}

// With this table "abaca" becomes 0 10 0 11 0, that is the bit string 0100110 used all through the
// tests.
const TAString kAbc = Table({{'a', "0"}, {'b', "10"}, {'c', "11"}});
// "abracadabra" becomes 0 10 111 0 1100 0 1101 0 10 111 0, which is 23 bits and therefore three
// data bytes.
const TAString kAbracadabra =
    Table({{'a', "0"}, {'b', "10"}, {'c', "1100"}, {'d', "1101"}, {'r', "111"}});
// The entry count as four bytes, lowest first, then for each entry its symbol, the length of its
// code and the code spelt in the characters 30 and 31. These are 4 + 3 + 4 + 4 = 15 bytes; the bit
// count and the data follow them in a file.
const std::string kAbcEntries = "03 00 00 00  61 01 30  62 02 31 30  63 02 31 31";

// Every byte value has a code, of lengths 1 to 5 and both characters.
TAString FullTable() {
    // Value 0 gets "0", value 1 "11", value 4 "00000" and value 5 "1". Codes repeat (0 and 10
    // share "0"), so this table could not decode a text; it serves to show that the file carries a
    // table as it stands.
    TAString codes;
    for (int v = 0; v < 256; ++v) {
        codes[static_cast<std::size_t>(v)] = std::string(v % 5 + 1, v % 2 != 0 ? '1' : '0');
    }
    return codes;
}

// The file of FullTable() with the bit string "1", spelt out entry by entry.
std::string FullTableFile() {
    // 256 is the first count that needs the second byte, so a writer that kept only the low byte
    // would give 0 here.
    std::string bytes = Bytes({0x00, 0x01, 0x00, 0x00}); // entry count 256
    for (int v = 0; v < 256; ++v) {
        // The rule of FullTable() is repeated here rather than taken from its result, so that the
        // expected file does not depend on the table handed to the writer.
        bytes += Bytes({v, v % 5 + 1}) + std::string(v % 5 + 1, v % 2 != 0 ? '1' : '0');
    }
    return bytes + Bytes({0x01, 0x00, 0x00, 0x00, 0x80}); // bit count 1, '1' filled up
}

// A file that cannot be opened gives "" just as an empty one does, with no error. On a FIFO the
// call blocks until a writer has come and closed its end.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The stream is closed when the function returns, so the bytes have left its buffer before a test
// reads the file. Errors are not reported; a test would notice them by the wrong content.
void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The full Slovak message for a damaged file. The part in what ends with the byte offset at which
// the reader gives up, so the tests pin the place as well as the kind of fault.
std::string DamagedText(const std::string& path, const std::string& what) {
    return "Súbor \"" + path + "\" je poškodený: " + what;
}

#ifndef _WIN32
// What a child process reports back: the text of the error the action threw.
struct TChildOutcome {
    // Travels as exit status 77, apart from the text of an error, so a missing precondition cannot
    // be taken for a failure of the action.
    bool Skipped = false; // the setup could not be had (no unprivileged user, say)
    std::string Error;    // "" when the action returned normally
};

// Runs action in a forked child after setup (which returns false when it cannot prepare the
// child), so that limits and identities stay out of the test process.
TChildOutcome RunInChild(const std::function<bool()>& setup, const std::function<void()>& action) {
    // Two channels lead back from the child: the pipe carries the error text, and the exit status
    // says whether that text counts (0), could not be written whole (1) or the setup failed (77).
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        ADD_FAILURE() << "pipe failed";
        // This result reads like a normal return of the action, but the failure added above
        // already fails the test.
        return {};
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeFds[0]);
        // Setup runs in the child alone, so a lowered limit or a dropped identity ends with that
        // process and later tests do not inherit it.
        if (!setup()) {
            ::_exit(77);
        }
        std::string error;
        // An exception object cannot cross into the parent, and one that left this block would
        // carry on in the child's copy of the test runner. Its text is kept instead.
        try {
            action();
        } catch (const std::exception& e) {
            error = e.what();
            // The parent takes an empty text for success, so an error without words needs some.
            if (error.empty()) {
                error = "(an error without text)";
            }
        }
        // A short write counts as a failure, since the parent would compare half a message. The
        // child leaves by _exit, which skips exit handlers and does not flush stdio buffers copied
        // from the parent.
        const ssize_t written = ::write(pipeFds[1], error.data(), error.size());
        ::_exit(written == static_cast<ssize_t>(error.size()) ? 0 : 1);
    }
    ::close(pipeFds[1]);
    TChildOutcome outcome;
    char buffer[512];
    // The loop ends when read returns 0, which needs every write end closed; that is why the
    // parent closes its own first. Reading before waitpid matters too: a child blocked on a full
    // pipe would not exit while the parent waited for it.
    for (ssize_t got; (got = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) {
        outcome.Error.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status)) << "the child died of signal " << WTERMSIG(status);
    // Callers decide what a skipped child means: a test that needs another user skips itself, one
    // that only lowers a limit treats it as a failure.
    outcome.Skipped = WIFEXITED(status) && WEXITSTATUS(status) == 77;
    EXPECT_TRUE(outcome.Skipped || (WIFEXITED(status) && WEXITSTATUS(status) == 0));
    return outcome;
}

#endif

// Each test works in a folder of its own in the temporary folder, on POSIX with the umask 022.
class EncodedFileTest : public testing::Test {
protected:
    void SetUp() override {
        Dir = MakeTempFolder("huffkod-file-");
        // With an empty Dir, PathOf("x") would give "/x" and the test would write to the root
        // folder, so the test stops here.
        ASSERT_FALSE(Dir.empty());
#ifndef _WIN32
        // A fixed mask makes the mode of new files predictable: 0666 without the bits of 022 is
        // 0644. The old mask is kept for TearDown because the mask belongs to the whole process.
        OldMask = ::umask(022);
#endif
    }
    void TearDown() override {
#ifndef _WIN32
        ::umask(OldMask);
#endif
        // Cleaning up must not throw. Links that lead nowhere or to themselves, which some tests
        // make, give errors in the walk below that do not matter.
        std::error_code ignored;
        // A folder left at 0555 does not let its entries be deleted, so the owner's rights are
        // added back first. The walk meets a folder before it enters it, so its contents can be
        // reached as well.
        for (const auto& entry : fs::recursive_directory_iterator(Dir, ignored)) {
            fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        }
        fs::remove_all(Dir, ignored);
    }

    std::string PathOf(const std::string& name) const {
        return Dir + "/" + name;
    }

    // The names in folder, to show that no temporary file stays behind.
    static std::set<std::string> Names(const std::string& folder) {
        // Looks one level deep, so a subfolder counts as one name. A set makes the comparison
        // independent of the order in which the system lists the entries.
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

#ifndef _WIN32
    // stat follows links, so the mode is that of the file a link points to. The mask drops the
    // file type and keeps the permission bits together with setuid, setgid and sticky. If stat
    // fails, the result is 0 and the test has failed already.
    static mode_t ModeOf(const std::string& path) {
        struct stat info {};
        EXPECT_EQ(::stat(path.c_str(), &info), 0);
        return info.st_mode & 07777;
    }

    mode_t OldMask = 0;
#endif
    // Made by SetUp and removed with its contents by TearDown. It has no slash at the end of its
    // own accord in these paths: PathOf puts one between it and the name.
    std::string Dir;
};

// ---------------------------------------------------------------------------------------------
// The bytes of the file

struct TExample {
    // Name is shown when a row fails. The other fields hold the two inputs of the writer and the
    // exact bytes they must give.
    const char* Name;
    std::string Bits;
    TAString Codes;
    std::string File;
};

// Each row goes through the writer in memory, the size forecast, a save and a load. So the written
// bytes are pinned down by hand-made data, and not just by the reader agreeing with the writer.
TEST_F(EncodedFileTest, ExamplesAreWrittenByteForByteAndReadBack) {
    // In the first row the 15 bytes of the table are followed by the count 7, and 0100110 is
    // filled up to 01001100, which is 4C. Of nine bits, 01001101 gives 4D and the last 0 begins a
    // second byte, 00. The 23 bits of "abracadabra" split into 01011101, 10001101 and 0101110 with
    // one zero: 5D 8D 5C.
    const std::vector<TExample> examples = {
        {"abaca: seven bits filled up to one byte", "0100110", kAbc,
         FromHex(kAbcEntries + " 07 00 00 00  4C")},
        {"abacab: the ninth bit takes a byte of its own", "010011010", kAbc,
         FromHex(kAbcEntries + " 09 00 00 00  4D 00")},
        {"empty bit string still ends with one 00 byte", "", kAbc,
         FromHex(kAbcEntries + " 00 00 00 00  00")},
        {"abracadabra", "01011101100011010101110", kAbracadabra,
         FromHex("05 00 00 00  61 01 30  62 02 31 30  63 04 31 31 30 30  64 04 31 31 30 31"
                 "  72 03 31 31 31  17 00 00 00  5D 8D 5C")},
        {"8 characters make one byte, no filling", "01001101", kAbc,
         FromHex(kAbcEntries + " 08 00 00 00  4D")},
        {"16 characters make two bytes", "0100110110000001", kAbc,
         FromHex(kAbcEntries + " 10 00 00 00  4D 81")},
        {"empty table: the bit count follows at offset 4", "1", TAString{},
         FromHex("00 00 00 00  01 00 00 00  80")},
        {"full table of 256 entries", "1", FullTable(), FullTableFile()},
        {"a code of 255 characters fits the length byte", "",
         Table({{0xff, std::string(255, '1')}}),
         FromHex("01 00 00 00  FF FF") + std::string(255, '1') + FromHex("00 00 00 00  00")},
    };
    // Checks the expected data itself, since a slip in the hex text would shift the size: 15 bytes
    // of table, 4 of bit count and 1 of data make 20. For "abracadabra" it is 4 + 24 + 4 + 3 = 35.
    ASSERT_EQ(examples[0].File.size(), 20u);
    ASSERT_EQ(examples[1].File.size(), 21u);
    ASSERT_EQ(examples[2].File.size(), 20u);
    ASSERT_EQ(examples[3].File.size(), 35u);
    ASSERT_EQ(examples[7].File.size(), 1287u); // 8 + 256 * 2 + 766 code characters + 1

    for (const TExample& example : examples) {
        SCOPED_TRACE(example.Name);
        // All rows share one name, so from the second on each save replaces an older file. The
        // 1287 bytes of the full table are followed by a file of 266 bytes, which would show
        // leftovers of a longer one.
        const std::string path = PathOf("example.dat");
        EXPECT_EQ(ToHex(HuffUnit::SerializeEncoded(example.Bits, example.Codes)),
                  ToHex(example.File));
        // The forecast gets the table and the number of bits, not the bits themselves, and must
        // match the real size, including the one data byte that an empty bit string takes.
        EXPECT_EQ(HuffUnit::Internal::EncodedSize(example.Codes,
                                                  static_cast<std::int64_t>(example.Bits.size())),
                  static_cast<std::int64_t>(example.File.size()));
        HuffUnit::SaveEncoded(example.Bits, example.Codes, path);
        EXPECT_EQ(ToHex(ReadBytes(path)), ToHex(example.File));

        const THuffK read = HuffUnit::LoadEncoded(path);
        EXPECT_EQ(read.Bits, example.Bits);
        EXPECT_EQ(read.Codes, example.Codes);
        // A temporary file left by the save would appear as a second name.
        EXPECT_EQ(Names(Dir), std::set<std::string>{"example.dat"});
    }
}

struct TReadCase {
    // Bits and Codes are what reading File must give. Writing them again would not restore File,
    // which is why these rows are kept apart from the examples above.
    const char* Name;
    std::string File;
    std::string Bits;
    TAString Codes;
};

// The reader accepts more than the writer produces. Each row is read from disk and from memory,
// and both ways must agree.
TEST_F(EncodedFileTest, ReadsFilesTheWriterWouldNotMake) {
    // Counts are signed 32-bit numbers, lowest byte first: FF FF FF FF is -1 and 00 00 00 80 the
    // most negative one. A count of 0 or less means that nothing follows for it, so the bit count
    // is then read at offset 4. In the first row the count 3 takes 101 from A0 (10100000) and
    // leaves FF FF unused.
    const std::vector<TReadCase> cases = {
        {"surplus data bytes are read and cut off",
         FromHex("01 00 00 00  61 01 30  03 00 00 00  A0 FF FF"), "101", Table({{'a', "0"}})},
        {"entries in descending order of symbol",
         FromHex("03 00 00 00  63 02 31 31  62 02 31 30  61 01 30  07 00 00 00  4C"), "0100110",
         kAbc},
        {"a later entry for the same symbol wins",
         FromHex("02 00 00 00  61 01 30  61 03 31 31 31  00 00 00 00  00"), "",
         Table({{'a', "111"}})},
        {"entry count 0 reads no entries", FromHex("00 00 00 00  02 00 00 00  C0"), "11",
         TAString{}},
        {"negative entry count reads no entries", FromHex("FF FF FF FF  02 00 00 00  C0"), "11",
         TAString{}},
        {"most negative entry count reads no entries", FromHex("00 00 00 80  02 00 00 00  C0"),
         "11", TAString{}},
        {"negative bit count gives an empty bit string",
         FromHex("01 00 00 00  61 01 30  FF FF FF FF  FF"), "", Table({{'a', "0"}})},
        {"code characters are kept as they are",
         FromHex("01 00 00 00  41 03 78 00 FF  00 00 00 00  00"), "",
         Table({{'A', std::string("x\0\xff", 3)}})},
        {"bit count 0 needs no data byte", FromHex("00 00 00 00  00 00 00 00"), "", TAString{}},
        {"bit count of exactly all data bytes", FromHex("00 00 00 00  10 00 00 00  4D 81"),
         "0100110110000001", TAString{}},
    };
    for (const TReadCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string path = PathOf("read.dat");
        WriteBytes(path, c.File);
        const THuffK read = HuffUnit::LoadEncoded(path);
        EXPECT_EQ(read.Bits, c.Bits);
        EXPECT_EQ(read.Codes, c.Codes);
        // The pointer and size are all that is parsed; the path serves to name the file in an
        // error.
        const THuffK parsed = HuffUnit::ParseEncoded(c.File.data(), c.File.size(), path);
        EXPECT_EQ(parsed.Bits, c.Bits);
        EXPECT_EQ(parsed.Codes, c.Codes);
    }
}

struct TDamagedCase {
    // What is the expected text after the file's name, with the offset in brackets. Symbols and
    // counts appear in it as decimal numbers, so 'a' is 97.
    const char* Name;
    std::string File;
    const char* What;
};

TEST_F(EncodedFileTest, DamagedFilesAreRefusedWithTheirFault) {
    // The offset names the start of the field at fault. An entry cut off in the middle is reported
    // where its symbol stands (4), a zero length where the length byte stands (5). A bit count
    // that is too large is reported at the count and not at the data: 9 bits do not fit one byte,
    // which holds 8.
    const std::vector<TDamagedCase> cases = {
        {"empty file", "", "chýba počet kódov (na pozícii 0)"},
        {"ends inside the entry count",
         Bytes({0x03, 0x00, 0x00}), // three of the four bytes of the entry count
         "chýba počet kódov (na pozícii 0)"},
        {"ends before the first entry",
         Bytes({0x03, 0x00, 0x00, 0x00}), // entry count 3, then nothing
         "chýba 1. kód z 3 (na pozícii 4)"},
        {"ends after an entry's symbol",
         Bytes({0x01, 0x00, 0x00, 0x00, // entry count 1
                0x61}),                 // symbol 'a', no length byte
         "kód znaku 97 je neúplný (na pozícii 4)"},
        {"ends inside an entry's code",
         Bytes({0x01, 0x00, 0x00, 0x00, // entry count 1
                0x62, 0x02,             // symbol 'b', length 2
                0x31}),                 // one code character of the two
         "kód znaku 98 je neúplný (na pozícii 4)"},
        {"length byte 0",
         Bytes({0x01, 0x00, 0x00, 0x00, // entry count 1
                0x61, 0x00,             // symbol 'a', length 0
                0x00, 0x00, 0x00, 0x00, // bit count 0
                0x00}),                 // data byte
         "dĺžka kódu znaku 97 je 0 (na pozícii 5)"},
        {"entry count larger than the entries: the bit count is taken for an entry",
         Bytes({0x02, 0x00, 0x00, 0x00, // entry count 2, but one entry follows
                0x61, 0x01, 0x30,       // symbol 'a', length 1, code '0'
                0x07, 0x00, 0x00, 0x00, // bit count 7, read as symbol 7 with length 0
                0x4C}),                 // data byte
         "dĺžka kódu znaku 7 je 0 (na pozícii 8)"},
        {"huge entry count with two entries present",
         Bytes({0xFF, 0xFF, 0xFF, 0x7F, // entry count 2147483647
                0x61, 0x01, 0x30,       // symbol 'a', length 1, code '0'
                0x62, 0x01, 0x31}),     // symbol 'b', length 1, code '1', then the end
         "chýba 3. kód z 2147483647 (na pozícii 10)"},
        {"ends before the bit count",
         Bytes({0x01, 0x00, 0x00, 0x00, // entry count 1
                0x61, 0x01, 0x30}),     // symbol 'a', length 1, code '0'
         "chýba počet bitov (na pozícii 7)"},
        {"ends inside the bit count",
         Bytes({0x01, 0x00, 0x00, 0x00, // entry count 1
                0x61, 0x01, 0x30,       // symbol 'a', length 1, code '0'
                0x07, 0x00}),           // two of the four bytes of the bit count
         "chýba počet bitov (na pozícii 7)"},
        {"bit count one past the data",
         Bytes({0x00, 0x00, 0x00, 0x00, // entry count 0
                0x09, 0x00, 0x00, 0x00, // bit count 9
                0xFF}),                 // one data byte: 8 bits
         "počet bitov 9 presahuje dáta (na pozícii 4)"},
        {"bit count without any data byte",
         Bytes({0x00, 0x00, 0x00, 0x00,   // entry count 0
                0x01, 0x00, 0x00, 0x00}), // bit count 1, then the end
         "počet bitov 1 presahuje dáta (na pozícii 4)"},
        {"huge bit count with one data byte",
         Bytes({0x00, 0x00, 0x00, 0x00, // entry count 0
                0xFF, 0xFF, 0xFF, 0x7F, // bit count 2147483647
                0x00}),                 // one data byte
         "počet bitov 2147483647 presahuje dáta (na pozícii 4)"},
    };
    for (const TDamagedCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string path = PathOf("damaged.dat");
        WriteBytes(path, c.File);
        // Another type of exception is not caught here and fails the test, so the type of the
        // error is checked along with its words.
        try {
            HuffUnit::LoadEncoded(path);
            ADD_FAILURE() << "the damaged file was delivered";
        } catch (const EFileError& e) {
            EXPECT_EQ(std::string(e.what()), DamagedText(path, c.What));
        }
        try {
            // A name of its own shows that the message takes the name it is given; no file called
            // x.dat is needed.
            HuffUnit::ParseEncoded(c.File.data(), c.File.size(), "x.dat");
            ADD_FAILURE() << "the damaged bytes were delivered";
        } catch (const EFileError& e) {
            EXPECT_EQ(std::string(e.what()), DamagedText("x.dat", c.What));
        }
    }
}

// Every prefix of a good file short of a complete one is refused, never read past its end.
TEST(EncodedFileBytes, EveryCutOfAGoodFileIsRefused) {
    // This file has 35 bytes: 28 of entry count and entries, 4 of bit count and 3 of data. The
    // cuts therefore fall into each kind of field of the table.
    const std::string file = HuffUnit::SerializeEncoded("01011101100011010101110", kAbracadabra);
    for (std::size_t size = 0; size + 3 < file.size(); ++size) {
        SCOPED_TRACE(size);
        // A copy of exactly size bytes, so that a sanitizer sees any read past it.
        const std::vector<char> cut(file.begin(), file.begin() + static_cast<long>(size));
        // For size 0 the vector may hand over a null pointer. It still has to end in EFileError
        // like the other cuts, because the size says that nothing may be read.
        EXPECT_THROW(HuffUnit::ParseEncoded(cut.data(), cut.size(), "cut.dat"), EFileError);
    }
}

// ---------------------------------------------------------------------------------------------
// The small routines

TEST(EncodedFileRoutines, Power) {
    // The rows lie at the edge of a byte: 2^7 = 128, 15^2 = 225 and 3^5 = 243 still fit. An
    // exponent of 0 gives 1 even for base 0, and the exponent 255 is fine as long as the base is 0
    // or 1.
    struct {
        int Base, Exponent, Result;
    } const rows[] = {
        {2, 7, 128}, {0, 0, 1},    {2, 0, 1},   {255, 1, 255},
        {3, 5, 243}, {15, 2, 225}, {0, 255, 0}, {1, 255, 1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.Base) + "^" + std::to_string(r.Exponent));
        EXPECT_EQ(HuffUnit::Power(static_cast<std::uint8_t>(r.Base),
                                  static_cast<std::uint8_t>(r.Exponent)),
                  r.Result);
    }
    // It is the result that must fit, not the exponent: 2^8 and 16^2 are both 256, one too many.
    // 2^255 would come out as 0 in arithmetic that wraps, so the overflow has to be noticed on the
    // way.
    const std::pair<int, int> outOfRange[] = {{2, 8}, {16, 2}, {255, 2}, {3, 6}, {2, 255}};
    for (const auto& [base, exponent] : outOfRange) {
        SCOPED_TRACE(std::to_string(base) + "^" + std::to_string(exponent));
        EXPECT_THROW(
            HuffUnit::Power(static_cast<std::uint8_t>(base), static_cast<std::uint8_t>(exponent)),
            ERangeError);
    }
}

TEST(EncodedFileRoutines, BitsToByte) {
    // The first character is the highest bit, characters past the eighth are ignored, and whatever
    // is not exactly '1' counts as 0. So "1x1x1x1x" is 10101010 = 0xAA, and \xb1, which is '1'
    // with its top bit set, adds nothing.
    const std::pair<std::string, int> rows[] = {
        {"10000000", 128},   {"00000001", 1},
        {"1000000011", 128}, {"0000000x", 0},
        {"11111111", 255},   {"01001100", 0x4C},
        {"1x1x1x1x", 0xAA},  {"\xb1\xb1\xb1\xb1\xb1\xb1\xb1\xb1", 0},
        {"22222222", 0},     {"0000001\x01", 2},
    };
    for (const auto& [bits, byte] : rows) {
        SCOPED_TRACE(bits);
        EXPECT_EQ(HuffUnit::BitsToByte(bits), byte);
    }
    // Fewer than eight characters are refused rather than filled up; filling up is the caller's
    // task, as in the packing test below.
    for (const std::string bits : {"110", "", "1111111"}) {
        SCOPED_TRACE(bits);
        EXPECT_THROW(HuffUnit::BitsToByte(bits), ERangeError);
    }
}

TEST(EncodedFileRoutines, ByteToBits) {
    // The result has eight characters with leading zeros kept, so 5 is "00000101". The reader
    // depends on that, since the position of a bit follows from the byte's index.
    const std::pair<int, const char*> rows[] = {
        {0, "00000000"}, {5, "00000101"}, {255, "11111111"}, {128, "10000000"}, {0x4C, "01001100"},
    };
    for (const auto& [byte, bits] : rows) {
        EXPECT_EQ(HuffUnit::ByteToBits(static_cast<std::uint8_t>(byte)), bits) << byte;
    }
}

TEST(EncodedFileRoutines, ZerosAndCountCodes) {
    // A negative count gives nothing instead of an error. INT32_MIN is the hard case, as its
    // negation does not fit the type and its conversion to a size would be enormous.
    EXPECT_EQ(HuffUnit::Zeros(0), "");
    EXPECT_EQ(HuffUnit::Zeros(-1), "");
    EXPECT_EQ(HuffUnit::Zeros(INT32_MIN), "");
    EXPECT_EQ(HuffUnit::Zeros(3), "000");

    // A symbol counts when its string is not empty. The table with 0 and 255 shows that both ends
    // are looked at, and the full one needs a result larger than a byte can hold.
    EXPECT_EQ(HuffUnit::CountCodes(TAString{}), 0);
    EXPECT_EQ(HuffUnit::CountCodes(kAbc), 3);
    EXPECT_EQ(HuffUnit::CountCodes(Table({{0, "1"}, {255, "0"}})), 2);
    EXPECT_EQ(HuffUnit::CountCodes(FullTable()), 256);
}

// ---------------------------------------------------------------------------------------------
// The fast paths against the one-byte routines

TEST(EncodedFilePacking, UnpackingMatchesByteToBitsForEveryByte) {
    std::vector<unsigned char> all(256);
    for (int b = 0; b < 256; ++b) {
        all[static_cast<std::size_t>(b)] = static_cast<unsigned char>(b);
    }
    // Unpack writes eight characters per byte into memory that the caller has already sized. The
    // '?' filling shows up in the comparison if a place is left unwritten.
    std::string bits(8 * 256, '?');
    HuffUnit::BitPacking::Unpack(all.data(), all.size(), &bits[0]);
    for (int b = 0; b < 256; ++b) {
        // The characters of byte b start at 8 * b, so for b = 5 they are those from 40 to 47.
        EXPECT_EQ(bits.substr(8 * static_cast<std::size_t>(b), 8),
                  HuffUnit::ByteToBits(static_cast<std::uint8_t>(b)))
            << b;
    }
}

TEST(EncodedFilePacking, PackingMatchesBitsToByteForAnyCharacters) {
    using HuffUnit::BitPacking::PackEight;
    using HuffUnit::BitPacking::PackEightPortable;
    std::vector<std::string> groups;
    // One '1' among characters that lie next to '1' in value or differ from it in one bit:
    // a byte-wise comparison that leaks into its neighbour shows up here.
    for (const char other : {'0', '\x30', '\x32', '\xb1', '\x11', '\x00', '\xff', '\x71'}) {
        // With '1' at place at, the group packs to 0x80 >> at, and its inverse to the other seven
        // bits: 80 and 7F for place 0. Each place is tried because a leak between neighbours
        // depends on where the '1' stands.
        for (int at = 0; at < 8; ++at) {
            std::string group(8, other);
            group[static_cast<std::size_t>(at)] = '1';
            groups.push_back(group);
            std::string inverse(8, '1');
            inverse[static_cast<std::size_t>(at)] = other;
            groups.push_back(inverse);
        }
    }
    // The fixed seed makes a failure come back on the next run with the same library.
    std::mt19937 random(20240601);
    std::uniform_int_distribution<int> anyByte(0, 255);
    for (int i = 0; i < 20000; ++i) {
        std::string group(8, '0');
        for (char& c : group) {
            // Among arbitrary bytes a '1' turns up about once in 256, so even rounds mostly test
            // what must be 0. Odd rounds mix '1' and '0' evenly to get varied results.
            c = i % 2 == 0 ? static_cast<char>(anyByte(random)) : (anyByte(random) & 1 ? '1' : '0');
        }
        groups.push_back(group);
    }
    for (const std::string& group : groups) {
        // BitsToByte is the yardstick, pinned down by its own table above. The fast routines get a
        // bare pointer, so the group behind it must have eight characters.
        const std::uint8_t expected = HuffUnit::BitsToByte(group);
        // ASSERT stops at the first mismatch, since thousands of groups could otherwise report the
        // same fault. Both routines are called by name, so the portable one is tested even if
        // saving goes through the other.
        ASSERT_EQ(PackEight(group.data()), expected) << ToHex(group);
        ASSERT_EQ(PackEightPortable(group.data()), expected) << ToHex(group);
    }
}

TEST(EncodedFilePacking, PackingAStringFillsTheLastGroupWithZeros) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> anyByte(0, 255);
    // Lengths 0 to 41 cover the empty string, each remainder from 0 to 7 and up to five full
    // groups with one character over.
    for (std::size_t length = 0; length <= 41; ++length) {
        std::string bits(length, '0');
        for (char& c : bits) {
            const int r = anyByte(random);
            // Draws below 100 give '1', the next hundred '0', and the rest the bytes 200 to 255,
            // which must count as 0 bits inside full and unfinished groups alike.
            c = r < 100 ? '1' : r < 200 ? '0' : static_cast<char>(r);
        }
        std::string expected;
        // The first group is made even for length 0, which gives the single 00 byte of an empty
        // bit string. Length 8 gives one group and no empty second one; length 41 gives six.
        for (std::size_t j = 0; j == 0 || 8 * j < length; ++j) {
            std::string group = bits.substr(std::min(8 * j, length), 8);
            // BitsToByte refuses a short group, so it is filled here to eight. The single
            // character left over at length 41 gets seven zeros.
            group += HuffUnit::Zeros(8 - static_cast<std::int32_t>(group.size()));
            expected.push_back(static_cast<char>(HuffUnit::BitsToByte(group)));
        }
        // The buffer starts with text of its own to show that packing appends and leaves what is
        // there alone, as a writer needs that has already put the table in front.
        std::string packed = "prefix";
        HuffUnit::BitPacking::AppendPacked(bits.data(), bits.size(), packed);
        EXPECT_EQ(ToHex(packed), ToHex("prefix" + expected)) << length;
    }
}

// ---------------------------------------------------------------------------------------------
// Round trips

TEST_F(EncodedFileTest, RandomCodingsSurviveAFile) {
    std::mt19937 random(12345);
    // Gives a number from 0 to n - 1, so n must be at least 1. All draws share one generator,
    // which means that an added or removed draw changes every later round.
    auto below = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    const std::string path = PathOf("random.dat");
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        TAString codes;
        // A percentage from 0 to 100. At 0 no symbol gets a code, at 100 all of them do, so empty
        // and full tables can both occur.
        const int density = below(101);
        std::size_t entryBytes = 0;
        for (std::string& code : codes) {
            if (below(100) < density) {
                // About a quarter of the codes have 255 characters, the most a length byte can
                // say, and the others 1 to 40. Length 0 is left out because an empty string means
                // no code at all.
                code.resize(static_cast<std::size_t>(below(4) == 0 ? 255 : 1 + below(40)));
                for (char& c : code) {
                    c = below(2) != 0 ? '1' : '0';
                }
                // An entry costs its symbol byte and its length byte besides the characters.
                entryBytes += 2 + code.size();
            }
        }
        // Mostly short strings of 0 to 69 characters, where the filling of the last byte matters,
        // and in about a third of the rounds anything up to 4999.
        std::string bits(static_cast<std::size_t>(below(3) == 0 ? below(5000) : below(70)), '0');
        const bool anyCharacters = below(4) == 0;
        std::string expected = bits;
        for (std::size_t i = 0; i < bits.size(); ++i) {
            // In about a quarter of the rounds the characters are arbitrary. The file has one bit
            // for each, so an 'x' comes back as '0' and the result is compared with expected, not
            // with bits.
            bits[i] = anyCharacters ? static_cast<char>(below(256)) : below(2) != 0 ? '1' : '0';
            expected[i] = bits[i] == '1' ? '1' : '0'; // only '1' is a set bit
        }

        HuffUnit::SaveEncoded(bits, codes, path);
        // The 8 bytes are the two counts. The data takes the bits divided by 8 and rounded up, but
        // at least one byte: 0 bits take 1, 8 take 1 and 9 take 2.
        EXPECT_EQ(ReadBytes(path).size(),
                  8 + entryBytes + std::max<std::size_t>(1, (bits.size() + 7) / 8));
        EXPECT_EQ(HuffUnit::Internal::EncodedSize(codes, static_cast<std::int64_t>(bits.size())),
                  static_cast<std::int64_t>(HuffUnit::SerializeEncoded(bits, codes).size()));
        const THuffK read = HuffUnit::LoadEncoded(path);
        ASSERT_EQ(read.Bits, expected);
        ASSERT_EQ(read.Codes, codes);
    }
}

// ---------------------------------------------------------------------------------------------
// Saves that fail keep the old file

TEST_F(EncodedFileTest, CodeLongerThan255IsARangeErrorAndWritesNothing) {
    // 256 is one more than the length byte can say. The valid code for 'a' comes first, so a
    // writer that checked as it wrote would already have put out an entry.
    const TAString tooLong = Table({{'a', "0"}, {'b', std::string(256, '1')}});
    const std::string fresh = PathOf("fresh.dat");
    EXPECT_THROW(HuffUnit::SaveEncoded("0", tooLong, fresh), ERangeError);
    // Neither the target nor a temporary file may exist, so the table has to be refused before
    // anything is created or be cleaned up afterwards.
    EXPECT_TRUE(Names(Dir).empty());

    const std::string old = PathOf("old.dat");
    // The same refusal with a file already in place, which must keep its bytes.
    HuffUnit::SaveEncoded("0100110", kAbc, old);
    const std::string before = ReadBytes(old);
    EXPECT_THROW(HuffUnit::SaveEncoded("0", tooLong, old), ERangeError);
    EXPECT_EQ(ReadBytes(old), before);
    EXPECT_EQ(Names(Dir), std::set<std::string>{"old.dat"});
}

TEST_F(EncodedFileTest, FullDiskIsReportedAndKeepsTheOldFile) {
#ifdef _WIN32
    GTEST_SKIP() << "a write is made to fail by a file size limit (RLIMIT_FSIZE), which Windows "
                    "does not have, and no small full volume can be made here";
#else
    // A small, valid file stands at the path first, so there is something to lose when the bigger
    // save breaks off.
    const std::string path = PathOf("old.dat");
    HuffUnit::SaveEncoded("0100110", kAbc, path);
    const std::string before = ReadBytes(path);
    const std::string bigger(80000, '1'); // 10000 data bytes, past the limit below

    const TChildOutcome outcome = RunInChild(
        [] {
            std::signal(SIGXFSZ, SIG_IGN); // a write past the limit then fails with EFBIG
            // Soft and hard limit are both lowered to 4096 bytes. That could not be undone without
            // privilege, which is one more reason to do it in a child.
            const rlimit limit{4096, 4096};
            return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
        },
        [&] { HuffUnit::SaveEncoded(bigger, kAbc, path); });
    // Lowering a limit needs no privilege, so a failed setup counts as a fault here and not as a
    // reason to skip.
    ASSERT_FALSE(outcome.Skipped);
    EXPECT_EQ(outcome.Error, "Unable to write file \"" + path + "\": " + std::strerror(EFBIG));
    // The error has to leave both things right: the old bytes at the path and no half-written
    // temporary file next to it.
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(Names(Dir), std::set<std::string>{"old.dat"});
#endif
}

// The window saves its codings from the bytes it holds them in: the very file of the bit
// string, and a count the format cannot hold refused with the old file left as it was.
// SerializePacked, which the page of the file's anatomy shows, is what is written.
TEST_F(EncodedFileTest, SavePackedWritesTheFileOfTheBitString) {
    std::string longBits;
    // The pattern is 1101101 over and over. Seven and eight have no common factor, so it shifts
    // against the bytes, and 1001 bits leave a single bit in the last one.
    for (int i = 0; i < 1001; ++i) {
        longBits += (i * i) % 7 < 3 ? '1' : '0';
    }
    const std::string bitStrings[] = {"", "0", "11", "01001101", "010011010", longBits};
    const std::string packedPath = PathOf("packed.dat");
    const std::string plainPath = PathOf("plain.dat");
    for (const std::string& bits : bitStrings) {
        // The packed form of 0 bits is an empty string, while the file for it still has one 00
        // byte; SavePacked has to add that byte.
        std::string data((bits.size() + 7) / 8, '\0');
        for (std::size_t i = 0; i < bits.size(); ++i) {
            if (bits[i] == '1') {
                // Bit i lies in byte i / 8, counted from the top: bit 9 is 0x40 in byte 1.
                data[i / 8] = static_cast<char>(data[i / 8] | (0x80 >> (i % 8)));
            }
        }
        // The padding bits set, as an opened file may hold them: the file has them clear.
        if (bits.size() % 8 != 0) {
            // For 9 bits, 0xFF >> 1 = 0x7F sets the seven unused places of the second byte. A full
            // last byte is left out because a shift by 0 would overwrite real bits.
            data.back() = static_cast<char>(data.back() | (0xFF >> (bits.size() % 8)));
        }
        HuffUnit::SavePacked(data, bits.size(), kAbc, packedPath);
        HuffUnit::SaveEncoded(bits, kAbc, plainPath);
        EXPECT_EQ(ReadBytes(packedPath), ReadBytes(plainPath)) << bits.size() << " bits";
    }
    // The file now holds the 1001 bits of the last round.
    const std::string before = ReadBytes(packedPath);
    // 2^31 is one more than the largest signed 32-bit count. The data is empty, so the count has
    // to be refused before a byte of it is looked for.
    EXPECT_THROW(HuffUnit::SavePacked(std::string(), std::uint64_t(1) << 31, kAbc, packedPath),
                 HuffUnit::ERangeError);
    EXPECT_EQ(ReadBytes(packedPath), before);
}

TEST_F(EncodedFileTest, SaveBytesReplacesWholeOrNotAtAll) {
    const std::string path = PathOf("out.bin");
    // The length is given because the text has a zero byte inside: 5 + 1 + 7 = 13. Without it the
    // string would end at "first".
    const std::string first("first\0content", 13);
    HuffUnit::SaveBytes(first, path);
    EXPECT_EQ(ReadBytes(path), first);
    HuffUnit::SaveBytes("", path);
    EXPECT_EQ(ReadBytes(path), "") << "an empty content empties the file";
    // Puts the content back, so that the failed write below has something to preserve.
    HuffUnit::SaveBytes(first, path);

#ifndef _WIN32 // the failed write needs a file size limit (RLIMIT_FSIZE), which Windows lacks
    const TChildOutcome outcome = RunInChild(
        [] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{4096, 4096};
            return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
        },
        [&] { HuffUnit::SaveBytes(std::string(10000, 'x'), path); });
    ASSERT_FALSE(outcome.Skipped);
    EXPECT_EQ(outcome.Error, "Unable to write file \"" + path + "\": " + std::strerror(EFBIG));
    EXPECT_EQ(ReadBytes(path), first);
    EXPECT_EQ(Names(Dir), std::set<std::string>{"out.bin"});
#endif

    // The missing folder is not created on the way: the save is refused with the system's reason.
    const std::string missing = PathOf("no such folder/out.bin");
    try {
        HuffUnit::SaveBytes(first, missing);
        ADD_FAILURE() << "saved into a missing folder";
    } catch (const HuffUnit::EFileError& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to create file \"" + missing +
                                             "\": " + Reason(ENOENT, ERROR_PATH_NOT_FOUND));
    }
}

// A folder that refuses the temporary file while the file itself may be written: the file is
// written in place, as the shell's ">" would; a new file there is refused, saying why.
TEST_F(EncodedFileTest, ReadOnlyFolderWritesAWritableFileInPlace) {
#ifdef _WIN32
    GTEST_SKIP() << "a folder that refuses new names needs permission bits: Windows ignores the "
                    "read-only attribute of a folder, and Wine does not enforce access lists";
#else
    // The rights are set from the inside out after the file has been made, since a folder at 0555
    // would not take a new file from an ordinary user.
    const std::string folder = PathOf("readonly");
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    const std::string path = folder + "/old.dat";
    // 9000 bits make a file of 1144 bytes against 20 for the new content. Writing in place must
    // therefore cut the file, or the old tail would stay behind it.
    HuffUnit::SaveEncoded(std::string(9000, '1'), kAbc, path); // longer than the new content
    ASSERT_EQ(::chmod(path.c_str(), 0666), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
    ASSERT_EQ(::chmod(Dir.c_str(), 0755), 0);
    const std::string fresh = folder + "/new.dat";

    // The superuser is not held back by permission bits, so both saves run under an identity
    // without privileges. Dir was opened to 0755 above so that this user can reach the folder.
    const TChildOutcome outcome = RunInChild(BecomeUnprivileged, [&] {
        HuffUnit::SaveEncoded("0100110", kAbc, path);
        try {
            HuffUnit::SaveEncoded("1", kAbc, fresh);
        } catch (const EFileError& e) {
            // The mark tells the two saves apart in the one text that the child reports: an error
            // without "new: " would come from the save in place.
            throw EFileError(std::string("new: ") + e.what());
        }
    });
    if (outcome.Skipped) {
        GTEST_SKIP() << "no unprivileged user to run as";
    }
    EXPECT_EQ(outcome.Error,
              "new: Unable to create file \"" + fresh + "\": " + std::strerror(EACCES));
    EXPECT_EQ(ReadBytes(path), HuffUnit::SerializeEncoded("0100110", kAbc));
    // A file written in place keeps its mode; one created anew under the umask 022 would have
    // 0644.
    EXPECT_EQ(ModeOf(path), 0666u);
    EXPECT_EQ(Names(folder), std::set<std::string>{"old.dat"});
#endif
}

// Replacing a file by a rename asks for rights on the folder and not on the file. The save has to
// respect the file's own protection all the same.
TEST_F(EncodedFileTest, WriteProtectedFileIsNotReplaced) {
    const std::string path = PathOf("protected.dat");
    HuffUnit::SaveEncoded("0100110", kAbc, path);
    const std::string before = ReadBytes(path);
#ifdef _WIN32
    // Windows' write protection is the read-only attribute, which binds every user alike.
    ASSERT_NE(::SetFileAttributesW(fs::path(path).c_str(), FILE_ATTRIBUTE_READONLY), 0);
    std::string error;
    try {
        HuffUnit::SaveEncoded("1", kAbc, path);
    } catch (const EFileError& e) {
        error = e.what();
    }
    EXPECT_EQ(error,
              "Unable to create file \"" + path + "\": " + SystemReason(ERROR_ACCESS_DENIED));
    // The refused save must not have cleared the attribute on its way. It is taken off afterwards
    // so that the file can be deleted.
    EXPECT_NE(::GetFileAttributesW(fs::path(path).c_str()) & FILE_ATTRIBUTE_READONLY, 0u);
    ::SetFileAttributesW(fs::path(path).c_str(), FILE_ATTRIBUTE_NORMAL);
#else
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    // With this mode the folder cannot be the cause of the refusal, which leaves the file's 0444.
    ASSERT_EQ(::chmod(Dir.c_str(), 0777), 0); // the folder would allow a new name

    const TChildOutcome outcome =
        RunInChild(BecomeUnprivileged, [&] { HuffUnit::SaveEncoded("1", kAbc, path); });
    if (outcome.Skipped) {
        GTEST_SKIP() << "no unprivileged user to run as";
    }
    EXPECT_EQ(outcome.Error, "Unable to create file \"" + path + "\": " + std::strerror(EACCES));
#endif
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(Names(Dir), std::set<std::string>{"protected.dat"});
}

// The path may lead through a missing folder, name a folder or be empty. The three must give the
// same form of message with the system's own reason.
TEST_F(EncodedFileTest, TargetsThatCannotBeCreated) {
    const std::string folder = PathOf("a folder.dat");
    ASSERT_TRUE(fs::create_directory(folder));
    // Windows opens no folder as a file, and says so with "access denied".
    const std::pair<std::string, std::string> cases[] = {
        {PathOf("missing/x.dat"), Reason(ENOENT, ERROR_PATH_NOT_FOUND)},
        {folder, Reason(EISDIR, ERROR_ACCESS_DENIED)},
        {std::string(), Reason(ENOENT, ERROR_PATH_NOT_FOUND)}};
    for (const auto& [path, reason] : cases) {
        SCOPED_TRACE(path);
        try {
            HuffUnit::SaveEncoded("0", kAbc, path);
            ADD_FAILURE() << "saved";
        } catch (const EFileError& e) {
            EXPECT_EQ(std::string(e.what()), "Unable to create file \"" + path + "\": " + reason);
        }
    }
    // The folder used as a target is still there, and no temporary file has been left beside it.
    EXPECT_EQ(Names(Dir), std::set<std::string>{"a folder.dat"});
}

TEST_F(EncodedFileTest, FilesThatCannotBeOpened) {
    const std::string folder = PathOf("a folder.dat");
    ASSERT_TRUE(fs::create_directory(folder));
    // The system's reason follows, as it does for a failed save.
    std::vector<std::pair<std::string, std::string>> cases = {
        {PathOf("missing.dat"), ": " + Reason(ENOENT, ERROR_FILE_NOT_FOUND)},
        {folder, ": Not a regular file"}};
#ifndef _WIN32
    // The link points to itself, so following it fails on POSIX with ELOOP. This row is left out
    // on Windows, where the second argument of Reason would count.
    ASSERT_EQ(::symlink("loop.dat", PathOf("loop.dat").c_str()), 0);
    cases.push_back({PathOf("loop.dat"), ": " + Reason(ELOOP, 0)});
#endif
    for (const auto& [path, reason] : cases) {
        SCOPED_TRACE(path);
        try {
            HuffUnit::LoadEncoded(path);
            ADD_FAILURE() << "read";
        } catch (const EFileError& e) {
            EXPECT_EQ(std::string(e.what()), "Unable to open file \"" + path + "\"" + reason);
        }
    }

#ifdef _WIN32
    // The skip comes after the loop, so the cases above have been checked on Windows as well.
    GTEST_SKIP() << "a file without read permission needs an access list that denies reading, "
                    "which Wine does not enforce; FileLockedByAnotherProcessIsRefused holds a file "
                    "open without sharing in its place";
#else
    const std::string secret = PathOf("secret.dat");
    HuffUnit::SaveEncoded("0", kAbc, secret);
    // Mode 0200 allows writing but not reading, and the 0755 on Dir lets the other user get as far
    // as the file. The error then comes from opening the file itself.
    ASSERT_EQ(::chmod(secret.c_str(), 0200), 0);
    ASSERT_EQ(::chmod(Dir.c_str(), 0755), 0);
    const TChildOutcome outcome =
        RunInChild(BecomeUnprivileged, [&] { HuffUnit::LoadEncoded(secret); });
    if (outcome.Skipped) {
        GTEST_SKIP() << "no unprivileged user to run as";
    }
    EXPECT_EQ(outcome.Error, "Unable to open file \"" + secret + "\": " + std::strerror(EACCES));
#endif
}

TEST_F(EncodedFileTest, ReplacedFileKeepsItsPermissionsAndNewFilesFollowTheUmask) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no permission bits and no umask; ReplacedFileKeepsItsAttributes "
                    "checks what a replaced file keeps there";
#else
    const std::string kept = PathOf("kept.dat");
    HuffUnit::SaveEncoded("0", kAbc, kept);
    // 0640 differs from the 0644 that a new file gets under the umask 022, so a save that replaced
    // the file without carrying over its mode would be noticed.
    ASSERT_EQ(::chmod(kept.c_str(), 0640), 0);
    HuffUnit::SaveEncoded("1", kAbc, kept);
    EXPECT_EQ(ModeOf(kept), 0640u);
    // Shows that the second save did take place; an untouched file would keep its mode too.
    EXPECT_EQ(HuffUnit::LoadEncoded(kept).Bits, "1");

    HuffUnit::SaveEncoded("0", kAbc, PathOf("new022.dat"));
    EXPECT_EQ(ModeOf(PathOf("new022.dat")), 0644u);
    ::umask(027);
    // 0666 without the bits of 027 is 0640. The mask is changed in this process and TearDown
    // restores it.
    HuffUnit::SaveEncoded("0", kAbc, PathOf("new027.dat"));
    EXPECT_EQ(ModeOf(PathOf("new027.dat")), 0640u);
#endif
}

TEST_F(EncodedFileTest, SavingThroughALinkReplacesTheFileItPointsTo) {
    const std::string real = PathOf("real.dat");
    const std::string link = PathOf("link.dat");
    HuffUnit::SaveEncoded("0", kAbc, real);
#ifdef _WIN32
    // MinGW's std::filesystem makes no links; Windows lets a user without the privilege make
    // one only in developer mode, and Wine 8 reports success but makes none.
    ::CreateSymbolicLinkW(fs::path(link).c_str(), L"real.dat",
                          SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE);
    // Whether the link exists is read from the file system, because the result of the call above
    // does not tell reliably.
    const DWORD linkAttributes = ::GetFileAttributesW(fs::path(link).c_str());
    if (linkAttributes == INVALID_FILE_ATTRIBUTES ||
        (linkAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
        GTEST_SKIP() << "no symbolic link can be made here: Windows needs the privilege or "
                        "developer mode, and Wine makes none";
    }
#else
    ASSERT_EQ(::symlink("real.dat", link.c_str()), 0);
#endif
    // The link's target is relative to the link's folder. The save has to resolve it first: a
    // rename onto the link's own name would replace the link and leave real.dat at its old
    // content.
    HuffUnit::SaveEncoded("0100110", kAbc, link);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(HuffUnit::LoadEncoded(real).Bits, "0100110");
    EXPECT_EQ(Names(Dir), (std::set<std::string>{"link.dat", "real.dat"}));
}

// What the shell's ">" writes, a save writes too: a device or a pipe directly, and through a
// link whose file does not exist yet, that file.
TEST_F(EncodedFileTest, NonRegularTargetsAreWrittenDirectly) {
#ifdef _WIN32
    // NUL, and a named pipe of this process that a thread reads to its end.
    HuffUnit::SaveEncoded("0100110", kAbc, "NUL");
    HuffUnit::SaveBytes("nothing kept", "NUL");
    const std::string pipe = NamedPipe("target");
    const HANDLE server = MakeNamedPipe(pipe);
    ASSERT_NE(server, INVALID_HANDLE_VALUE);
    std::string got;
    // The reader runs beside the save because the pipe has one end for each. It stops when the
    // save closes its end and ReadFile fails.
    std::thread reader([&] {
        ::ConnectNamedPipe(server, nullptr);
        char chunk[256];
        DWORD read = 0;
        while (::ReadFile(server, chunk, sizeof chunk, &read, nullptr) != 0 && read > 0) {
            got.append(chunk, read);
        }
    });
    // An exception must not pass the join below: destroying a std::thread that has not been joined
    // ends the program.
    try {
        HuffUnit::SaveEncoded("0100110", kAbc, pipe);
    } catch (const EFileError& e) {
        ADD_FAILURE() << e.what();
    }
    // The thread appends to got without a lock, so the string may be looked at only after the
    // join.
    reader.join();
    ::CloseHandle(server);
    EXPECT_EQ(got, HuffUnit::SerializeEncoded("0100110", kAbc))
        << "the reader got the file's bytes through the pipe";
    EXPECT_TRUE(Names(Dir).empty()) << "no temporary file in the test's folder";
#else
    HuffUnit::SaveEncoded("0100110", kAbc, "/dev/null");
    HuffUnit::SaveBytes("nothing kept", "/dev/null");

    const std::string fifo = PathOf("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Carries the child's verdict back as one character, since the comparison happens in the
    // child.
    int done[2];
    ASSERT_EQ(::pipe(done), 0);
    // Opening a FIFO for writing blocks until somebody opens it for reading, so the reader has to
    // be a process of its own.
    const pid_t reader = ::fork();
    if (reader == 0) {
        ::close(done[0]);
        // Returns when the save has closed the FIFO, so got holds all that was written.
        const std::string got = ReadBytes(fifo);
        const bool same = got == HuffUnit::SerializeEncoded("0100110", kAbc);
        const char answer = same ? 'y' : 'n';
        ::_exit(::write(done[1], &answer, 1) == 1 ? 0 : 1);
    }
    ::close(done[1]);
    HuffUnit::SaveEncoded("0100110", kAbc, fifo);
    char answer = 0;
    // If the child died without an answer, read would give 0 and not hang, as the parent has
    // closed its own write end.
    EXPECT_EQ(::read(done[0], &answer, 1), 1);
    EXPECT_EQ(answer, 'y') << "the reader got the file's bytes through the pipe";
    ::close(done[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(reader, &status, 0), reader);
    // A rename onto the FIFO would have put a regular file in its place and left the reader
    // waiting; the right bytes and the single name together rule that out.
    EXPECT_EQ(Names(Dir), std::set<std::string>{"pipe"}) << "no temporary file beside a pipe";
#endif
}

TEST_F(EncodedFileTest, ALinkToAMissingFileCreatesThatFile) {
#ifdef _WIN32
    GTEST_SKIP() << "no symbolic link can be made here: Windows needs the privilege or "
                    "developer mode, and Wine makes none";
#else
    // The folder exists but the file does not, so the save has to find where the link leads
    // without the help of an existing target.
    ASSERT_EQ(::mkdir(PathOf("real").c_str(), 0755), 0);
    const std::string link = PathOf("link.dat");
    ASSERT_EQ(::symlink("real/made.dat", link.c_str()), 0);
    const std::string chained = PathOf("chained.dat");
    ASSERT_EQ(::symlink("link.dat", chained.c_str()), 0);

    // The path goes from chained.dat to link.dat to real/made.dat. Both links must survive, so
    // each step has to be followed before a file is created.
    HuffUnit::SaveEncoded("0100110", kAbc, chained);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_TRUE(fs::is_symlink(chained));
    EXPECT_EQ(HuffUnit::LoadEncoded(PathOf("real/made.dat")).Bits, "0100110");
    EXPECT_EQ(ModeOf(PathOf("real/made.dat")), 0644u) << "made as any new file";
    // Any temporary file would have to be gone from the target's folder too, not just from the
    // folder of the links.
    EXPECT_EQ(Names(PathOf("real")), std::set<std::string>{"made.dat"});
#endif
}

TEST_F(EncodedFileTest, InputsThatAreNoRegularFileSaySo) {
#ifdef _WIN32
    const std::string fifo = NamedPipe("input");
    const HANDLE server = MakeNamedPipe(fifo);
    ASSERT_NE(server, INVALID_HANDLE_VALUE);
    const std::string null = "NUL";
#else
    const std::string fifo = PathOf("pipe.dat");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string null = "/dev/null";
#endif
    ASSERT_TRUE(fs::create_directory(PathOf("folder.dat")));
    // Nobody writes to the pipe, so an ordinary blocking open of the FIFO for reading would wait
    // forever. The reader has to tell the kind of file without waiting. /dev/null would otherwise
    // look like an empty, damaged file.
    for (const std::string& path : {fifo, PathOf("folder.dat"), null}) {
        SCOPED_TRACE(path);
        try {
            HuffUnit::LoadEncoded(path);
            ADD_FAILURE() << "read";
        } catch (const EFileError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Unable to open file \"" + path + "\": Not a regular file");
        }
    }
#ifdef _WIN32
    ::CloseHandle(server);
#endif
}

// ---------------------------------------------------------------------------------------------
// Another instance holding the file

TEST_F(EncodedFileTest, FileLockedByAnotherProcessIsRefused) {
    const std::string path = PathOf("held.dat");
    HuffUnit::SaveEncoded("0100110", kAbc, path);
    const std::string before = ReadBytes(path);
    // Must be called while another holder has the file. Loading and saving are both refused with
    // the same reason, and the save must not leave a temporary file.
    const auto expectRefused = [&] {
        try {
            HuffUnit::LoadEncoded(path);
            ADD_FAILURE() << "read while held";
        } catch (const EFileError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Unable to open file \"" + path + "\": File is in use by another program");
        }
        try {
            HuffUnit::SaveEncoded("1", kAbc, path);
            ADD_FAILURE() << "saved while held";
        } catch (const EFileError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Unable to create file \"" + path + "\": File is in use by another program");
        }
        EXPECT_EQ(Names(Dir), std::set<std::string>{"held.dat"});
    };

#ifdef _WIN32
    // Locks and share modes belong to a handle, not to a process: a second handle of this
    // process holds the file as another instance (a lock on a shared handle) or another
    // program (a handle that shares nothing) would.
    for (const bool byLock : {true, false}) {
        SCOPED_TRACE(byLock ? "locked by LockFileEx" : "held open without sharing");
        // With all three share rights the lock alone can cause the refusal; with 0 the open itself
        // is refused to others.
        const DWORD share = byLock ? FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE : 0;
        const HANDLE holder = ::CreateFileW(fs::path(path).c_str(), GENERIC_READ, share, nullptr,
                                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(holder, INVALID_HANDLE_VALUE);
        // The zeroed structure sets the start of the range to offset 0, and the two MAXDWORD
        // values stretch it over the whole file.
        OVERLAPPED whole{};
        if (byLock) {
            ASSERT_NE(::LockFileEx(holder, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0,
                                   MAXDWORD, MAXDWORD, &whole),
                      0);
        }
        expectRefused();
        ::CloseHandle(holder);
        // The handle is closed first, which also drops the lock; before that this plain read could
        // be refused as well.
        EXPECT_EQ(ReadBytes(path), before);
    }
#else
    // Over ready the child says that it has the lock, and release tells it when to let go. Without
    // the first the parent might try the file before it is locked.
    int ready[2];
    int release[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(release), 0);
    // The lock is taken in a child so that it belongs to a different open file in a different
    // process, as with a second instance.
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(ready[0]);
        ::close(release[1]);
        const int fd = ::open(path.c_str(), O_RDONLY);
        // LOCK_NB makes a lock that cannot be had come back as 'n' instead of blocking both
        // processes. A descriptor opened for reading is enough for flock.
        const bool locked = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        const char answer = locked ? 'y' : 'n';
        if (::write(ready[1], &answer, 1) != 1) {
            ::_exit(1);
        }
        char ignored;
        // No byte is sent: read returns 0 once the parent closes its end. The child has closed its
        // own copy of that end, which would otherwise keep it waiting. It also ends if the parent
        // dies, so no holder stays behind.
        while (::read(release[0], &ignored, 1) > 0) {
        }
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(release[0]);
    char answer = 0;
    // Waits until the child has tried for the lock; 0 bytes here would mean that it ended without
    // an answer.
    ASSERT_EQ(::read(ready[0], &answer, 1), 1);
    ASSERT_EQ(answer, 'y');

    expectRefused();

    ::close(release[1]);
    ::close(ready[0]);
    int status = 0;
    // The lock lasts as long as the child has the file open. Waiting for its exit makes sure that
    // it is gone before the save below.
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(ReadBytes(path), before);
#endif

    // The refusal must end with the holder: the same save that failed above now goes through.
    HuffUnit::SaveEncoded("1", kAbc, path);
    EXPECT_EQ(HuffUnit::LoadEncoded(path).Bits, "1");
}

} // namespace
