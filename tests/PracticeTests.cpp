// Practice: exercises made from a number, the checks of each answer and the sentences that
// name each mistake.

#include "ByteNames.h"
#include "EncodedFormat.h"
#include "ExerciseCheck.h"
#include "Exercises.h"
#include "PracticeSentences.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

using namespace HuffUnit;

namespace {

// The defaults suit tests that care only about kind, rules and seed: six symbols with two ties and
// no text. Number 4711 then gives the weights 3, 3, 2, 8, 2 and 6.
TExercise Make(TExerciseKind kind, TExerciseRules rules, std::uint64_t seed,
               std::int32_t symbols = 6, std::int32_t ties = 2, bool words = false) {
    TExerciseLevel level;
    level.Symbols = symbols;
    level.Ties = ties;
    level.FromWords = words;
    return MakeExercise(kind, rules, seed, level);
}

// Seeded exercises with ties, of every size, and one made of words.
struct TSeeded {
    const char* Name;
    std::uint64_t Seed;
    std::int32_t Symbols;
    // Symbols less distinct weights, not the number of symbols that share a weight. Three of four
    // symbols with one weight make 2 ties, and five symbols of a single weight make 4.
    std::int32_t Ties;
    // With words the counts come from a text, so Symbols and Ties need not hold: seed 3 is
    // expected elsewhere in these tests to give nine symbols though its level says six.
    bool Words;
};
// Each row needs a tie. The textbook walk expects more than one right order from every row, and
// the codes test more than one accepted code, so a row with no free choice could fail them.
const TSeeded kSeeded[] = {
    {"4 symbols, 3 of one weight", 2, 4, 2, false}, {"5 symbols, all one weight", 2, 5, 4, false},
    {"6 symbols, 2 ties", 4711, 6, 2, false},       {"6 symbols, 3 ties", 17, 6, 3, false},
    {"7 symbols, 1 tie", 99, 7, 1, false},          {"a text of a few words", 3, 6, 2, true},
};

TExercise Seeded(const TSeeded& s, TExerciseKind kind, TExerciseRules rules) {
    return Make(kind, rules, s.Seed, s.Symbols, s.Ties, s.Words);
}

// Gives each unordered pair of different elements once, list elements first and roots after them;
// the bool of a pick tells the two apart. Four list elements and one root are 5 picks and so 10
// pairs. The order within a pair is not varied here, so a test that cares about it must swap the
// two itself.
std::vector<std::pair<TBuildPick, TBuildPick>> AllPairs(const TBuildPractice& b) {
    std::vector<TBuildPick> all;
    for (std::size_t i = 0; i < b.List().size(); ++i) {
        all.push_back({true, static_cast<std::int32_t>(i)});
    }
    for (std::size_t i = 0; i < b.Roots().size(); ++i) {
        all.push_back({false, static_cast<std::int32_t>(i)});
    }
    std::vector<std::pair<TBuildPick, TBuildPick>> pairs;
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            pairs.push_back({all[i], all[j]});
        }
    }
    return pairs;
}

// Every Huffman build of the same counts reaches the same least total, however its ties are
// broken, so one textbook build serves as the measure for all. For weights 2, 2, 3, 3, 6 and 8 the
// joins weigh 4, 6, 10, 14 and 24, which add up to 58 bits.
std::int64_t Optimum(const TExercise& e) {
    return TotalBits(RecordTextbookBuild(e.Counts).Codes, e.Counts);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Making exercises

TEST(Exercises, TheGeneratorIsSplitMix64) {
    // The published first outputs of SplitMix64 from seed 0: another generator, or arithmetic
    // that differs between compilers, would give other exercises for the same numbers.
    TExerciseRandom random(0);
    // The three draws come from one object, so they check how the state moves on between calls as
    // well as how a single output is mixed.
    EXPECT_EQ(random.Next(), 0xE220A8397B1DCDAFULL);
    EXPECT_EQ(random.Next(), 0x6E789E6AA1B965F4ULL);
    EXPECT_EQ(random.Next(), 0x06C45D188009454FULL);
}

// Pins whole exercises, so a change in how random numbers are drawn shows up here even when the
// result would still be a valid exercise. The first two cases share a number and differ in kind:
// the weights must stay the same, and only the decoding exercise gets a word.
TEST(Exercises, ANumberGivesItsExercise) {
    const struct {
        const char* Name;
        TExerciseKind Kind;
        TExerciseRules Rules;
        std::uint64_t Seed;
        bool Words;
        const char* Weights;
        const char* Word;
    } cases[] = {
        {"4711 builds", TExerciseKind::Build, TExerciseRules::Program, 4711, false,
         "d 3, e 3, k 2, u 8, y 2, z 6", ""},
        {"4711 decodes a word of its symbols", TExerciseKind::Decode, TExerciseRules::Program, 4711,
         false, "d 3, e 3, k 2, u 8, y 2, z 6", "dkdek"},
        {"words: the counts of the text", TExerciseKind::Decode, TExerciseRules::Program, 3, true,
         "SP 2, a 9, b 2, d 1, j 1, k 3, l 1, m 1, r 2", "lama"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TExercise e = Make(c.Kind, c.Rules, c.Seed, 6, 2, c.Words);
        EXPECT_EQ(Words::ExerciseWeights(e), c.Weights);
        EXPECT_EQ(e.Word, c.Word);
    }
}

TEST(Exercises, TheLevelGivesTheSymbolsAndTies) {
    for (std::int32_t symbols = kMinExerciseSymbols; symbols <= kMaxExerciseSymbols; ++symbols) {
        // Ties stop at one less than the symbols, where all of them share a single weight.
        for (std::int32_t ties = 0; ties < symbols; ++ties) {
            // The last seed is the largest 64-bit value, so the whole range of the number is
            // covered at both ends.
            for (std::uint64_t seed : {0ULL, 1ULL, 4711ULL, 18446744073709551615ULL}) {
                const TExercise e =
                    Make(TExerciseKind::Build, TExerciseRules::Program, seed, symbols, ties);
                const std::vector<TListItem> s = e.Symbols();
                // The set keeps each weight once, so the symbols it falls short by are the ties: d
                // 3, e 3, k 2, u 8, y 2, z 6 has 6 symbols and 4 weights, hence 2.
                std::set<std::int32_t> weights;
                for (const TListItem& item : s) {
                    weights.insert(item.Count);
                }
                EXPECT_EQ(static_cast<std::int32_t>(s.size()), symbols) << seed;
                EXPECT_EQ(static_cast<std::int32_t>(s.size() - weights.size()), ties) << seed;
            }
        }
    }
}

// Too few symbols, too many, and ties on either side of their range. Six ties among six symbols
// would leave no distinct weight at all.
TEST(Exercises, OutsideTheLevelsIsRefused) {
    EXPECT_THROW(Make(TExerciseKind::Build, TExerciseRules::Program, 1, 3, 0), ERangeError);
    EXPECT_THROW(Make(TExerciseKind::Build, TExerciseRules::Program, 1, 13, 0), ERangeError);
    EXPECT_THROW(Make(TExerciseKind::Build, TExerciseRules::Program, 1, 6, 6), ERangeError);
    EXPECT_THROW(Make(TExerciseKind::Build, TExerciseRules::Program, 1, 6, -1), ERangeError);
}

TEST(Exercises, DecodingEndsExactlyWithPaddingOrWithARemainder) {
    std::set<TDecodeEnding> seen;
    for (std::uint64_t seed = 0; seed < 40; ++seed) {
        const TExercise e = Make(TExerciseKind::Decode, TExerciseRules::Program, seed);
        seen.insert(e.Ending);
        // EndBits counts what follows the code of the word's last symbol. Whatever the ending, the
        // bits before it must decode to exactly the word.
        const std::size_t end = e.Bits.size() - static_cast<std::size_t>(e.EndBits);
        EXPECT_EQ(HuffmanDecode(e.Bits.substr(0, end), e.Codes), e.Word) << seed;
        // Padding is checked as zeros up to a whole byte, not by decoding it: zeros may well form
        // codes. In the words exercise of seed 3, 'a' has the code 0, so four padding bits would
        // read as four more letters.
        if (e.Ending == TDecodeEnding::Padding) {
            EXPECT_EQ(e.Bits.size() % 8, 0u) << seed;
            EXPECT_EQ(e.Bits.substr(end), std::string(static_cast<std::size_t>(e.EndBits), '0'));
        }
        if (e.Ending == TDecodeEnding::Remainder) {
            EXPECT_GT(e.EndBits, 0) << seed;
            // All the bits are decoded here, the remainder included. It must not complete a code,
            // so the decoder returns the word and nothing after it.
            EXPECT_EQ(HuffmanDecode(e.Bits, e.Codes), e.Word) << seed << ": the remainder decodes";
        }
    }
    // Exact, Padding and Remainder must each turn up among the forty seeds; otherwise the branches
    // above could pass without having run.
    EXPECT_EQ(seen.size(), 3u);
}

// ---------------------------------------------------------------------------------------------
// Build

TEST(BuildPractice, EveryTextbookOrderIsRightAndEveryOtherPickRefused) {
    for (const TSeeded& s : kSeeded) {
        SCOPED_TRACE(s.Name);
        const TExercise e = Seeded(s, TExerciseKind::Build, TExerciseRules::Textbook);
        const std::int64_t best = Optimum(e);
        std::int64_t orders = 0;
        // Goes depth first through every right order of joining. It is a std::function because the
        // lambda calls itself by name, and it takes the state by const reference, so each branch
        // works on its own copy and the next pair starts from the same position.
        std::function<void(const TBuildPractice&)> walk = [&](const TBuildPractice& b) {
            if (b.Finished()) {
                ++orders;
                EXPECT_EQ(TotalBits(b.Record().Codes, e.Counts), best);
                EXPECT_TRUE(CheckCodes(e, b.Record().Codes).Correct());
                return;
            }
            // Only the roots are weighed, so the check relies on a textbook practice keeping all
            // its elements there, single leaves included. An unfinished build has at least two,
            // which the look at weights[1] below needs.
            std::vector<std::int32_t> weights;
            for (std::size_t i = 0; i < b.Roots().size(); ++i) {
                weights.push_back(b.Weight({false, static_cast<std::int32_t>(i)}));
            }
            std::sort(weights.begin(), weights.end());
            for (const auto& [x, y] : AllPairs(b)) {
                const std::int32_t lo = std::min(b.Weight(x), b.Weight(y));
                const std::int32_t hi = std::max(b.Weight(x), b.Weight(y));
                // Compares weights, not elements, so any of several equal ones will do. With 2, 3,
                // 3 and 6 left, the 2 may go with either 3, and both pairs count as right.
                const bool lightest = lo == weights[0] && hi == weights[1];
                for (const bool swapped : {false, true}) {
                    TBuildPractice next = b;
                    const TBuildFault fault = swapped ? next.Try(y, x) : next.Try(x, y);
                    EXPECT_EQ(fault.Mistake,
                              lightest ? TBuildMistake::None : TBuildMistake::NotLightest);
                    if (!lightest) {
                        // A refusal must point at something strictly lighter than the element
                        // wrongly picked; naming one of equal weight would send the learner to a
                        // choice that is no better.
                        EXPECT_LT(fault.InsteadElement->Weight, fault.WrongElement->Weight);
                    } else if (!swapped) {
                        // Only the unswapped pair is followed further. Following both would visit
                        // every mirrored tree again, doubling the work at each join: 32 times as
                        // many orders for six symbols with their five joins.
                        walk(next);
                    }
                }
            }
        };
        walk(TBuildPractice(e.Counts, e.Rules));
        EXPECT_GT(orders, 1) << "ties give more than one right order";
    }
}

TEST(BuildPractice, UnderTheProgramsRulesOnlyItsStepIsRightAndEachOtherNamesTheRule) {
    std::set<TBuildMistake> seen;
    for (std::uint64_t seed = 0; seed < 30; ++seed) {
        // With symbols / 3 ties these sizes get 1, 2 and 3 ties.
        for (std::int32_t symbols : {4, 6, 9}) {
            const TExercise e =
                Make(TExerciseKind::Build, TExerciseRules::Program, seed, symbols, symbols / 3);
            const TBuildRecord program = RecordBuild(e.Counts);
            TBuildPractice b(e.Counts, e.Rules);
            for (const TBuildStep& step : program.Steps) {
                // The practice and the recorded program build advance together, one step per
                // round. The right pick must be read before anything is tried, since its indexes
                // refer to the present list and roots.
                const std::vector<TBuildPick> right = b.RightPick();
                for (const auto& [x, y] : AllPairs(b)) {
                    // Asks whether both picks belong to the right two, in either order. A pair
                    // never holds the same pick twice, so this can match only the right pair
                    // itself.
                    const bool isRight = std::find(right.begin(), right.end(), x) != right.end() &&
                                         std::find(right.begin(), right.end(), y) != right.end();
                    TBuildPractice copy = b;
                    const TBuildFault fault = copy.Try(x, y);
                    if (isRight) {
                        EXPECT_TRUE(fault.Correct());
                        continue;
                    }
                    EXPECT_FALSE(fault.Correct()) << seed;
                    // A wrong pick must cite the rule that the program itself followed at this
                    // step, which ties the explanation to the recorded build.
                    EXPECT_EQ(fault.Rule, step.Rule);
                    // An assertion that ends the test, because the element is dereferenced for the
                    // sentence just below.
                    ASSERT_TRUE(fault.InsteadElement.has_value());
                    seen.insert(fault.Mistake);
                    const std::string sentence = Words::BuildFaultSentence(fault);
                    EXPECT_NE(sentence.find(Words::BuildElementWords(*fault.InsteadElement)),
                              std::string::npos)
                        << sentence << ": the right element is named";
                }
                // Makes the right move only after all pairs were judged on copies. If it were
                // refused, the practice would lag behind the program's steps and every later
                // comparison would be meaningless, so the test stops.
                ASSERT_TRUE(b.Try(right[0], right[1]).Correct());
            }
            EXPECT_TRUE(b.Finished());
            // The very same codes are required, not just an equal total: under the program's rules
            // the ties and the sides are settled too.
            EXPECT_EQ(b.Record().Codes, program.Codes);
        }
    }
    // Guards against a loop that passes because some mistake is never provoked: each kind listed
    // must have come up for at least one seed and size.
    for (const TBuildMistake m :
         {TBuildMistake::NotFromHead, TBuildMistake::TreesFirst, TBuildMistake::HeadNext,
          TBuildMistake::PairDue, TBuildMistake::JoinDue, TBuildMistake::NotLightestTree}) {
        EXPECT_TRUE(seen.count(m)) << "mistake " << static_cast<int>(m) << " never came up";
    }
}

TEST(BuildPractice, AnswersInLinesAreReadAndEachMistakeHasItsOwnSentence) {
    // 4711: d 3, e 3, k 2, u 8, y 2, z 6; this program pairs y and k, then e and d, then
    // joins z, then u.
    const TExercise program = Make(TExerciseKind::Build, TExerciseRules::Program, 4711);
    const TExercise textbook = Make(TExerciseKind::Build, TExerciseRules::Textbook, 4711);
    // An answer has one join a line, each side as its weight and its symbols, with the sum
    // optional. After the first two pairs the weights are 4, 6, 6 and 8, so the textbook cases may
    // join ky to either 6, while the program's rules allow one of them only.
    const struct {
        const char* Name;
        const TExercise* Exercise;
        std::string Answer;
        bool Right;
        const char* Says;
    } cases[] = {
        {"the program's build", &program, BuildAnswerText(program), true, "Správne"},
        {"the textbook's build", &textbook, BuildAnswerText(textbook), true, "Správne"},
        {"textbook: the other tie choice and mirrored pairs", &textbook,
         "2 k + 2 y\n3 e + 3 d\n4 ky + 6 de\n6 z + 8 u\n10 dkey + 14 zu\n", true, "Správne"},
        {"letters in any order, no sums", &program,
         "2 y + 2 k\n3 e + 3 d\n6 z + 4 yk\n8 u + 6 ed\n10 zky + 14 ude\n", true, "Správne"},
        {"a pick that is not among the lightest", &textbook, "2 y + 3 d\n", false, "list 'k' (2)"},
        {"a wrong sum", &program, "2 y + 2 k = 5\n", false, "nie 5"},
        {"a list element behind the head", &program, "2 y + 3 e\n", false, "Zo zoznamu"},
        {"the head joined where two leaves pair", &program, "2 y + 2 k\n3 e + 4 ky\n", false,
         "spoja dva listy"},
        {"a line that names no element", &program, "2 y + 7 q\n", false, "Riadok 1"},
        {"stopped before the end", &program, "2 y + 2 k\n", false, "nie je hotový"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Starts as the opposite of what is expected, so a check that left it unset would fail.
        bool right = !c.Right;
        const std::string sentence = Words::CheckSentence(*c.Exercise, c.Answer, right);
        EXPECT_EQ(right, c.Right) << sentence;
        EXPECT_NE(sentence.find(c.Says), std::string::npos) << sentence;
    }
}

// ---------------------------------------------------------------------------------------------
// Codes

TEST(CodesPractice, EveryOptimalPrefixCodeIsRight) {
    for (const TSeeded& s : kSeeded) {
        SCOPED_TRACE(s.Name);
        const TExercise e = Seeded(s, TExerciseKind::Codes, TExerciseRules::Textbook);
        const std::vector<TListItem> symbols = e.Symbols();
        // The optimal code lengths, given in every way that keeps the total: swapped among
        // symbols of one count or of one length, as canonical codes, with each bit position
        // flipped in every code (a mirrored level of the tree).
        std::vector<std::size_t> lengths;
        for (const TListItem& item : symbols) {
            lengths.push_back(e.Codes[item.Symbol].size());
        }
        // std::next_permutation reaches every arrangement only when it starts from ascending
        // order. Equal lengths are not told apart, so each assignment of lengths to symbols comes
        // once.
        std::sort(lengths.begin(), lengths.end());
        std::int64_t tried = 0;
        do {
            TAString codes{};
            for (std::size_t i = 0; i < symbols.size(); ++i) {
                // The question marks only give the code its length, which is what the total
                // depends on; the real bits are filled in once the assignment has proved optimal.
                codes[symbols[i].Symbol] = std::string(lengths[i], '?');
            }
            // For 4711 the lengths are 2, 2, 3, 3, 3 and 3, and only giving the 2s to u 8 and z 6
            // reaches 58 bits. The continue jumps to the loop's condition, so the next permutation
            // is still taken.
            if (TotalBits(codes, e.Counts) != Optimum(e)) {
                continue;
            }
            // Canonical codes in order of length.
            std::vector<std::size_t> order(symbols.size());
            for (std::size_t i = 0; i < order.size(); ++i) {
                order[i] = i;
            }
            // Symbols of one length keep their order, as canonical codes need, and lengths that
            // never fall keep the unsigned difference l - length below from wrapping round.
            std::stable_sort(order.begin(), order.end(),
                             [&](std::size_t x, std::size_t y) { return lengths[x] < lengths[y]; });
            std::uint64_t code = 0;
            std::size_t length = lengths[order[0]];
            for (std::size_t k = 0; k < order.size(); ++k) {
                const std::size_t l = lengths[order[k]];
                // Each code is the previous one plus 1, with zeros added on the right where the
                // length grows. Lengths 2, 2, 3, 3 give 00 and 01, then 2 shifted to 4, which is
                // 100, and 101.
                code <<= (l - length);
                length = l;
                std::string bits;
                // Writes the highest bit first and keeps leading zeros. b runs one above the bit's
                // index because an unsigned counter could not go below zero to end the loop.
                for (std::size_t b = l; b > 0; --b) {
                    bits += ((code >> (b - 1)) & 1) ? '1' : '0';
                }
                codes[symbols[order[k]].Symbol] = bits;
                ++code;
            }
            for (std::size_t flip = 0; flip <= lengths.back(); ++flip) {
                TAString mirrored = codes;
                for (std::string& c : mirrored) {
                    // Codes too short to have this position stay as they are, among them the empty
                    // ones of absent symbols. Where two codes differed they still differ after the
                    // flip, so none becomes a prefix of another: 00, 01, 100 turn into 10, 11,
                    // 000.
                    if (flip < c.size()) {
                        c[flip] = c[flip] == '0' ? '1' : '0';
                    }
                }
                const TCodesFault fault = CheckCodes(e, mirrored);
                EXPECT_TRUE(fault.Correct()) << Words::CodesFaultSentence(e, fault);
                // The same codes once more as the text a learner would type, so that writing and
                // reading an answer are checked along with the judgement.
                EXPECT_TRUE(CheckCodesAnswer(e, CodesAnswerText(mirrored)).Correct());
                ++tried;
            }
        } while (std::next_permutation(lengths.begin(), lengths.end()));
        EXPECT_GT(tried, 1);
    }
}

TEST(CodesPractice, EachMistakeIsRefusedWithItsOwnSentence) {
    // 4711 under the textbook rule: d 3, e 3, k 2, u 8, y 2, z 6, 58 bits at best.
    const TExercise e = Make(TExerciseKind::Codes, TExerciseRules::Textbook, 4711);
    const TExercise p = Make(TExerciseKind::Codes, TExerciseRules::Program, 4711);
    // Optimal for these weights but built by the textbook's choices; given to the program's
    // exercise below, it must be refused for that reason alone.
    const std::string best = CodesAnswerText(e.Codes);
    const struct {
        const char* Name;
        const TExercise* Exercise;
        std::string Answer;
        TCodesMistake Mistake;
        const char* Says;
    } cases[] = {
        {"a code that is a prefix of another", &e, "d 000\ne 001\nk 010\ny 011\nu 1\nz 01\n",
         TCodesMistake::Prefix, "Kód znaku 'z' je predponou kódu znaku 'k'"},
        {"codes swapped between a frequent and a rare symbol", &e,
         "d 000\ne 001\nk 10\ny 011\nu 010\nz 11\n", TCodesMistake::FrequentLonger,
         "Častejší znak 'u' (8) má dlhší kód ako zriedkavejší znak 'k' (2): ich výmenou by bol "
         "kód kratší; váš kód potrebuje 64 bitov, najkratší možný 58."},
        {"a flipped bit gives two symbols one code", &e, "d 000\ne 001\nk 010\ny 000\nu 10\nz 11\n",
         TCodesMistake::Prefix, "majú rovnaký kód"},
        {"a missing symbol", &e, "d 000\ne 001\nk 010\ny 011\nu 10\n", TCodesMistake::Missing,
         "Znak 'z' nemá kód"},
        {"not only 0 and 1", &e, "d 000\ne 001\nk 010\ny 0l1\nu 10\nz 11\n",
         TCodesMistake::NotBinary, "Kód znaku 'y' smie obsahovať len"},
        {"a symbol that is not in the exercise", &e, "q 0\n", TCodesMistake::UnknownSymbol,
         "Riadok 1: 'q' nie je znak tohto zadania"},
        {"a symbol twice", &e, "d 000\nd 001\n", TCodesMistake::SymbolTwice,
         "Riadok 2: znak 'd' už kód má"},
        {"a line that is no symbol and code", &e, "\nabc 0\n", TCodesMistake::Unreadable,
         "Riadok 2 „abc 0“"},
        {"prefix-free but too long", &e, "d 000\ne 001\nk 010\ny 0110\nu 10\nz 11\n",
         TCodesMistake::NotShortest, "potrebuje 60 bitov, najkratší možný 58"},
        {"an optimal code that is not the program's", &p, best, TCodesMistake::NotProgram,
         "podľa pravidiel tohto programu"},
        {"the program's codes", &p, CodesAnswerText(p.Codes), TCodesMistake::None,
         "Správne: sú to kódy tohto programu."},
    };
    std::set<std::string> sentences;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TCodesFault fault = CheckCodesAnswer(*c.Exercise, c.Answer);
        EXPECT_EQ(fault.Mistake, c.Mistake);
        const std::string sentence = Words::CodesFaultSentence(*c.Exercise, fault);
        EXPECT_NE(sentence.find(c.Says), std::string::npos) << sentence;
        sentences.insert(sentence);
    }
    // A set drops equal sentences, so its size matches only if no two cases read alike, even the
    // two that share the mistake Prefix.
    EXPECT_EQ(sentences.size(), std::size(cases)) << "each mistake has a sentence of its own";
}

// ---------------------------------------------------------------------------------------------
// Decode, encode and size

TEST(DecodePractice, TheFirstWrongSymbolIsNamedWithItsBits) {
    for (std::uint64_t seed = 0; seed < 30; ++seed) {
        const TExercise e = Make(TExerciseKind::Decode, TExerciseRules::Program, seed);
        SCOPED_TRACE(seed);
        ASSERT_TRUE(CheckDecodeAnswer(e, e.Word).Correct());
        ASSERT_TRUE(CheckDecodeAnswer(e, e.Word + "\n").Correct()) << "a file's last line break";
        // A flipped bit in every place but the padding: the learner's text is the decoding of
        // the bits with that bit flipped.
        const std::size_t end = e.Bits.size() - static_cast<std::size_t>(e.EndBits);
        for (std::size_t k = 0; k < end; ++k) {
            std::string flipped = e.Bits.substr(0, end);
            flipped[k] = flipped[k] == '0' ? '1' : '0';
            const std::string typed = HuffmanDecode(flipped, e.Codes);
            const TTextFault fault = CheckDecodeAnswer(e, typed);
            // No flip can still give the word: its codes fill all these bits exactly, so the same
            // text would mean the same bits.
            ASSERT_FALSE(fault.Correct()) << k;
            // Codes that end before bit k decode as before, so the first difference cannot start
            // after it. Positions count from 0 and BitTo is one past the last bit, so a wrong
            // symbol's span must contain k.
            EXPECT_LE(fault.BitFrom, static_cast<std::int64_t>(k));
            if (fault.Mistake == TTextMistake::WrongSymbol) {
                EXPECT_GT(fault.BitTo, static_cast<std::int64_t>(k));
            }
        }
        if (e.Ending != TDecodeEnding::Exact) {
            // The padding or the remainder read as symbols, as far as they complete codes.
            TAString all = e.Codes;
            const std::string more = HuffmanDecode(e.Bits, all);
            // Takes the symbols that the ending really decodes to, as in "lama" with 0000 becoming
            // "lamaaaaa". Where the ending completes no code, the word's first symbol is added
            // instead, so there is always something too much to refuse.
            const std::string overlong =
                e.Word + (more.size() > e.Word.size() ? more.substr(e.Word.size())
                                                      : std::string(1, e.Word[0]));
            const TTextFault fault = CheckDecodeAnswer(e, overlong);
            EXPECT_EQ(fault.Mistake, e.Ending == TDecodeEnding::Padding
                                         ? TTextMistake::PaddingDecoded
                                         : TTextMistake::RemainderDecoded);
            // The span covers the whole ending, however many symbols were typed too many.
            EXPECT_EQ(fault.BitTo - fault.BitFrom, e.EndBits);
        }
    }
}

TEST(DecodePractice, EachMistakeHasItsOwnSentence) {
    // Seed 3 from words: "lama" in 12 bits, filled to 16 with padding.
    const TExercise e = Make(TExerciseKind::Decode, TExerciseRules::Program, 3, 6, 2, true);
    ASSERT_EQ(e.Ending, TDecodeEnding::Padding);
    // The padding case below depends on this code: the four zeros after bit 12 read as four times
    // 'a' only while 'a' is 0.
    ASSERT_EQ(e.Codes['a'], "0");
    const struct {
        const char* Name;
        const char* Typed;
        TTextMistake Mistake;
        const char* Says;
    } cases[] = {
        {"right", "lama", TTextMistake::None, "Správne."},
        {"a wrong symbol", "lamb", TTextMistake::WrongSymbol,
         "Znak č. 4 je nesprávny: bit 12 (0) dávajú 'a'"},
        {"a missing symbol", "lam", TTextMistake::Missing, "chýba znak č. 4, 'a'"},
        {"padding decoded as symbols", "lamaaaaa", TTextMistake::PaddingDecoded,
         "bity 13 až 16 (0000) sú výplň"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TTextFault fault = CheckDecodeAnswer(e, c.Typed);
        EXPECT_EQ(fault.Mistake, c.Mistake);
        const std::string sentence = Words::DecodeFaultSentence(e, fault);
        EXPECT_NE(sentence.find(c.Says), std::string::npos) << sentence;
    }
}

TEST(EncodePractice, TheFirstWrongCodeIsMarked) {
    // 4711: "dkdek" is 100 000 100 101 000.
    const TExercise e = Make(TExerciseKind::Encode, TExerciseRules::Program, 4711);
    // The typed answers and bit positions below are written for exactly these bits, so the test
    // stops here if the exercise changes.
    ASSERT_EQ(e.Bits, "100000100101000");
    const struct {
        const char* Name;
        const char* Typed;
        TTextMistake Mistake;
        // Counts from 0, while the sentences count from 1. For a wrong, missing or surplus code it
        // is the symbol's place, with 5 meaning past the fifth and last; for a character other
        // than 0 and 1 it is that character's place in the answer.
        std::int32_t Position;
        const char* Says;
    } cases[] = {
        {"right, with blanks between codes", "100 000 100 101 000\n", TTextMistake::None, 0,
         "Správne."},
        {"a flipped bit in the fourth code", "100000100111000", TTextMistake::WrongSymbol, 3,
         "Kód znaku č. 4, 'e', je nesprávny: na bitoch 10 až 12 má byť 101, nie 111."},
        {"the last code left out", "100000100101", TTextMistake::Missing, 4,
         "kód znaku č. 5, 'k', je 000"},
        {"bits past the end", "1000001001010001", TTextMistake::TooLong, 5, "ešte bity 1"},
        {"a character other than bits", "1002", TTextMistake::NotBinary, 3, "znak č. 4 je iný"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TTextFault fault = CheckEncodeAnswer(e, c.Typed);
        EXPECT_EQ(fault.Mistake, c.Mistake);
        EXPECT_EQ(fault.Position, c.Position);
        const std::string sentence = Words::EncodeFaultSentence(e, fault);
        EXPECT_NE(sentence.find(c.Says), std::string::npos) << sentence;
    }
}

TEST(SizePractice, TheSizeIsTheSavedFilesAndAWrongAnswerGetsTheBreakdown) {
    for (const TSeeded& s : kSeeded) {
        for (const TExerciseRules rules : {TExerciseRules::Program, TExerciseRules::Textbook}) {
            const TExercise e = Seeded(s, TExerciseKind::Size, rules);
            const TSizeFacts f = SizeOf(e);
            // Holds the computed size against a file really serialized from the same bits and
            // codes, so the exercise cannot drift from the format.
            EXPECT_EQ(f.FileBytes,
                      static_cast<std::int64_t>(SerializeEncoded(e.Bits, e.Codes).size()))
                << s.Name;
            // For 4711 there are 6 entries and 16 code characters, four codes of 3 and two of 2: 8
            // + 12 + 16 = 36.
            EXPECT_EQ(f.HeaderBytes, 8 + 2 * f.Entries + f.CodeCharacters);
            EXPECT_EQ(f.DataBytes * 8, f.BitCount + f.PaddingBits);
        }
    }
    // 4711: 36 header bytes, 8 data bytes holding 58 bits and 6 of padding.
    const TExercise e = Make(TExerciseKind::Size, TExerciseRules::Program, 4711);
    // An answer is either the file size alone or four numbers in the order file, header, data,
    // padding. Each wrong case is wrong in one number only, which shows that the fault names that
    // part.
    const struct {
        const char* Name;
        const char* Answer;
        TSizeMistake Mistake;
        const char* Says;
    } cases[] = {
        {"the size alone", "44\n", TSizeMistake::None, "Správne."},
        {"the size with its parts", "44 36 8 6", TSizeMistake::None, "Správne."},
        {"a wrong size", "43", TSizeMistake::File, "Veľkosť súboru nie je 43."},
        {"a wrong header", "44 35 8 6", TSizeMistake::Header, "Hlavička nemá 35 bajtov."},
        {"a wrong data size", "44 36 9 6", TSizeMistake::Data, "Dáta nemajú 9 bajtov."},
        {"a wrong padding", "44 36 8 2", TSizeMistake::Padding, "Výplň nemá 2 bity."},
        {"two numbers", "44 36", TSizeMistake::Unreadable, "Odpoveď je"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TSizeFault fault = CheckSizeAnswer(e, c.Answer);
        EXPECT_EQ(fault.Mistake, c.Mistake);
        const std::string sentence = Words::SizeFaultSentence(fault);
        EXPECT_NE(sentence.find(c.Says), std::string::npos) << sentence;
        // An answer that could not be read gets no breakdown asked of it here, only the sentence
        // about its form.
        if (c.Mistake != TSizeMistake::None && c.Mistake != TSizeMistake::Unreadable) {
            EXPECT_NE(sentence.find("Súbor má 44 bajtov: hlavičku 36 bajtov"), std::string::npos)
                << sentence;
        }
    }
}

// Sends each model answer, as text, through the same check a learner's answer gets, for every kind
// under both rule sets: 6 rows, 2 rule sets and 5 kinds make 60 exercises.
TEST(Practice, EveryModelAnswerIsRight) {
    for (const TSeeded& s : kSeeded) {
        for (const TExerciseRules rules : {TExerciseRules::Program, TExerciseRules::Textbook}) {
            for (const TExerciseKind kind :
                 {TExerciseKind::Build, TExerciseKind::Codes, TExerciseKind::Decode,
                  TExerciseKind::Encode, TExerciseKind::Size}) {
                const TExercise e = Seeded(s, kind, rules);
                bool right = false;
                const std::string sentence = Words::CheckSentence(e, ModelAnswer(e), right);
                EXPECT_TRUE(right) << s.Name << " " << ExerciseKindName(kind) << ": " << sentence;
            }
        }
    }
}
