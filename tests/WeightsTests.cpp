// Weight tables typed by the learner: what is read, what is refused and with which fault,
// and the build from the table against HuffmanEncode on a text with those counts.

#include "BuildSteps.h"
#include "HuffUnit.h"
#include "Weights.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>

using namespace HuffUnit;

namespace {

// Builds an expected table: bytes not listed stay 0, and a byte listed twice keeps its last count.
// The byte is an int used as an index, so it has to be 0 to 255; a char literal above 127 could
// turn negative.
TFrequencies Table(std::initializer_list<std::pair<int, std::int32_t>> entries) {
    TFrequencies counts{};
    for (const auto& [byte, count] : entries) {
        counts[static_cast<std::size_t>(byte)] = count;
    }
    return counts;
}

} // namespace

TEST(ParseByteName, TakesTheByteItsEscapeNameOrItsHexValue) {
    // Names are read in any case. A single character stands for itself, so "0" is byte 48, and the
    // zero byte needs NUL or 0x00.
    const std::pair<const char*, int> good[] = {
        {"a", 'a'},    {",", ','},  {"0", '0'},  {"NUL", 0},    {"tab", 9},
        {"LF", 10},    {"Cr", 13},  {"SP", 32},  {"DEL", 127},  {"0x41", 65},
        {"0X7f", 127}, {"0xA", 10}, {"0x00", 0}, {"0xff", 255}, {"\xc3", 0xC3},
    };
    for (const auto& [name, byte] : good) {
        // No row expects 1, so a call that returned true without writing the byte would fail in
        // every row, NUL included.
        std::uint8_t b = 1;
        EXPECT_TRUE(ParseByteName(name, b)) << name;
        EXPECT_EQ(b, byte) << name;
    }
    const char* bad[] = {"", "ab", "0x", "0x100", "0xG1", "x41", "NULL", "\xc3\xa1", "SPACE"};
    for (const char* name : bad) {
        // The 7 shows that a refused name leaves the caller's byte untouched.
        std::uint8_t b = 7;
        EXPECT_FALSE(ParseByteName(name, b)) << name;
        EXPECT_EQ(b, 7) << name;
    }
}

TEST(ParseWeights, ReadsTextbookTablesInEitherForm) {
    const TFrequencies abracadabra = Table({{'a', 5}, {'b', 2}, {'c', 1}, {'d', 1}, {'r', 2}});
    // The whole table is compared, so a count that strays to another byte fails too. A lone CR
    // separates entries just as LF does, and the largest sum is 2147483646 + 1 = 2147483647, the
    // top of a signed 32-bit number.
    const struct {
        const char* Name;
        const char* Text;
        TFrequencies Counts;
    } cases[] = {
        {"one line with commas", "a 5, b 2, c 1, d 1, r 2", abracadabra},
        {"one pair per line, CR LF and a trailing break", "a 5\r\nb 2\r\nc 1\r\nd 1\r\nr 2\r\n",
         abracadabra},
        {"tabs, blank lines, commas without blanks and a trailing comma",
         "\n  a\t5,b 2 ,\n\nc 1,d   1\rr 2,", abracadabra},
        {"escape names and hex values", "SP 3, LF 2, 0x41 1, NUL 4, del 1",
         Table({{' ', 3}, {'\n', 2}, {'A', 1}, {0, 4}, {127, 1}})},
        {"a comma and a digit as themselves", ", 2, 5 3", Table({{',', 2}, {'5', 3}})},
        {"the largest sum", "a 2147483646, b 1", Table({{'a', 2147483646}, {'b', 1}})},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseWeights(c.Text), c.Counts) << c.Name;
    }
}

TEST(ParseWeights, RefusesBadTablesNamingTheFaultItsPositionAndWhatWasTyped) {
    using F = TWeightsFault;
    // TypedName is filled for the two faults about names, NotAByteName and MultiByteCharacter, and
    // Byte for CountExpected and ByteTwice. The other kinds leave them empty and 0.
    const struct {
        const char* Name;
        const char* Text;
        TWeightsFault Kind;
        // Line and column count from 1, and CR LF is one break. The position is that of the
        // offending part: "a 5, b" has six characters and its missing count is reported at column
        // 7, a byte given twice at its second name, and a sum too large at the count that passes
        // the limit.
        int Line;
        int Column;
        const char* TypedName;
        int Byte;
    } cases[] = {
        {"nothing typed", " \n ", F::NoWeights, 1, 1, "", 0},
        {"a comma starting an entry is the byte ','", ",\n", F::CountExpected, 1, 2, "", ','},
        {"a count missing", "a 5, b", F::CountExpected, 1, 7, "", 'b'},
        {"a count that is not a number", "a 5\nb x", F::CountExpected, 2, 3, "", 'b'},
        {"a negative count", "a -5", F::CountExpected, 1, 3, "", 'a'},
        {"a count glued to its byte", "a5", F::NotAByteName, 1, 1, "a5", 0},
        {"a zero count", "a 0", F::ZeroCount, 1, 3, "", 0},
        {"a count past 32 bits", "a 2147483648", F::CountTooLarge, 1, 3, "", 0},
        {"a sum past 32 bits", "a 2147483647\nb 1", F::SumTooLarge, 2, 3, "", 0},
        {"a byte given twice, once by its hex value", "a 5, b 2, 0x61 1", F::ByteTwice, 1, 11, "",
         'a'},
        {"a word that names no byte", "ab 5", F::NotAByteName, 1, 1, "ab", 0},
        {"a character of two bytes", "a 1, \xc3\xa1 2", F::MultiByteCharacter, 1, 6, "\xc3\xa1", 0},
        {"a character of four bytes after a CR LF", "a 1\r\n\xf0\x9f\x98\x80 2",
         F::MultiByteCharacter, 2, 1, "\xf0\x9f\x98\x80", 0},
        {"bytes that make no character", "\xc3\xa1\xff 2", F::NotAByteName, 1, 1, "\xc3\xa1\xff",
         0},
        {"something after the count", "a 5 b 2", F::SeparatorExpected, 1, 5, "", 0},
        {"letters glued to the count", "a 5x", F::SeparatorExpected, 1, 4, "", 0},
        {"a lone byte of 128 or more given twice", "\xc3 1, \xc3 2", F::ByteTwice, 1, 6, "", 0xC3},
    };
    // what() serves callers that print any engine error: one description per kind, whatever
    // was typed and wherever.
    std::map<TWeightsFault, std::string> whatOf;
    for (const auto& c : cases) {
        try {
            ParseWeights(c.Text);
            ADD_FAILURE() << c.Name << ": accepted";
        } catch (const EWeightsError& e) {
            // emplace keeps the first description seen for a kind, so each later row of that kind
            // is compared with the first one: the four CountExpected rows must all give the same
            // words.
            EXPECT_EQ(whatOf.emplace(e.Kind, e.what()).first->second, e.what()) << c.Name;
            EXPECT_EQ(e.Kind, c.Kind) << c.Name;
            EXPECT_EQ(e.Line, c.Line) << c.Name;
            EXPECT_EQ(e.Column, c.Column) << c.Name;
            EXPECT_EQ(e.Name, c.TypedName) << c.Name;
            EXPECT_EQ(e.Byte, c.Byte) << c.Name;
        }
    }
    std::set<std::string> descriptions;
    for (const auto& [kind, what] : whatOf) {
        // The insertion fails when two kinds share a description, which would leave a caller that
        // prints only what() unable to tell them apart.
        EXPECT_TRUE(descriptions.insert(what).second) << what;
    }
    // The number is written by hand: a tenth kind needs its own row above and a 10 here.
    EXPECT_EQ(whatOf.size(), 9u) << "every kind has a row";
}

TEST(ParseWeights, ErrorsAreEngineErrors) {
    // The text lacks a count. A caller that catches just EHuffError must receive this fault too.
    EXPECT_THROW(ParseWeights("a"), EHuffError);
}

// Typed weights build with the engine's rules: the codes are HuffmanEncode's for any text
// with those counts.
TEST(BuildFromWeights, GivesTheCodesOfATextWithTheseCounts) {
    // These are the counts of "abracadabra". The codes below give 5*1 + 2*2 + 1*4 + 1*4 + 2*3 = 23
    // bits.
    const TFrequencies counts = ParseWeights("a 5, b 2, c 1, d 1, r 2");
    const TAString codes = BuildCodes(counts);
    EXPECT_EQ(codes['a'], "0");
    EXPECT_EQ(codes['b'], "10");
    EXPECT_EQ(codes['c'], "1100");
    EXPECT_EQ(codes['d'], "1101");
    EXPECT_EQ(codes['r'], "111");
    const char* examples[] = {"abracadabra", "abcd", "cdggfbgga", "afhfedg", "aabdafc", "aadfabec"};
    for (const std::string text : examples) {
        TFrequencies textCounts;
        CountFrequencies(text, textCounts);
        std::string table;
        for (int v = 0; v < 256; ++v) {
            if (textCounts[v] > 0) {
                // Each byte is typed as itself, which works because the examples hold letters
                // only; a blank or a line break would need its escape name.
                table += std::string(1, static_cast<char>(v)) + " " +
                         std::to_string(textCounts[v]) + "\n";
            }
        }
        // RecordBuild is compared here and BuildCodes in the random rounds below, so both ways of
        // building are held to HuffmanEncode.
        EXPECT_EQ(RecordBuild(ParseWeights(table)).Codes, HuffmanEncode(text).Codes) << text;
    }
    // Random tables against a text made of them, in a shuffled order.
    std::mt19937 rng(99);
    for (int round = 0; round < 100; ++round) {
        std::string table;
        std::string text;
        const int distinct = 1 + static_cast<int>(rng() % 40);
        for (int i = 0; i < distinct; ++i) {
            const auto byte = static_cast<std::uint8_t>(rng() % 256);
            // The text doubles as the set of bytes already used, since each one drawn was added at
            // least once. A repeat is skipped because ParseWeights refuses a byte given twice;
            // distinct is therefore an upper bound, but the first draw always stays and the table
            // is never empty.
            if (text.find(static_cast<char>(byte)) != std::string::npos) {
                continue;
            }
            const int count = 1 + static_cast<int>(rng() % 30);
            char hex[8];
            // The hex form can name every byte, including blanks, commas, breaks and those above
            // 127. Four characters and the terminator fit in the buffer.
            std::snprintf(hex, sizeof hex, "0x%02x", byte);
            table += std::string(hex) + " " + std::to_string(count) + ", ";
            text += std::string(static_cast<std::size_t>(count), static_cast<char>(byte));
        }
        // The codes must depend on the counts alone, not on where the letters stand.
        std::shuffle(text.begin(), text.end(), rng);
        EXPECT_EQ(BuildCodes(ParseWeights(table)), HuffmanEncode(text).Codes) << table;
    }
}

// Any text is either read or refused with a position inside it; nothing else escapes.
TEST(ParseWeights, RandomTextsAreReadOrRefusedWithAPosition) {
    // Fragments of sound entries mixed with ones that break them, so that random joins reach both
    // outcomes, among them a number past 32 bits and a character of two bytes.
    const std::string pieces[] = {"a",  " ",   "\t",         ",",        "\n",  "\r",
                                  "0",  "7",   "9999999999", "0x",       "0x4", "F",
                                  "SP", "nul", "-",          "\xc3\xa1", "\xff"};
    std::mt19937 rng(5);
    int read = 0;
    for (int round = 0; round < 5000; ++round) {
        std::string text;
        // Zero pieces make an empty text, which has to be refused: a table that is read must have
        // a sum above 0.
        const int n = static_cast<int>(rng() % 12);
        for (int i = 0; i < n; ++i) {
            text += pieces[rng() % std::size(pieces)];
        }
        std::int32_t lines = 1;
        for (std::size_t i = 0; i < text.size(); ++i) {
            // An LF ends a line, and so does a CR with no LF behind it, so CR LF counts once:
            // "a\r\nb\rc" has 3 lines.
            lines += text[i] == '\n' ||
                     (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'));
        }
        try {
            const TFrequencies counts = ParseWeights(text);
            // Summed in 64 bits, so that a total past INT32_MAX shows up in the check instead of
            // overflowing.
            std::int64_t sum = 0;
            for (const std::int32_t c : counts) {
                EXPECT_GE(c, 0);
                sum += c;
            }
            EXPECT_GT(sum, 0);
            EXPECT_LE(sum, INT32_MAX);
            ++read;
        } catch (const EWeightsError& e) {
            EXPECT_GE(e.Line, 1) << text;
            EXPECT_LE(e.Line, lines) << text;
            EXPECT_GE(e.Column, 1) << text;
        }
    }
    // Without this the test would also pass if every text were refused.
    EXPECT_GT(read, 0);
}
