// The sentences made from the engine's facts.

#include "Sentences.h"

#include "Words.h"

#include "ByteNames.h"

#include <algorithm>

namespace Words {

namespace {

using HuffUnit::ByteLabel;
using HuffUnit::ByteName;
using HuffUnit::ShownCode;
using HuffUnit::TBuildRecord;
using HuffUnit::TBuildRule;
using HuffUnit::TBuildStep;
using HuffUnit::TListItem;

// ---------------------------------------------------------------------------------------------
// The build steps

std::int32_t WeightOf(const TBuildRecord& r, const TBuildStep& s, std::int32_t rootIndex) {
    // RootsBefore holds indices into Nodes, and rootIndex is a position in RootsBefore, so two
    // lookups are needed. With RootsBefore {4, 7}, rootIndex 1 gives the weight of Nodes[7].
    // Nothing is checked here: a negative index turns into a huge std::size_t, so callers must
    // rule it out first.
    return r.Nodes[static_cast<std::size_t>(s.RootsBefore[static_cast<std::size_t>(rootIndex)])]
        .Weight;
}

// Yields a phrase without a full stop, because it is inserted as one argument into the longer
// sentences below.
std::string Item(const TListItem& item) {
    return Arg(Tr("BuildSteps", "%1 s početnosťou %2"),
               {ByteLabel(item.Symbol), Number(item.Count)});
}

// Which of two merged roots got '0': the engine's MergeRoots puts the lighter one there and,
// with equal weights, the second one taken, which stands later in the forest; the textbook
// procedure keeps the first of equal weights there.
std::string MergeSide(std::int32_t first, std::int32_t second, bool textbook) {
    // Expects first not to be the heavier one: whatever isn't strictly smaller is worded as equal
    // weights. So 3 and 5 name the lighter tree (3), while 4 and 4 fall through to the tie
    // wording.
    if (first < second) {
        return Arg(Tr("BuildSteps", "ľahší strom (%1) ide na stranu 0"), {Number(first)});
    }
    // Only ties differ between the two procedures, so the flag matters from here on.
    return textbook ? Tr("BuildSteps", "pri rovnakých váhach ide skorší z nich na stranu 0")
                    : Tr("BuildSteps", "pri rovnakých váhach ide neskorší z nich na stranu 0");
}

// Why no tree was merged first, for a forest of two roots or more.
std::string NoMergeClause(const TBuildRecord& r, const TBuildStep& s) {
    // With fewer than two trees there was nothing to merge, so there is nothing to explain; the
    // empty clause lets the sentence of JoinSentence run on unbroken.
    if (s.RootsBefore.size() < 2) {
        return "";
    }
    // A negative index says that no tree is heavier than the lightest, so "second lightest" means
    // the next distinct weight, not the next tree. This test has to come before the WeightOf call
    // below, which can't take a negative index.
    if (s.SecondLightestIndex < 0) {
        return Arg(
            Tr("BuildSteps", ", druhý najľahší strom neexistuje, lebo všetky stromy vážia %1"),
            {Number(WeightOf(r, s, s.LightestIndex))});
    }
    // Both clauses start with their own comma, since JoinSentence puts them straight after its
    // reason.
    return Arg(Tr("BuildSteps", ", druhý najľahší strom s váhou %1 nie je ľahší ako hlava zoznamu"),
               {Number(WeightOf(r, s, s.SecondLightestIndex))});
}

// Serves three rules that share the merge of two roots but differ in the reason given. UsedRoots
// holds positions in RootsBefore, as WeightOf expects, in the order in which MergeSide compares
// them.
std::string MergeSentence(const TBuildRecord& r, const TBuildStep& s) {
    const std::int32_t a = WeightOf(r, s, s.UsedRoots[0]);
    const std::int32_t b = WeightOf(r, s, s.UsedRoots[1]);
    // One operand is widened before the addition, so two 32-bit weights such as 2147483647 and 1
    // add up without overflow.
    const std::string sum = Number(std::int64_t{a} + b);
    switch (s.Rule) {
    case TBuildRule::MergeFirst:
        // Reads the list head and the second lightest tree, so a step with this rule needs a
        // non-empty List and a SecondLightestIndex of 0 or more. For example, trees of 2 and 3
        // with a head of count 5: 3 is less than 5, so 2 and 3 are merged into 5 before the head
        // is used.
        return Arg(
            Tr("BuildSteps",
               "Druhý najľahší strom má váhu %1, menej ako hlava zoznamu %2, preto sa najprv "
               "spoja dva najľahšie stromy: %3 a %4 dajú strom s váhou %5; %6."),
            {Number(WeightOf(r, s, s.SecondLightestIndex)), Item(s.List[0]), Number(a), Number(b),
             sum, MergeSide(a, b, false)});
    case TBuildRule::FinalMerge: {
        // lupdate reads a count only as a plain name.
        const auto trees = static_cast<std::int64_t>(s.RootsBefore.size());
        // Two substitutions follow each other: Tr takes the count for %n, which also selects the
        // plural form, then Arg fills the numbered places.
        return Arg(Tr("BuildSteps",
                      "Zoznam je prázdny a v lese zostáva %n stromov, preto sa spoja dva "
                      "najľahšie: %1 a %2 dajú strom s váhou %3; %4.",
                      nullptr, trees),
                   {Number(a), Number(b), sum, MergeSide(a, b, false)});
    }
    default:
        // StepSentence sends the Textbook rule here. It is the one case that passes true to
        // MergeSide and so gets the other tie wording.
        return Arg(
            Tr("BuildSteps", "Spoja sa dva najľahšie stromy: %1 a %2 dajú strom s váhou %3; %4."),
            {Number(a), Number(b), sum, MergeSide(a, b, true)});
    }
}

// Describes two leaves joined into a new tree. It reads List[0] and List[1] unchecked, so the step
// must have at least two list entries.
std::string PairSentence(const TBuildRecord& r, const TBuildStep& s) {
    const TListItem& first = s.List[0];
    const TListItem& second = s.List[1];
    // An empty forest has no lightest tree to weigh, so that case is settled before WeightOf is
    // called with LightestIndex.
    const std::string reason =
        s.RootsBefore.empty()
            ? Tr("BuildSteps", "Les je prázdny")
            : Arg(Tr("BuildSteps",
                     "Najľahší strom má váhu %1, viac ako nasledujúci prvok zoznamu %2"),
                  {Number(WeightOf(r, s, s.LightestIndex)), Item(second)});
    // The list is in ascending order, so a first count that isn't smaller must be equal. Counts 2
    // and 3 put the first leaf on side 0; counts 3 and 3 put the second one there.
    const std::string side =
        first.Count < second.Count
            ? Arg(Tr("BuildSteps", "%1 má menšiu početnosť a ide na stranu 0"),
                  {ByteLabel(first.Symbol)})
            : Arg(Tr("BuildSteps", "pri rovnakých početnostiach ide neskorší %1 na stranu 0"),
                  {ByteLabel(second.Symbol)});
    return Arg(Tr("BuildSteps", "%1, preto sa spoja dva listy %2 (%3) a %4 (%5) do stromu s váhou "
                                "%6; %7."),
               {reason, ByteLabel(first.Symbol), Number(first.Count), ByteLabel(second.Symbol),
                Number(second.Count), Number(std::int64_t{first.Count} + second.Count), side});
}

// Describes a leaf, the list head, attached to the lightest tree. It needs a non-empty List and a
// valid LightestIndex.
std::string JoinSentence(const TBuildRecord& r, const TBuildStep& s) {
    const TListItem& head = s.List[0];
    const std::int32_t lightest = WeightOf(r, s, s.LightestIndex);
    // When the head is the last entry there is no next one to compare with, so List[1] is read
    // only in the other branch.
    const std::string reason =
        s.List.size() < 2
            ? Arg(Tr("BuildSteps", "Hlava zoznamu %1 je jeho posledný prvok"), {Item(head)})
            : Arg(Tr("BuildSteps",
                     "Najľahší strom s váhou %1 nie je ťažší ako nasledujúci prvok zoznamu %2"),
                  {Number(lightest), Item(s.List[1])});
    // The lighter side gets 0, and a tie goes to the tree. With a head of count 4, a tree of
    // weight 5 leaves the leaf on side 0, while trees of weight 4 or 3 take side 0 themselves.
    const std::string side =
        head.Count < lightest    ? Tr("BuildSteps", "list ide na stranu 0, lebo je ľahší")
        : head.Count == lightest ? Tr("BuildSteps", "pri rovnakej váhe ide strom na stranu 0")
                                 : Tr("BuildSteps", "strom ide na stranu 0, lebo je ľahší");
    // %1 and %2 stand without a space between them because NoMergeClause is either empty or brings
    // its own comma.
    return Arg(Tr("BuildSteps", "%1%2, preto sa list %3 pripojí k najľahšiemu stromu s váhou %4 a "
                                "vznikne strom s váhou %5; %6."),
               {reason, NoMergeClause(r, s), ByteLabel(head.Symbol), Number(lightest),
                Number(std::int64_t{lightest} + head.Count), side});
}

// ---------------------------------------------------------------------------------------------
// Bytes, codes and bits as the tree window names them

// The bits from..to - 1 as a learner reads them; a character other than '0' and '1' by name.
std::string ShownBits(const std::string& bits, std::size_t from, std::size_t to) {
    // The range is half-open and is also cut at the end of bits, so a range reaching too far shows
    // fewer bits and an empty one gives an empty string.
    std::string out;
    for (std::size_t i = from; i < to && i < bits.size(); ++i) {
        const char c = bits[i];
        out += c == '0' || c == '1' ? std::string(1, c)
                                    : "[" + ByteName(static_cast<std::uint8_t>(c)) + "]";
    }
    return out;
}

// The phrase is in the case that follows "Kód" and "kódu", so CodeProblemSentence can use it for
// either symbol.
std::string OfSymbol(std::uint8_t symbol) {
    return Arg(Tr("CodeProblems", "znaku %1"), {ByteName(symbol)});
}

} // namespace

// The rule decides which members of the step are read: merges use UsedRoots, a pair uses two list
// entries, a join uses the head and LightestIndex. A step must therefore carry the data that
// belongs to its rule.
std::string StepSentence(const TBuildRecord& r, const TBuildStep& s) {
    switch (s.Rule) {
    case TBuildRule::MergeFirst:
    case TBuildRule::FinalMerge:
    case TBuildRule::Textbook:
        return MergeSentence(r, s);
    case TBuildRule::Pair:
        return PairSentence(r, s);
    case TBuildRule::Join:
        return JoinSentence(r, s);
    // NewNode is the root made by this step and its Left is the index of the leaf, hence the
    // nested lookup. The leaf's weight stands in for the count that Item prints.
    case TBuildRule::Single: {
        // A text and typed weights alike: one byte value, whose leaf the new root holds.
        const HuffUnit::TBuildNode& leaf =
            r.Nodes[static_cast<std::size_t>(r.Nodes[static_cast<std::size_t>(s.NewNode)].Left)];
        return Arg(Tr("BuildSteps", "V zozname je jediná hodnota bajtu, %1, preto jej list dostane "
                                    "vlastný koreň a kód 0 (kód nesmie byť prázdny)."),
                   {Item({leaf.Symbol, leaf.Weight})});
    }
    }
    // Reached only by a value without a case. The switch has no default, so a compiler that warns
    // about unhandled enumerators can point to a newly added rule.
    return "";
}

// The order stated here is what "earlier" and "later" refer to in the tie wordings. Weights a 5, b
// 2, c 2 are listed as c, b, a; pairing c with b is then a tie, and b, the later one, goes to side
// 0.
std::string StartSentence(std::size_t listSize) {
    const auto elements = static_cast<std::int64_t>(listSize);
    return Tr("BuildSteps",
              "Na začiatku obsahuje zoznam početností %n znakov zoradených vzostupne podľa "
              "početnosti (pri rovnakej početnosti je skôr znak s vyššou hodnotou bajtu); les je "
              "zatiaľ prázdny.",
              nullptr, elements);
}

// The codes are indexed by byte value. With equal codes one copy is enough, so the loser's code is
// looked up only for a true prefix. A winner a with code 1 and a loser b with code 10 give the
// second sentence, in which %1 and %2 are each used twice.
std::string PrefixSentence(const HuffUnit::TAString& codes, const HuffUnit::TPrefixClash& c) {
    const std::string win = ByteLabel(c.Winner);
    const std::string lose = ByteLabel(c.Loser);
    const std::string winCode = HuffUnit::EscapeBytes(codes[c.Winner]);
    if (c.SameCode) {
        return Arg(Tr("DecodeSteps", "Znaky %1 a %2 majú rovnaký kód %3: dekódovanie vydá vždy %1, "
                                     "lebo kódy porovnáva v poradí hodnôt bajtov a berie prvý "
                                     "zhodný."),
                   {win, lose, winCode});
    }
    return Arg(Tr("DecodeSteps", "Kód %1 znaku %2 je predponou kódu %3 znaku %4: dekódovanie vydá "
                                 "%2 hneď, ako prečíta %1, preto sa znak %4 nedekóduje nikdy."),
               {winCode, win, HuffUnit::EscapeBytes(codes[c.Loser]), lose});
}

// The order of the tests matters: a dead end comes first, then the start, then leftover bits at
// the end, and last the two outcomes of an ordinary bit. Later branches rely on the earlier ones
// having returned.
std::string DecodeStepSentence(const HuffUnit::TDecodeSteps& steps,
                               const HuffUnit::TDecodeState& s) {
    const std::string& bits = steps.Bits();
    if (s.Dead) {
        // The bits shown stop at the dead point even when reading has gone further. With CodeBegin
        // 3, Read 6, DeadAt 5 and 10 bits in all, bits 3 and 4 are shown, the count is 2, the
        // position is printed as 4 (counted from 1), and the discarded rest is 7 bits, measured
        // from CodeBegin.
        const std::size_t end = std::min(s.Read, steps.DeadAt());
        const auto shown = static_cast<std::int64_t>(end - s.CodeBegin);
        return Arg(Tr("DecodeSteps",
                      "Bity %1 od pozície %2 nezačínajú žiaden kód: už sa nič nezhoduje, preto sa "
                      "zvyšok bitového reťazca (%3) zahodí.",
                      nullptr, shown),
                   {ShownBits(bits, s.CodeBegin, end),
                    Number(static_cast<std::int64_t>(s.CodeBegin) + 1),
                    Bits(static_cast<std::int64_t>(steps.BitCount() - s.CodeBegin))});
    }
    // Must stay ahead of the code that looks at s.Read - 1, which would wrap around for 0.
    if (s.Read == 0) {
        return Tr("DecodeSteps", "Čítanie začína v koreni stromu; každý bit vedie po hrane 0 "
                                 "doľava alebo 1 doprava.");
    }
    const auto begun = static_cast<std::int64_t>(s.Read - s.CodeBegin);
    // All bits are read and some belong to no finished code. If CodeBegin has caught up with Read
    // nothing is left over, and the last bit gets one of the sentences below.
    if (s.Read == steps.BitCount() && s.CodeBegin < s.Read) {
        return Arg(Tr("DecodeSteps",
                      "Koniec: bity %1 nedokončili žiaden kód, tento zvyšok sa zahodí.", nullptr,
                      begun),
                   {ShownBits(bits, s.CodeBegin, s.Read)});
    }
    // Read counts the bits consumed, so the bit just read stands at Read - 1.
    const std::string bit = ShownBits(bits, s.Read - 1, s.Read);
    // The finished code is taken from s.Last, which keeps its own begin and end, rather than from
    // CodeBegin, which marks the code being read.
    if (s.Emitted) {
        return Arg(Tr("DecodeSteps", "Prečítaný bit %1 dokončil kód %2: znak %3 sa pripíše k "
                                     "dekódovanému textu a čítanie sa vráti ku koreňu."),
                   {bit, ShownBits(bits, s.Last.Begin, s.Last.End), ByteName(s.Last.Symbol)});
    }
    return Arg(Tr("DecodeSteps",
                  "Prečítaný bit %1: bity %2 ešte netvoria celý kód, čítanie pokračuje.", nullptr,
                  begun),
               {bit, ShownBits(bits, s.CodeBegin, s.Read)});
}

// The short name of a field; FieldMeaning explains the same kinds in a sentence. A new kind needs
// a case in both, or it shows as empty text.
std::string FieldLabel(HuffUnit::TFieldKind kind) {
    using HuffUnit::TFieldKind;
    switch (kind) {
    case TFieldKind::EntryCount:
        return Tr("FileAnatomy", "počet kódov");
    case TFieldKind::EntrySymbol:
        return Tr("FileAnatomy", "znak");
    case TFieldKind::EntryLength:
        return Tr("FileAnatomy", "dĺžka kódu");
    case TFieldKind::EntryCode:
        return Tr("FileAnatomy", "kód");
    case TFieldKind::BitCount:
        return Tr("FileAnatomy", "počet bitov");
    case TFieldKind::DataBytes:
        return Tr("FileAnatomy", "dáta");
    case TFieldKind::Padding:
        return Tr("FileAnatomy", "výplň");
    case TFieldKind::Surplus:
        return Tr("FileAnatomy", "prebytok");
    }
    return "";
}

// What Value means depends on the kind: a number of codes, a byte value, a code length, a number
// of bits, or, for the surplus, a number of bytes.
std::string FieldMeaning(const HuffUnit::TFileField& f) {
    using HuffUnit::TFieldKind;
    switch (f.Kind) {
    case TFieldKind::EntryCount:
        // Only a positive count goes into the plural sentence. Zero, or a negative value, is
        // printed as it stands and described as having no codes after it.
        return f.Value > 0 ? Tr("FileAnatomy",
                                "Počet kódov: tabuľka kódov má %n kódov, každý ako znak, dĺžka "
                                "kódu a znaky kódu.",
                                nullptr, f.Value)
                           : Arg(Tr("FileAnatomy", "Počet kódov je %1: nenasleduje žiaden kód."),
                                 {Number(f.Value)});
    // Entry counts from 0 and the sentence from 1, so Entry 0 is shown as the first code.
    case TFieldKind::EntrySymbol:
        return Arg(Tr("FileAnatomy", "Znak %1. kódu: bajt %2 s hodnotou %3."),
                   {Number(f.Entry + 1), ByteLabel(f.Symbol), Number(f.Value)});
    case TFieldKind::EntryLength:
        return Arg(Tr("FileAnatomy", "Dĺžka kódu znaku %1: kód má %n znakov.", nullptr, f.Value),
                   {ByteLabel(f.Symbol)});
    case TFieldKind::EntryCode:
        return Arg(Tr("FileAnatomy", "Kód znaku %1: %2, každý znak kódu v jednom bajte ('0' ako "
                                     "0x30, '1' ako 0x31)."),
                   {ByteLabel(f.Symbol), HuffUnit::EscapeBytes(f.Bytes)});
    case TFieldKind::BitCount:
        return f.Value > 0
                   ? Tr("FileAnatomy",
                        "Počet bitov: bitový reťazec má %n bitov, v dátach po osem v bajte.",
                        nullptr, f.Value)
                   : Arg(Tr("FileAnatomy", "Počet bitov je %1: bitový reťazec je prázdny."),
                         {Number(f.Value)});
    case TFieldKind::DataBytes:
        // Value is in bits and Length in bytes: 13 bits take 2 bytes, so both numbers are needed
        // to show that the last byte isn't full.
        return Arg(Tr("FileAnatomy", "Dáta: %1 bitového reťazca po osem v bajte (%2), prvý bit v "
                                     "najvyššom ráde bajtu."),
                   {Bits(f.Value), Bytes(static_cast<std::int64_t>(f.Length))});
    // WholeByte marks the file with no bits, whose one closing byte is padding throughout.
    // Otherwise Value counts the unused bits of the last data byte, 3 for a string of 13 bits.
    case TFieldKind::Padding:
        return f.WholeByte
                   ? Tr("FileAnatomy", "Výplň: súbor bez bitov končí jedným bajtom 0x00, celý je "
                                       "výplň.")
                   : Tr("FileAnatomy",
                        "Výplň: %n bitov na konci posledného bajtu dát za koncom "
                        "bitového reťazca, zapísané ako nuly; čítanie ich odreže.",
                        nullptr, f.Value);
    // Unlike the padding, the surplus is counted in whole bytes, hence Bytes instead of %n bits.
    case TFieldKind::Surplus:
        return Arg(Tr("FileAnatomy",
                      "Prebytok: %1 za dátami, ktoré počet bitov nepotrebuje; čítanie ich odreže."),
                   {Bytes(f.Value)});
    }
    return "";
}

std::string AnatomySummary(const HuffUnit::TFileAnatomy& a) {
    // The sizes are unsigned and are converted to the signed type in one place before they are
    // worded.
    const auto bits = [](std::uint64_t n) { return Bits(static_cast<std::int64_t>(n)); };
    const auto bytes = [](std::uint64_t n) { return Bytes(static_cast<std::int64_t>(n)); };
    // The optional clauses carry their own leading comma, so leaving one out doesn't disturb the
    // punctuation around it.
    const std::string surplus =
        a.SurplusBytes > 0 ? Arg(Tr("FileAnatomy", ", prebytok %1"), {bytes(a.SurplusBytes)}) : "";
    // Tests whether the text size is known, not whether it is zero: a known size of 0 bytes is
    // still mentioned.
    const std::string text =
        a.TextBytes ? Arg(Tr("FileAnatomy", ", text %1"), {bytes(*a.TextBytes)}) : "";
    return Arg(Tr("FileAnatomy", "Hlavička %1, dáta %2 (%3), výplň %4%5; súbor má spolu %6%7."),
               {bytes(a.HeaderBytes), bytes(a.DataBytes), bits(a.BitCount), bits(a.PaddingBits),
                surplus, bytes(a.FileSize), text});
}

std::string TextbookNote(const HuffUnit::TStatistics& s) {
    // An empty result means there is nothing to remark on. It also keeps the difference below
    // positive, which matters if the totals are unsigned.
    if (s.CodedBits <= s.TextbookBits) {
        return "";
    }
    const HuffUnit::TTextbookDeparture& d = s.Departure;
    // A negative Step means there is no merge to point at, so only the totals are compared.
    if (d.Step < 0) {
        return Arg(Tr("Statistics", "Učebnicový Huffmanov kód, ktorý vždy spojí dva najľahšie "
                                    "stromy, potrebuje %1, o %2 menej ako tento kód (%3)."),
                   {Bits(s.TextbookBits), Bits(s.CodedBits - s.TextbookBits), Bits(s.CodedBits)});
    }
    // Step counts from 0 and is printed from 1. With 25 coded bits, 23 textbook bits and Step 2,
    // the sentence says 23 bits, 2 fewer, and names step 3. Smallest holds the two weights the
    // textbook would join there, Joined those that were joined instead.
    return Arg(Tr("Statistics", "Učebnicový Huffmanov kód, ktorý vždy spojí dva najľahšie stromy, "
                                "potrebuje %1, o %2 menej: v kroku %3 by spojil najmenšie váhy %4 "
                                "a %5, kým pravidlá tohto programu spojili %6 a %7."),
               {Bits(s.TextbookBits), Bits(s.CodedBits - s.TextbookBits), Number(d.Step + 1),
                Number(d.Smallest[0]), Number(d.Smallest[1]), Number(d.Joined[0]),
                Number(d.Joined[1])});
}

// Differs from TextbookNote in that equal totals get a sentence. A code shorter than the textbook
// one would still come back as an empty string from TextbookNote.
std::string TextbookComparison(const HuffUnit::TStatistics& s) {
    if (s.CodedBits == s.TextbookBits) {
        return Tr("Statistics",
                  "Tento kód potrebuje rovnako veľa bitov ako učebnicový Huffmanov kód.");
    }
    return TextbookNote(s);
}

// Symbol and Code belong to the code being reported, Other and OtherCode to the one it conflicts
// with. Kinds without a conflict leave the second pair out of the sentence.
std::string CodeProblemSentence(const HuffUnit::TCodeProblem& p) {
    using HuffUnit::TCodeProblemKind;
    const std::string code = ShownCode(p.Code);
    const std::string other = ShownCode(p.OtherCode);
    switch (p.Kind) {
    case TCodeProblemKind::NoCodes:
        return Tr("CodeProblems", "Tabuľka kódov je prázdna.");
    case TCodeProblemKind::NotBinary:
        return Arg(Tr("CodeProblems",
                      "Kód %1 (%2) obsahuje iný znak ako 0 a 1, preto nie je cestou v strome."),
                   {OfSymbol(p.Symbol), code});
    case TCodeProblemKind::SameCode:
        return Arg(Tr("CodeProblems", "Kód %1 (%2) je rovnaký ako kód %3; dva listy nemôžu mať tú "
                                      "istú cestu."),
                   {OfSymbol(p.Symbol), code, OfSymbol(p.Other)});
    // The arguments are swapped against BeginsOther so that the prefix is named first in both.
    // With Symbol b coded 10 and Other a coded 1, this reads as a (1) being the prefix of b (10).
    case TCodeProblemKind::BegunByOther:
        return Arg(Tr("CodeProblems", "Kód %1 (%2) je predponou kódu %3 (%4): cesta by viedla cez "
                                      "list, a list nemá potomkov."),
                   {OfSymbol(p.Other), other, OfSymbol(p.Symbol), code});
    // Here the reported code is itself the prefix, so the reason changes too: its place in the
    // tree is an inner node because the longer code passes through it.
    case TCodeProblemKind::BeginsOther:
        return Arg(Tr("CodeProblems", "Kód %1 (%2) je predponou kódu %3 (%4): na jeho mieste je "
                                      "vnútorný uzol, nie list."),
                   {OfSymbol(p.Symbol), code, OfSymbol(p.Other), other});
    }
    return "";
}

namespace {

// What was expected where the fault is, the end of the sentence that names the position.
std::string WeightsFaultClause(const HuffUnit::EWeightsError& f) {
    using HuffUnit::TWeightsFault;
    // Each clause starts in lower case and has no full stop, since WeightsFaultSentence puts it
    // after the position and closes the sentence.
    switch (f.Kind) {
    case TWeightsFault::NoWeights:
        return Tr("Weights", "očakáva sa aspoň jedna váha, napríklad „a 5, b 2“");
    case TWeightsFault::NotAByteName:
        return Arg(Tr("Weights", "očakáva sa hodnota bajtu: jeden znak, NUL, TAB, LF, CR, SP, DEL "
                                 "alebo 0x00 až 0xFF, nie „%1“"),
                   {f.Name});
    case TWeightsFault::MultiByteCharacter: {
        std::string bytes;
        // Name holds the bytes of one character, and each is labelled separately, with a space
        // before all but the first. For "č", the bytes 0xC4 and 0x8D give two labels and a count
        // of 2. The cast keeps bytes above 0x7F from becoming negative.
        for (const char c : f.Name) {
            bytes += (bytes.empty() ? "" : " ") + ByteLabel(static_cast<std::uint8_t>(c));
        }
        // lupdate reads a count only as a plain name.
        const auto count = static_cast<std::int64_t>(f.Name.size());
        return Arg(Tr("Weights",
                      "očakáva sa hodnota bajtu: jeden znak, NUL, TAB, LF, CR, SP, DEL alebo 0x00 "
                      "až 0xFF; znak '%1' má v UTF-8 %n bajtov (%2), každý treba zadať zvlášť",
                      nullptr, count),
                   {f.Name, bytes});
    }
    case TWeightsFault::ByteTwice:
        return Arg(Tr("Weights", "hodnota bajtu %1 je už zadaná; každá smie byť raz"),
                   {ByteLabel(f.Byte)});
    case TWeightsFault::CountExpected:
        return Arg(
            Tr("Weights", "očakáva sa medzera a početnosť hodnoty bajtu %1 (kladné celé číslo)"),
            {ByteLabel(f.Byte)});
    case TWeightsFault::ZeroCount:
        return Tr("Weights", "očakáva sa kladná početnosť, nie 0");
    // The limit is written whole, as the learner would type it.
    case TWeightsFault::CountTooLarge:
        // This is the largest signed 32-bit value, the type WeightOf returns.
        return Tr("Weights", "početnosť je väčšia ako 2147483647");
    case TWeightsFault::SumTooLarge:
        // Counts that are each allowed can still add up to too much: 2147483647 and 1 pass singly,
        // but the root of the tree would have to weigh 2147483648.
        return Tr("Weights", "súčet početností presahuje 2147483647, najväčšiu váhu stromu");
    case TWeightsFault::SeparatorExpected:
        return Tr("Weights", "za početnosťou sa očakáva čiarka alebo nový riadok");
    }
    return "";
}

} // namespace

// Line and Column are printed without adding 1, unlike Entry and Step above, so they must already
// count from 1.
std::string WeightsFaultSentence(const HuffUnit::EWeightsError& f) {
    return Arg(Tr("Weights", "Riadok %1, stĺpec %2: %3."),
               {Number(f.Line), Number(f.Column), WeightsFaultClause(f)});
}

} // namespace Words
