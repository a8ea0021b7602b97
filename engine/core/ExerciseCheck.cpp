// HuffUnit: the checking of practice answers.

#include "ExerciseCheck.h"

#include "ByteNames.h"
#include "EncodedFormat.h"

#include <algorithm>
#include <cctype>

namespace HuffUnit {

namespace {

// Judges a learner's answers to five kinds of exercise (build, codes, decode, encode and size) and
// writes the model answer of each. A build answer is replayed line by line on a TBuildPractice,
// whose lists and trees change with every accepted merge, so its lines only make sense in order.
// The other checks compare the typed text with values worked out from the exercise. Each check
// stops at a first fault and returns it with what is needed to explain it. The model texts use the
// same line forms that the readers take apart.
std::string Trim(const std::string& s) {
    std::size_t from = 0;
    std::size_t to = s.size();
    while (from < to && (s[from] == ' ' || s[from] == '\t' || s[from] == '\r')) {
        ++from;
    }
    while (to > from && (s[to - 1] == ' ' || s[to - 1] == '\t' || s[to - 1] == '\r')) {
        --to;
    }
    return s.substr(from, to - from);
}

// Blank lines are kept, so an index here plus 1 is the line number the learner sees. The result
// has at least one element, even for an empty text, and a text ending in a line break gives a last
// empty line. A '\r' stays on its line; callers trim it off.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (const char c : text) {
        if (c == '\n') {
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

// A text as a teacher's file ends it: one line break at the end is no part of the answer.
std::string WithoutFinalBreak(std::string text) {
    // A '\r' goes only together with the '\n' after it, and only one break is removed: "ab\n\n"
    // keeps one '\n', which then counts as typed text.
    if (!text.empty() && text.back() == '\n') {
        text.pop_back();
        if (!text.empty() && text.back() == '\r') {
            text.pop_back();
        }
    }
    return text;
}

// Goes down from node, adding '0' for a left and '1' for a right child, and stores the path at
// each leaf. A negative child index means there is no child. A leaf passed as the starting node
// gets code as it came in.
void Walk(const TBuildRecord& r, std::int32_t node, const std::string& code, TAString& codes) {
    const TBuildNode& n = r.Nodes[static_cast<std::size_t>(node)];
    if (n.IsLeaf) {
        codes[n.Symbol] = code;
        return;
    }
    if (n.Left >= 0) {
        Walk(r, n.Left, code + '0', codes);
    }
    if (n.Right >= 0) {
        Walk(r, n.Right, code + '1', codes);
    }
}

// Collects the symbols of a tree from left to right, so their order follows the shape of the tree.
// Code that compares them as a set has to sort them first, as FindElement does.
void LeavesOf(const TBuildRecord& r, std::int32_t node, std::vector<std::uint8_t>& leaves) {
    const TBuildNode& n = r.Nodes[static_cast<std::size_t>(node)];
    if (n.IsLeaf) {
        leaves.push_back(n.Symbol);
        return;
    }
    if (n.Left >= 0) {
        LeavesOf(r, n.Left, leaves);
    }
    if (n.Right >= 0) {
        LeavesOf(r, n.Right, leaves);
    }
}

// The names of a build answer's symbols: the upper-case names and the hexadecimal form first,
// since a lower-case "sp" is two letters of an exercise.
std::vector<std::uint8_t> ReadLetters(const std::string& text, bool& ok) {
    static const char* const kNames[] = {"NUL", "TAB", "LF", "CR", "SP", "DEL"};
    std::vector<std::uint8_t> bytes;
    std::size_t i = 0;
    ok = true;
    while (i < text.size()) {
        const char c = text[i];
        if (c == ' ' || c == '\t' || c == ',') {
            ++i;
            continue;
        }
        bool named = false;
        for (const char* name : kNames) {
            const std::size_t length = std::char_traits<char>::length(name);
            // compare is cut at the end of the text, so a name that no longer fits there just
            // differs. The spelling must match exactly, capitals included.
            if (text.compare(i, length, name) == 0) {
                std::uint8_t byte = 0;
                ParseByteName(name, byte);
                bytes.push_back(byte);
                i += length;
                named = true;
                break;
            }
        }
        if (named) {
            continue;
        }
        // The length is tested before the two digits are looked at, so nothing past the end is
        // read. A "0x" without two hexadecimal digits falls through and is taken as the letters
        // '0' and 'x'.
        if (text.compare(i, 2, "0x") == 0 && i + 4 <= text.size() &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2])) &&
            std::isxdigit(static_cast<unsigned char>(text[i + 3]))) {
            std::uint8_t byte = 0;
            ParseByteName(text.substr(i, 4), byte);
            bytes.push_back(byte);
            i += 4;
            continue;
        }
        bytes.push_back(static_cast<std::uint8_t>(c));
        ++i;
    }
    // Sorted so that the learner may write the letters in any order. Repeated letters are kept, so
    // "aab" does not match a tree of a and b.
    std::sort(bytes.begin(), bytes.end());
    ok = !bytes.empty();
    return bytes;
}

// Accepts digits only, without sign or blanks. Twelve digits reach at most 999999999999, so the
// multiplication cannot overflow 64 bits. After a false result value may hold the digits read so
// far and must not be used.
bool ReadNumber(const std::string& text, std::int64_t& value) {
    if (text.empty() || text.size() > 12) {
        return false;
    }
    value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    return true;
}

// Runs of separators give no empty words, so "12, 8" and "12 8" both yield two.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ',') {
            if (!word.empty()) {
                words.push_back(word);
            }
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) {
        words.push_back(word);
    }
    return words;
}

// Where each symbol's code starts in the coding of word, and where the last one ends.
std::vector<std::int64_t> CodeStarts(const std::string& word, const TAString& codes) {
    // The result has one element more than word, so symbol i takes the bits from starts[i] up to
    // but not including starts[i + 1]. With code lengths 1 and 2 the word "ab" gives 0, 1, 3.
    std::vector<std::int64_t> starts{0};
    for (const char c : word) {
        starts.push_back(starts.back() +
                         static_cast<std::int64_t>(codes[static_cast<std::uint8_t>(c)].size()));
    }
    return starts;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Build

TBuildPractice::TBuildPractice(const TFrequencies& counts, TExerciseRules rules) : FRules(rules) {
    // Under the program's rules the whole build is recorded in advance and the learner is led
    // along it. All its nodes are copied at once, so the node indices in every recorded step are
    // valid in FRecord from the start; only the steps are added one by one.
    if (rules == TExerciseRules::Program) {
        FProgram = RecordBuild(counts);
        FRecord.Nodes = FProgram.Nodes;
        FTotal = static_cast<std::int32_t>(FProgram.Steps.size());
        if (!FProgram.Steps.empty()) {
            FList = FProgram.Steps[0].List;
        }
        return;
    }
    // The forest of leaves in the frequency list's order, as the textbook procedure starts.
    std::vector<TListItem> leaves;
    for (int b = 0; b < 256; ++b) {
        if (counts[static_cast<std::size_t>(b)] > 0) {
            leaves.push_back({static_cast<std::uint8_t>(b), counts[static_cast<std::size_t>(b)]});
        }
    }
    // Lightest first, and among equal counts the higher byte first, so 'b' stands before 'a'. No
    // two items share a symbol, which makes the order complete.
    std::stable_sort(leaves.begin(), leaves.end(), [](const TListItem& x, const TListItem& y) {
        return x.Count != y.Count ? x.Count < y.Count : x.Symbol > y.Symbol;
    });
    for (const TListItem& leaf : leaves) {
        TBuildNode node;
        node.Symbol = leaf.Symbol;
        node.Weight = leaf.Count;
        node.IsLeaf = true;
        FRoots.push_back(static_cast<std::int32_t>(FRecord.Nodes.size()));
        FRecord.Nodes.push_back(node);
    }
    // Each merge turns two trees into one, so n leaves need n - 1 merges. No leaves, or a single
    // one, leave nothing to do.
    FTotal = leaves.empty() ? 0 : static_cast<std::int32_t>(leaves.size()) - 1;
}

// A pick's Index is a position, not a node number: in FList when InList is set, otherwise in
// FRoots, which then leads to the node. The position is not checked, so a pick is only good for
// the state it was made from.
std::int32_t TBuildPractice::Weight(const TBuildPick& pick) const {
    if (pick.InList) {
        return FList[static_cast<std::size_t>(pick.Index)].Count;
    }
    return FRecord.Nodes[static_cast<std::size_t>(FRoots[static_cast<std::size_t>(pick.Index)])]
        .Weight;
}

std::vector<std::uint8_t> TBuildPractice::Leaves(const TBuildPick& pick) const {
    std::vector<std::uint8_t> leaves;
    if (pick.InList) {
        leaves.push_back(FList[static_cast<std::size_t>(pick.Index)].Symbol);
    } else {
        LeavesOf(FRecord, FRoots[static_cast<std::size_t>(pick.Index)], leaves);
    }
    return leaves;
}

TBuildElement TBuildPractice::Element(const TBuildPick& pick) const {
    return {pick.InList, Weight(pick), Leaves(pick)};
}

// The number of accepted steps also serves as the index of the next recorded step, so
// FProgram.Steps may be read with it only while this is false.
bool TBuildPractice::Finished() const {
    return static_cast<std::int32_t>(FRecord.Steps.size()) >= FTotal;
}

// Gives the two elements due next, or nothing once the build is finished. List elements come
// before trees, which CheckProgram relies on: in a join, right[0] is the head of the list and
// right[1] the tree.
std::vector<TBuildPick> TBuildPractice::RightPick() const {
    if (Finished()) {
        return {};
    }
    if (FRules == TExerciseRules::Program) {
        const TBuildStep& step = FProgram.Steps[FRecord.Steps.size()];
        std::vector<TBuildPick> picks;
        // The bytes a step uses stand at the front of the list, so their positions are simply 0
        // and, for a pair, 1.
        for (std::size_t i = 0; i < step.UsedBytes.size(); ++i) {
            picks.push_back({true, static_cast<std::int32_t>(i)});
        }
        for (const std::int32_t root : step.UsedRoots) {
            picks.push_back({false, root});
        }
        return picks;
    }
    std::int32_t first = -1;
    std::int32_t second = -1;
    for (std::size_t i = 0; i < FRoots.size(); ++i) {
        const std::int32_t w = Weight({false, static_cast<std::int32_t>(i)});
        // One pass keeps the two lightest, and the strict comparisons let the earlier of equal
        // trees win. For the weights 5, 2, 2, 3 it ends with positions 1 and 2. An unfinished
        // build has at least two trees, so both are found.
        if (first < 0 || w < Weight({false, first})) {
            second = first;
            first = static_cast<std::int32_t>(i);
        } else if (second < 0 || w < Weight({false, second})) {
            second = static_cast<std::int32_t>(i);
        }
    }
    return {{false, first}, {false, second}};
}

// The elements are judged before the sum, so a wrong sum is reported only for a right pick, and an
// empty sum is not judged. The state moves on only when there is no mistake; after a fault the
// learner can try the same step again.
TBuildFault TBuildPractice::Try(const TBuildPick& a, const TBuildPick& b,
                                std::optional<std::int64_t> sum) {
    TBuildFault fault = Check(a, b);
    // Added in 64 bits, because two 32-bit weights may exceed their own type.
    if (fault.Mistake == TBuildMistake::None && sum &&
        *sum != static_cast<std::int64_t>(Weight(a)) + Weight(b)) {
        fault.Mistake = TBuildMistake::WrongSum;
        fault.GivenSum = *sum;
    }
    if (fault.Mistake == TBuildMistake::None) {
        Take(a, b);
    }
    return fault;
}

// Changes nothing, so it can be asked without taking the step. Right and RightSum are filled in
// before the pick is judged and so come with any fault except Finished.
TBuildFault TBuildPractice::Check(const TBuildPick& a, const TBuildPick& b) const {
    TBuildFault fault;
    fault.Picked = {a, b};
    if (Finished()) {
        fault.Mistake = TBuildMistake::Finished;
        return fault;
    }
    fault.Right = RightPick();
    fault.RightSum = static_cast<std::int64_t>(Weight(fault.Right[0])) + Weight(fault.Right[1]);
    fault.Rule = FRules == TExerciseRules::Program ? FProgram.Steps[FRecord.Steps.size()].Rule
                                                   : TBuildRule::Textbook;
    // Leaves early, so PickedElements and RightElements stay empty for this mistake.
    if (a == b) {
        fault.Mistake = TBuildMistake::SamePicked;
        return fault;
    }
    TBuildFault checked =
        FRules == TExerciseRules::Program ? CheckProgram(a, b) : CheckTextbook(a, b);
    fault.Mistake = checked.Mistake;
    fault.Wrong = checked.Wrong;
    fault.Instead = checked.Instead;
    // Weights and letters are copied into the fault now, because a position would name something
    // else once Take has changed the list and the trees.
    for (const TBuildPick& p : fault.Right) {
        fault.RightElements.push_back(Element(p));
    }
    for (const TBuildPick& p : fault.Picked) {
        fault.PickedElements.push_back(Element(p));
    }
    if (fault.Wrong) {
        fault.WrongElement = Element(*fault.Wrong);
    }
    if (fault.Instead) {
        fault.InsteadElement = Element(*fault.Instead);
    }
    if (FRules == TExerciseRules::Program) {
        const TBuildStep& step = FProgram.Steps[FRecord.Steps.size()];
        // The recorded index counts within the trees as they stood before the step, so it goes
        // through RootsBefore to reach the node. A negative index, meaning no such tree, gives the
        // weight -1.
        auto weightAt = [&](std::int32_t index) {
            return index < 0 ? -1
                             : FRecord
                                   .Nodes[static_cast<std::size_t>(
                                       step.RootsBefore[static_cast<std::size_t>(index)])]
                                   .Weight;
        };
        fault.LightestWeight = weightAt(step.LightestIndex);
        fault.SecondLightestWeight = weightAt(step.SecondLightestIndex);
    }
    return fault;
}

// Here the exact elements count, not just their weights, while the order of the two picks does not
// matter. When both picks are wrong, the first one is blamed. The loop then gives a default for
// Instead, which the rules below may replace.
TBuildFault TBuildPractice::CheckProgram(const TBuildPick& a, const TBuildPick& b) const {
    TBuildFault fault;
    const std::vector<TBuildPick> right = RightPick();
    auto isRight = [&](const TBuildPick& p) {
        return std::find(right.begin(), right.end(), p) != right.end();
    };
    if (isRight(a) && isRight(b)) {
        return fault;
    }
    const TBuildPick& wrong = isRight(a) ? b : a;
    const TBuildPick& other = isRight(a) ? a : b;
    fault.Wrong = wrong;
    // The right element the learner left out: the one not picked, the head first.
    for (const TBuildPick& p : right) {
        // If the other pick is a right one it is passed over, leaving the missing partner. If
        // neither pick is right, the first right element is named.
        if (!(p == other)) {
            fault.Instead = p;
            break;
        }
    }
    const TBuildRule rule = FProgram.Steps[FRecord.Steps.size()].Rule;
    const bool twoTrees = !a.InList && !b.InList;
    switch (rule) {
    case TBuildRule::MergeFirst:
        fault.Mistake = wrong.InList ? TBuildMistake::TreesFirst : TBuildMistake::NotLightestTree;
        break;
    case TBuildRule::Pair:
        // Two list elements are due here. Two trees mean the list was ignored, a wrong list
        // element was not among the first two, and a tree beside a list element means a join was
        // tried too early.
        if (twoTrees) {
            fault.Mistake = TBuildMistake::HeadNext;
            fault.Wrong = a;
            fault.Instead = right[0];
        } else if (wrong.InList) {
            fault.Mistake = TBuildMistake::NotFromHead;
        } else {
            fault.Mistake = TBuildMistake::PairDue;
        }
        break;
    // One list head and one tree are due. Each wrong combination of list and tree picks gets its
    // own mistake, and Instead names the element of the kind that went wrong where that can be
    // told.
    case TBuildRule::Join:
        if (twoTrees) {
            fault.Mistake = TBuildMistake::HeadNext;
            fault.Wrong = isRight(a) ? b : a;
            fault.Instead = right[0];
        } else if (a.InList && b.InList) {
            // Taking the first two of the list is right for a pair but not for a join. The second
            // of them is blamed, and the tree is named in its place.
            const bool headAndNext =
                (a.Index == 0 && b.Index == 1) || (a.Index == 1 && b.Index == 0);
            fault.Mistake = headAndNext ? TBuildMistake::JoinDue : TBuildMistake::NotFromHead;
            if (headAndNext) {
                fault.Wrong = a.Index == 1 ? a : b;
                fault.Instead = right[1];
            } else if (!isRight(a) && !isRight(b)) {
                fault.Instead = right[0];
            }
        } else if (wrong.InList) {
            fault.Mistake = TBuildMistake::NotFromHead;
            fault.Instead = right[0];
        } else {
            fault.Mistake = TBuildMistake::NotLightestTree;
            fault.Instead = right[1];
        }
        break;
    default: // the final merges: only the two lightest trees are left to merge
        fault.Mistake = TBuildMistake::NotLightestTree;
        break;
    }
    return fault;
}

// Compares weights and not positions, so any choice among equal trees is accepted: with the
// weights 2, 2, 2, 5 any two of the 2s will do.
TBuildFault TBuildPractice::CheckTextbook(const TBuildPick& a, const TBuildPick& b) const {
    TBuildFault fault;
    const std::vector<TBuildPick> right = RightPick();
    const std::int32_t w1 = Weight(right[0]);
    const std::int32_t w2 = Weight(right[1]);
    const bool aLighter = Weight(a) <= Weight(b);
    const TBuildPick& light = aLighter ? a : b;
    const TBuildPick& heavy = aLighter ? b : a;
    if (Weight(light) == w1 && Weight(heavy) == w2) {
        return fault;
    }
    fault.Mistake = TBuildMistake::NotLightest;
    // The heavier pick is blamed because it is too heavy in either case. From the weights 2, 3, 6
    // the pick of 2 and 6 is answered with 6 as wrong and 3 instead.
    fault.Wrong = heavy;
    // The lightest element left out, the first found among equals.
    for (std::size_t i = 0; i < FRoots.size(); ++i) {
        const TBuildPick p{false, static_cast<std::int32_t>(i)};
        if (p == light) {
            continue;
        }
        if (!fault.Instead || Weight(p) < Weight(*fault.Instead)) {
            fault.Instead = p;
        }
    }
    return fault;
}

// Expects a pick that Check has accepted and tests nothing itself. Root and Codes are filled only
// by the last step.
void TBuildPractice::Take(const TBuildPick& a, const TBuildPick& b) {
    if (FRules == TExerciseRules::Program) {
        // The recorded step is taken over whole, so the order in which the learner picked the two
        // elements has no effect on the tree.
        const TBuildStep& step = FProgram.Steps[FRecord.Steps.size()];
        FRecord.Steps.push_back(step);
        FList = ListAfter(step);
        FRoots = step.Roots;
        if (Finished()) {
            FRecord.Root = FProgram.Root;
            FRecord.Codes = FProgram.Codes;
        }
        return;
    }
    // The lighter tree goes to the '0' side; of two equal ones the one picked first.
    const bool aFirst = Weight(a) <= Weight(b);
    const TBuildPick& zero = aFirst ? a : b;
    const TBuildPick& one = aFirst ? b : a;
    TBuildStep step;
    step.Rule = TBuildRule::Textbook;
    step.RootsBefore = FRoots;
    // UsedRoots holds positions among the trees before the step, whereas the children below are
    // node numbers. Mixing the two would point at other trees.
    step.UsedRoots = {zero.Index, one.Index};
    TBuildNode node;
    node.Weight = CheckedAdd(Weight(zero), Weight(one));
    node.Left = FRoots[static_cast<std::size_t>(zero.Index)];
    node.Right = FRoots[static_cast<std::size_t>(one.Index)];
    node.Step = static_cast<std::int32_t>(FRecord.Steps.size());
    step.NewNode = static_cast<std::int32_t>(FRecord.Nodes.size());
    FRecord.Nodes.push_back(node);
    std::vector<std::int32_t> roots;
    // The trees left over keep their order and the new one goes last, so among equal weights
    // RightPick chooses the older tree. Positions after a removed tree move down, which makes
    // earlier picks stale.
    for (std::size_t i = 0; i < FRoots.size(); ++i) {
        if (static_cast<std::int32_t>(i) != a.Index && static_cast<std::int32_t>(i) != b.Index) {
            roots.push_back(FRoots[i]);
        }
    }
    roots.push_back(step.NewNode);
    step.NewIndex = static_cast<std::int32_t>(roots.size()) - 1;
    step.Roots = roots;
    FRoots = roots;
    FRecord.Steps.push_back(step);
    if (Finished()) {
        // After n - 1 merges a single tree is left, at position 0, and the codes are read off its
        // paths.
        FRecord.Root = FRoots[0];
        FRecord.Codes = TAString{};
        Walk(FRecord, FRecord.Root, std::string(), FRecord.Codes);
    }
}

// Writes an element as an answer line names it: the weight, a blank and the names of its leaves
// without separators, such as "5 ab".
std::string BuildElementText(const TBuildPractice& build, const TBuildPick& pick) {
    std::string text = std::to_string(build.Weight(pick)) + " ";
    for (const std::uint8_t leaf : build.Leaves(pick)) {
        text += ByteName(leaf);
    }
    return text;
}

namespace {

// The element of the build that a part of an answer line names, if any.
std::optional<TBuildPick> FindElement(const TBuildPractice& build, const std::string& part) {
    const std::string text = Trim(part);
    // The first blank parts the weight from the letters; anything after it, further blanks and
    // commas included, is left to ReadLetters.
    const std::size_t blank = text.find_first_of(" \t");
    std::int64_t weight = 0;
    if (blank == std::string::npos || !ReadNumber(text.substr(0, blank), weight)) {
        return std::nullopt;
    }
    bool ok = false;
    const std::vector<std::uint8_t> letters = ReadLetters(text.substr(blank + 1), ok);
    if (!ok) {
        return std::nullopt;
    }
    // Weight and letters must both fit. The leaves are sorted because ReadLetters returns its
    // bytes sorted, so the order in the tree does not matter.
    auto matches = [&](const TBuildPick& p) {
        std::vector<std::uint8_t> leaves = build.Leaves(p);
        std::sort(leaves.begin(), leaves.end());
        return build.Weight(p) == weight && leaves == letters;
    };
    for (std::size_t i = 0; i < build.List().size(); ++i) {
        if (matches({true, static_cast<std::int32_t>(i)})) {
            return TBuildPick{true, static_cast<std::int32_t>(i)};
        }
    }
    for (std::size_t i = 0; i < build.Roots().size(); ++i) {
        if (matches({false, static_cast<std::int32_t>(i)})) {
            return TBuildPick{false, static_cast<std::int32_t>(i)};
        }
    }
    return std::nullopt;
}

} // namespace

// Plays the answer on a fresh build, so each line is read against the elements left after the
// lines before it. The first unreadable or wrong line ends the check, with StepsDone counting the
// right ones before it.
TBuildAnswerCheck CheckBuildAnswer(const TExercise& exercise, const std::string& answer) {
    TBuildAnswerCheck check;
    TBuildPractice build(exercise.Counts, exercise.Rules);
    const std::vector<std::string> lines = Lines(answer);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string line = Trim(lines[n]);
        if (line.empty()) {
            continue;
        }
        check.LineText = line;
        check.Line = static_cast<std::int32_t>(n) + 1;
        const std::size_t plus = line.find('+');
        const std::size_t equals = line.find('=');
        std::optional<std::int64_t> sum;
        std::optional<TBuildPick> a;
        std::optional<TBuildPick> b;
        // A line needs a '+', and a '=' may only follow it. Without a '=' the sum stays empty and
        // is not judged.
        if (plus != std::string::npos && (equals == std::string::npos || equals > plus)) {
            a = FindElement(build, line.substr(0, plus));
            b = FindElement(build,
                            line.substr(plus + 1, equals == std::string::npos ? std::string::npos
                                                                              : equals - plus - 1));
            std::int64_t given = 0;
            if (equals != std::string::npos) {
                if (ReadNumber(Trim(line.substr(equals + 1)), given)) {
                    sum = given;
                } else {
                    // Dropping the first element marks the whole line as unreadable when what
                    // follows the '=' is no number.
                    a.reset();
                }
            }
        }
        if (!a || !b) {
            check.Unreadable = true;
            return check;
        }
        check.Fault = build.Try(*a, *b, sum);
        if (!check.Fault.Correct()) {
            return check;
        }
        ++check.StepsDone;
    }
    // Line and LineText describe a faulty line only, so they are cleared once every line was
    // right. What can still be wrong then is that merges are missing.
    check.Line = 0;
    check.LineText.clear();
    check.Unfinished = !build.Finished();
    return check;
}

// Solves the build with its own right picks. Each line must be made before Try, because the picks
// are positions that the merge changes. The loop ends because a right pick is accepted and brings
// the build one step closer to the end.
std::string BuildAnswerText(const TExercise& exercise) {
    TBuildPractice build(exercise.Counts, exercise.Rules);
    std::string out;
    while (!build.Finished()) {
        const std::vector<TBuildPick> pick = build.RightPick();
        const std::int64_t sum =
            static_cast<std::int64_t>(build.Weight(pick[0])) + build.Weight(pick[1]);
        out += BuildElementText(build, pick[0]) + " + " + BuildElementText(build, pick[1]) + " = " +
               std::to_string(sum) + "\n";
        build.Try(pick[0], pick[1]);
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Codes

TCodesFault ReadCodesAnswer(const TExercise& exercise, const std::string& answer, TAString& codes) {
    // The line, its text and the symbol are entered as they become known, so an early return
    // carries all that was read up to the fault. codes then holds the lines before it.
    TCodesFault fault;
    codes = TAString{};
    std::array<bool, 256> given{};
    const std::vector<std::string> lines = Lines(answer);
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::string line = Trim(lines[n]);
        if (line.empty()) {
            continue;
        }
        fault.Line = static_cast<std::int32_t>(n) + 1;
        fault.Text = line;
        const std::size_t blank = line.find_first_of(" \t");
        std::uint8_t symbol = 0;
        if (!ParseByteName(line.substr(0, blank), symbol)) {
            fault.Mistake = TCodesMistake::Unreadable;
            return fault;
        }
        fault.Symbol = symbol;
        if (exercise.Counts[symbol] == 0) {
            fault.Mistake = TCodesMistake::UnknownSymbol;
            return fault;
        }
        if (given[symbol]) {
            fault.Mistake = TCodesMistake::SymbolTwice;
            return fault;
        }
        given[symbol] = true;
        const std::string code =
            blank == std::string::npos ? std::string() : Trim(line.substr(blank + 1));
        // A symbol without a code is refused here. Other characters than '0' and '1' are let
        // through and found by CheckCodes.
        if (code.empty()) {
            fault.Mistake = TCodesMistake::NotBinary;
            return fault;
        }
        codes[symbol] = code;
    }
    // A new fault is returned because the old one still holds the last line read.
    return TCodesFault{};
}

// The checks build on each other: characters, then completeness, then prefixes, then length.
// Missing codes must be ruled out before the prefix check, since an empty code is a prefix of
// every other. Total and Best are set only once the codes are known to be decodable.
TCodesFault CheckCodes(const TExercise& exercise, const TAString& codes) {
    TCodesFault fault;
    const std::vector<TListItem> symbols = exercise.Symbols();
    for (const TListItem& s : symbols) {
        const std::string& code = codes[s.Symbol];
        if (!code.empty() && code.find_first_not_of("01") != std::string::npos) {
            fault.Mistake = TCodesMistake::NotBinary;
            fault.Symbol = s.Symbol;
            return fault;
        }
    }
    for (const TListItem& s : symbols) {
        if (codes[s.Symbol].empty()) {
            fault.Mistake = TCodesMistake::Missing;
            fault.Symbol = s.Symbol;
            return fault;
        }
    }
    for (const TListItem& x : symbols) {
        for (const TListItem& y : symbols) {
            const std::string& cx = codes[x.Symbol];
            const std::string& cy = codes[y.Symbol];
            // Each ordered pair is tried, so x is the shorter code or an equal one: "10" against
            // "101" is a prefix, and "10" against "10" also sets Same.
            if (x.Symbol != y.Symbol && cx.size() <= cy.size() &&
                cy.compare(0, cx.size(), cx) == 0) {
                fault.Mistake = TCodesMistake::Prefix;
                fault.Symbol = x.Symbol;
                fault.Other = y.Symbol;
                fault.Same = cx == cy;
                return fault;
            }
        }
    }
    fault.Total = TotalBits(codes, exercise.Counts);
    fault.Best = TotalBits(RuleCodes(exercise.Counts, TExerciseRules::Textbook), exercise.Counts);
    // Here the codes must be the program's own, and equally short ones do not pass. All differing
    // symbols are gathered before returning, not just the first.
    if (exercise.Rules == TExerciseRules::Program) {
        const TAString program = RuleCodes(exercise.Counts, TExerciseRules::Program);
        for (const TListItem& s : symbols) {
            if (codes[s.Symbol] != program[s.Symbol]) {
                fault.Differing.push_back(s.Symbol);
            }
        }
        if (!fault.Differing.empty()) {
            fault.Mistake = TCodesMistake::NotProgram;
        }
        return fault;
    }
    // Under the textbook rules any prefix-free codes with the smallest total are right, whichever
    // way ties were broken.
    if (fault.Total <= fault.Best) {
        return fault;
    }
    // A more frequent symbol with a longer code than a rarer one: swapping the two codes alone
    // would make the total shorter, which says more than the totals do. Named is the pair whose
    // swap saves the most bits, the first found among equals.
    std::int64_t saving = 0;
    for (const TListItem& x : symbols) {
        for (const TListItem& y : symbols) {
            const std::int64_t longer = static_cast<std::int64_t>(codes[x.Symbol].size()) -
                                        static_cast<std::int64_t>(codes[y.Symbol].size());
            // With counts 5 and 2 and code lengths 3 and 1, a swap saves (5 - 2) * (3 - 1) = 6
            // bits.
            const std::int64_t saves = (static_cast<std::int64_t>(x.Count) - y.Count) * longer;
            if (x.Count > y.Count && longer > 0 && saves > saving) {
                saving = saves;
                fault.Mistake = TCodesMistake::FrequentLonger;
                fault.Symbol = x.Symbol;
                fault.Other = y.Symbol;
            }
        }
    }
    if (saving > 0) {
        return fault;
    }
    // The total is too long although no swap helps. Two symbols of count 1 with the codes "0" and
    // "10" need 3 bits where 2 would do, and neither symbol is more frequent.
    fault.Mistake = TCodesMistake::NotShortest;
    return fault;
}

// Codes are judged only when the whole answer could be read, so Line and Text are set for reading
// faults and not for faults of the codes themselves.
TCodesFault CheckCodesAnswer(const TExercise& exercise, const std::string& answer) {
    TAString codes;
    const TCodesFault fault = ReadCodesAnswer(exercise, answer, codes);
    return fault.Correct() ? CheckCodes(exercise, codes) : fault;
}

std::string CodesAnswerText(const TAString& codes) {
    std::string out;
    for (int b = 0; b < 256; ++b) {
        if (!codes[static_cast<std::size_t>(b)].empty()) {
            out += ByteName(static_cast<std::uint8_t>(b)) + " " +
                   codes[static_cast<std::size_t>(b)] + "\n";
        }
    }
    return out;
}

// ---------------------------------------------------------------------------------------------
// Decode and encode

std::string DecodeAnswerText(const TExercise& exercise) {
    // Padding bits are cut off before decoding, as they would otherwise be read as code bits. With
    // any other ending all the bits go to HuffmanDecode. EndBits must not exceed the number of
    // bits.
    const std::size_t padding =
        exercise.Ending == TDecodeEnding::Padding ? static_cast<std::size_t>(exercise.EndBits) : 0;
    return HuffmanDecode(exercise.Bits.substr(0, exercise.Bits.size() - padding), exercise.Codes);
}

TTextFault CheckDecodeAnswer(const TExercise& exercise, const std::string& typed) {
    const std::string text = WithoutFinalBreak(typed);
    const std::string right = DecodeAnswerText(exercise);
    const std::vector<std::int64_t> starts = CodeStarts(right, exercise.Codes);
    TTextFault fault;
    std::size_t i = 0;
    // Finds the first place where the two texts part; the cases below depend on which of them ends
    // there.
    while (i < text.size() && i < right.size() && text[i] == right[i]) {
        ++i;
    }
    fault.Position = static_cast<std::int32_t>(i);
    if (i < right.size()) {
        fault.Mistake = i < text.size() ? TTextMistake::WrongSymbol : TTextMistake::Missing;
        fault.Expected = static_cast<std::uint8_t>(right[i]);
        // starts has one element more than right, so i + 1 is still inside it for the last symbol.
        fault.BitFrom = starts[i];
        fault.BitTo = starts[i + 1];
        return fault;
    }
    // The learner typed more than the bits give. The range shown runs from the end of the last
    // code to the end of the bits, and the ending of the exercise tells what was wrongly decoded
    // there.
    if (i < text.size()) {
        fault.BitFrom = starts.back();
        fault.BitTo = static_cast<std::int64_t>(exercise.Bits.size());
        fault.Mistake = exercise.Ending == TDecodeEnding::Padding ? TTextMistake::PaddingDecoded
                        : exercise.Ending == TDecodeEnding::Remainder
                            ? TTextMistake::RemainderDecoded
                            : TTextMistake::TooLong;
    }
    return fault;
}

// Blanks and line breaks may be used to group the bits and are skipped. Position is an index into
// the typed text for a character that is no bit, but a symbol's place in the word for the other
// faults.
TTextFault CheckEncodeAnswer(const TExercise& exercise, const std::string& typed) {
    TTextFault fault;
    std::string bits;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        const char c = typed[i];
        if (c == '0' || c == '1') {
            bits += c;
        } else if (c != ' ' && c != '\t' && c != '\r' && c != '\n') {
            fault.Mistake = TTextMistake::NotBinary;
            fault.Position = static_cast<std::int32_t>(i);
            return fault;
        }
    }
    const std::string& right = exercise.Bits;
    const std::vector<std::int64_t> starts = CodeStarts(exercise.Word, exercise.Codes);
    std::size_t k = 0;
    while (k < bits.size() && k < right.size() && bits[k] == right[k]) {
        ++k;
    }
    // All expected bits were found, so only surplus can be wrong. Position is then one past the
    // last symbol, as no symbol owns those bits.
    if (k == right.size()) {
        if (k < bits.size()) {
            fault.Mistake = TTextMistake::TooLong;
            fault.Position = static_cast<std::int32_t>(exercise.Word.size());
            fault.BitFrom = static_cast<std::int64_t>(k);
            fault.BitTo = static_cast<std::int64_t>(bits.size());
            fault.Typed = bits.substr(k);
        }
        return fault;
    }
    // The symbol whose code holds bit k.
    std::size_t symbol = 0;
    // With the starts 0, 1, 3 and k = 2 the loop stops at symbol 1. It ends because k is below the
    // number of right bits, provided that Bits is the coding of Word by Codes.
    while (starts[symbol + 1] <= static_cast<std::int64_t>(k)) {
        ++symbol;
    }
    fault.Mistake = k < bits.size() ? TTextMistake::WrongSymbol : TTextMistake::Missing;
    fault.Position = static_cast<std::int32_t>(symbol);
    fault.Expected = static_cast<std::uint8_t>(exercise.Word[symbol]);
    fault.BitFrom = starts[symbol];
    fault.BitTo = starts[symbol + 1];
    // Cuts out what was typed in the place of the expected code. It is shorter than the code when
    // the answer breaks off inside it, and stays empty when the answer ends right before it.
    if (static_cast<std::int64_t>(bits.size()) > fault.BitFrom) {
        fault.Typed = bits.substr(static_cast<std::size_t>(fault.BitFrom),
                                  static_cast<std::size_t>(fault.BitTo - fault.BitFrom));
    }
    return fault;
}

// ---------------------------------------------------------------------------------------------
// Size

TSizeFacts SizeOf(const TExercise& exercise) {
    TSizeFacts facts;
    facts.BitCount = static_cast<std::int64_t>(exercise.Bits.size());
    // The head is really made and measured, so the figure agrees with the file that the encoder
    // writes.
    facts.HeaderBytes = static_cast<std::int64_t>(
        EncodedHead(exercise.Codes, static_cast<std::uint64_t>(facts.BitCount)).size());
    // The data bytes hold the bits eight to a byte; a coding of no bits still writes one byte.
    facts.DataBytes = facts.BitCount == 0 ? 1 : (facts.BitCount + 7) / 8;
    // 11 bits take 2 bytes and leave 5 bits of padding. No bits at all still take one byte, so its
    // 8 bits are all padding.
    facts.PaddingBits = facts.DataBytes * 8 - facts.BitCount;
    facts.FileBytes = facts.HeaderBytes + facts.DataBytes;
    facts.Entries = CountCodes(exercise.Codes);
    for (const std::string& code : exercise.Codes) {
        facts.CodeCharacters += static_cast<std::int64_t>(code.size());
    }
    return facts;
}

TSizeFault CheckSizeAnswer(const TExercise& exercise, const std::string& answer) {
    TSizeFault fault;
    fault.Right = SizeOf(exercise);
    const std::vector<std::string> words = Words(answer);
    std::vector<std::int64_t> numbers;
    for (const std::string& word : words) {
        std::int64_t n = 0;
        if (!ReadNumber(word, n)) {
            fault.Mistake = TSizeMistake::Unreadable;
            return fault;
        }
        numbers.push_back(n);
    }
    // One number is taken as the file size alone; four are the file, header, data and padding in
    // that order. Any other count is not judged.
    if (numbers.size() != 1 && numbers.size() != 4) {
        fault.Mistake = TSizeMistake::Unreadable;
        return fault;
    }
    const std::int64_t right[] = {fault.Right.FileBytes, fault.Right.HeaderBytes,
                                  fault.Right.DataBytes, fault.Right.PaddingBits};
    const TSizeMistake mistakes[] = {TSizeMistake::File, TSizeMistake::Header, TSizeMistake::Data,
                                     TSizeMistake::Padding};
    // right and mistakes run in parallel, so their order must stay the same, and SizeAnswerText
    // must write the numbers in that order too. The first wrong number is reported.
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (numbers[i] != right[i]) {
            fault.Mistake = mistakes[i];
            fault.Given = numbers[i];
            return fault;
        }
    }
    return fault;
}

std::string SizeAnswerText(const TExercise& exercise) {
    const TSizeFacts f = SizeOf(exercise);
    return std::to_string(f.FileBytes) + " " + std::to_string(f.HeaderBytes) + " " +
           std::to_string(f.DataBytes) + " " + std::to_string(f.PaddingBits) + "\n";
}

std::string ModelAnswer(const TExercise& exercise) {
    switch (exercise.Kind) {
    case TExerciseKind::Build:
        return BuildAnswerText(exercise);
    case TExerciseKind::Codes:
        return CodesAnswerText(exercise.Codes);
    case TExerciseKind::Decode:
        return DecodeAnswerText(exercise) + "\n";
    case TExerciseKind::Encode:
        return exercise.Bits + "\n";
    case TExerciseKind::Size:
        // Leaves the switch for the return below it, which also gives an unlisted kind a result.
        break;
    }
    return SizeAnswerText(exercise);
}

} // namespace HuffUnit
