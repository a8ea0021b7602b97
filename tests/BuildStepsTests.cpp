// The recorded build: the steps of HuffmanEncode's loop as data, their sentences, and the
// textbook procedure beside them.

#include "BuildSteps.h"
#include "ByteNames.h"
#include "HuffUnit.h"
#include "Reference.h"

#include <gtest/gtest.h>

#include <functional>
#include <queue>
#include <random>

using namespace HuffUnit;

namespace {

// RecordBuild takes counts while HuffmanEncode takes the text itself, so the tests use this to
// give both the same input.
TFrequencies CountsOf(const std::string& text) {
    TFrequencies counts;
    CountFrequencies(text, counts);
    return counts;
}

// The codes spelled by the pool's tree below root, walked independently of the record's own
// Codes: a step's snapshot is only right if its tree gives the engine's codes.
void PoolCodes(const TBuildRecord& r, std::int32_t node, const std::string& code, TAString& out) {
    // The index is signed in the pool, with negatives for a missing child. at() throws on an index
    // outside the pool, so a broken link ends the test instead of reading past the end.
    const TBuildNode& n = r.Nodes.at(static_cast<std::size_t>(node));
    if (n.IsLeaf) {
        // A filled entry means the byte was already reached by another path. This relies on the
        // caller passing empty codes and on each leaf lying below the root, where its code has at
        // least one digit.
        EXPECT_TRUE(out[n.Symbol].empty()) << "byte " << int(n.Symbol) << " has two leaves";
        out[n.Symbol] = code;
        return;
    }
    // A failing ASSERT returns from this call alone. The calls above it carry on, and the codes
    // left out then differ from the record's.
    ASSERT_GE(n.Left, 0);
    PoolCodes(r, n.Left, code + '0', out);
    // A Single step makes a root with a left child and no right one, so its leaf is spelled 0 and
    // there is no branch 1 to follow.
    if (n.Right >= 0) {
        PoolCodes(r, n.Right, code + '1', out);
    }
}

// What must hold between the steps of any record: each step starts from the forest the one
// before left, the new root sits where the step says, weights add up, and the finished tree
// spells the record's codes.
void ExpectConsistent(const TBuildRecord& r) {
    // The first step is compared with its own RootsBefore, because builds start differently: the
    // textbook one begins with a forest of leaves, such as 1 1 1 1 3 for aabdafc. From the second
    // step on the comparison has force.
    std::vector<std::int32_t> roots =
        r.Steps.empty() ? std::vector<std::int32_t>{} : r.Steps.front().RootsBefore;
    for (std::size_t i = 0; i < r.Steps.size(); ++i) {
        const TBuildStep& s = r.Steps[i];
        SCOPED_TRACE("step " + std::to_string(i) + " " + RuleName(s.Rule));
        EXPECT_EQ(s.RootsBefore, roots);
        // Checked before the cast below, which would turn a negative index into a huge one.
        ASSERT_GE(s.NewIndex, 0);
        EXPECT_EQ(s.Roots.at(static_cast<std::size_t>(s.NewIndex)), s.NewNode);
        const TBuildNode& made = r.Nodes.at(static_cast<std::size_t>(s.NewNode));
        // Node steps count from 0, so the node made by the first step carries Step 0.
        EXPECT_EQ(made.Step, static_cast<std::int32_t>(i));
        // The root of a Single step has no right child and weighs as much as its leaf: for aaaa, 4
        // = 4 + 0.
        const std::int32_t right =
            made.Right < 0 ? 0 : r.Nodes[static_cast<std::size_t>(made.Right)].Weight;
        EXPECT_EQ(made.Weight, r.Nodes.at(static_cast<std::size_t>(made.Left)).Weight + right);
        // The next step starts from the list this one left (the final merges from none).
        const std::vector<TListItem> after = ListAfter(s);
        // After the last step the expected list is empty, which proves that no byte was left out
        // of the tree.
        const std::vector<TListItem> next =
            i + 1 < r.Steps.size() ? r.Steps[i + 1].List : std::vector<TListItem>{};
        // Equal sizes are required first, since the loop indexes both lists with the same k.
        ASSERT_EQ(after.size(), next.size());
        for (std::size_t k = 0; k < after.size(); ++k) {
            EXPECT_EQ(after[k].Symbol, next[k].Symbol);
            EXPECT_EQ(after[k].Count, next[k].Count);
        }
        roots = s.Roots;
    }
    // A negative Root marks the record of empty counts. There is no tree to walk, so the only
    // thing left to check is that no step was recorded.
    if (r.Root < 0) {
        EXPECT_TRUE(r.Steps.empty());
        return;
    }
    // The last step must leave exactly one root. A build that stopped early would still have
    // several here.
    ASSERT_EQ(roots, std::vector<std::int32_t>{r.Root});
    TAString codes;
    PoolCodes(r, r.Root, "", codes);
    // Compares the entries of all byte values, so a byte without a leaf must have an empty code in
    // the record too.
    EXPECT_EQ(codes, r.Codes);
}

// The list of a step as "d1 c1 r2", the forest as its weights "2 2".
std::string ListText(const TBuildStep& s) {
    std::string out;
    for (const TListItem& e : s.List) {
        out += (out.empty() ? "" : " ") + std::string(1, static_cast<char>(e.Symbol)) +
               std::to_string(e.Count);
    }
    return out;
}

// The roots are passed in, not taken from a step, so that the same text can be made of the forest
// before a step and after it.
std::string ForestText(const TBuildRecord& r, const std::vector<std::int32_t>& roots) {
    std::string out;
    for (const std::int32_t root : roots) {
        out += (out.empty() ? "" : " ") +
               std::to_string(r.Nodes[static_cast<std::size_t>(root)].Weight);
    }
    return out;
}

// Bytes come first and roots after them as # and their index in the forest before the step: a join
// of r with the first root is r#0. The order within each group is kept, so #1#0 says that the root
// at index 1 was taken first.
std::string UsedText(const TBuildStep& s) {
    std::string out;
    for (const std::uint8_t b : s.UsedBytes) {
        out += static_cast<char>(b);
    }
    for (const std::int32_t i : s.UsedRoots) {
        out += "#" + std::to_string(i);
    }
    return out;
}

// The total bits of an optimal code, by the priority-queue procedure every textbook gives.
std::int64_t OptimalBits(const TFrequencies& counts) {
    // std::greater turns the queue into a min-heap, so top is the lightest weight. The sums are
    // 64-bit and cannot overflow with at most 256 counts of 32 bits.
    std::priority_queue<std::int64_t, std::vector<std::int64_t>, std::greater<>> q;
    for (const std::int32_t c : counts) {
        if (c > 0) {
            q.push(c);
        }
    }
    // One byte value needs no merge, so the loop would give 0 bits. Its code is still one digit
    // long, which makes the total equal to its count.
    if (q.size() == 1) {
        return q.top();
    }
    std::int64_t total = 0;
    while (q.size() > 1) {
        const std::int64_t a = q.top();
        q.pop();
        const std::int64_t b = q.top();
        q.pop();
        // Each merge puts every byte below it one level deeper, which costs one bit per
        // occurrence, so the sum of the merged weights is the length of the coded text. For counts
        // 1 1 1 1 3 that is 2 + 2 + 4 + 7 = 15.
        total += a + b;
        q.push(a + b);
    }
    return total;
}

} // namespace

TEST(RecordBuild, GivesHuffmanEncodesCodesForEveryTextOfOneAndTwoBytes) {
    for (int a = 0; a < 256; ++a) {
        const std::string one(1, static_cast<char>(a));
        const TBuildRecord r = RecordBuild(CountsOf(one));
        ASSERT_EQ(r.Codes, HuffmanEncode(one).Codes) << "byte " << a;
        ASSERT_EQ(r.Steps.size(), 1u);
        EXPECT_EQ(r.Steps[0].Rule, TBuildRule::Single);
        ExpectConsistent(r);
        // When b equals a the text has one byte value with count 2, so this loop covers the Single
        // rule as well as the pair in both orders.
        for (int b = 0; b < 256; ++b) {
            const std::string two = one + static_cast<char>(b);
            const TFrequencies counts = CountsOf(two);
            const TAString codes = HuffmanEncode(two).Codes;
            ASSERT_EQ(RecordBuild(counts).Codes, codes) << "bytes " << a << " " << b;
            ASSERT_EQ(BuildCodes(counts), codes) << "bytes " << a << " " << b;
        }
    }
}

TEST(RecordBuild, GivesHuffmanEncodesCodesForRandomTexts) {
    // The fixed seed gives the same texts on every run, so a failing round can be repeated.
    std::mt19937 rng(20261220);
    for (int round = 0; round < 300; ++round) {
        const int alphabet = 1 + static_cast<int>(rng() % 256);
        // Every third round has a text of 1 to 20 bytes, the others up to 3000. The 1 added here
        // and to the alphabet keeps both from being zero.
        const std::size_t length = 1 + rng() % (round % 3 == 0 ? 20 : 3000);
        std::string text;
        if (round % 2 == 0) {
            text = Reference::SkewedText(rng, length, alphabet);
        } else {
            text.resize(length);
            for (auto& c : text) {
                c = static_cast<char>(rng() % static_cast<unsigned>(alphabet));
            }
        }
        const TFrequencies counts = CountsOf(text);
        const TBuildRecord r = RecordBuild(counts);
        const THuffK huff = HuffmanEncode(text);
        ASSERT_EQ(r.Codes, huff.Codes) << "round " << round;
        // Ties the counts to the real output: code length times count, summed over the bytes, must
        // be the number of bits the engine wrote.
        EXPECT_EQ(TotalBits(r.Codes, counts), static_cast<std::int64_t>(huff.Bits.size()));
        ExpectConsistent(r);
    }
}

TEST(RecordBuild, AllByteValuesWithEqualAndRisingCounts) {
    TFrequencies equal;
    equal.fill(3);
    TFrequencies rising;
    for (int v = 0; v < 256; ++v) {
        // Counts run from 1 to 256, so byte 0 has a leaf too and all 256 values take part.
        rising[v] = v + 1;
    }
    for (const TFrequencies& counts : {equal, rising}) {
        // HuffmanEncode takes no counts, so a text with exactly these counts is spelled out for
        // it: 768 bytes for the equal ones, 32896 for the rising ones.
        std::string text;
        for (int v = 0; v < 256; ++v) {
            text += std::string(static_cast<std::size_t>(counts[v]), static_cast<char>(v));
        }
        const TBuildRecord r = RecordBuild(counts);
        EXPECT_EQ(r.Codes, HuffmanEncode(text).Codes);
        // 255 inner nodes: one step makes each.
        EXPECT_EQ(r.Steps.size(), 255u);
        ExpectConsistent(r);
    }
}

// The worked examples, pass by pass: rule, the list before, the forest's weights after, the
// list elements and roots used.
TEST(RecordBuild, WorkedExamplesStepByStep) {
    struct Step {
        TBuildRule Rule;
        const char* List;
        const char* Forest;
        const char* Used;
    };
    using R = TBuildRule;
    // The rows sit on the borders between rules. With a root of 2, b1 a1 make a pair in abcd, but
    // r2 b2 in abracadabra do not: r joins the root. In cdggfbgga roots 3 and 2 are both lighter
    // than g4 and merge first, while in aadfabec the 3 equals a3, so a joins the 2 and the forest
    // becomes 3 5.
    const struct {
        const char* Name;
        const char* Text;
        std::vector<Step> Steps;
    } cases[] = {
        {"abracadabra: a pair, then three joins",
         "abracadabra",
         {{R::Pair, "d1 c1 r2 b2 a5", "2", "dc"},
          {R::Join, "r2 b2 a5", "4", "r#0"},
          {R::Join, "b2 a5", "6", "b#0"},
          {R::Join, "a5", "11", "a#0"}}},
        {"abcd: two pairs and a final merge",
         "abcd",
         {{R::Pair, "d1 c1 b1 a1", "2", "dc"},
          {R::Pair, "b1 a1", "2 2", "ba"},
          {R::FinalMerge, "", "4", "#0#1"}}},
        {"cdggfbgga: the lighter root first in a merge-first step",
         "cdggfbgga",
         {{R::Pair, "f1 d1 c1 b1 a1 g4", "2", "fd"},
          {R::Pair, "c1 b1 a1 g4", "2 2", "cb"},
          {R::Join, "a1 g4", "3 2", "a#0"},
          {R::MergeFirst, "g4", "5", "#1#0"},
          {R::Join, "g4", "9", "g#0"}}},
        {"afhfedg: a join with the root at index 1",
         "afhfedg",
         {{R::Pair, "h1 g1 e1 d1 a1 f2", "2", "hg"},
          {R::Pair, "e1 d1 a1 f2", "2 2", "ed"},
          {R::Join, "a1 f2", "3 2", "a#0"},
          {R::Join, "f2", "3 4", "f#1"},
          {R::FinalMerge, "", "7", "#0#1"}}},
        {"aabdafc: no merge first when both roots weigh the same",
         "aabdafc",
         {{R::Pair, "f1 d1 c1 b1 a3", "2", "fd"},
          {R::Pair, "c1 b1 a3", "2 2", "cb"},
          {R::Join, "a3", "5 2", "a#0"},
          {R::FinalMerge, "", "7", "#1#0"}}},
        {"aadfabec: no merge first when the second lightest equals the head",
         "aadfabec",
         {{R::Pair, "f1 e1 d1 c1 b1 a3", "2", "fe"},
          {R::Pair, "d1 c1 b1 a3", "2 2", "dc"},
          {R::Join, "b1 a3", "3 2", "b#0"},
          {R::Join, "a3", "3 5", "a#1"},
          {R::FinalMerge, "", "8", "#0#1"}}},
        {"aaaa: one byte value is a step of its own", "aaaa", {{R::Single, "a4", "4", "a"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TBuildRecord r = RecordBuild(CountsOf(c.Text));
        EXPECT_EQ(r.Codes, HuffmanEncode(c.Text).Codes);
        ExpectConsistent(r);
        // Both step lists are indexed together below, so a differing length has to end the test
        // here.
        ASSERT_EQ(r.Steps.size(), c.Steps.size());
        for (std::size_t i = 0; i < c.Steps.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i + 1));
            const TBuildStep& s = r.Steps[i];
            EXPECT_EQ(s.Rule, c.Steps[i].Rule);
            EXPECT_EQ(ListText(s), c.Steps[i].List);
            EXPECT_EQ(ForestText(r, s.Roots), c.Steps[i].Forest);
            EXPECT_EQ(UsedText(s), c.Steps[i].Used);
        }
    }
}

TEST(RecordBuild, MarksTheNewNodesOfEachStep) {
    // cdggfbgga, pass 3: the leaf a and the new root over a and the old root P are new; P and
    // its leaves are not.
    const TBuildRecord r = RecordBuild(CountsOf("cdggfbgga"));
    // Steps are indexed from 0, so pass 3 is Steps[2]. The forest before it is 2 2 and the list is
    // a1 g4.
    const TBuildStep& join = r.Steps[2];
    ASSERT_EQ(join.NewIndex, 0);
    const TBuildNode& root = r.Nodes[static_cast<std::size_t>(join.NewNode)];
    const TBuildNode& leaf = r.Nodes[static_cast<std::size_t>(root.Left)];
    const TBuildNode& old = r.Nodes[static_cast<std::size_t>(root.Right)];
    EXPECT_TRUE(leaf.IsLeaf);
    EXPECT_EQ(leaf.Symbol, 'a');
    EXPECT_EQ(leaf.Step, 2);
    EXPECT_FALSE(old.IsLeaf);
    // P was made by the first pass over f and d, 1 + 1.
    EXPECT_EQ(old.Weight, 2);
    EXPECT_EQ(old.Step, 0);
    // The join links the existing pool node as its right child, the side of digit 1, and does not
    // copy it.
    EXPECT_EQ(root.Right, join.RootsBefore[0]);
    // The untouched root Q is the same node before and after.
    EXPECT_EQ(join.RootsBefore[1], join.Roots[1]);
    // Both roots weigh 2 here, so the first of equal roots counts as the lightest.
    EXPECT_EQ(join.LightestIndex, 0);
    EXPECT_EQ(join.SecondLightestIndex, -1);
    // The merge-first step finds the forest 3 2: index 1 is the lightest and index 0 the second.
    // Both indexes refer to the forest before the step, since afterwards one root is left.
    EXPECT_EQ(r.Steps[3].SecondLightestIndex, 0);
    EXPECT_EQ(r.Steps[3].LightestIndex, 1);
}

TEST(RecordBuild, EmptyCountsGiveNoStep) {
    const TBuildRecord r = RecordBuild(TFrequencies{});
    EXPECT_TRUE(r.Steps.empty());
    EXPECT_EQ(r.Root, -1);
    EXPECT_EQ(r.Codes, TAString{});
    EXPECT_EQ(RecordTextbookBuild(TFrequencies{}).Root, -1);
}

TEST(RecordBuild, RefusesNegativeCountsAndOverflowingSums) {
    // The braces set the other counts to zero, so just the bytes named below take part.
    TFrequencies negative{};
    negative['a'] = 2;
    negative['b'] = -1;
    // The counts add up to a positive 1, so the refusal has to come from the sign of the single
    // count and not from the total.
    EXPECT_THROW(RecordBuild(negative), ERangeError);
    EXPECT_THROW(RecordTextbookBuild(negative), ERangeError);
    TFrequencies big{};
    big['a'] = INT32_MAX;
    big['b'] = 1;
    // INT32_MAX + 1 does not fit the 32-bit weight of the root.
    EXPECT_THROW(RecordBuild(big), EIntOverflow);
    EXPECT_THROW(BuildCodes(big), EIntOverflow);
    EXPECT_THROW(RecordTextbookBuild(big), EIntOverflow);
    big['a'] = INT32_MAX - 1;
    // The largest sum that fits, INT32_MAX, is accepted. The lighter b is first in the list and so
    // gets the side of digit 0.
    EXPECT_EQ(RecordBuild(big).Codes['b'], "0");
}

TEST(RecordTextbookBuild, MergesTheTwoLightestWithTheFirstOnTheZeroSide) {
    const TBuildRecord r = RecordTextbookBuild(CountsOf("aabdafc"));
    ExpectConsistent(r);
    // Leaves f d c b a in the list's order: (f d) 2, (c b) 2, (fd cb) 4, (a 4) 7.
    ASSERT_EQ(r.Steps.size(), 4u);
    EXPECT_EQ(ForestText(r, r.Steps[0].RootsBefore), "1 1 1 1 3");
    // A merged root goes to the end of the forest: f and d leave 1 1 3 and add 2. In the third
    // step the two 2s are lighter than a's 3 and merge to 4, which puts a alone on the zero side.
    const char* forests[] = {"1 1 3 2", "3 2 2", "3 4", "7"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(r.Steps[i].Rule, TBuildRule::Textbook);
        EXPECT_EQ(ForestText(r, r.Steps[i].Roots), forests[i]) << i;
    }
    EXPECT_EQ(r.Codes['a'], "0");
    EXPECT_EQ(r.Codes['f'], "100");
    EXPECT_EQ(r.Codes['b'], "111");
    EXPECT_EQ(TotalBits(r.Codes, CountsOf("aabdafc")), 15);
    // The recorded build joins a to the first root, giving roots 5 and 2, so a gets two bits
    // instead of one: 3·2 + 2 + 2 + 3 + 3 = 16, against 3·1 + 4·3 = 15 for the textbook.
    EXPECT_EQ(TotalBits(RecordBuild(CountsOf("aabdafc")).Codes, CountsOf("aabdafc")), 16);
}

TEST(RecordTextbookBuild, IsOptimalAndPrefixFreeOnRandomCounts) {
    std::mt19937 rng(7);
    for (int round = 0; round < 300; ++round) {
        TFrequencies counts{};
        const int distinct = 1 + static_cast<int>(rng() % 256);
        for (int i = 0; i < distinct; ++i) {
            // The same byte may be drawn twice, and the later count then replaces the earlier, so
            // distinct is an upper limit. Odd rounds use counts of 1 to 5 to force many ties. The
            // largest possible sum, 256 times 100000, stays well inside 32 bits.
            counts[rng() % 256] = 1 + static_cast<std::int32_t>(rng() % (round % 2 ? 5 : 100000));
        }
        const TBuildRecord textbook = RecordTextbookBuild(counts);
        ExpectConsistent(textbook);
        const std::int64_t best = OptimalBits(counts);
        EXPECT_EQ(TotalBits(textbook.Codes, counts), best) << round;
        // The recorded build may cost more than the optimum, as aabdafc shows, but a smaller total
        // would mean that its codes or the reference are wrong.
        EXPECT_GE(TotalBits(RecordBuild(counts).Codes, counts), best) << round;
    }
}

TEST(RecordTextbookBuild, OneByteValueGetsTheCodeZero) {
    TFrequencies counts{};
    counts[200] = 9;
    const TBuildRecord r = RecordTextbookBuild(counts);
    ASSERT_EQ(r.Steps.size(), 1u);
    // A lone leaf leaves nothing to merge and as a root would spell an empty code. The Single step
    // puts a node above it, which yields the code 0.
    EXPECT_EQ(r.Steps[0].Rule, TBuildRule::Single);
    EXPECT_EQ(r.Codes[200], "0");
    ExpectConsistent(r);
}

TEST(ByteLabel, WritesBytesAsTheLearnerReadsThem) {
    // The values sit where the style changes: 31 and 32, 126 and 127, 127 and 128, besides the
    // control bytes that have a name of their own.
    const std::pair<int, const char*> cases[] = {
        {0, "NUL"},   {9, "TAB"},    {10, "LF"},     {13, "CR"},    {32, "SP"},
        {127, "DEL"}, {'a', "'a'"},  {'!', "'!'"},   {'~', "'~'"},  {1, "0x01"},
        {31, "0x1F"}, {128, "0x80"}, {0xC3, "0xC3"}, {255, "0xFF"},
    };
    for (const auto& [byte, label] : cases) {
        EXPECT_EQ(ByteLabel(static_cast<std::uint8_t>(byte)), label) << byte;
    }
}
