// The one code trie: which byte a node gives for tables of every kind a file can bring, the
// lengths the decoders size their buffers by, and nodes made one code at a time.

#include "CodeTrie.h"
#include "HuffUnit.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

using namespace HuffUnit;

namespace {

// The node code leads to from the root, -1 where it leaves the trie.
std::int32_t Walk(const TCodeTrie& trie, const std::string& code) {
    std::int32_t node = 0;
    for (const char c : code) {
        node = trie.Child(node, c);
        if (node < 0) {
            return -1;
        }
    }
    return node;
}

} // namespace

TEST(CodeTrie, GivesTheLowestByteOfEachCodeAndNothingElsewhere) {
    struct TCase {
        const char* Row;
        std::vector<std::pair<int, std::string>> Codes;
        // (path, the byte its node gives or -1, or -2 for a path that leaves the trie)
        std::vector<std::pair<std::string, int>> Expected;
    };
    const TCase cases[] = {
        {"a prefix-free table",
         {{'a', "0"}, {'b', "10"}, {'c', "11"}},
         {{"", -1}, {"0", 'a'}, {"1", -1}, {"10", 'b'}, {"11", 'c'}, {"00", -2}}},
        {"equal codes: the lower byte keeps the node",
         {{'z', "01"}, {'b', "01"}, {'c', "1"}},
         {{"01", 'b'}, {"1", 'c'}, {"00", -2}}},
        {"a code that begins another: both nodes give their byte",
         {{'a', "0"}, {'b', "01"}},
         {{"0", 'a'}, {"01", 'b'}}},
        {"characters other than bits have children too",
         {{'a', "0x"}, {'b', "\xC3"}},
         {{"0", -1}, {"0x", 'a'}, {"\xC3", 'b'}, {"0y", -2}, {"x", -2}}},
        {"no codes: the root alone", {}, {{"", -1}, {"0", -2}, {"1", -2}}},
    };
    for (const TCase& c : cases) {
        TAString codes;
        for (const auto& [byte, code] : c.Codes) {
            codes[static_cast<std::size_t>(byte)] = code;
        }
        const TCodeTrie trie(codes);
        for (const auto& [path, expected] : c.Expected) {
            const std::int32_t node = Walk(trie, path);
            if (expected == -2) {
                EXPECT_EQ(node, -1) << c.Row << ": " << path;
            } else {
                ASSERT_GE(node, 0) << c.Row << ": " << path;
                EXPECT_EQ(trie.Symbol(node), expected) << c.Row << ": " << path;
            }
        }
    }
}

TEST(CodeTrie, KnowsTheLengthsTheDecodersSizeTheirBuffersBy) {
    TAString codes;
    codes['a'] = "0";
    codes['b'] = "x1"; // shorter than 'c' but no data byte can give it
    codes['c'] = "101";
    codes['d'] = std::string(300, '1');
    const TCodeTrie trie(codes);
    EXPECT_EQ(trie.Shortest(), 1u);
    EXPECT_EQ(trie.Longest(), 300u);
    EXPECT_EQ(trie.Length('c'), 3u);
    EXPECT_EQ(trie.Length('e'), 0u);

    TAString foreign;
    foreign['a'] = "0x";
    foreign['b'] = "110";
    EXPECT_EQ(TCodeTrie(foreign).Shortest(), 2u);
    EXPECT_EQ(TCodeTrie(foreign).ShortestBinary(), 3u);
    TAString none;
    none['a'] = "ab";
    EXPECT_EQ(TCodeTrie(none).ShortestBinary(), 0u);
    EXPECT_EQ(TCodeTrie(TAString{}).Shortest(), 0u);
}

TEST(CodeTrie, AddingCodeByCodeMakesEachNodeOnceAndAfterItsParent) {
    TCodeTrie trie;
    EXPECT_EQ(trie.Size(), 1u);
    const std::int32_t b = trie.Add("10", 'b');
    const std::int32_t a = trie.Add("11", 'a');
    EXPECT_EQ(trie.Size(), 4u); // the root, "1", "10", "11"
    EXPECT_EQ(trie.Add("10", 'c'), b);
    EXPECT_EQ(trie.Symbol(b), 'b'); // the first byte added keeps its node
    EXPECT_EQ(trie.Symbol(a), 'a');
    EXPECT_EQ(trie.Symbol(trie.BitChild(0, 1)), -1);
    EXPECT_EQ(trie.BitChild(0, 0), -1);

    // Every child stands after its parent, for tables of random codes of any characters.
    std::mt19937 rng(7);
    for (int round = 0; round < 50; ++round) {
        TAString codes;
        for (auto& code : codes) {
            const std::size_t n = rng() % 6;
            for (std::size_t k = 0; k < n; ++k) {
                code += "01x"[rng() % 3];
            }
        }
        const TCodeTrie random(codes);
        for (std::int32_t node = 0; node < static_cast<std::int32_t>(random.Size()); ++node) {
            for (const char c : {'0', '1', 'x'}) {
                const std::int32_t child = random.Child(node, c);
                EXPECT_TRUE(child < 0 || child > node);
            }
        }
        for (int v = 0; v < 256; ++v) {
            if (codes[v].empty()) {
                continue;
            }
            int lowest = v;
            for (int u = 0; u < v; ++u) {
                if (codes[u] == codes[v]) {
                    lowest = u;
                    break;
                }
            }
            EXPECT_EQ(random.Symbol(Walk(random, codes[v])), lowest);
        }
    }
}
