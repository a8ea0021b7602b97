// Weight tables typed by the learner: what is read, what is refused and with which message,
// and the build from the table against HuffmanEncode on a text with those counts.

#include "BuildSteps.h"
#include "HuffUnit.h"
#include "Weights.h"

#include <gtest/gtest.h>

#include <random>

using namespace HuffUnit;

namespace {

TFrequencies Table(std::initializer_list<std::pair<int, std::int32_t>> entries) {
    TFrequencies counts{};
    for (const auto& [byte, count] : entries) {
        counts[static_cast<std::size_t>(byte)] = count;
    }
    return counts;
}

} // namespace

TEST(ParseByteName, TakesTheByteItsEscapeNameOrItsHexValue) {
    const std::pair<const char*, int> good[] = {
        {"a", 'a'},    {",", ','},  {"0", '0'},  {"NUL", 0},    {"tab", 9},
        {"LF", 10},    {"Cr", 13},  {"SP", 32},  {"DEL", 127},  {"0x41", 65},
        {"0X7f", 127}, {"0xA", 10}, {"0x00", 0}, {"0xff", 255}, {"\xc3", 0xC3},
    };
    for (const auto& [name, byte] : good) {
        std::uint8_t b = 1;
        EXPECT_TRUE(ParseByteName(name, b)) << name;
        EXPECT_EQ(b, byte) << name;
    }
    const char* bad[] = {"", "ab", "0x", "0x100", "0xG1", "x41", "NULL", "\xc3\xa1", "SPACE"};
    for (const char* name : bad) {
        std::uint8_t b = 7;
        EXPECT_FALSE(ParseByteName(name, b)) << name;
        EXPECT_EQ(b, 7) << name;
    }
}

TEST(ParseWeights, ReadsTextbookTablesInEitherForm) {
    const TFrequencies abracadabra = Table({{'a', 5}, {'b', 2}, {'c', 1}, {'d', 1}, {'r', 2}});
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

TEST(ParseWeights, RefusesBadTablesNamingThePositionAndWhatWasExpected) {
    const struct {
        const char* Name;
        const char* Text;
        int Line;
        int Column;
        const char* Message;
    } cases[] = {
        {"nothing typed", " \n ", 1, 1,
         "Riadok 1, stĺpec 1: očakáva sa aspoň jedna váha, napríklad „a 5, b 2“."},
        {"a count missing", "a 5, b", 1, 7,
         "Riadok 1, stĺpec 7: očakáva sa medzera a početnosť hodnoty bajtu 'b' (kladné celé "
         "číslo)."},
        {"a count that is not a number", "a 5\nb x", 2, 3,
         "Riadok 2, stĺpec 3: očakáva sa medzera a početnosť hodnoty bajtu 'b' (kladné celé "
         "číslo)."},
        {"a negative count", "a -5", 1, 3,
         "Riadok 1, stĺpec 3: očakáva sa medzera a početnosť hodnoty bajtu 'a' (kladné celé "
         "číslo)."},
        {"a zero count", "a 0", 1, 3, "Riadok 1, stĺpec 3: očakáva sa kladná početnosť, nie 0."},
        {"a count past 32 bits", "a 2147483648", 1, 3,
         "Riadok 1, stĺpec 3: početnosť je väčšia ako 2147483647."},
        {"a sum past 32 bits", "a 2147483647\nb 1", 2, 3,
         "Riadok 2, stĺpec 3: súčet početností presahuje 2147483647, najväčšiu váhu stromu."},
        {"a byte given twice", "a 5, b 2, a 1", 1, 11,
         "Riadok 1, stĺpec 11: hodnota bajtu 'a' je už zadaná; každá smie byť raz."},
        {"a word that names no byte", "ab 5", 1, 1,
         "Riadok 1, stĺpec 1: očakáva sa hodnota bajtu: jeden znak, NUL, TAB, LF, CR, SP, DEL "
         "alebo 0x00 až 0xFF, nie „ab“."},
        {"a character of two bytes", "a 1, á 2", 1, 6,
         "Riadok 1, stĺpec 6: očakáva sa hodnota bajtu: jeden znak, NUL, TAB, LF, CR, SP, DEL "
         "alebo 0x00 až 0xFF; znak 'á' má v UTF-8 2 bajty (0xC3 0xA1), každý treba zadať "
         "zvlášť."},
        {"something after the count", "a 5 b 2", 1, 5,
         "Riadok 1, stĺpec 5: za početnosťou sa očakáva čiarka alebo nový riadok."},
        {"letters glued to the count", "a 5x", 1, 4,
         "Riadok 1, stĺpec 4: za početnosťou sa očakáva čiarka alebo nový riadok."},
    };
    for (const auto& c : cases) {
        try {
            ParseWeights(c.Text);
            ADD_FAILURE() << c.Name << ": accepted";
        } catch (const EWeightsError& e) {
            EXPECT_EQ(e.Line, c.Line) << c.Name;
            EXPECT_EQ(e.Column, c.Column) << c.Name;
            EXPECT_STREQ(e.what(), c.Message) << c.Name;
        }
    }
}

TEST(ParseWeights, ErrorsAreEngineErrors) {
    EXPECT_THROW(ParseWeights("a"), EHuffError);
}

// Typed weights build with the engine's rules: the codes are HuffmanEncode's for any text
// with those counts.
TEST(BuildFromWeights, GivesTheCodesOfATextWithTheseCounts) {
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
                table += std::string(1, static_cast<char>(v)) + " " +
                         std::to_string(textCounts[v]) + "\n";
            }
        }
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
            if (text.find(static_cast<char>(byte)) != std::string::npos) {
                continue;
            }
            const int count = 1 + static_cast<int>(rng() % 30);
            char hex[8];
            std::snprintf(hex, sizeof hex, "0x%02x", byte);
            table += std::string(hex) + " " + std::to_string(count) + ", ";
            text += std::string(static_cast<std::size_t>(count), static_cast<char>(byte));
        }
        std::shuffle(text.begin(), text.end(), rng);
        EXPECT_EQ(BuildCodes(ParseWeights(table)), HuffmanEncode(text).Codes) << table;
    }
}

// Any text is either read or refused with a position inside it; nothing else escapes.
TEST(ParseWeights, RandomTextsAreReadOrRefusedWithAPosition) {
    const std::string pieces[] = {"a",  " ",   "\t",         ",",        "\n",  "\r",
                                  "0",  "7",   "9999999999", "0x",       "0x4", "F",
                                  "SP", "nul", "-",          "\xc3\xa1", "\xff"};
    std::mt19937 rng(5);
    int read = 0;
    for (int round = 0; round < 5000; ++round) {
        std::string text;
        const int n = static_cast<int>(rng() % 12);
        for (int i = 0; i < n; ++i) {
            text += pieces[rng() % std::size(pieces)];
        }
        std::int32_t lines = 1;
        for (std::size_t i = 0; i < text.size(); ++i) {
            lines += text[i] == '\n' ||
                     (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'));
        }
        try {
            const TFrequencies counts = ParseWeights(text);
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
    EXPECT_GT(read, 0);
}
