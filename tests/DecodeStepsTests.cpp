// The decoding walk: HuffmanDecode's rules bit by bit, on the code tree, with random access.

#include "DecodeSteps.h"
#include "HuffUnit.h"
#include "Reference.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace HuffUnit;

namespace {

TAString Table(const std::vector<std::pair<char, std::string>>& entries) {
    TAString codes;
    for (const auto& [symbol, code] : entries) {
        codes[static_cast<unsigned char>(symbol)] = code;
    }
    return codes;
}

// Every state, code boundary and step of a walk checked against HuffmanDecode of the bits read
// so far: the decoded count, the byte a code gives, the codes tiling the bits up to the
// remainder, and the steps forward and back landing on those boundaries.
void ExpectWalkFollowsDecode(const std::string& bits, const TAString& codes) {
    SCOPED_TRACE("bits " + bits.substr(0, 80));
    const TDecodeSteps steps(bits, codes);
    const std::string text = Reference::HuffmanDecode(bits, codes);
    ASSERT_EQ(steps.Text(), text);
    ASSERT_EQ(steps.Text(), HuffmanDecode(bits, codes));

    // How many bytes HuffmanDecode gives for each prefix of the bits, by its rule read
    // literally: the accumulator compared with the codes in byte order after every character.
    std::vector<std::size_t> decodedAfter{0};
    std::string accumulator;
    for (const char c : bits) {
        accumulator += c;
        std::size_t decoded = decodedAfter.back();
        for (int v = 0; v < 256; ++v) {
            if (!codes[v].empty() && codes[v] == accumulator) {
                ++decoded;
                accumulator.clear();
                break;
            }
        }
        decodedAfter.push_back(decoded);
    }

    std::vector<std::size_t> boundaries{0};
    std::size_t decodedBefore = 0;
    for (std::size_t read = 0; read <= bits.size(); ++read) {
        const TDecodeState state = steps.StateAfter(read);
        const std::size_t decoded = decodedAfter[read];
        ASSERT_EQ(state.Read, read);
        ASSERT_EQ(state.Decoded, decoded) << "after " << read;
        ASSERT_EQ(state.Emitted, read > 0 && decoded > decodedBefore) << "after " << read;
        if (state.Emitted) {
            ASSERT_EQ(state.Last.Symbol, static_cast<std::uint8_t>(text[decoded - 1]));
            ASSERT_EQ(state.Last.End, read);
            ASSERT_EQ(state.Last.Begin, boundaries.back());
            ASSERT_EQ(state.CodeBegin, read);
            boundaries.push_back(read);
            // The code's own bits are the code of the byte it gave, or one equal to it.
            ASSERT_EQ(bits.substr(state.Last.Begin, read - state.Last.Begin),
                      codes[state.Last.Symbol]);
        } else {
            ASSERT_EQ(state.CodeBegin, boundaries.back()) << "after " << read;
        }
        decodedBefore = decoded;
    }
    ASSERT_EQ(boundaries.back(), steps.RemainderBegin());
    ASSERT_EQ(boundaries.size() - 1, text.size());

    for (std::size_t bit = 0; bit < bits.size(); ++bit) {
        const TDecodedCode code = steps.CodeOf(bit);
        ASSERT_LE(code.Begin, bit);
        ASSERT_LT(bit, code.End);
        if (bit >= steps.RemainderBegin()) {
            ASSERT_EQ(code.Begin, steps.RemainderBegin());
            ASSERT_EQ(code.End, bits.size());
        }
    }
    for (std::size_t k = 0; k + 1 < boundaries.size(); ++k) {
        ASSERT_EQ(steps.NextCodeEnd(boundaries[k]), boundaries[k + 1]);
        ASSERT_EQ(steps.PreviousCodeStart(boundaries[k + 1]), boundaries[k]);
        const TDecodedCode code = steps.CodeOf(boundaries[k]);
        ASSERT_EQ(code.Begin, boundaries[k]);
        ASSERT_EQ(code.End, boundaries[k + 1]);
        ASSERT_EQ(code.Symbol, static_cast<std::uint8_t>(text[k]));
    }
    ASSERT_EQ(steps.NextCodeEnd(steps.RemainderBegin()), bits.size());
}

TEST(DecodeSteps, FollowsHuffmanDecodeForRandomTablesAndBits) {
    std::mt19937 rng(20261220);
    // Mostly '0' and '1', sometimes another character; short codes so that prefixes, equal
    // codes and codes that nothing reaches come up often.
    const std::string alphabet = "0101010101012";
    for (int round = 0; round < 300; ++round) {
        TAString codes;
        const int entries = std::uniform_int_distribution<int>(0, 8)(rng);
        for (int e = 0; e < entries; ++e) {
            const int symbol = std::uniform_int_distribution<int>(0, 255)(rng);
            const int length = std::uniform_int_distribution<int>(1, 5)(rng);
            std::string code;
            for (int i = 0; i < length; ++i) {
                code += alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() -
                                                                                   1)(rng)];
            }
            codes[static_cast<std::size_t>(symbol)] = code;
        }
        // Long enough now and then to cross a checkpoint.
        const std::size_t n = round % 25 == 0
                                  ? 2 * TDecodeSteps::kStride + 77
                                  : std::uniform_int_distribution<std::size_t>(0, 60)(rng);
        std::string bits;
        for (std::size_t i = 0; i < n; ++i) {
            bits += round % 3 == 0 ? alphabet[std::uniform_int_distribution<std::size_t>(
                                         0, alphabet.size() - 1)(rng)]
                                   : "01"[rng() % 2];
        }
        ExpectWalkFollowsDecode(bits, codes);
    }
}

TEST(DecodeSteps, FollowsHuffmanDecodeOverALongCodedText) {
    std::mt19937 rng(7);
    const std::string text = Reference::SkewedText(rng, 3000, 40);
    const THuffK huff = HuffmanEncode(text);
    ExpectWalkFollowsDecode(huff.Bits, huff.Codes);
    EXPECT_EQ(TDecodeSteps(huff.Bits, huff.Codes).Text(), text);
}

// abracadabra's tree, pre-order: 0 root, 1 a, 2 '1', 3 b, 4 '11', 5 '110', 6 c, 7 d, 8 r.
TEST(DecodeSteps, WalksTheTreeOfAbracadabra) {
    const THuffK huff = HuffmanEncode("abracadabra");
    const TDecodeSteps steps(huff.Bits, huff.Codes);
    ASSERT_EQ(steps.Tree().Nodes.size(), 9u);
    struct {
        std::size_t Read;
        std::int32_t Node;
        char Emitted; // 0 for none
    } const rows[] = {
        {0, 0, 0},  {1, 1, 'a'},  {2, 2, 0},    {3, 3, 'b'},  {4, 2, 0},
        {5, 4, 0},  {6, 8, 'r'},  {7, 1, 'a'},  {8, 2, 0},    {9, 4, 0},
        {10, 5, 0}, {11, 6, 'c'}, {12, 1, 'a'}, {16, 7, 'd'}, {23, 1, 'a'},
    };
    for (const auto& row : rows) {
        const TDecodeState state = steps.StateAfter(row.Read);
        SCOPED_TRACE(row.Read);
        EXPECT_EQ(state.Node, row.Node);
        EXPECT_EQ(state.Edge, row.Read == 0 ? kNoNode : row.Node);
        EXPECT_EQ(state.Emitted, row.Emitted != 0);
        if (row.Emitted != 0) {
            EXPECT_EQ(state.Last.Symbol, row.Emitted);
        }
        EXPECT_FALSE(state.Dead);
    }
    EXPECT_EQ(steps.Text(), "abracadabra");
    EXPECT_EQ(steps.RemainderBegin(), 23u);
    EXPECT_EQ(steps.DeadAt(), TDecodeSteps::kNever);
    EXPECT_FALSE(steps.PrefixClash());
}

TEST(DecodeSteps, DropsTheRemainder) {
    const TAString codes = HuffmanEncode("abracadabra").Codes;
    struct {
        const char* Name;
        std::string Bits;
        std::string Text;
        std::size_t RemainderBegin;
        std::size_t DeadAt;
    } const rows[] = {
        {"a code left incomplete at the end", "0101", "ab", 3, TDecodeSteps::kNever},
        {"a character no code holds", "0102", "ab", 3, 4},
        {"after it, nothing more is matched",
         "0102"
         "0",
         "ab", 3, 4},
        {"six ones", "111111", "rr", 6, TDecodeSteps::kNever},
        {"nothing", "", "", 0, TDecodeSteps::kNever},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        const TDecodeSteps steps(row.Bits, codes);
        EXPECT_EQ(steps.Text(), row.Text);
        EXPECT_EQ(steps.RemainderBegin(), row.RemainderBegin);
        EXPECT_EQ(steps.DeadAt(), row.DeadAt);
        if (row.DeadAt != TDecodeSteps::kNever) {
            const TDecodeState dead = steps.StateAfter(row.Bits.size());
            EXPECT_TRUE(dead.Dead);
            EXPECT_EQ(dead.Node, kNoNode);
            EXPECT_EQ(dead.CodeBegin, row.RemainderBegin);
            EXPECT_FALSE(steps.StateAfter(row.DeadAt - 1).Dead);
        }
    }
}

TEST(DecodeSteps, SaysWhichOfClashingCodesWins) {
    struct {
        const char* Name;
        TAString Codes;
        bool Clash;
        char Winner;
        char Loser;
        bool SameCode;
    } const rows[] = {
        {"a prefix of a later code", Table({{'a', "0"}, {'b', "01"}, {'c', "1"}}), true, 'a', 'b',
         false},
        {"a prefix of an earlier code", Table({{'a', "10"}, {'b', "1"}}), true, 'b', 'a', false},
        {"equal codes", Table({{'\n', "11"}, {'z', "11"}, {'y', "0"}}), true, '\n', 'z', true},
        {"prefix-free with a foreign character", Table({{'a', "0"}, {'b', "12"}}), false, 0, 0,
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        const TDecodeSteps steps("", row.Codes);
        ASSERT_EQ(steps.PrefixClash().has_value(), row.Clash);
        if (row.Clash) {
            EXPECT_EQ(steps.PrefixClash()->Winner, static_cast<std::uint8_t>(row.Winner));
            EXPECT_EQ(steps.PrefixClash()->Loser, static_cast<std::uint8_t>(row.Loser));
            EXPECT_EQ(steps.PrefixClash()->SameCode, row.SameCode);
        }
    }
}

// A code left out of the tree for beginning with a shorter one is still the walk's: the
// shorter code wins at an inner node of the tree.
TEST(DecodeSteps, ShorterCodeWinsAtAnInnerNode) {
    // 'a' 01 is placed first; 'b' 0 begins it and is left out, yet decodes.
    const TDecodeSteps steps("001", Table({{'a', "01"}, {'b', "0"}, {'c', "1"}}));
    EXPECT_EQ(steps.Text(), "bbc");
    const TDecodeState first = steps.StateAfter(1);
    ASSERT_TRUE(first.Emitted);
    EXPECT_EQ(first.Last.Symbol, 'b');
    ASSERT_NE(first.Node, kNoNode);
    EXPECT_FALSE(steps.Tree().Nodes[static_cast<std::size_t>(first.Node)].IsLeaf);
}

} // namespace
