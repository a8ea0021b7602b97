// The coding engine: frequency list, forest, coding, listing and decoding.

#include "HuffUnit.h"
#include "Reference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

using namespace HuffUnit;

namespace {

// The list as "symbol count" pairs from the head, e.g. "c1 b1 d2 a2".
std::string Describe(const TZoznam& list) {
    std::string out;
    // The walk follows Next from Head until it reaches null, so an empty list gives an empty
    // string and the result also shows the linking order, not just the contents.
    for (const TZnak* e = list.Head; e != nullptr; e = e->Next) {
        if (!out.empty()) {
            out += ' ';
        }
        out += static_cast<char>(e->Symbol);
        out += std::to_string(e->Frequency);
    }
    return out;
}

// A tree as "(left right)" with leaves as their symbol, e.g. "((c d) r)".
std::string Shape(const TVrchol* node) {
    // A node counts as a leaf only when both children are missing. A node with one child is still
    // printed as an inner node, which is how the lone-leaf root shows up as "(a -)".
    if (node->Left == nullptr && node->Right == nullptr) {
        // The symbol goes in as one raw character, so byte value 0 puts a real NUL into the
        // result. Expected strings holding it need an explicit length.
        return std::string(1, static_cast<char>(node->Symbol));
    }
    std::string out = "(";
    out += node->Left ? Shape(node->Left.get()) : "-";
    out += ' ';
    out += node->Right ? Shape(node->Right.get()) : "-";
    return out + ")";
}

// Entries with an empty code are left out, so a test can compare the whole 256-entry table with a
// short map. A code on a byte that should have none then shows up as an extra key.
std::map<char, std::string> CodesOf(const TAString& codes) {
    std::map<char, std::string> out;
    for (int v = 0; v < 256; ++v) {
        if (!codes[v].empty()) {
            out[static_cast<char>(v)] = codes[v];
        }
    }
    return out;
}

std::unique_ptr<TVrchol> Leaf(char symbol, std::int32_t weight) {
    return std::make_unique<TVrchol>(static_cast<std::uint8_t>(symbol), weight, nullptr, nullptr);
}

// A root of the given weight, an inner node over two leaves named by tag.
std::unique_ptr<TVrchol> Root(char tag, std::int32_t weight) {
    // The weight is set directly and is not the sum of the leaves, which both weigh 0. A test can
    // therefore give a root any weight and still recognise it by its tag, for example "(q q)".
    return std::make_unique<TVrchol>(0, weight, Leaf(tag, 0), Leaf(tag, 0));
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Frequency table

TEST(CountFrequencies, CountsEveryByteAndStartsFromZero) {
    TFrequencies table;
    // Stale values go in first, so that the zeros below prove the call clears the table even when
    // there is no text to count.
    table.fill(7);
    CountFrequencies("", table);
    for (const auto count : table) {
        EXPECT_EQ(count, 0);
    }
    // The literal is split in two because a hex escape takes in every hex digit that follows, and
    // 'a' is one. The five bytes are c3 a1 61 c3 a1, which gives the counts 2, 2 and 1 below.
    CountFrequencies("\xc3\xa1"
                     "a\xc3\xa1",
                     table); // "áaá": the two bytes of á separately
    EXPECT_EQ(table[0xc3], 2);
    EXPECT_EQ(table[0xa1], 2);
    EXPECT_EQ(table['a'], 1);
    // Zero here shows that the NUL ending the literal is not counted as part of the text.
    EXPECT_EQ(table[0], 0);
}

TEST(CountFrequencies, MatchesAPlainCountOnLongRandomText) {
    std::mt19937 rng(1);
    // An odd length leaves a remainder for any counting in blocks of an even size: 100003 is 12500
    // groups of eight and 3 bytes more.
    std::string text(100003, '\0');
    for (auto& c : text) {
        // The cast keeps the low byte of each random number, so values from the whole byte range
        // occur, including those that are negative as a signed char.
        c = static_cast<char>(rng());
    }
    std::array<std::int32_t, 256> plain{};
    // Going through unsigned char matters, because a plain char may be signed and would then index
    // before the start of the array for bytes from 0x80 up.
    for (const unsigned char c : text) {
        ++plain[c];
    }
    TFrequencies table;
    CountFrequencies(text, table);
    EXPECT_EQ(table, plain);
}

TEST(CountFrequencies, MatchesAPlainCountEitherSideOfCountingByPairs) {
    // After the first MiB, the rest from 64 KiB on is counted a pair of bytes at a time:
    // sizes either side of that and of a whole number of pairs, random bytes and runs of one
    // byte.
    std::mt19937 rng(2);
    const std::size_t first = std::size_t(1) << 20;
    // The sizes after the first two leave a remainder of one byte less than 64 KiB, exactly 64
    // KiB, and then odd amounts above it, so that a last single byte is left over after the pairs.
    for (const std::size_t size :
         {first - 1, first, first + 65535, first + 65536, first + 65537, first + 65543,
          first + 300001}) {
        for (const bool runs : {false, true}) {
            std::string text;
            while (text.size() < size) {
                // Runs are 1 to 40 bytes long and the last one is cut to what is still needed, so
                // the text ends at exactly the wanted size. The two random draws may be evaluated
                // in either order, which does no harm because the expected counts come from the
                // finished text.
                text.append(std::min<std::size_t>(runs ? 1 + rng() % 40 : 1, size - text.size()),
                            static_cast<char>(rng()));
            }
            std::array<std::int32_t, 256> plain{};
            for (const unsigned char c : text) {
                ++plain[c];
            }
            TFrequencies table;
            CountFrequencies(text.data(), text.size(), table);
            EXPECT_EQ(table, plain) << size << (runs ? " bytes in runs" : " random bytes");
        }
    }
}

TEST(TByteCounter, PiecesOfAnySizeCountAsTheWholeText) {
    // Pieces below and above the size counted by pairs, one after the other on the same table,
    // and one that runs past the first MiB, counted by lanes.
    std::mt19937 rng(5);
    std::string text(2500000, '\0');
    for (auto& c : text) {
        // About three bytes in four are 'a', 'b' or 'c' and the rest are random, so a few counters
        // grow large while the others stay small.
        c = static_cast<char>(rng() % 4 == 0 ? rng() : 'a' + rng() % 3);
    }
    TFrequencies whole;
    CountFrequencies(text, whole);
    TByteCounter counter;
    for (std::size_t at = 0; at < text.size();) {
        // Half of the pieces have 0 to 999 bytes and the others 65536 to 365535, cut to what
        // remains. A piece of zero bytes is possible: it leaves the position unchanged, the loop
        // draws again, and the counter must take it without any effect.
        const std::size_t n = std::min<std::size_t>(
            text.size() - at, rng() % 2 == 0 ? rng() % 1000 : 65536 + rng() % 300000);
        counter.Add(text.data() + at, n);
        at += n;
    }
    EXPECT_EQ(counter.Counts(), whole);
    EXPECT_EQ(TByteCounter().Counts(), TFrequencies{}) << "nothing added";
}

// ---------------------------------------------------------------------------------------------
// Frequency list

TEST(TZoznam, InsertKeepsAscendingCountsWithLaterEqualsFirst) {
    struct Case {
        const char* Name;
        std::vector<std::pair<char, std::int32_t>> Inserts;
        const char* List;
    };
    // In the mixed case the list grows as "a2", "b1 a2", "c1 b1 a2" and then "c1 b1 d2 a2": each
    // new element stops before the first one whose count is not smaller than its own.
    const Case cases[] = {
        {"into an empty list", {{'x', 5}}, "x5"},
        {"equal count goes before", {{'x', 5}, {'y', 5}}, "y5 x5"},
        {"smaller count goes before", {{'x', 5}, {'y', 4}}, "y4 x5"},
        {"larger count goes after", {{'x', 5}, {'y', 6}}, "x5 y6"},
        {"mixed", {{'a', 2}, {'b', 1}, {'c', 1}, {'d', 2}}, "c1 b1 d2 a2"},
        {"duplicate symbol adds a second element", {{'a', 1}, {'a', 1}}, "a1 a1"},
    };
    for (const Case& c : cases) {
        TZoznam list;
        for (const auto& [symbol, count] : c.Inserts) {
            list.Insert(static_cast<std::uint8_t>(symbol), count);
        }
        EXPECT_EQ(Describe(list), c.List) << c.Name;
        // The count is checked apart from the printed list, so a length that no longer agrees with
        // the links would be noticed.
        EXPECT_EQ(list.Count(), static_cast<std::int32_t>(c.Inserts.size())) << c.Name;
    }
}

TEST(TZoznam, ItemOutsideTheListGivesNone) {
    TZoznam list;
    EXPECT_EQ(list.Item(1), nullptr);
    EXPECT_EQ(list.Count(), 0);
    list.Insert('a', 1);
    list.Insert('b', 2);
    // Positions run from 1 to Count(), so with two elements 0, -1 and 3 all fall outside and must
    // give null.
    EXPECT_EQ(list.Item(0), nullptr);
    EXPECT_EQ(list.Item(-1), nullptr);
    EXPECT_EQ(list.Item(3), nullptr);
    // A fatal check comes before the element is read, so a null result ends the test here and is
    // not dereferenced below.
    ASSERT_NE(list.Item(1), nullptr);
    EXPECT_EQ(list.Item(1)->Symbol, 'a');
    EXPECT_EQ(list.Item(2)->Symbol, 'b');
}

TEST(TZoznam, RemoveUnlinksTheFirstMatchOnly) {
    TZoznam list;
    list.Insert('a', 1);
    list.Insert('b', 2);
    list.Insert('c', 3);
    // Removing a symbol that is not in the list must leave the list as it was. The calls after it
    // take out a middle element, then the head, and finally the only one left, which must set Head
    // back to null.
    list.Remove('z');
    EXPECT_EQ(Describe(list), "a1 b2 c3");
    list.Remove('b');
    EXPECT_EQ(Describe(list), "a1 c3");
    list.Remove('a');
    list.Remove('c');
    EXPECT_EQ(list.Head, nullptr);
    EXPECT_EQ(list.Count(), 0);
}

TEST(TZoznam, FillOrderOfTheEncoder) {
    // Filled from byte value 0 up: ascending count, descending byte value among equals.
    struct Case {
        const char* Text;
        const char* List;
    };
    for (const Case& c :
         {Case{"abracadabra", "d1 c1 r2 b2 a5"}, Case{"mississippi", "m1 p2 s4 i4"}}) {
        TFrequencies table;
        CountFrequencies(c.Text, table);
        TZoznam list;
        // The order among equals comes from filling upwards, since a later equal goes in front.
        // For "abracadabra" the list goes "a5", "b2 a5", "c1 b2 a5", "d1 c1 b2 a5", and at last r2
        // lands before b2.
        for (int v = 0; v < 256; ++v) {
            // Bytes that do not occur are kept out, so the list has one element for each distinct
            // byte of the text.
            if (table[v] > 0) {
                list.Insert(static_cast<std::uint8_t>(v), table[v]);
            }
        }
        EXPECT_EQ(Describe(list), c.List) << c.Text;
    }
}

// ---------------------------------------------------------------------------------------------
// Forest

TEST(TStrom, LightestSearchesPickTheFirstOfEqualWeights) {
    TStrom forest;
    // An empty forest is a valid state for all three searches: they answer with null or -1 and do
    // not throw.
    EXPECT_EQ(forest.Lightest(), nullptr);
    EXPECT_EQ(forest.LightestIndex(), -1);
    EXPECT_EQ(forest.SecondLightest(), nullptr);

    forest.Forest.push_back(Root('x', 4));
    EXPECT_EQ(forest.SecondLightest(), nullptr) << "a single root";
    forest.Forest.push_back(Root('y', 2));
    forest.Forest.push_back(Root('z', 2));
    EXPECT_EQ(forest.LightestIndex(), 1);
    EXPECT_EQ(forest.Lightest(), forest.Forest[1].get());
    // The weights are 4, 2 and 2. The second lightest must be strictly heavier than the lightest,
    // so the other root of weight 2 is passed over and the root of weight 4 is the answer.
    EXPECT_EQ(forest.SecondLightest(), forest.Forest[0].get());

    TStrom equal;
    equal.Forest.push_back(Root('a', 2));
    equal.Forest.push_back(Root('b', 2));
    EXPECT_EQ(equal.SecondLightest(), nullptr) << "two roots of one weight";

    TStrom three;
    three.Forest.push_back(Root('a', 2));
    three.Forest.push_back(Root('b', 2));
    three.Forest.push_back(Root('c', 5));
    EXPECT_EQ(three.SecondLightest(), three.Forest[2].get()) << "not the second of a sort";
}

TEST(TStrom, RemoveRootKeepsTheOrderAndHandsTheNodeOver) {
    TStrom forest;
    for (const char tag : {'a', 'b', 'c'}) {
        // All three roots weigh the same, so only the node's address can tell which of them is to
        // be removed.
        forest.Forest.push_back(Root(tag, 1));
    }
    // The address is noted before the removal, so that the check below can tell that the very same
    // node is handed over and not a copy of it.
    const TVrchol* middle = forest.Forest[1].get();
    std::unique_ptr<TVrchol> taken = forest.RemoveRoot(middle);
    EXPECT_EQ(taken.get(), middle);
    ASSERT_EQ(forest.Forest.size(), 2u);
    EXPECT_EQ(Shape(forest.Forest[0].get()), "(a a)");
    EXPECT_EQ(Shape(forest.Forest[1].get()), "(c c)");

    // The search covers only the roots themselves. A node deeper in a tree must give null and
    // leave the forest alone, or its parent would lose a child.
    const TVrchol* child = forest.Forest[0]->Left.get();
    EXPECT_EQ(forest.RemoveRoot(child), nullptr) << "a node that is not a root";
    EXPECT_EQ(forest.Forest.size(), 2u);
}

TEST(TStrom, MergeRootsPutsTheLighterOrElseTheSecondOnTheZeroSide) {
    TStrom forest;
    // The three calls cover a first argument that is lighter (1 and 2), equal (2 and 2) and
    // heavier (3 and 2). Only the first case keeps the first argument on the left, and each new
    // root is appended at the end.
    forest.MergeRoots(Leaf('a', 1), Leaf('b', 2));
    forest.MergeRoots(Leaf('c', 2), Leaf('d', 2));
    forest.MergeRoots(Leaf('e', 3), Leaf('f', 2));
    ASSERT_EQ(forest.Forest.size(), 3u);
    EXPECT_EQ(Shape(forest.Forest[0].get()), "(a b)");
    EXPECT_EQ(Shape(forest.Forest[1].get()), "(d c)");
    EXPECT_EQ(Shape(forest.Forest[2].get()), "(f e)");
    EXPECT_EQ(forest.Forest[2]->Weight, 5);
}

TEST(TStrom, MergeTwoLightestOfEqualWeightsPutsTheLaterOnTheZeroSide) {
    TStrom forest;
    forest.Forest.push_back(Root('p', 2));
    forest.Forest.push_back(Root('q', 2));
    // SecondLightest gives null for two roots of one weight, as tested above, yet the merge must
    // still find both of them. The earlier root p ends up on the one side.
    forest.MergeTwoLightest();
    ASSERT_EQ(forest.Forest.size(), 1u);
    EXPECT_EQ(Shape(forest.Forest[0].get()), "((q q) (p p))");
    // With a single root left there is no pair to merge, and this is reported by an exception
    // instead of leaving the forest silently unchanged.
    EXPECT_THROW(forest.MergeTwoLightest(), ERangeError);
}

TEST(TStrom, AddLeavesSteps) {
    struct Case {
        const char* Name;
        std::vector<std::int32_t> Roots; // weights of the roots present, tagged A, B, ...
        std::uint8_t S1;
        std::int32_t C1;
        std::uint8_t S2;
        // A count of 0 here means that there is no second leaf. The symbol cannot carry that
        // meaning, because 0 is also a valid byte value, as the case with S2 = 0 and C2 = 1 shows.
        std::int32_t C2;
        std::vector<std::string> Shapes;
        std::vector<std::int32_t> Weights;
    };
    // The expected shape holding byte value 0 is built with the length 5, for the bracket, NUL,
    // space, 'x' and bracket. Without the length the string would end at the NUL.
    const Case cases[] = {
        {"pair of equal counts puts the second leaf on the zero side",
         {},
         'd',
         1,
         'c',
         1,
         {"(c d)"},
         {2}},
        {"pair with a lighter first leaf keeps it on the zero side",
         {},
         'b',
         1,
         'a',
         2,
         {"(b a)"},
         {3}},
        {"pair with byte value 0 as second leaf",
         {},
         'x',
         3,
         0,
         1,
         {std::string("(\0 x)", 5)},
         {4}},
        {"pair is appended after the roots", {5}, 'd', 1, 'c', 1, {"(A A)", "(c d)"}, {5, 2}},
        {"one leaf as heavy as the root goes to the one side",
         {2},
         'r',
         2,
         0,
         0,
         {"((A A) r)"},
         {4}},
        {"a lighter leaf goes to the zero side", {4}, 'b', 2, 0, 0, {"(b (A A))"}, {6}},
        {"one leaf joins the lightest root in its place",
         {3, 2},
         'f',
         2,
         0,
         0,
         {"(A A)", "((B B) f)"},
         {3, 4}},
        {"one leaf with no root at all gets a root of its own", {}, 'a', 4, 0, 0, {"(a -)"}, {4}},
    };
    for (const Case& c : cases) {
        TStrom forest;
        char tag = 'A';
        for (const std::int32_t w : c.Roots) {
            forest.Forest.push_back(Root(tag++, w));
        }
        forest.AddLeaves(c.S1, c.C1, c.S2, c.C2);
        // A wrong number of roots ends the test before the loop below indexes the forest by the
        // expected size.
        ASSERT_EQ(forest.Forest.size(), c.Shapes.size()) << c.Name;
        // Roots are compared by position, so the order of the forest is tested too: a leaf joining
        // the second root must leave the grown tree in second place.
        for (std::size_t i = 0; i < c.Shapes.size(); ++i) {
            EXPECT_EQ(Shape(forest.Forest[i].get()), c.Shapes[i]) << c.Name;
            EXPECT_EQ(forest.Forest[i]->Weight, c.Weights[i]) << c.Name;
        }
    }
}

TEST(TStrom, WeightsPastTheSigned32BitRangeOverflow) {
    TStrom pair;
    // The sum is one more than 2147483647, the largest signed 32-bit value. The check after it
    // shows that a failed step leaves no half-made root in the forest.
    EXPECT_THROW(pair.AddLeaves('a', 2147483647, 'b', 1), EIntOverflow);
    EXPECT_TRUE(pair.Forest.empty());

    TStrom join;
    join.Forest.push_back(Root('A', 2147483000));
    // 2147483000 + 1000 is 2147484000, which is past the limit. The root must still be in the
    // forest with its old weight afterwards, so the sum has to be checked before the root is
    // changed or taken out.
    EXPECT_THROW(join.AddLeaves('a', 1000, 0, 0), EIntOverflow);
    EXPECT_EQ(join.Forest.size(), 1u);
    EXPECT_EQ(join.Forest[0]->Weight, 2147483000) << "the root stays as it was";

    TStrom merge;
    // 2147483600 + 48 is 2147483648, the first value that no longer fits.
    EXPECT_THROW(merge.MergeRoots(Leaf('a', 2147483600), Leaf('b', 48)), EIntOverflow);
    EXPECT_EQ(std::string(EIntOverflow().what()), "Arithmetic overflow");
    EXPECT_EQ(std::string(ERangeError().what()), "Range check error");
}

TEST(TStrom, AssignCodesNeedsExactlyOneRoot) {
    TStrom none;
    // With no root, and likewise with two, the call must leave all codes empty without throwing.
    none.AssignCodes();
    TStrom two;
    two.AddLeaves('a', 1, 'b', 1);
    two.AddLeaves('c', 1, 'd', 1);
    two.AssignCodes();
    for (int v = 0; v < 256; ++v) {
        EXPECT_TRUE(none.Codes[v].empty());
        EXPECT_TRUE(two.Codes[v].empty());
    }
    // The two trees are (b a) and (d c), both of weight 2, so the later one goes to the zero side
    // and the result is ((d c) (b a)). Reading left as 0 and right as 1 gives d 00, c 01, b 10 and
    // a 11.
    two.MergeAll();
    two.AssignCodes();
    EXPECT_EQ((CodesOf(two.GetCodes())),
              (std::map<char, std::string>{{'a', "11"}, {'b', "10"}, {'c', "01"}, {'d', "00"}}));
}

TEST(TStrom, EncodeTextSkipsBytesWithoutCode) {
    TStrom forest;
    // The codes are written straight into the table without building a tree, since encoding needs
    // nothing else. In "axbxa" both x have no code and add nothing, which leaves 0, 10 and 0.
    forest.Codes['a'] = "0";
    forest.Codes['b'] = "10";
    EXPECT_EQ(forest.EncodeText("axbxa"), "0100");
    EXPECT_EQ(forest.EncodeText(""), "");
}

TEST(TStrom, EncodeTextMatchesThePlainJoinForAnyTable) {
    // Random tables of every code length up to 255, so that every store width is used.
    std::mt19937 rng(7);
    // The limits lie on both sides of 8, 16 and 32 characters. 255 is the longest code a tree with
    // 256 leaves can give, reached when each inner node has a leaf as one child.
    for (const int longest : {1, 8, 9, 16, 17, 32, 33, 255}) {
        TStrom forest;
        for (int v = 0; v < 256; ++v) {
            // About one byte value in five stays without a code, so skipping is tested together
            // with every code length.
            if (rng() % 5 == 0) {
                continue;
            }
            const int n = 1 + int(rng() % unsigned(longest));
            for (int k = 0; k < n; ++k) {
                // These codes may be equal or be prefixes of one another. That does not matter
                // here, because the result is compared with a plain join and is not decoded.
                forest.Codes[v] += char('0' + rng() % 2);
            }
        }
        // The length varies between 5000 and 5099 bytes, so the end of the text does not fall at
        // one fixed place.
        std::string text(5000 + rng() % 100, '\0');
        for (auto& c : text) {
            c = static_cast<char>(rng());
        }
        EXPECT_EQ(forest.EncodeText(text), Reference::EncodeText(text, forest.Codes))
            << "codes up to " << longest;
    }
}

// ---------------------------------------------------------------------------------------------
// Coding: the worked examples

TEST(HuffmanEncode, WorkedExamples) {
    struct Case {
        const char* Name;
        std::string Text;
        std::map<char, std::string> Codes;
        std::string Bits;
    };
    // For "abracadabra" the codes describe the tree (a (b ((c d) r))), and the text takes 5*1 +
    // 2*2 + 2*3 + 4 + 4 = 23 bits. The case "aabdafc" takes 16 bits where 15 would do, with one
    // bit for 'a' and three for each of the others. The expected codes therefore fix this method's
    // own tree, and a change that makes codes shorter breaks them.
    const Case cases[] = {
        {"abracadabra",
         "abracadabra",
         {{'a', "0"}, {'b', "10"}, {'c', "1100"}, {'d', "1101"}, {'r', "111"}},
         "01011101100011010101110"},
        {"all counts equal",
         "abcd",
         {{'a', "00"}, {'b', "01"}, {'c', "10"}, {'d', "11"}},
         "00011011"},
        {"merge first",
         "cdggfbgga",
         {{'a', "110"}, {'b', "100"}, {'c', "101"}, {'d', "1110"}, {'f', "1111"}, {'g', "0"}},
         "101111000111110000110"},
        {"one-leaf step on a root that is not first",
         "afhfedg",
         {{'a', "00"}, {'d', "100"}, {'e', "101"}, {'f', "11"}, {'g', "010"}, {'h', "011"}},
         "001101111101100010"},
        {"a code longer than the shortest possible",
         "aabdafc",
         {{'a', "11"}, {'b', "00"}, {'c', "01"}, {'d', "100"}, {'f', "101"}},
         "1111001001110101"},
        {"no merge when the second-lightest root weighs exactly the head",
         "aadfabec",
         {{'a', "11"}, {'b', "00"}, {'c', "100"}, {'d', "101"}, {'e', "010"}, {'f', "011"}},
         "11111010111100010100"},
        {"two bytes of equal counts", "ab", {{'a', "0"}, {'b', "1"}}, "01"},
        {"two bytes of unequal counts", "aab", {{'a', "1"}, {'b', "0"}}, "110"},
        {"line break",
         "ab\r\nba",
         {{'\n', "100"}, {'\r', "101"}, {'a', "0"}, {'b', "11"}},
         "011101100110"},
        {"one distinct byte gets the code 0", "aaaa", {{'a', "0"}}, "0000"},
        {"a single byte", "x", {{'x', "0"}}, "0"},
        {"a single zero byte", std::string(3, '\0'), {{'\0', "0"}}, "000"},
        {"empty text", "", {}, ""},
    };
    for (const Case& c : cases) {
        const THuffK coded = HuffmanEncode(c.Text);
        EXPECT_EQ(CodesOf(coded.Codes), c.Codes) << c.Name;
        EXPECT_EQ(coded.Bits, c.Bits) << c.Name;
        // Decoding is checked on the same cases, including the single distinct byte: its code is
        // "0" and not empty, so the number of repeats can be read back from the number of bits.
        EXPECT_EQ(HuffmanDecode(coded.Bits, coded.Codes), c.Text) << c.Name;
    }
}

TEST(CodesToText, ListsRawBytesInByteOrderJoinedByCrLf) {
    struct Case {
        const char* Name;
        std::string Text;
        std::string Listing;
    };
    // The line break stands between entries only, so the last one has none after it and an empty
    // table gives an empty string. Bytes are ordered by unsigned value, which puts a1 before c3.
    const Case cases[] = {
        {"abracadabra", "abracadabra", "'a': 0\r\n'b': 10\r\n'c': 1100\r\n'd': 1101\r\n'r': 111"},
        {"control bytes stand raw between the quotes", "ab\r\nba",
         "'\n': 100\r\n'\r': 101\r\n'a': 0\r\n'b': 11"},
        {"one code, no line break", "aaaa", "'a': 0"},
        {"bytes of a two-byte character each have an entry", "\xc3\xa1", "'\xa1': 0\r\n'\xc3': 1"},
        {"no codes", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CodesToText(HuffmanEncode(c.Text).Codes), c.Listing) << c.Name;
    }
}

// ---------------------------------------------------------------------------------------------
// Decoding

TEST(HuffmanDecode, DropsWhatCompletesNoCodeAndStopsWhenNothingCanMatch) {
    const TAString codes = HuffmanEncode("abracadabra").Codes;
    struct Case {
        const char* Name;
        std::string Bits;
        std::string Text;
    };
    // "0101" splits into 0 for 'a', 10 for 'b' and a last 1 that only begins a code. In the cases
    // with '2' no code begins with that character, so whatever is appended to it can never match,
    // not even the zeros that would each be an 'a'.
    const Case cases[] = {
        {"a trailing incomplete code is dropped", "0101", "ab"},
        {"six ones", "111111", "rr"},
        {"nothing matches after a foreign character", "0102", "ab"},
        {"a foreign character stops the rest from matching",
         "0102"
         "0000",
         "ab"},
        {"empty bit string", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HuffmanDecode(c.Bits, codes), c.Text) << c.Name;
    }
    EXPECT_EQ(HuffmanDecode("0101110", TAString{}), "") << "an empty table";
}

TEST(HuffmanDecode, OddTablesGiveThePlainMethodsResult) {
    // Builds a table from pairs of byte value and code. Bytes not named keep an empty code, and a
    // byte named twice would keep the later one.
    auto table = [](std::vector<std::pair<int, std::string>> entries) {
        TAString t;
        for (auto& [v, code] : entries) {
            t[v] = code;
        }
        return t;
    };
    struct Case {
        const char* Name;
        TAString Codes;
        std::string Bits;
        std::string Expected;
    };
    // In the first case each 0 completes 'y' at once, so "01" is never reached, and the 1 after
    // two zeros begins no code and ends the output. In the second, 'p' and 'q' share the code 1
    // and 'p' has the lower byte value, so 1011 reads as p, z, p, p.
    const Case cases[] = {
        {"a code that is a prefix of another hides the longer one",
         table({{'x', "01"}, {'y', "0"}}), "0010101010", "yy"},
        {"equal codes: the lowest byte value wins", table({{'q', "1"}, {'p', "1"}, {'z', "0"}}),
         "1011", "pzpp"},
        {"characters other than 0 and 1 are codes too",
         table({{'a', "x"}, {'b', "2y"}, {'c', "0"}}), "x2y0x0000000002y", "abcacccccccccb"},
        {"a table of long codes", table({{'a', std::string(40, '1')}, {'b', "0"}}),
         std::string(40, '1') + "0" + std::string(39, '1'), "ab"},
        {"the lone code with no children left stops on any other bit", table({{'a', "0"}}),
         "0000000000000000001000000", "aaaaaaaaaaaaaaaaaa"},
    };
    for (const Case& c : cases) {
        // The plain method is checked against the same expected texts, because the random tests
        // below have nothing but its result to compare with.
        EXPECT_EQ(Reference::HuffmanDecode(c.Bits, c.Codes), c.Expected) << c.Name;
        EXPECT_EQ(HuffmanDecode(c.Bits, c.Codes), c.Expected) << c.Name;
    }
}

TEST(HuffmanDecode, RandomTablesAndStringsMatchThePlainMethod) {
    std::mt19937 rng(42);
    // Ten of the twelve characters are 0 or 1, so about one drawn character in six is a foreign
    // one.
    const std::string alphabet = "0101010101x2";
    for (int round = 0; round < 300; ++round) {
        TAString codes;
        const int entries = 1 + int(rng() % 20);
        const bool binaryOnly = round % 2 == 0;
        for (int e = 0; e < entries; ++e) {
            std::string code;
            const int n = 1 + int(rng() % 6);
            for (int k = 0; k < n; ++k) {
                code += binaryOnly ? char('0' + rng() % 2) : alphabet[rng() % alphabet.size()];
            }
            // Two entries may hit the same byte, and then the later code replaces the earlier.
            // Different bytes may also get equal codes or codes that hide one another, which is
            // what the decoder has to settle as the plain method does.
            codes[rng() % 256] = code;
        }
        std::string bits;
        const int n = int(rng() % 200);
        for (int k = 0; k < n; ++k) {
            // Mostly '0'/'1' so the walk lives long, now and then something else.
            bits += rng() % 50 == 0 ? alphabet[rng() % alphabet.size()] : char('0' + rng() % 2);
        }
        // A fatal check ends the test at the first round that differs, and its message holds the
        // bits of that round.
        ASSERT_EQ(HuffmanDecode(bits, codes), Reference::HuffmanDecode(bits, codes))
            << "round " << round << " bits " << bits;
    }
}

TEST(HuffmanDecode, LongBitStringsWithOddCharactersMatchThePlainMethod) {
    // Long enough for the eight-at-a-time table, with now and then a character that only the
    // one-at-a-time walk can take, including codes that continue past such a character.
    std::mt19937 rng(5);
    TAString codes;
    // The codes 0, 10, 110, 1110 and 1111 cover every string of 0 and 1, so only an 'x' can bring
    // the walk to a stop.
    codes['a'] = "0";
    codes['b'] = "10";
    codes['c'] = "110";
    codes['d'] = "1110";
    codes['e'] = "1111";
    codes['f'] = "x1";
    codes['g'] = "x0";
    codes['h'] = "0x"; // hidden behind 'a'
    TAString withTail = codes;
    // With this code an 'x' after a pending "11" can still lead to a match if 01 follows. In the
    // first table the same 'x' ends all matching, since codes with an 'x' that can be reached
    // there begin with it.
    withTail['i'] = "11x01";
    for (const TAString* table : {&codes, &withTail}) {
        std::string bits;
        // The string has 262144 characters, and at one chance in 4000 about 65 of them are an 'x'.
        while (bits.size() < (std::size_t(1) << 18)) {
            bits += rng() % 4000 == 0 ? 'x' : char('0' + rng() % 2);
        }
        EXPECT_EQ(HuffmanDecode(bits, *table), Reference::HuffmanDecode(bits, *table));
    }
}

// ---------------------------------------------------------------------------------------------
// Round trips

TEST(RoundTrip, EveryTextOfOneAndTwoBytes) {
    for (int a = 0; a < 256; ++a) {
        const std::string one(1, static_cast<char>(a));
        const THuffK coded = HuffmanEncode(one);
        ASSERT_EQ(HuffmanDecode(coded.Bits, coded.Codes), one) << a;
        for (int b = 0; b < 256; ++b) {
            const std::string two = one + static_cast<char>(b);
            const THuffK c2 = HuffmanEncode(two);
            ASSERT_EQ(HuffmanDecode(c2.Bits, c2.Codes), two) << a << ' ' << b;
            // Two bits is right for both kinds of pair: two different bytes get one bit each, and
            // two equal bytes use the code "0" twice.
            ASSERT_EQ(c2.Bits.size(), 2u) << a << ' ' << b;
        }
    }
}

TEST(RoundTrip, LargeRandomTextsDecodeBackAndUsePrefixFreeCodes) {
    std::mt19937 rng(2024);
    struct Case {
        const char* Name;
        std::size_t Size;
        int Alphabet;
    };
    for (const Case& c : {Case{"all 256 values, skewed", 300000, 256},
                          Case{"few values", 200000, 3}, Case{"uniform bytes", 0, 256}}) {
        std::string text = Reference::SkewedText(rng, c.Size, c.Alphabet);
        // A size of 0 marks the uniform case, whose text is made here from random bytes in place
        // of the skewed one.
        if (c.Size == 0) {
            text.resize(250000);
            for (auto& ch : text) {
                ch = static_cast<char>(rng());
            }
        }
        const THuffK coded = HuffmanEncode(text);
        EXPECT_EQ(coded.Bits, Reference::EncodeText(text, coded.Codes)) << c.Name;
        EXPECT_EQ(HuffmanDecode(coded.Bits, coded.Codes), text) << c.Name;
        for (int v = 0; v < 256; ++v) {
            for (int w = 0; w < 256; ++w) {
                // Empty codes are skipped because the empty string is a prefix of everything. Both
                // orders of each pair are visited, so it is enough to test one direction here.
                if (v != w && !coded.Codes[v].empty() && !coded.Codes[w].empty()) {
                    // Searching backwards from position 0 can only match at the very start, so a
                    // result of 0 means that the code of v is a prefix of the code of w. Two equal
                    // codes are caught in the same way.
                    ASSERT_NE(coded.Codes[w].rfind(coded.Codes[v], 0), 0u)
                        << c.Name << ": " << v << " is a prefix of " << w;
                }
            }
        }
    }
}
