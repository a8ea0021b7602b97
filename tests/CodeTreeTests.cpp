// The code tree of a table, the codes it cannot place, and the tidy layout.

#include "CodeTree.h"
#include "HuffUnit.h"
#include "Reference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace HuffUnit;

namespace {

// Tests how a code table becomes a tree, how a tree gets its coordinates, and what happens to
// input that forms no tree. Expected answers come from two sources: tables worked out by hand, and
// rules that have to hold for random input. ChildrenOf reduces a code tree to bare child indices,
// so ExpectTidy and ExpectEqualSubtreesAlike serve trees built from codes and child lists written
// out by hand alike. The helpers rely on node 0 being the root, and the shape comparison also on a
// parent standing before its children. Positions that went through arithmetic are compared within
// the tolerance below.
constexpr double kEps = 1e-9;

// The rules of the tidy layout, checked node by node: depth as height, a parent midway over
// two children ('0' left) or half a unit beside a lone one, at least one unit between
// neighbours on a level, and the slots inside the stated width.
void ExpectTidy(const TChildPairs& children, const TTreeLayout& layout, const std::string& what) {
    SCOPED_TRACE(what);
    const std::size_t n = children.size();
    // The loops below index X and Y by node, so a wrong size has to stop the function here. An
    // ASSERT leaves only this helper, though: the calling test records the failure and carries on.
    ASSERT_EQ(layout.X.size(), n);
    ASSERT_EQ(layout.Y.size(), n);
    // An empty tree has to leave early, because Y[0] and the dereferenced results of
    // minmax_element below need at least one node.
    if (n == 0) {
        EXPECT_EQ(layout.Width, 0);
        EXPECT_EQ(layout.Height, 0);
        return;
    }
    EXPECT_EQ(layout.Y[0], 0);
    std::map<std::int32_t, std::vector<double>> levels;
    std::int32_t deepest = 0;
    for (std::size_t v = 0; v < n; ++v) {
        levels[layout.Y[v]].push_back(layout.X[v]);
        deepest = std::max(deepest, layout.Y[v]);
        const auto [zero, one] = children[v];
        for (const std::int32_t c : children[v]) {
            if (c != kNoNode) {
                // Together with the root at height 0 this fixes the height of each node reached
                // from it: one step down the tree is one level.
                ASSERT_EQ(layout.Y[c], layout.Y[v] + 1) << "node " << v;
            }
        }
        if (zero != kNoNode && one != kNoNode) {
            // The midpoint check alone would accept swapped children: with '0' at 1.5 and '1' at
            // 0.5 the mean is still 1. The two strict comparisons pin down which side each child
            // stands on.
            ASSERT_LT(layout.X[zero], layout.X[v]) << "node " << v;
            ASSERT_GT(layout.X[one], layout.X[v]) << "node " << v;
            ASSERT_NEAR(layout.X[v], (layout.X[zero] + layout.X[one]) / 2, kEps) << "node " << v;
        } else if (zero != kNoNode) {
            ASSERT_NEAR(layout.X[zero], layout.X[v] - 0.5, kEps) << "node " << v;
        } else if (one != kNoNode) {
            ASSERT_NEAR(layout.X[one], layout.X[v] + 0.5, kEps) << "node " << v;
        }
    }
    // Height counts levels, not steps: a root with one level of children has a deepest Y of 1 and
    // a Height of 2.
    EXPECT_EQ(layout.Height, deepest + 1);
    for (auto& [y, xs] : levels) {
        // Positions were collected in index order, which need not be left to right for every
        // numbering. Once they are sorted, comparing adjacent entries is enough, since gaps
        // further apart are sums of these.
        std::sort(xs.begin(), xs.end());
        for (std::size_t i = 1; i < xs.size(); ++i) {
            ASSERT_GE(xs[i] - xs[i - 1], 1 - kEps) << "overlap on level " << y;
        }
    }
    const auto [lo, hi] = std::minmax_element(layout.X.begin(), layout.X.end());
    // X is the centre of a slot one unit wide, so the leftmost centre is half a unit from the
    // edge. A root at 1 over a lone child at 0.5 reaches from 0 to 1.5, and its Width is 1.5.
    EXPECT_NEAR(*lo, 0.5, kEps);
    EXPECT_NEAR(*hi, layout.Width - 0.5, kEps);
}

TChildPairs ChildrenOf(const TCodeTree& tree) {
    TChildPairs children;
    // Pairs are appended in node order, so an index into the result names the same node as in
    // tree.Nodes and in the layout.
    for (const TCodeTreeNode& node : tree.Nodes) {
        children.push_back(node.Child);
    }
    return children;
}

// The tree of a table, which must place every code, with the layout checked.
TCodeTree CheckedTree(const TAString& codes, const std::string& what) {
    // BuildWholeCodeTree throws when a code cannot be placed, so a table with a clash ends the
    // calling test here instead of having only part of its tree checked.
    const TCodeTree tree = BuildWholeCodeTree(codes, nullptr);
    ExpectTidy(ChildrenOf(tree), LayoutCodeTree(tree), what);
    return tree;
}

// The shape of every subtree, written out, so that equal shapes compare equal.
std::vector<std::string> Shapes(const TChildPairs& children) {
    std::vector<std::string> shape(children.size());
    // Walking from the last node to the first means a child's string is finished before its parent
    // needs it. This works for any numbering that puts parents before children, both pre-order and
    // level by level.
    for (std::size_t v = children.size(); v-- > 0;) {
        shape[v] = "(";
        for (const std::int32_t c : children[v]) {
            // The dash keeps the sides apart. A leaf is "(--)", a node with a lone '0' leaf is
            // "((--)-)" and one with a lone '1' leaf is "(-(--))", so mirror images do not count
            // as equal.
            shape[v] += c == kNoNode ? "-" : shape[c];
        }
        shape[v] += ")";
    }
    return shape;
}

// Every subtree's nodes in pre-order, their places relative to the subtree's root.
std::vector<double> RelativeShape(const TChildPairs& children, const TTreeLayout& layout,
                                  std::int32_t root) {
    std::vector<double> out;
    std::vector<std::int32_t> stack{root};
    while (!stack.empty()) {
        const std::int32_t v = stack.back();
        stack.pop_back();
        // Subtracting the root's X removes the subtree's place in the drawing, so the first entry
        // is 0 and two copies of one shape can be compared wherever they stand.
        out.push_back(layout.X[v] - layout.X[root]);
        // The '1' side is pushed first so that the '0' side is popped first, which gives
        // pre-order. Equal shapes are therefore listed in the same order, and entry i means the
        // same node in both lists.
        for (int side = 1; side >= 0; --side) {
            if (children[v][side] != kNoNode) {
                stack.push_back(children[v][side]);
            }
        }
    }
    return out;
}

// Requires that a shape is drawn the same way wherever it occurs in a tree. Each subtree is
// compared with the first one of its shape rather than with all the others, which keeps the number
// of comparisons down.
void ExpectEqualSubtreesAlike(const TChildPairs& children, const TTreeLayout& layout) {
    const std::vector<std::string> shapes = Shapes(children);
    std::map<std::string, std::int32_t> first;
    for (std::size_t v = 0; v < children.size(); ++v) {
        // When the shape is already known, emplace leaves the map as it is and returns the earlier
        // entry, so it->second is the lowest index with that shape.
        const auto [it, isNew] = first.emplace(shapes[v], static_cast<std::int32_t>(v));
        if (isNew) {
            continue;
        }
        const std::vector<double> a = RelativeShape(children, layout, it->second);
        const std::vector<double> b = RelativeShape(children, layout, static_cast<std::int32_t>(v));
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            ASSERT_NEAR(a[i], b[i], kEps) << "nodes " << it->second << " and " << v;
        }
    }
}

// A random code table: random strings of '0' and '1' (now and then another character) for a
// random choice of byte values. Most clash; the tree places what it can.
TAString RandomTable(std::mt19937& rng) {
    TAString codes;
    const int entries = 1 + static_cast<int>(rng() % 256);
    // The limit is drawn once per table. With a small limit many entries share few possible codes
    // and clashes are frequent; with a limit near 12 more of them fit.
    const int longest = 1 + static_cast<int>(rng() % 12);
    for (int e = 0; e < entries; ++e) {
        std::string code(1 + rng() % longest, '0');
        for (char& c : code) {
            c = rng() % 50 == 0 ? 'x' : static_cast<char>('0' + rng() % 2);
        }
        // A byte value may be drawn twice, and the later code then replaces the earlier one. The
        // table can thus hold fewer codes than entries, but it has at least one, and none of those
        // written is empty.
        codes[rng() % 256] = code;
    }
    return codes;
}

// A random prefix-free table: leaves split at random until there are `leaves` of them.
TAString RandomPrefixFreeTable(std::mt19937& rng, int leaves) {
    std::vector<std::string> codes{""};
    // Each split replaces one code by two longer ones, so the count grows by exactly one and no
    // code begins another: splitting "0" of {"0", "1"} gives {"00", "1", "01"}. Callers ask for 1
    // to 256 leaves, because each leaf needs a byte value of its own.
    while (static_cast<int>(codes.size()) < leaves) {
        const std::size_t at = rng() % codes.size();
        // This has to be a copy: the entry is overwritten on the next line, and push_back may move
        // the whole vector.
        const std::string code = codes[at];
        codes[at] = code + '0';
        codes.push_back(code + '1');
    }
    // Without shuffling, byte values would follow the order of the splits. Shuffling makes codes
    // arrive at the builder in an order unrelated to their place in the tree.
    std::shuffle(codes.begin(), codes.end(), rng);
    TAString table;
    for (std::size_t v = 0; v < codes.size(); ++v) {
        // With a single leaf the loop above never splits, so the starting entry is still there and
        // is replaced by the one-bit code "0".
        table[v] = codes[v] == "" ? "0" : codes[v];
    }
    return table;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The tree

TEST(CodeTree, AbracadabraNodesCarryCodesDepthsWeightsAndPreOrderIndices) {
    const std::string text = "abracadabra";
    TFrequencies counts{};
    CountFrequencies(text, counts);
    const TCodeTree tree = BuildCodeTree(HuffmanEncode(text).Codes, &counts);
    EXPECT_TRUE(tree.Problems.empty());
    struct Row {
        std::string Code;
        bool IsLeaf;
        char Symbol;
        std::int64_t Weight;
        std::int32_t Parent;
    };
    // Rows are in pre-order, and the last column is an index into this same list. Weights add up
    // from the leaves: 'c' 1 and 'd' 1 give "110" 2, with 'r' 2 that makes "11" 4, with 'b' 2 it
    // makes "1" 6, and with 'a' 5 the root has 11, the length of the text.
    const Row rows[] = {
        {"", false, 0, 11, kNoNode}, {"0", true, 'a', 5, 0},    {"1", false, 0, 6, 0},
        {"10", true, 'b', 2, 2},     {"11", false, 0, 4, 2},    {"110", false, 0, 2, 4},
        {"1100", true, 'c', 1, 5},   {"1101", true, 'd', 1, 5}, {"111", true, 'r', 2, 4},
    };
    ASSERT_EQ(tree.Nodes.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const TCodeTreeNode& node = tree.Nodes[i];
        const Row& row = rows[i];
        SCOPED_TRACE(row.Code);
        EXPECT_EQ(node.Index, static_cast<std::int32_t>(i));
        EXPECT_EQ(node.Code, row.Code);
        EXPECT_EQ(node.Depth, static_cast<std::int32_t>(row.Code.size()));
        EXPECT_EQ(node.IsLeaf, row.IsLeaf);
        EXPECT_EQ(node.Weight, row.Weight);
        EXPECT_EQ(node.Parent, row.Parent);
        if (row.IsLeaf) {
            EXPECT_EQ(node.Symbol, static_cast<std::uint8_t>(row.Symbol));
            EXPECT_EQ(node.Child, (std::array<std::int32_t, 2>{kNoNode, kNoNode}));
        }
        if (node.Parent != kNoNode) {
            // The last character of a code tells on which side of its parent the node hangs.
            // "1101" is node 7 and ends in '1', so Child[1] of its parent, node 5, has to be 7.
            EXPECT_EQ(tree.Nodes[node.Parent].Child[row.Code.back() - '0'], node.Index);
        }
    }
}

TEST(CodeTree, WeightsAddUpPastTheSigned32BitRange) {
    TAString codes;
    codes['a'] = "0";
    codes['b'] = "10";
    codes['c'] = "11";
    TFrequencies counts{};
    // This is the largest signed 32-bit value, so adding even two of the counts no longer fits:
    // "1" weighs 4294967294 and the root 6442450941.
    counts['a'] = counts['b'] = counts['c'] = 2147483647;
    const TCodeTree tree = BuildCodeTree(codes, &counts);
    // The braces make the expected product a 64-bit one; multiplied as plain ints it would
    // overflow in the test itself.
    EXPECT_EQ(tree.Nodes[0].Weight, 3 * std::int64_t{2147483647});
    EXPECT_EQ(tree.Nodes[2].Weight, 2 * std::int64_t{2147483647});
    // Without counts every weight is 0.
    for (const TCodeTreeNode& node : BuildCodeTree(codes, nullptr).Nodes) {
        EXPECT_EQ(node.Weight, 0);
    }
}

TEST(CodeTree, TheLoneCodeOfAOneValueTextHasOnlyItsZeroSide) {
    const TCodeTree tree = BuildCodeTree(HuffmanEncode("aaaa").Codes, nullptr);
    ASSERT_EQ(tree.Nodes.size(), 2u);
    EXPECT_EQ(tree.Nodes[0].Child[0], 1);
    EXPECT_EQ(tree.Nodes[0].Child[1], kNoNode);
    const TTreeLayout layout = LayoutCodeTree(tree);
    // The leaf's slot reaches from 0 to 1 and the root stands half a unit to the right of the
    // leaf's centre, so the root's slot ends at 1.5. Halves are exact in binary, which allows
    // comparison without a tolerance.
    EXPECT_EQ(layout.X, (std::vector<double>{1.0, 0.5}));
    EXPECT_EQ(layout.Y, (std::vector<std::int32_t>{0, 1}));
    EXPECT_EQ(layout.Width, 1.5);
    EXPECT_EQ(layout.Height, 2);
}

TEST(CodeTree, ReportsTheCodesItCannotPlaceAndDrawsTheRest) {
    struct Case {
        const char* Name;
        std::map<char, std::string> Codes;
        std::vector<TCodeProblem> Problems;
        std::vector<std::string> Leaves; // the codes placed, in pre-order
    };
    using K = TCodeProblemKind;
    // Where two codes clash, the one with the lower byte value is placed and the later one
    // reported, so problems are listed by rising byte value. In the second case 'c' is reported
    // against 'b' and not 'a': both are begun by "1", but "100" comes before "101" in pre-order.
    const Case cases[] = {
        {"a code begins a later one",
         {{'a', "0"}, {'b', "01"}, {'c', "1"}},
         {{K::BegunByOther, 'b', "01", 'a', "0"}},
         {"0", "1"}},
        {"a later code begins earlier ones, the first of them named",
         {{'a', "101"}, {'b', "100"}, {'c', "1"}, {'d', "0"}},
         {{K::BeginsOther, 'c', "1", 'b', "100"}},
         {"0", "100", "101"}},
        {"two equal codes",
         {{'\n', "11"}, {'z', "11"}, {'y', "0"}},
         {{K::SameCode, 'z', "11", '\n', "11"}},
         {"0", "11"}},
        {"a character other than 0 and 1",
         {{'a', "0\xff"}, {'b', "1"}},
         {{K::NotBinary, 'a', "0\xff", 0, ""}},
         {"1"}},
        {"a bad character behind a new branch leaves no branch behind",
         {{'a', "1"}, {'b', "01x"}, {'c', "00"}},
         {{K::NotBinary, 'b', "01x", 0, ""}},
         {"00", "1"}},
        {"several problems, each reported once",
         {{'a', "0"}, {'b', "0"}, {'c', "00"}, {'d', "2"}, {'e', "1"}},
         {{K::SameCode, 'b', "0", 'a', "0"},
          {K::BegunByOther, 'c', "00", 'a', "0"},
          {K::NotBinary, 'd', "2", 0, ""}},
         {"0", "1"}},
        {"every code unplaceable gives an empty tree",
         {{'a', "x"}},
         {{K::NotBinary, 'a', "x", 0, ""}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TAString codes;
        for (const auto& [symbol, code] : c.Codes) {
            // Where char is signed, a value above 127 would turn into a huge index; the cast keeps
            // the index within 0 to 255.
            codes[static_cast<std::uint8_t>(symbol)] = code;
        }
        const TCodeTree tree = BuildCodeTree(codes, nullptr);
        ASSERT_EQ(tree.Problems.size(), c.Problems.size());
        for (std::size_t i = 0; i < c.Problems.size(); ++i) {
            const TCodeProblem& got = tree.Problems[i];
            const TCodeProblem& want = c.Problems[i];
            EXPECT_EQ(got.Kind, want.Kind) << i;
            EXPECT_EQ(got.Symbol, want.Symbol) << i;
            EXPECT_EQ(got.Code, want.Code) << i;
            EXPECT_EQ(got.Other, want.Other) << i;
            EXPECT_EQ(got.OtherCode, want.OtherCode) << i;
        }
        std::vector<std::string> leaves;
        for (const TCodeTreeNode& node : tree.Nodes) {
            if (node.IsLeaf) {
                leaves.push_back(node.Code);
                // The leaf has to name the byte whose code it carries. For equal codes this holds
                // for either byte, so it is the expected problem list that settles which of the
                // two was placed.
                EXPECT_EQ(codes[node.Symbol], node.Code);
            }
        }
        EXPECT_EQ(leaves, c.Leaves);
        ExpectTidy(ChildrenOf(tree), LayoutCodeTree(tree), c.Name);
        // The strict builder has to refuse each of these tables and name the same problem that
        // BuildCodeTree lists first.
        try {
            BuildWholeCodeTree(codes, nullptr);
            // Reached only when nothing was thrown. ADD_FAILURE does not return, so the remaining
            // cases still run.
            ADD_FAILURE() << "no error";
        } catch (const EHuffError& e) {
            // Catching the base type and then casting checks two things: code that catches only
            // EHuffError also gets this error, and the object still carries the details of the
            // problem.
            const auto* error = dynamic_cast<const ECodeTreeError*>(&e);
            ASSERT_NE(error, nullptr);
            EXPECT_EQ(error->Problem().Kind, c.Problems[0].Kind);
            EXPECT_EQ(error->Problem().Symbol, c.Problems[0].Symbol);
            EXPECT_EQ(error->Problem().Other, c.Problems[0].Other);
        }
    }
}

TEST(CodeTree, AnEmptyTableIsReportedButIsNoError) {
    const TCodeTree tree = BuildCodeTree(TAString{}, nullptr);
    EXPECT_TRUE(tree.Nodes.empty());
    ASSERT_EQ(tree.Problems.size(), 1u);
    EXPECT_EQ(tree.Problems[0].Kind, TCodeProblemKind::NoCodes);
    // No codes at all is no error even for the strict builder. A table whose codes are all
    // unplaceable also gives an empty tree, but there the strict builder throws.
    EXPECT_TRUE(BuildWholeCodeTree(TAString{}, nullptr).Nodes.empty());
    const TTreeLayout layout = LayoutCodeTree(tree);
    EXPECT_TRUE(layout.X.empty());
    EXPECT_EQ(layout.Width, 0);
    EXPECT_EQ(layout.Height, 0);
}

TEST(CodeTree, RandomTablesPlaceEveryCodeThatFitsAndReportTheRestTruly) {
    std::mt19937 rng(12);
    for (int round = 0; round < 300; ++round) {
        const TAString codes = RandomTable(rng);
        const TCodeTree tree = BuildCodeTree(codes, nullptr);
        const std::string what = "round " + std::to_string(round);
        std::array<bool, 256> placed{};
        for (const TCodeTreeNode& node : tree.Nodes) {
            if (node.IsLeaf) {
                placed[node.Symbol] = true;
                ASSERT_EQ(node.Code, codes[node.Symbol]) << what;
            }
        }
        std::size_t left = 0;
        for (int v = 0; v < 256; ++v) {
            // The condition counts as 0 or 1, so left is the number of bytes that have a code but
            // no leaf. One problem is expected for each of them.
            left += !codes[v].empty() && !placed[v];
        }
        ASSERT_EQ(tree.Problems.size(), left) << what;
        for (const TCodeProblem& p : tree.Problems) {
            ASSERT_FALSE(placed[p.Symbol]) << what;
            ASSERT_EQ(p.Code, codes[p.Symbol]) << what;
            // True when the code consists of '0' and '1' only.
            const bool bits = p.Code.find_first_not_of("01") == std::string::npos;
            switch (p.Kind) {
            case TCodeProblemKind::NotBinary:
                ASSERT_FALSE(bits) << what;
                break;
            case TCodeProblemKind::SameCode:
                ASSERT_TRUE(placed[p.Other] && p.OtherCode == p.Code) << what;
                break;
            case TCodeProblemKind::BegunByOther:
                // The length comparison makes this a proper prefix, since equal codes belong to
                // SameCode. Whether the rest of the code is binary is not asked: with "0" placed,
                // "0x" may be reported as begun by it.
                ASSERT_TRUE(placed[p.Other] && p.OtherCode.size() < p.Code.size() &&
                            p.Code.compare(0, p.OtherCode.size(), p.OtherCode) == 0)
                    << what;
                break;
            case TCodeProblemKind::BeginsOther:
                ASSERT_TRUE(bits && placed[p.Other] && p.OtherCode.size() > p.Code.size() &&
                            p.OtherCode.compare(0, p.Code.size(), p.Code) == 0)
                    << what;
                break;
            case TCodeProblemKind::NoCodes:
                // RandomTable writes at least one code that is not empty, so this kind must not
                // turn up.
                FAIL() << what;
            }
        }
        const TChildPairs children = ChildrenOf(tree);
        const TTreeLayout layout = LayoutCodeTree(tree);
        ExpectTidy(children, layout, what);
        ExpectEqualSubtreesAlike(children, layout);
    }
}

// ---------------------------------------------------------------------------------------------
// The layout

TEST(TreeLayout, EveryTextOfOneAndTwoBytes) {
    for (int a = 0; a < 256; ++a) {
        CheckedTree(HuffmanEncode(std::string(1, static_cast<char>(a))).Codes,
                    "byte " + std::to_string(a));
        for (int b = 0; b < 256; ++b) {
            // Braces make a string of these two characters; parentheses would select the
            // constructor that takes a count and a character.
            const std::string text{static_cast<char>(a), static_cast<char>(b)};
            const TAString codes = HuffmanEncode(text).Codes;
            const TCodeTree tree = BuildWholeCodeTree(codes, nullptr);
            const TTreeLayout layout = LayoutCodeTree(tree);
            // Two values stand one unit apart under their parent; one stands half a unit left.
            if (a != b) {
                // The order is pre-order: root, '0' side, '1' side. The expected values are exact
                // halves, so the vectors are compared directly.
                ASSERT_EQ(layout.X, (std::vector<double>{1.0, 0.5, 1.5})) << a << " " << b;
            } else {
                ASSERT_EQ(layout.X, (std::vector<double>{1.0, 0.5})) << a;
            }
            ASSERT_EQ(layout.Height, 2);
        }
    }
}

TEST(TreeLayout, WorkedExamples) {
    struct Case {
        const char* Text;
        double Width;
    };
    // Widths worked out by hand. abracadabra's 'b' and 'c' share a column on different
    // levels; in afhfedg the subtrees below '0' and '1' meet on the third level.
    const Case cases[] = {
        {"abracadabra", 3}, {"mississippi", 2.5}, {"aabdafc", 4},  {"abcd", 4},
        {"cdggfbgga", 4.5}, {"afhfedg", 5},       {"aadfabec", 5}, {"ab\r\nba", 2.5},
        {"aab", 2},         {"x", 1.5},
    };
    // For abracadabra the nodes in pre-order stand at 1, 0.5, 1.5, 1, 2, 1.5, 1, 2 and 2.5. The
    // rightmost centre, 2.5 for 'r', plus half a slot gives the width 3, although the tree has
    // five leaves.
    for (const Case& c : cases) {
        const TCodeTree tree = CheckedTree(HuffmanEncode(c.Text).Codes, c.Text);
        const TTreeLayout layout = LayoutCodeTree(tree);
        EXPECT_EQ(layout.Width, c.Width) << c.Text;
        ExpectEqualSubtreesAlike(ChildrenOf(tree), layout);
    }
}

TEST(TreeLayout, AllByteValuesAndRandomPrefixFreeTables) {
    std::mt19937 rng(256);
    // Counts of every size and Fibonacci-like counts, which give the deepest Huffman trees.
    std::string mixed;
    for (int v = 0; v < 256; ++v) {
        mixed += std::string(1 + rng() % 900, static_cast<char>(v));
    }
    std::string fibonacci;
    std::int64_t f0 = 1, f1 = 1;
    // The counts run 1, 1, 2, 3, 5 up to 832040, about 2.2 million bytes in all. At each merge the
    // tree built so far is one of the two lightest, so it takes in one more leaf each time and
    // ends 29 levels deep. More values would lengthen the text just as quickly.
    for (int v = 0; v < 30; ++v) {
        fibonacci += std::string(static_cast<std::size_t>(f0), static_cast<char>(v));
        const std::int64_t next = f0 + f1;
        f0 = f1;
        f1 = next;
    }
    for (const std::string& text : {mixed, fibonacci, Reference::SkewedText(rng, 20000, 256)}) {
        const TCodeTree tree = CheckedTree(HuffmanEncode(text).Codes, "text");
        ExpectEqualSubtreesAlike(ChildrenOf(tree), LayoutCodeTree(tree));
    }
    for (int round = 0; round < 200; ++round) {
        const TCodeTree tree =
            CheckedTree(RandomPrefixFreeTable(rng, 1 + static_cast<int>(rng() % 256)),
                        "round " + std::to_string(round));
        ExpectEqualSubtreesAlike(ChildrenOf(tree), LayoutCodeTree(tree));
    }
}

TEST(TreeLayout, ACompleteTreeOfTwoToTheKLeavesIsTwoToTheKSlotsWide) {
    for (int k = 0; k <= 8; ++k) {
        // Numbered level by level; a parent still comes before its children.
        const std::int32_t n = (1 << (k + 1)) - 1;
        TChildPairs children(static_cast<std::size_t>(n), {kNoNode, kNoNode});
        // The children of v are 2v + 1 and 2v + 2, and the loop ends where they would fall outside
        // the list. For k = 2 there are 7 nodes: 0 to 2 get children, and 3 to 6 stay leaves.
        for (std::int32_t v = 0; 2 * v + 2 < n; ++v) {
            children[v] = {2 * v + 1, 2 * v + 2};
        }
        const TTreeLayout layout = LayoutTree(children);
        ExpectTidy(children, layout, "k = " + std::to_string(k));
        EXPECT_EQ(layout.Width, double(1 << k)) << k;
        EXPECT_EQ(layout.Height, k + 1) << k;
        // The leaves fill the slots side by side.
        for (std::int32_t leaf = 0; leaf < (1 << k); ++leaf) {
            // The leaves are the last 2^k indices. For k = 2 these are nodes 3 to 6, which stand
            // at 0.5, 1.5, 2.5 and 3.5.
            EXPECT_EQ(layout.X[n - (1 << k) + leaf], leaf + 0.5) << k;
        }
    }
    // The same through a code table: all 256 codes of eight bits.
    TAString codes;
    for (int v = 0; v < 256; ++v) {
        codes[v] = ByteToBits(static_cast<std::uint8_t>(v));
    }
    // 256 leaves under 255 inner nodes.
    EXPECT_EQ(CheckedTree(codes, "eight bits").Nodes.size(), 511u);
    EXPECT_EQ(LayoutCodeTree(BuildCodeTree(codes, nullptr)).Width, 256);
}

TEST(TreeLayout, ADeepSubtreeReachesUnderAShallowNeighbour) {
    // The codes 0, 11, 101, 1000 and 1001: below '1' a spine goes left, each of its nodes with
    // a leaf on the '1' side. The spine's lower part stands under the leaf '0', as close as
    // one unit between neighbours allows, so the drawing is three slots wide, not five.
    const TChildPairs children = {{1, 2},
                                  {kNoNode, kNoNode},
                                  {3, 4},
                                  {5, 6},
                                  {kNoNode, kNoNode},
                                  {7, 8},
                                  {kNoNode, kNoNode},
                                  {kNoNode, kNoNode},
                                  {kNoNode, kNoNode}};
    const TTreeLayout layout = LayoutTree(children);
    ExpectTidy(children, layout, "left spine");
    // Only the first level has nodes from both sides of the root, so the sides need one unit there
    // and nowhere else: 1.0 and 2.0. Node 7 at 0.5 may therefore stand further left than the leaf
    // '0', and the width is 2.5 + 0.5 = 3.
    EXPECT_EQ(layout.X, (std::vector<double>{1.5, 1.0, 2.0, 1.5, 2.5, 1.0, 2.0, 0.5, 1.5}));
    EXPECT_EQ(layout.Width, 3);
}

TEST(TreeLayout, AContourGoesOnPastItsShallowSide) {
    // Below '0' a complete subtree of eight leaves; below '1' a leaf "10" beside a complete
    // subtree of four. The left contour of '1' ends at "10" one level down and has to go on
    // into "11"'s subtree, or "0111" and "1100" would meet. The mirror image tests the
    // right contour.
    const char* const codes[] = {"0000", "0001", "0010", "0011", "0100", "0101", "0110",
                                 "0111", "10",   "1100", "1101", "1110", "1111"};
    for (const bool mirror : {false, true}) {
        TAString table;
        for (std::size_t v = 0; v < std::size(codes); ++v) {
            table[v] = codes[v];
            if (mirror) {
                // Swapping the bits of each code exchanges left and right throughout the tree and
                // keeps the table prefix-free.
                for (char& c : table[v]) {
                    c = c == '0' ? '1' : '0';
                }
            }
        }
        const TCodeTree tree = CheckedTree(table, mirror ? "mirrored" : "as given");
        // The fourth level holds eight leaves from one side and four from the other. Twelve nodes
        // one unit apart need at least 12 slots, so this width also shows that no space is wasted.
        EXPECT_EQ(LayoutCodeTree(tree).Width, 12) << mirror;
    }
}

TEST(TreeLayout, ChainsOfAnyDepthAndTheForestsTrees) {
    // A chain of 10000 lone '1' children leans right, half a unit a level.
    TChildPairs chain(10000, {kNoNode, kNoNode});
    for (std::int32_t v = 0; v + 1 < 10000; ++v) {
        chain[v][1] = v + 1;
    }
    const TTreeLayout layout = LayoutTree(chain);
    ExpectTidy(chain, layout, "chain");
    // 9999 steps of half a unit separate the first centre from the last, and half a slot is added
    // at either end, which makes 5000.5.
    EXPECT_EQ(layout.Width, 1 + 9999 * 0.5);

    // A tree of the forest lays out as its code tree does.
    TStrom forest;
    forest.AddLeaves('a', 1, 'b', 1);
    forest.AddLeaves('c', 2, 'd', 3);
    forest.AddLeaves('e', 4, 0, 0);
    forest.MergeAll();
    ASSERT_EQ(forest.Forest.size(), 1u);
    forest.AssignCodes();
    std::vector<const TVrchol*> nodes;
    // The call fills nodes with the forest's node for each index of the layout, which is what lets
    // the loop below compare the two trees index by index.
    const TTreeLayout fromForest = LayoutTree(*forest.Forest[0], nodes);
    const TCodeTree tree = BuildWholeCodeTree(forest.Codes, nullptr);
    const TTreeLayout fromCodes = LayoutCodeTree(tree);
    ASSERT_EQ(nodes.size(), tree.Nodes.size());
    // Equal shapes have to give exactly the same numbers whichever way the tree is handed over, so
    // no tolerance is used.
    EXPECT_EQ(fromForest.X, fromCodes.X);
    EXPECT_EQ(fromForest.Width, fromCodes.Width);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        EXPECT_EQ(nodes[i]->Left == nullptr, tree.Nodes[i].IsLeaf) << i;
        if (tree.Nodes[i].IsLeaf) {
            EXPECT_EQ(nodes[i]->Symbol, tree.Nodes[i].Symbol) << i;
        }
    }
}

TEST(TreeLayout, RefusesWhatIsNoTree) {
    const TChildPairs cases[] = {
        {{0, kNoNode}},                                         // its own child
        {{1, 2}, {2, kNoNode}, {kNoNode, kNoNode}},             // two parents
        {{kNoNode, 1}, {kNoNode, kNoNode}, {kNoNode, kNoNode}}, // a node nobody reaches
        {{kNoNode, 5}},                                         // a child that is not there
        {{kNoNode, kNoNode}, {kNoNode, kNoNode}},               // the root is not 0
    };
    // In a tree whose root is node 0, node 0 is nobody's child, each other node is the child of
    // exactly one, and each index is in range. Each list breaks one of these rules and has to be
    // refused with ERangeError rather than laid out.
    for (const TChildPairs& children : cases) {
        EXPECT_THROW(LayoutTree(children), ERangeError);
    }
}

TEST(PreOrderChildren, NumbersAnyTreeInPreOrderWithTheZeroSideFirst) {
    // A tree of nodes named by letters: r over (a over (c, -), b over (d, e)).
    const std::map<char, std::array<char, 2>> tree = {
        {'r', {'a', 'b'}}, {'a', {'c', 0}}, {'b', {'d', 'e'}},
        {'c', {0, 0}},     {'d', {0, 0}},   {'e', {0, 0}},
    };
    std::string order;
    std::vector<std::pair<std::int32_t, int>> above;
    // The second argument is the value that stands for "no node". The child lookup uses at(),
    // which would throw for it, so the test also fails if the function asks for the children of a
    // missing node.
    const TChildPairs children = PreOrderChildren(
        'r', char{0}, [&tree](char node, int side) { return tree.at(node)[std::size_t(side)]; },
        [&](char node, std::int32_t index, std::int32_t parent, int side) {
            // The visitor appends one letter per call, so the length of order is the number of
            // nodes seen before this one, and indices must follow the visits without gaps.
            EXPECT_EQ(index, static_cast<std::int32_t>(order.size()));
            order += node;
            above.emplace_back(parent, side);
        });
    EXPECT_EQ(order, "racbde");
    EXPECT_EQ(children, (TChildPairs{{1, 3},
                                     {2, kNoNode},
                                     {kNoNode, kNoNode},
                                     {4, 5},
                                     {kNoNode, kNoNode},
                                     {kNoNode, kNoNode}}));
    // One pair of parent index and side for each visit. The root has no parent and is given side
    // 0; b, visited fourth, is the '1' child of node 0.
    EXPECT_EQ(above, (std::vector<std::pair<std::int32_t, int>>{
                         {kNoNode, 0}, {0, 0}, {1, 0}, {0, 1}, {3, 0}, {3, 1}}));
}

// Slots of their own widths: neighbours on a level stand at least half of each one's width
// apart, in the order of the unit layout, parents still midway or half a unit beside, and the
// drawing starts at 0 and is exactly as wide as it says.
TEST(TreeLayout, SlotsOfTheirOwnWidthsNeverMeet) {
    std::mt19937 rng(29);
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        const TCodeTree tree = BuildWholeCodeTree(
            RandomPrefixFreeTable(rng, 1 + static_cast<int>(rng() % 256)), nullptr);
        const TChildPairs children = ChildrenOf(tree);
        std::vector<double> widths;
        // About a quarter of the slots are wider than a unit, at most 3.99.
        for (std::size_t v = 0; v < children.size(); ++v) {
            // Mostly a unit, now and then a wide label, as a 7-digit weight or a long code.
            widths.push_back(rng() % 4 == 0 ? 1 + static_cast<double>(rng() % 300) / 100 : 1.0);
        }
        const TTreeLayout unit = LayoutTree(children);
        const TTreeLayout wide = LayoutTree(children, widths);
        std::map<std::int32_t, std::vector<std::size_t>> levels;
        double lo = 1e300, hi = -1e300;
        for (std::size_t v = 0; v < children.size(); ++v) {
            levels[wide.Y[v]].push_back(v);
            ASSERT_EQ(wide.Y[v], unit.Y[v]);
            // The edges count, not the centres: a wide slot can reach further out than a narrow
            // one whose centre lies nearer the edge.
            lo = std::min(lo, wide.X[v] - widths[v] / 2);
            hi = std::max(hi, wide.X[v] + widths[v] / 2);
            const auto [zero, one] = children[v];
            if (zero != kNoNode && one != kNoNode) {
                ASSERT_NEAR(wide.X[v], (wide.X[zero] + wide.X[one]) / 2, kEps);
            } else if (zero != kNoNode) {
                // Splitting a leaf always makes both children, so a lone child occurs only in the
                // table of one leaf, whose code is "0". That is why a lone '1' child has no branch
                // here.
                ASSERT_NEAR(wide.X[zero], wide.X[v] - 0.5, kEps);
            }
        }
        for (auto& [y, nodes] : levels) {
            // Sorting by the unit layout instead of by the wide positions makes the order part of
            // the test: if two nodes changed places, the difference checked below would be
            // negative.
            std::sort(nodes.begin(), nodes.end(),
                      [&unit](std::size_t a, std::size_t b) { return unit.X[a] < unit.X[b]; });
            for (std::size_t i = 1; i < nodes.size(); ++i) {
                const std::size_t a = nodes[i - 1], b = nodes[i];
                // Two slots touch when their centres are half of each width apart: widths 1 and 3
                // need (1 + 3) / 2 = 2.
                ASSERT_GE(wide.X[b] - wide.X[a], (widths[a] + widths[b]) / 2 - kEps)
                    << "level " << y;
            }
        }
        EXPECT_NEAR(lo, 0, kEps);
        EXPECT_NEAR(hi, wide.Width, kEps);
    }
}

TEST(TreeLayout, UnitWidthsGiveTheUnitLayoutAndBadWidthsAreRefused) {
    const TChildPairs children = {
        {1, 2}, {kNoNode, kNoNode}, {3, 4}, {kNoNode, kNoNode}, {kNoNode, kNoNode}};
    const TTreeLayout unit = LayoutTree(children);
    const TTreeLayout same = LayoutTree(children, std::vector<double>(5, 1.0));
    EXPECT_EQ(same.X, unit.X);
    EXPECT_EQ(same.Width, unit.Width);
    // A wide leaf '0' pushes the '1' subtree away: root midway, the sides apart by the widths.
    const TTreeLayout wide = LayoutTree(children, {1, 3, 1, 1, 1});
    // Node 1 is 3 wide and node 2 is 1 wide, so their centres are 2 apart. The drawing starts at
    // the left edge of node 1, which puts its centre at 1.5.
    EXPECT_NEAR(wide.X[2] - wide.X[1], 2, kEps);
    EXPECT_NEAR(wide.X[1], 1.5, kEps);
    // Refused here are a list of three widths for five nodes and, on the next line, a width of 0.
    EXPECT_THROW(LayoutTree(children, {1, 1, 1}), ERangeError);
    EXPECT_THROW(LayoutTree(children, {1, 1, 0, 1, 1}), ERangeError);
}
