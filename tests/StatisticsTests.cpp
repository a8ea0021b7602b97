// The figures of a coding: sizes, entropy, code lengths and the yardsticks beside them.

#include "HuffUnit.h"
#include "Statistics.h"
#include "Weights.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace HuffUnit;

namespace {

TStatistics StatsOf(const std::string& text) {
    TFrequencies counts;
    CountFrequencies(text, counts);
    const THuffK huff = HuffmanEncode(text);
    return ComputeStatistics(counts, huff.Codes, static_cast<std::int64_t>(huff.Bits.size()));
}

struct Row {
    char Symbol;
    std::int32_t Count;
    const char* Code;
    std::int32_t TextbookLength;
};

void ExpectRows(const TStatistics& s, const std::vector<Row>& rows) {
    ASSERT_EQ(s.Symbols.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].Symbol);
        EXPECT_EQ(s.Symbols[i].Symbol, static_cast<std::uint8_t>(rows[i].Symbol));
        EXPECT_EQ(s.Symbols[i].Count, rows[i].Count);
        EXPECT_DOUBLE_EQ(s.Symbols[i].Share, double(rows[i].Count) / double(s.TextBytes));
        EXPECT_EQ(s.Symbols[i].Code, rows[i].Code);
        EXPECT_EQ(s.Symbols[i].CodeLength, std::int32_t(std::string(rows[i].Code).size()));
        EXPECT_EQ(s.Symbols[i].TextbookLength, rows[i].TextbookLength);
    }
}

} // namespace

TEST(ComputeStatistics, Abracadabra) {
    const TStatistics s = StatsOf("abracadabra");
    EXPECT_EQ(s.TextBytes, 11);
    EXPECT_EQ(s.DistinctBytes, 5);
    EXPECT_EQ(s.Bits, 23);
    // 4 + 5 entries of 2 + 14 code characters + 4; 23 bits in 3 bytes.
    EXPECT_EQ(s.HeaderBytes, 32);
    EXPECT_EQ(s.DataBytes, 3);
    EXPECT_EQ(s.FileBytes, 35);
    EXPECT_FALSE(s.Empty);
    EXPECT_DOUBLE_EQ(s.Ratio, 35.0 / 11);
    const double entropy = -(5.0 / 11) * std::log2(5.0 / 11) -
                           2 * (2.0 / 11) * std::log2(2.0 / 11) -
                           2 * (1.0 / 11) * std::log2(1.0 / 11);
    EXPECT_NEAR(s.EntropyPerByte, entropy, 1e-12);
    EXPECT_NEAR(s.EntropyPerByte, 2.040373, 1e-6);
    EXPECT_NEAR(s.EntropyBits, 11 * entropy, 1e-9);
    EXPECT_DOUBLE_EQ(s.AverageCodeLength, 23.0 / 11);
    EXPECT_NEAR(s.Efficiency, entropy * 11 / 23, 1e-12);
    EXPECT_EQ(s.FixedLength, 3);
    EXPECT_EQ(s.FixedLengthBits, 33);
    EXPECT_EQ(s.PlainBits, 88);
    EXPECT_EQ(s.TextbookBits, 23);
    EXPECT_EQ(s.Departure.Step, -1);
    ExpectRows(s, {{'a', 5, "0", 1},
                   {'b', 2, "10", 3},
                   {'c', 1, "1100", 3},
                   {'d', 1, "1101", 3},
                   {'r', 2, "111", 3}});
}

TEST(ComputeStatistics, AabdafcNeedsOneBitMoreThanTheTextbookCode) {
    const TStatistics s = StatsOf("aabdafc");
    EXPECT_EQ(s.TextBytes, 7);
    EXPECT_EQ(s.DistinctBytes, 5);
    EXPECT_EQ(s.Bits, 16);
    EXPECT_EQ(s.HeaderBytes, 30);
    EXPECT_EQ(s.DataBytes, 2);
    EXPECT_EQ(s.FileBytes, 32);
    const double entropy = -(3.0 / 7) * std::log2(3.0 / 7) - 4 * (1.0 / 7) * std::log2(1.0 / 7);
    EXPECT_NEAR(s.EntropyPerByte, entropy, 1e-12);
    EXPECT_NEAR(s.EntropyPerByte, 2.128085, 1e-6);
    EXPECT_DOUBLE_EQ(s.AverageCodeLength, 16.0 / 7);
    EXPECT_NEAR(s.Efficiency, entropy * 7 / 16, 1e-12);
    EXPECT_EQ(s.FixedLengthBits, 21);
    EXPECT_EQ(s.PlainBits, 56);
    EXPECT_EQ(s.TextbookBits, 15);
    // In its third step the rules joined 3 and 2 where the textbook joins 2 and 2.
    EXPECT_EQ(s.Departure.Step, 2);
    EXPECT_EQ(s.Departure.Joined, (std::array<std::int32_t, 2>{3, 2}));
    EXPECT_EQ(s.Departure.Smallest, (std::array<std::int32_t, 2>{2, 2}));
    ExpectRows(s, {{'a', 3, "11", 1},
                   {'b', 1, "00", 3},
                   {'c', 1, "01", 3},
                   {'d', 1, "100", 3},
                   {'f', 1, "101", 3}});
}

TEST(ComputeStatistics, DeparturesForOtherDifferencesAndForeignTables) {
    // ccbacfce: two bits longer; the rules part from the textbook at the final merges.
    const TStatistics longer = StatsOf("ccbacfce");
    EXPECT_EQ(longer.Bits - longer.TextbookBits, 2);
    EXPECT_EQ(longer.Departure.Step, 2);
    EXPECT_EQ(longer.Departure.Joined, (std::array<std::int32_t, 2>{4, 2}));
    EXPECT_EQ(longer.Departure.Smallest, (std::array<std::int32_t, 2>{2, 2}));
    // A table from a file that is not the engine's: no step to point at.
    TFrequencies counts{};
    counts['a'] = 1;
    counts['b'] = 1;
    TAString codes;
    codes['a'] = "00";
    codes['b'] = "01";
    const TStatistics foreign = ComputeStatistics(counts, codes, 4);
    EXPECT_EQ(foreign.TextbookBits, 2);
    EXPECT_EQ(foreign.Departure.Step, -1);
}

TEST(ComputeStatistics, AFileReadFromDiskKeepsItsOwnSize) {
    TFrequencies counts;
    CountFrequencies("abracadabra", counts);
    const THuffK huff = HuffmanEncode("abracadabra");
    const TStatistics s = ComputeStatistics(counts, huff.Codes, 23, 40);
    EXPECT_EQ(s.FileBytes, 40);
    EXPECT_EQ(s.HeaderBytes, 32);
    EXPECT_EQ(s.DataBytes, 8); // 3 bytes of bits and 5 surplus
    EXPECT_EQ(s.FileBytes, std::int64_t(SerializeEncoded(huff.Bits, huff.Codes).size()) + 5);
}

TEST(ComputeStatistics, EdgeTexts) {
    const TStatistics empty = StatsOf("");
    EXPECT_TRUE(empty.Empty);
    EXPECT_EQ(empty.FileBytes, 9); // two counts of 0 and one data byte
    EXPECT_EQ(empty.HeaderBytes, 8);
    EXPECT_EQ(empty.FixedLength, 0);
    EXPECT_EQ(empty.TextbookBits, 0);
    EXPECT_TRUE(empty.Symbols.empty());
    EXPECT_EQ(empty.Ratio, 0);

    // One value: codes cannot be empty, so every yardstick needs a bit per byte, and a code
    // that carries no information has efficiency 0.
    const TStatistics lone = StatsOf("aaaa");
    EXPECT_EQ(lone.Bits, 4);
    EXPECT_EQ(lone.FixedLength, 1);
    EXPECT_EQ(lone.FixedLengthBits, 4);
    EXPECT_EQ(lone.TextbookBits, 4);
    EXPECT_EQ(lone.EntropyPerByte, 0);
    EXPECT_EQ(lone.Efficiency, 0);
    EXPECT_EQ(lone.Departure.Step, -1);

    std::string all;
    for (int v = 0; v < 256; ++v) {
        all += static_cast<char>(v);
    }
    const TStatistics every = StatsOf(all);
    EXPECT_EQ(every.FixedLength, 8);
    EXPECT_EQ(every.Bits, 2048);
    EXPECT_DOUBLE_EQ(every.Efficiency, 1);
    EXPECT_EQ(every.Symbols.size(), 256u);
    EXPECT_EQ(StatsOf(all.substr(0, 129)).FixedLength, 8);
    EXPECT_EQ(StatsOf(all.substr(0, 128)).FixedLength, 7);
}

TEST(ComputeStatistics, TypedWeightsGiveTheFiguresOfATextWithThoseCounts) {
    const TStatistics typed = ComputeStatistics(ParseWeights("a 3, b 1, c 1, d 1, f 1"));
    const TStatistics text = StatsOf("aabdafc");
    EXPECT_EQ(typed.Bits, text.Bits);
    EXPECT_EQ(typed.FileBytes, text.FileBytes);
    EXPECT_EQ(typed.TextbookBits, text.TextbookBits);
    EXPECT_EQ(typed.Departure.Step, text.Departure.Step);
    EXPECT_EQ(typed.Departure.Joined, text.Departure.Joined);
    EXPECT_EQ(typed.Departure.Smallest, text.Departure.Smallest);
    EXPECT_DOUBLE_EQ(typed.EntropyPerByte, text.EntropyPerByte);
    ASSERT_EQ(typed.Symbols.size(), text.Symbols.size());
    for (std::size_t i = 0; i < typed.Symbols.size(); ++i) {
        EXPECT_EQ(typed.Symbols[i].Code, text.Symbols[i].Code);
    }
}

// The break-even length against the file's own rule, tried length after length: the header and
// the data bytes of n * codedBits / textBytes bits, at least one.
TEST(PayoffBytes, IsTheShortestTextWhoseFileIsSmaller) {
    struct Case {
        const char* Name;
        std::int64_t Header;
        std::int64_t TextBytes;
        std::int64_t CodedBits;
    };
    const Case cases[] = {
        {"abracadabra", 32, 11, 23},
        {"a lone value, 1 bit a byte", 11, 4, 4},
        {"a text of 7 bits a byte", 20, 3, 21},
        {"just under 8 bits a byte", 100, 1000, 7999},
        {"a header of every value", 256 * 10 + 8, 1000, 7000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::int64_t found = PayoffBytes(c.Header, c.TextBytes, c.CodedBits);
        auto fileOf = [&c](std::int64_t n) {
            const std::int64_t bits = (n * c.CodedBits + c.TextBytes - 1) / c.TextBytes;
            return c.Header + std::max<std::int64_t>(1, (bits + 7) / 8);
        };
        ASSERT_GT(found, 0);
        EXPECT_LT(fileOf(found), found);
        for (std::int64_t n = 1; n < found; ++n) {
            ASSERT_GE(fileOf(n), n) << n;
        }
    }
}

TEST(PayoffBytes, NoLengthPaysOffForCodesOfEightBitsOrMore) {
    EXPECT_EQ(PayoffBytes(2568, 256, 2048), 0) << "every byte value once, 8 bits each";
    EXPECT_EQ(PayoffBytes(30, 10, 90), 0) << "9 bits a byte";
    EXPECT_EQ(PayoffBytes(11, 0, 0), 0) << "an empty text";
}

TEST(ComputeStatistics, ShortTextsNameTheirBreakEven) {
    EXPECT_EQ(StatsOf("abracadabra").PayoffBytes, 45);
    EXPECT_EQ(StatsOf("aaaa").PayoffBytes, 14);
    std::string every;
    for (int v = 0; v < 256; ++v) {
        every += static_cast<char>(v);
    }
    EXPECT_EQ(StatsOf(every).PayoffBytes, 0);
}

// A file's bits past its decoding: the one code is 1 bit long, the file holds 4 bits of which
// the decoding takes 1 ('a') and drops "111".
TEST(ComputeStatistics, TheDroppedRemainderStandsApartFromTheAverage) {
    TAString codes;
    codes['a'] = "0";
    TFrequencies counts{};
    counts['a'] = 1;
    const TStatistics s = ComputeStatistics(counts, codes, 4);
    EXPECT_EQ(s.Bits, 4);
    EXPECT_EQ(s.CodedBits, 1);
    EXPECT_EQ(s.RemainderBits, 3);
    EXPECT_DOUBLE_EQ(s.AverageCodeLength, 1.0);
    EXPECT_EQ(s.TextbookBits, 1);
    EXPECT_EQ(s.Departure.Step, -1);
    // A text's own coding has none.
    const TStatistics text = StatsOf("abracadabra");
    EXPECT_EQ(text.CodedBits, text.Bits);
    EXPECT_EQ(text.RemainderBits, 0);
}

// A view picks a construction's column by its kind alone: the lengths a row holds must be the
// ones of the construction at that place of the list, and a byte a file's table codes without
// it occurring has none in any construction.
TEST(ComputeStatistics, EverySymbolHasItsLengthInEveryConstruction) {
    struct Case {
        const char* Name;
        TStatistics Stats;
    };
    TFrequencies onlyA{};
    onlyA['a'] = 3;
    TAString withB;
    withB['a'] = "0";
    withB['b'] = "1";
    const Case cases[] = {
        {"abracadabra", StatsOf("abracadabra")},
        {"skewed", StatsOf("aaaaaaaaaaaaaaaabbbbbbbbccccddef")},
        {"lone value", StatsOf("aaaa")},
        {"a code for a byte that does not occur", ComputeStatistics(onlyA, withB, 3)},
    };
    for (const Case& c : cases) {
        for (const TSymbolStats& row : c.Stats.Symbols) {
            for (TConstructionKind kind : kConstructionKinds) {
                const TConstruction& made = FindConstruction(c.Stats.Constructions, kind);
                EXPECT_EQ(row.Lengths[ConstructionIndex(kind)],
                          static_cast<std::int32_t>(made.Codes[row.Symbol].size()))
                    << c.Name << ", byte " << int(row.Symbol) << ", " << ConstructionName(kind);
            }
        }
    }
    const TStatistics& fromFile = cases[3].Stats;
    ASSERT_EQ(fromFile.Symbols.size(), 2u);
    for (std::int32_t length : fromFile.Symbols[1].Lengths) {
        EXPECT_EQ(length, 0);
    }
}
