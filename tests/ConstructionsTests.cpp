// The constructions of a prefix code beside this program's own: canonical, length-limited,
// Shannon-Fano, fixed-length, and the figures that compare them.

#include "BuildSteps.h"
#include "Constructions.h"
#include "HuffUnit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

using namespace HuffUnit;

namespace {

// The cast to an unsigned byte matters where char is signed: a symbol above 127 would otherwise
// turn into a huge index. Bytes missing from the map keep the count 0 that the braces give them.
TFrequencies CountsOf(const std::map<char, std::int32_t>& weights) {
    TFrequencies counts{};
    for (const auto& [symbol, weight] : weights) {
        counts[static_cast<std::uint8_t>(symbol)] = weight;
    }
    return counts;
}

TFrequencies CountsOfText(const std::string& text) {
    TFrequencies counts{};
    CountFrequencies(text, counts);
    return counts;
}

// The first code that begins another, or an empty string when none does.
std::string PrefixClash(const TAString& table) {
    // Pointers are kept so that the comparison below can tell two slots apart from one slot met
    // twice. Empty entries stay out because an empty string begins any other and would be reported
    // as a clash.
    std::vector<const std::string*> codes;
    for (const std::string& code : table) {
        if (!code.empty()) {
            codes.push_back(&code);
        }
    }
    for (const std::string* a : codes) {
        for (const std::string* b : codes) {
            // Sizes may be equal, so the same code given to two different bytes counts as a clash
            // too. With "0" and "01" the first character of the longer matches and the result
            // reads "0 begins 01".
            if (a != b && a->size() <= b->size() && b->compare(0, a->size(), *a) == 0) {
                return *a + " begins " + *b;
            }
        }
    }
    return {};
}

// A byte without a code adds nothing here, so a gap in the table shows up later as a wrong bit
// count or a text that does not decode back.
std::string Encode(const std::string& text, const TAString& codes) {
    std::string bits;
    for (const char c : text) {
        bits += codes[static_cast<std::uint8_t>(c)];
    }
    return bits;
}

// The smallest total of any code with lengths 1 to limit that keeps the Kraft inequality, for
// the weights, tried one length vector after the other.
std::int64_t ShortestWithin(const std::vector<std::int64_t>& weights, std::int32_t limit) {
    // -1 stands for "no vector found yet". It is also what the caller gets when nothing fits:
    // three weights at limit 1 fill the whole of 2 with the first two and leave no room for the
    // third.
    std::int64_t best = -1;
    // The Kraft sum is kept in units of 2^-limit, so it stays an exact integer: a code of some
    // length takes 2^(limit - length) units of 2^limit. At limit 3, lengths 1, 3 and 3 take 4 + 1
    // + 1 of 8.
    const std::int64_t whole = std::int64_t{1} << limit;
    // It is a std::function because the lambda calls itself by this name. The arguments carry the
    // state of one branch, the weight to place next, the units used and the bits so far, so
    // nothing has to be undone on return.
    std::function<void(std::size_t, std::int64_t, std::int64_t)> tryFrom =
        [&](std::size_t i, std::int64_t used, std::int64_t total) {
            if (i == weights.size()) {
                if (best < 0 || total < best) {
                    best = total;
                }
                return;
            }
            for (std::int32_t length = 1; length <= limit; ++length) {
                const std::int64_t room = std::int64_t{1} << (limit - length);
                // The units used only grow along a branch, so one that passes the whole can be cut
                // at once. The cut also keeps the search bearable: eight weights at limit 8 would
                // otherwise mean 8^8 vectors.
                if (used + room <= whole) {
                    tryFrom(i + 1, used + room, total + weights[i] * length);
                }
            }
        };
    tryFrom(0, 0, 0);
    return best;
}

} // namespace

TEST(CanonicalCodes, AssignsCodesInOrderOfLengthThenByteValue) {
    struct Case {
        const char* Name;
        std::map<char, std::int32_t> Lengths;
        std::map<char, const char*> Codes;
    };
    const std::vector<Case> cases = {
        {"the worked example of DEFLATE's format",
         {{'A', 3}, {'B', 3}, {'C', 3}, {'D', 3}, {'E', 3}, {'F', 2}, {'G', 4}, {'H', 4}},
         {{'A', "010"},
          {'B', "011"},
          {'C', "100"},
          {'D', "101"},
          {'E', "110"},
          {'F', "00"},
          {'G', "1110"},
          {'H', "1111"}}},
        {"a lone value of length 1", {{'x', 1}}, {{'x', "0"}}},
        {"a skipped length shifts twice",
         {{'a', 1}, {'b', 3}, {'c', 3}},
         {{'a', "0"}, {'b', "100"}, {'c', "101"}}},
        {"equal lengths follow the byte values, not the order given",
         {{'z', 2}, {'a', 2}, {'m', 2}, {'b', 2}},
         {{'a', "00"}, {'b', "01"}, {'m', "10"}, {'z', "11"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::array<std::int32_t, 256> lengths{};
        for (const auto& [symbol, length] : c.Lengths) {
            lengths[static_cast<std::uint8_t>(symbol)] = length;
        }
        // In the case with the skipped length, 'a' takes 0 and the next free code is 1. Going from
        // length 1 to 3 appends two zeros, which makes 100 for 'b', and adding one gives 101 for
        // 'c'.
        const TAString codes = CanonicalCodes(lengths);
        for (const auto& [symbol, code] : c.Codes) {
            EXPECT_EQ(codes[static_cast<std::uint8_t>(symbol)], code) << symbol;
        }
        // The loop above looks at the listed symbols alone. This compares the whole array of 256,
        // where 0 means no code, so a code handed to a byte outside the case fails here.
        EXPECT_EQ(CodeLengths(codes), lengths);
    }
}

TEST(CanonicalCodes, PrefixFreeWithTheLengthsOfEveryConstruction) {
    const std::vector<std::pair<const char*, std::string>> texts = {
        {"abracadabra", "abracadabra"},
        {"powers of two give a long chain", "abbccccddddddddeeeeeeeeeeeeeeee"},
        {"equal counts", "abcdefgh"},
        {"a sentence", "the quick brown fox jumps over the lazy dog"},
    };
    for (const auto& [name, text] : texts) {
        SCOPED_TRACE(name);
        const TFrequencies counts = CountsOfText(text);
        // Both tables serve as a source of lengths because they can differ for the same counts.
        // For abracadabra the largest length is 4 in the program's code and 3 in the textbook one.
        for (const TAString& source : {BuildCodes(counts), RecordTextbookBuild(counts).Codes}) {
            const TAString canonical = CanonicalCodes(CodeLengths(source));
            // Equal lengths alone would not prove a usable code, and a prefix-free table alone
            // could have changed the lengths and so the total. The two checks are needed together.
            EXPECT_EQ(CodeLengths(canonical), CodeLengths(source));
            EXPECT_EQ(PrefixClash(canonical), "");
        }
    }
}

TEST(CanonicalCodes, LengthsWithNoPrefixCodeAreRefused) {
    // Lengths 1, 1 and 2 sum to 1/2 + 1/2 + 1/4 = 5/4. The first two codes use up the whole tree,
    // so no prefix code has these lengths.
    std::array<std::int32_t, 256> lengths{};
    lengths['a'] = 1;
    lengths['b'] = 1;
    lengths['c'] = 2;
    EXPECT_THROW(CanonicalCodes(lengths), ERangeError);
}

TEST(KraftSum, ExactFractionOfTheCodes) {
    struct Case {
        const char* Name;
        std::vector<std::string> Codes;
        const char* Numerator;
        std::int32_t Power;
        bool AtMostOne;
        bool ExactlyOne;
    };
    // The expected fractions are in lowest terms, with the denominator given as a power of two.
    // The codes 0, 10 and 11 give 2/4 + 1/4 + 1/4, written 1 and power 0, while 00, 01 and 100
    // give 2/8 + 2/8 + 1/8, written 5 and power 3.
    const std::vector<Case> cases = {
        {"no codes", {}, "0", 0, true, false},
        {"a full tree", {"0", "10", "11"}, "1", 0, true, true},
        {"a lone code of one bit", {"0"}, "1", 1, true, false},
        {"a free branch", {"00", "01", "100"}, "5", 3, true, false},
        {"two codes of one bit and one more", {"0", "1", "00"}, "5", 2, false, false},
        // 2^-1 + 2^-200: its numerator needs far more than 64 bits.
        {"a code of 200 bits",
         {"1", std::string(200, '0')},
         "803469022129495137770981046170581301261101496891396417650689",
         200,
         true,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TAString codes;
        // Codes go into the slots from 0 upwards. The sum depends on their lengths and not on
        // which byte holds them.
        for (std::size_t i = 0; i < c.Codes.size(); ++i) {
            codes[i] = c.Codes[i];
        }
        const TKraftSum sum = KraftSum(codes);
        EXPECT_EQ(sum.Numerator, c.Numerator);
        EXPECT_EQ(sum.Power, c.Power);
        EXPECT_EQ(sum.AtMostOne, c.AtMostOne);
        EXPECT_EQ(sum.ExactlyOne, c.ExactlyOne);
        // The numerator goes through a double here, which rounds the 60-digit one, so this is a
        // check within a tolerance. The exact value is covered by the comparison of the strings
        // above.
        EXPECT_NEAR(sum.Value, std::stod(c.Numerator) * std::ldexp(1.0, -c.Power), 1e-12);
    }
}

TEST(LimitedLengths, ShortestCodeWithinEveryLimit) {
    const std::vector<std::pair<const char*, std::vector<std::int32_t>>> cases = {
        {"two values", {3, 1}},
        {"Fibonacci weights make the deepest tree", {1, 1, 2, 3, 5, 8, 13, 21}},
        {"powers of two", {1, 2, 4, 8, 16, 32, 64}},
        {"equal weights", {5, 5, 5, 5, 5, 5}},
        {"one heavy value", {100, 1, 1, 1, 1, 1, 1, 1}},
        {"mixed", {9, 1, 4, 4, 2, 7, 3}},
        {"three values", {1, 1, 1}},
    };
    for (const auto& [name, weights] : cases) {
        SCOPED_TRACE(name);
        TFrequencies counts{};
        std::vector<std::int64_t> asWeights;
        for (std::size_t i = 0; i < weights.size(); ++i) {
            counts['a' + i] = weights[i];
            asWeights.push_back(weights[i]);
        }
        // The smallest limit is the first whose 2^limit codes suffice for the values present.
        // Eight values need 3, since 2 allows four codes, and one step below must be refused.
        const std::int32_t smallest = SmallestLimit(counts);
        EXPECT_THROW(LimitedLengths(counts, smallest - 1), ERangeError);
        const TAString textbook = RecordTextbookBuild(counts).Codes;
        std::size_t textbookLargest = 0;
        for (const std::string& code : textbook) {
            textbookLargest = std::max(textbookLargest, code.size());
        }
        // A Huffman tree with n leaves is at most n - 1 deep, so running up to n takes in limits
        // that no longer bind. The eight Fibonacci weights reach depth 7 and are tried with limits
        // 3 to 8.
        for (std::int32_t limit = smallest; limit <= static_cast<std::int32_t>(weights.size());
             ++limit) {
            SCOPED_TRACE(limit);
            const TConstruction c = MakeConstruction(TConstructionKind::Limited, counts, limit);
            EXPECT_TRUE(c.Kraft.AtMostOne);
            EXPECT_LE(c.LargestLength, limit);
            EXPECT_EQ(PrefixClash(c.Codes), "");
            // The exhaustive search knows nothing of the algorithm under test, so it gives an
            // independent minimum at limits where the textbook code does not fit.
            EXPECT_EQ(c.TotalBits, ShortestWithin(asWeights, limit));
            // From the textbook code's largest length upwards the limit excludes nothing that code
            // needs, so the total must match it exactly and count as shortest.
            if (limit >= static_cast<std::int32_t>(textbookLargest)) {
                EXPECT_EQ(c.TotalBits, TotalBits(textbook, counts));
                EXPECT_TRUE(c.Shortest);
            }
            EXPECT_EQ(c.Reason, c.Shortest ? TLongerReason::None : TLongerReason::LengthLimit);
        }
    }
}

TEST(ShannonFano, NeverShorterThanTheTextbookCode) {
    struct Case {
        const char* Name;
        std::map<char, std::int32_t> Weights;
        std::map<char, const char*> Codes; // empty: only compared
        bool Longer;
    };
    // In the first case 22 against 17 is the most even split of 39. Then 15 parts from 7, and 6
    // from 6 + 5, giving 22 * 2 + 6 * 2 + 11 * 3 = 89 bits. The textbook code uses lengths 1, 3,
    // 3, 3, 3 for 15 + 24 * 3 = 87.
    const std::vector<Case> cases = {
        {"the split 15+7 | 6+6+5 costs two bits",
         {{'a', 15}, {'b', 7}, {'c', 6}, {'d', 6}, {'e', 5}},
         {{'a', "00"}, {'b', "01"}, {'c', "10"}, {'d', "110"}, {'e', "111"}},
         true},
        {"a tie between two splits takes the earlier",
         {{'a', 2}, {'b', 1}, {'c', 1}},
         {{'a', "0"}, {'b', "10"}, {'c', "11"}},
         false},
        {"equal counts in ascending byte value",
         {{'d', 1}, {'c', 1}, {'b', 1}, {'a', 1}},
         {{'a', "00"}, {'b', "01"}, {'c', "10"}, {'d', "11"}},
         false},
        {"a lone value", {{'q', 4}}, {{'q', "0"}}, false},
        {"Fibonacci weights",
         {{'a', 1}, {'b', 1}, {'c', 2}, {'d', 3}, {'e', 5}, {'f', 8}},
         {},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TFrequencies counts = CountsOf(c.Weights);
        const TConstruction sf = MakeConstruction(TConstructionKind::ShannonFano, counts);
        const std::int64_t textbook = TotalBits(RecordTextbookBuild(counts).Codes, counts);
        for (const auto& [symbol, code] : c.Codes) {
            EXPECT_EQ(sf.Codes[static_cast<std::uint8_t>(symbol)], code) << symbol;
        }
        EXPECT_GE(sf.TotalBits, textbook);
        // Together with the line above, a case marked as not longer must equal the textbook total,
        // neither above nor below it.
        EXPECT_EQ(sf.TotalBits > textbook, c.Longer);
        EXPECT_EQ(sf.Reason, c.Longer ? TLongerReason::TopDownSplit : TLongerReason::None);
        EXPECT_EQ(PrefixClash(sf.Codes), "");
    }
}

TEST(Constructions, FiguresOfAbracadabra) {
    // a 5, b 2, r 2, c 1, d 1: every construction but the fixed-length one takes 23 bits.
    const std::vector<TConstruction> all = MakeConstructions(CountsOfText("abracadabra"));
    struct Row {
        TConstructionKind Kind;
        std::int64_t Bits;
        std::int32_t Largest;
        bool Shortest;
        TLongerReason Reason;
        const char* Kraft; // numerator/2^power
    };
    // The rows stand in the order in which MakeConstructions returns its results, as they are
    // matched by index. The program's lengths 1, 2, 3, 4, 4 give 5 + 4 + 6 + 4 + 4 = 23 bits, and
    // the textbook's 1, 3, 3, 3, 3 give 5 + 18 = 23.
    const std::vector<Row> rows = {
        {TConstructionKind::Program, 23, 4, true, TLongerReason::None, "1/0"},
        // Among the shortest codes, the one with the shortest longest code.
        {TConstructionKind::Textbook, 23, 3, true, TLongerReason::None, "1/0"},
        {TConstructionKind::Canonical, 23, 4, true, TLongerReason::None, "1/0"},
        {TConstructionKind::CanonicalTextbook, 23, 3, true, TLongerReason::None, "1/0"},
        {TConstructionKind::Limited, 23, 3, true, TLongerReason::None, "1/0"},
        {TConstructionKind::ShannonFano, 23, 4, true, TLongerReason::None, "1/0"},
        {TConstructionKind::Fixed, 33, 3, false, TLongerReason::FixedLength, "5/3"},
    };
    // This must be an ASSERT: the loop indexes both vectors by the same number and would read past
    // the end of a shorter result.
    ASSERT_EQ(all.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TConstruction& c = all[i];
        SCOPED_TRACE(ConstructionName(rows[i].Kind));
        EXPECT_EQ(c.Kind, rows[i].Kind);
        EXPECT_EQ(c.TotalBits, rows[i].Bits);
        EXPECT_DOUBLE_EQ(c.AverageLength, rows[i].Bits / 11.0);
        EXPECT_EQ(c.LargestLength, rows[i].Largest);
        EXPECT_EQ(c.Shortest, rows[i].Shortest);
        EXPECT_EQ(c.Reason, rows[i].Reason);
        EXPECT_EQ(c.Kraft.Numerator + "/" + std::to_string(c.Kraft.Power), rows[i].Kraft);
        // Five entries: the two counts, then byte and length each, and the codes' characters.
        EXPECT_EQ(c.LengthsHeaderBytes, 4 + 5 * 2 + 4);
        std::int64_t characters = 0;
        // Each code counts once here, however often its byte occurs, and takes one header byte per
        // bit character. The textbook codes have 1 + 4 * 3 = 13 characters, so their header is 18
        // + 13 = 31 bytes.
        for (const std::string& code : c.Codes) {
            characters += static_cast<std::int64_t>(code.size());
        }
        EXPECT_EQ(c.HeaderBytes, c.LengthsHeaderBytes + characters);
    }
    EXPECT_EQ(all[0].Codes, BuildCodes(CountsOfText("abracadabra")));
    // No limit was passed to MakeConstructions, and the one it chose equals the textbook code's
    // largest length in the rows above.
    EXPECT_EQ(all[4].Limit, 3);
}

TEST(Constructions, EveryConstructionDecodesBackExactly) {
    std::vector<std::pair<std::string, std::string>> texts;
    std::string everyByte;
    // The counter is an int because an unsigned byte would wrap from 255 to 0 and never end the
    // loop.
    for (int v = 0; v < 256; ++v) {
        everyByte.push_back(static_cast<char>(v));
    }
    texts.emplace_back("all 256 byte values once", everyByte);
    texts.emplace_back("all 256 byte values, the later ones more often", [] {
        std::string text;
        for (int v = 0; v < 256; ++v) {
            // The counts run from 1 to 7 and start again: byte 6 occurs seven times and byte 7
            // once. This gives codes of unequal length over the full alphabet.
            text.append(static_cast<std::size_t>(v % 7 + 1), static_cast<char>(v));
        }
        return text;
    }());
    for (int a = 0; a < 256; ++a) {
        texts.emplace_back("one byte", std::string(1, static_cast<char>(a)));
    }
    // A text of two bytes and the same bytes the other way round share their counts, so their
    // constructions are made once, and both are decoded from one bit string; constructions that
    // give the very same table decode alike, so each table is decoded once.
    for (int a = 0; a < 256; ++a) {
        // Starting at a visits each unordered pair once and includes a == b, a text of one byte
        // value repeated. That makes 256 * 257 / 2 = 32896 pairs.
        for (int b = a; b < 256; ++b) {
            // The braces make a string of these two characters. Parentheses would select the
            // constructor that takes a count and a character.
            const std::string text{static_cast<char>(a), static_cast<char>(b)};
            const std::string both = text + static_cast<char>(b) + static_cast<char>(a);
            const std::vector<TConstruction> all = MakeConstructions(CountsOfText(text));
            for (std::size_t k = 0; k < all.size(); ++k) {
                const TConstruction& c = all[k];
                // Only the two bytes have codes (the header's size below says so), so a table
                // equal there to one decoded before decodes alike.
                const bool decoded = std::any_of(
                    all.begin(), all.begin() + static_cast<long>(k), [&](const TConstruction& e) {
                        return e.Codes[a] == c.Codes[a] && e.Codes[b] == c.Codes[b];
                    });
                const std::string bits = Encode(both, c.Codes);
                // The two counts take 8 bytes, and each entry takes a byte, a length and its
                // code's characters. Two different bytes with codes of one bit give 8 + 3 + 3 =
                // 14, while equal bytes make a single entry.
                const std::size_t header =
                    8 + 2 + c.Codes[a].size() + (a == b ? 0 : 2 + c.Codes[b].size());
                // The string encoded holds each byte twice as often as the counted text, hence the
                // factor 2. Decoding stands last so that it is skipped when the table was decoded
                // before or a cheaper check has already failed.
                if (static_cast<std::int64_t>(bits.size()) != 2 * c.TotalBits ||
                    c.HeaderBytes != static_cast<std::int64_t>(header) ||
                    (!decoded && HuffmanDecode(bits, c.Codes) != both)) {
                    ADD_FAILURE() << ConstructionName(c.Kind) << " on bytes " << a << ", " << b;
                    // The first bad pair ends the whole test, so the texts collected above are not
                    // tried after such a failure.
                    return;
                }
            }
        }
    }
    for (const auto& [name, text] : texts) {
        SCOPED_TRACE(name);
        for (const TConstruction& c : MakeConstructions(CountsOfText(text))) {
            SCOPED_TRACE(ConstructionName(c.Kind));
            const std::string bits = Encode(text, c.Codes);
            EXPECT_EQ(HuffmanDecode(bits, c.Codes), text);
            EXPECT_EQ(static_cast<std::int64_t>(bits.size()), c.TotalBits);
            EXPECT_EQ(PrefixClash(c.Codes), "");
            EXPECT_TRUE(c.Kraft.AtMostOne);
            // The flag must be true exactly when rebuilding the codes from their lengths gives the
            // same table back. A prefix-free code with its branches in another order has to report
            // false.
            EXPECT_EQ(c.Canonical, CanonicalCodes(CodeLengths(c.Codes)) == c.Codes);
        }
    }
}

TEST(Constructions, EmptyCountsGiveEmptyTables) {
    for (const TConstruction& c : MakeConstructions(TFrequencies{})) {
        SCOPED_TRACE(ConstructionName(c.Kind));
        // A default table has an empty string in each slot, so this checks that no construction
        // invents a code when nothing was counted. A total of 0 cannot be beaten, which is why
        // such a result still counts as shortest.
        EXPECT_EQ(c.Codes, TAString());
        EXPECT_EQ(c.TotalBits, 0);
        EXPECT_TRUE(c.Shortest);
        EXPECT_EQ(c.Kraft.Numerator, "0");
    }
}

TEST(Constructions, NegativeCountsAreRefused) {
    TFrequencies counts{};
    // One negative entry among zeros is enough, and the refusal must be an exception rather than a
    // table built from the remaining counts.
    counts['a'] = -1;
    EXPECT_THROW(MakeConstructions(counts), ERangeError);
}
