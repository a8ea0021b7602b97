// Words: the sentences of practice.

#include "PracticeSentences.h"

#include "Sentences.h"
#include "Words.h"

#include "ByteNames.h"

namespace Words {

namespace {

using namespace HuffUnit;

// The range is half open and counted from 0: from 4 to 7 takes the bits at offsets 4, 5 and 6. An
// empty range, or one that starts at or past the end, gives an empty string, and an end past the
// last bit is cut there by substr. from must not be negative, since the cast would turn it into a
// huge offset.
std::string Part(const std::string& bits, std::int64_t from, std::int64_t to) {
    if (from >= static_cast<std::int64_t>(bits.size()) || to <= from) {
        return std::string();
    }
    return bits.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
}

// Bits of a bit string, counted from 1: "bity 5 až 7 (110)", or "bit 5 (1)" for one.
std::string BitRange(const std::string& bits, std::int64_t from, std::int64_t to) {
    if (to - from == 1) {
        return Arg(Tr("Practice", "bit %1 (%2)"), {Number(from + 1), Part(bits, from, to)});
    }
    // Offsets 4 to 7 read as bits 5 to 7: the start gains 1 because people count from 1, while the
    // exclusive end already equals the number of the last bit.
    return Arg(Tr("Practice", "bity %1 až %2 (%3)"),
               {Number(from + 1), Number(to), Part(bits, from, to)});
}

std::string Right() {
    return Tr("Practice", "Správne.");
}

std::string Symbols(const std::vector<std::uint8_t>& leaves) {
    std::string out;
    for (const std::uint8_t leaf : leaves) {
        out += (out.empty() ? "" : ", ") + ByteName(leaf);
    }
    return out;
}

// An absent element becomes an empty string, so a caller can word optional elements before it
// knows whether its sentence uses them.
std::string Element(const std::optional<TBuildElement>& e) {
    return e ? BuildElementWords(*e) : std::string();
}

// A clause without a full stop, since the callers set it inside their own sentences. The second
// total is a bare number because the first has already named the unit.
std::string Totals(std::int64_t total, std::int64_t best) {
    return Arg(Tr("Practice", "váš kód potrebuje %1, najkratší možný %2"),
               {Words::Bits(total), Number(best)});
}

} // namespace

std::string ExerciseTitle(std::uint64_t seed) {
    // The number as a teacher hands it out, without grouping, so that it can be typed back.
    return Arg(Tr("Practice", "Zadanie č. %1"), {std::to_string(seed)});
}

std::string ExerciseKindWords(TExerciseKind kind) {
    switch (kind) {
    case TExerciseKind::Build:
        return Tr("Practice", "Stavba stromu");
    case TExerciseKind::Codes:
        return Tr("Practice", "Tabuľka kódov");
    case TExerciseKind::Decode:
        return Tr("Practice", "Dekódovanie");
    case TExerciseKind::Encode:
        return Tr("Practice", "Kódovanie");
    case TExerciseKind::Size:
        // Leaves the switch for the return below it, which thereby also answers a value outside
        // the enumeration.
        break;
    }
    return Tr("Practice", "Veľkosť súboru");
}

std::string ExerciseRulesWords(TExerciseRules rules) {
    return rules == TExerciseRules::Program ? Tr("Practice", "pravidlá tohto programu")
                                            : Tr("Practice", "učebnicové pravidlo");
}

// The rules change the wording for building and for codes alone; decoding, encoding and file size
// read the same under both.
std::string ExerciseTask(const TExercise& e) {
    const bool program = e.Rules == TExerciseRules::Program;
    switch (e.Kind) {
    case TExerciseKind::Build:
        return program ? Tr("Practice", "Postavte Huffmanov strom podľa pravidiel tohto programu: "
                                        "v každom kroku vyberte dva prvky, ktoré sa spoja, a ich "
                                        "súčet.")
                       : Tr("Practice", "Postavte Huffmanov strom učebnicovým postupom: v každom "
                                        "kroku spojte dva najľahšie stromy.");
    case TExerciseKind::Codes:
        return program ? Tr("Practice", "Napíšte kód každého znaku tak, ako ho dá strom "
                                        "postavený podľa pravidiel tohto programu.")
                       : Tr("Practice", "Napíšte bezpredponový kód každého znaku s najkratším "
                                        "možným celkovým počtom bitov.");
    case TExerciseKind::Decode: {
        std::string task = Tr("Practice", "Dekódujte bitový reťazec podľa tabuľky kódov.");
        if (e.Ending == TDecodeEnding::Padding) {
            // lupdate reads a count only as a plain name.
            const auto valid = static_cast<std::int64_t>(e.Bits.size()) - e.EndBits;
            // With 16 bits shown and EndBits 3, valid is 13. The learner is told this count
            // because nothing in the bits themselves marks where the padding starts.
            task += " " + Tr("Practice",
                             "Posledný bajt je doplnený výplňou: platných je len prvých %n bitov.",
                             nullptr, valid);
        } else if (e.Ending == TDecodeEnding::Remainder) {
            // No count is given here: the learner finds where the remainder begins by decoding
            // until the bits left complete no code.
            task += " " + Tr("Practice", "Bity na konci, ktoré nedokončia žiadny kód, sú zvyšok.");
        }
        return task;
    }
    case TExerciseKind::Encode:
        return Arg(Tr("Practice", "Zakódujte slovo „%1“ podľa tabuľky kódov."), {e.Word});
    case TExerciseKind::Size:
        break;
    }
    return Tr("Practice", "Koľko bajtov má súbor .dat, ktorý program uloží pre tento text? "
                          "Uveďte aj jeho hlavičku, dáta a výplň.");
}

std::string ExerciseWeights(const TExercise& e) {
    std::string out;
    for (const TListItem& s : e.Symbols()) {
        // Plain digits are used because Number groups them by the language: in English "1,000"
        // would bring in a comma that looks like the one between the list's entries.
        out += (out.empty() ? "" : ", ") + ByteName(s.Symbol) + " " + std::to_string(s.Count);
    }
    return out;
}

std::string ExerciseCodes(const TAString& codes) {
    std::string out;
    // The counter is an int because a std::uint8_t wraps from 255 to 0 and would never end the
    // loop. Entries come out in ascending byte order, and an empty string marks a byte without a
    // code.
    for (int b = 0; b < 256; ++b) {
        const std::string& code = codes[static_cast<std::size_t>(b)];
        if (!code.empty()) {
            out += (out.empty() ? "" : ", ") + ByteName(static_cast<std::uint8_t>(b)) + " " + code;
        }
    }
    return out;
}

// Puts the whole exercise together as plain text, one labelled line for each part and a line break
// after the last. The title with the seed, the task and the weights appear for every kind; the
// rest depends on the kind and on which fields are filled.
std::string ExerciseText(const TExercise& e) {
    std::string out = ExerciseTitle(e.Seed) + ": " + ExerciseKindWords(e.Kind) + ", " +
                      ExerciseRulesWords(e.Rules) + "\n" + ExerciseTask(e) + "\n";
    if (!e.Source.empty()) {
        out += Arg(Tr("Practice", "Text: „%1“"), {e.Source}) + "\n";
    }
    out += Arg(Tr("Practice", "Váhy: %1"), {ExerciseWeights(e)}) + "\n";
    // Codes are printed where the learner works from them. For the building and code table
    // exercises they are left out, since there they would give the answer away.
    if (e.Kind == TExerciseKind::Decode || e.Kind == TExerciseKind::Encode) {
        out += Arg(Tr("Practice", "Kódy: %1"), {ExerciseCodes(e.Codes)}) + "\n";
    }
    if (e.Kind == TExerciseKind::Decode) {
        out += Arg(Tr("Practice", "Bity: %1"), {e.Bits}) + "\n";
    }
    if (e.Kind == TExerciseKind::Size) {
        // The word stands in as the text when there is no source. A source has already been
        // printed above, so the text appears once in either case.
        if (e.Source.empty()) {
            out += Arg(Tr("Practice", "Text: „%1“"), {e.Word}) + "\n";
        }
        out += Arg(Tr("Practice", "Kódy: %1"), {ExerciseCodes(e.Codes)}) + "\n";
    }
    return out;
}

// An element with one leaf is named by its symbol and weight, and a joined tree by its weight and
// the symbols under it. The symbols are needed because two trees can have the same weight.
std::string BuildElementWords(const TBuildElement& e) {
    if (e.Leaves.size() == 1) {
        return Arg(Tr("Practice", "list %1 (%2)"), {ByteLabel(e.Leaves[0]), Number(e.Weight)});
    }
    return Arg(Tr("Practice", "strom s váhou %1 (%2)"), {Number(e.Weight), Symbols(e.Leaves)});
}

// Which fields of f are read depends on the mistake, so the checker must fill those that the
// matching case uses. The sentences state the rule that was broken along with the elements
// concerned, so that the learner can see why another choice was due.
std::string BuildFaultSentence(const TBuildFault& f) {
    const std::string wrong = Element(f.WrongElement);
    const std::string instead = Element(f.InsteadElement);
    // An index past the end gives an empty string instead of reading outside the vector, so a
    // fault that carries fewer elements still yields a sentence.
    auto right = [&](std::size_t i) {
        return i < f.RightElements.size() ? BuildElementWords(f.RightElements[i]) : std::string();
    };
    switch (f.Mistake) {
    case TBuildMistake::None:
        return Right();
    case TBuildMistake::SamePicked:
        return Tr("Practice", "Prvok sa nedá spojiť sám so sebou: vyberte dva rôzne prvky.");
    case TBuildMistake::Finished:
        return Tr("Practice", "Strom je hotový: už nie je čo spojiť.");
    case TBuildMistake::NotLightest:
        return Arg(Tr("Practice", "Spájajú sa vždy dva najľahšie stromy: %1 k nim nepatrí, "
                                  "ľahší je %2."),
                   {wrong, instead});
    case TBuildMistake::WrongSum:
        // For elements of weight 2 and 3 with a typed sum of 6, RightSum is 5 and GivenSum is 6.
        // Both elements come from RightElements, as the choice was right and the sum alone was
        // not.
        return Arg(Tr("Practice", "Súčet nesedí: %1 a %2 dajú strom s váhou %3, nie %4."),
                   {right(0), right(1), Number(f.RightSum), Number(f.GivenSum)});
    case TBuildMistake::NotFromHead:
        return Arg(Tr("Practice", "Zo zoznamu sa berie vždy jeho hlava (pri spojení dvoch listov "
                                  "aj prvok za ňou): %1 ešte nie je na rade, namiesto neho patrí "
                                  "do kroku %2."),
                   {wrong, instead});
    case TBuildMistake::TreesFirst:
        // The comparison is strict: a second lightest tree of 4 against a head of 5 means that the
        // trees are joined first.
        return Arg(Tr("Practice", "Najprv treba spojiť stromy: druhý najľahší strom s váhou %1 "
                                  "je ľahší ako hlava zoznamu, preto sa namiesto prvku %2 spoja "
                                  "%3 a %4."),
                   {Number(f.SecondLightestWeight), wrong, right(0), right(1)});
    case TBuildMistake::HeadNext:
        // The counterpart of the case above, ties included: with a second lightest tree of 5 and a
        // head of 5 the tree is not lighter, so the head of the list is due.
        return Arg(Tr("Practice", "Stromy sa spájajú najprv, len keď je druhý najľahší strom "
                                  "ľahší ako hlava zoznamu; to teraz neplatí, na rade je hlava "
                                  "zoznamu, %1."),
                   {right(0)});
    case TBuildMistake::PairDue:
        // Compares the lightest tree with the element after the head: a tree of 6 against an
        // element of 5 is heavier, so the two leaves are joined with each other.
        return Arg(Tr("Practice", "Najľahší strom s váhou %1 je ťažší ako prvok za hlavou "
                                  "zoznamu, preto sa spoja dva listy, %2 a %3; %4 sa "
                                  "nepripája."),
                   {Number(f.LightestWeight), right(0), right(1), wrong});
    case TBuildMistake::JoinDue:
        // A tie goes to the tree: a lightest tree of 5 against an element of 5 is not heavier, so
        // the head joins the tree. Here the right elements are the head first and the tree second,
        // the order the sentence relies on.
        return Arg(Tr("Practice", "Najľahší strom s váhou %1 nie je ťažší ako prvok za hlavou "
                                  "zoznamu, preto sa hlava %2 pripojí k najľahšiemu stromu, %3, "
                                  "nie k prvku %4."),
                   {Number(f.LightestWeight), right(0), right(1), wrong});
    case TBuildMistake::NotLightestTree:
        // One mistake has two wordings: under the Join rule a leaf goes to the single lightest
        // tree, otherwise two trees are joined and the chosen one is not among the lightest two.
        if (f.Rule == TBuildRule::Join) {
            return Arg(Tr("Practice", "List sa pripája k najľahšiemu stromu: %1 ním nie je, "
                                      "najľahší je %2."),
                       {wrong, instead});
        }
        return Arg(Tr("Practice", "Spájajú sa dva najľahšie stromy: %1 k nim nepatrí, patrí "
                                  "sem %2."),
                   {wrong, instead});
    }
    return std::string();
}

std::string BuildAnswerSentence(const TBuildAnswerCheck& check) {
    if (check.Unreadable) {
        return Arg(Tr("Practice", "Riadok %1 „%2“ nemenuje dva prvky, ako práve stoja: prvok je "
                                  "jeho váha a znaky pod ním, napríklad „2 cd + 2 r = 4“."),
                   {Number(check.Line), check.LineText});
    }
    if (check.Line > 0) {
        return Arg(Tr("Practice", "Riadok %1 „%2“: %3"),
                   {Number(check.Line), check.LineText, BuildFaultSentence(check.Fault)});
    }
    // The steps given were right but stop too early, so the sentence names the last good step
    // instead of quoting a line.
    if (check.Unfinished) {
        return Arg(Tr("Practice", "Kroky sú správne, ale strom nie je hotový: po kroku %1 ešte "
                                  "zostáva viac stromov."),
                   {Number(check.StepsDone)});
    }
    return Tr("Practice", "Správne: strom je hotový.");
}

// To be called once the tree is complete, with the codes read from it. Nothing here compares them
// with the exercise's own: that the tree is the program's, or its code the shortest, rests on the
// steps having been checked.
std::string BuildFinishedSentence(const TExercise& e, const TAString& codes) {
    const std::int64_t total = TotalBits(codes, e.Counts);
    if (e.Rules == TExerciseRules::Program) {
        return Arg(Tr("Practice", "Strom je hotový a je to strom tohto programu, kódy vrátane: "
                                  "kód potrebuje %1."),
                   {Words::Bits(total)});
    }
    // The program's codes are worked out anew from the same counts, so that the two totals can be
    // compared.
    const std::int64_t program = TotalBits(RuleCodes(e.Counts, TExerciseRules::Program), e.Counts);
    return Arg(Tr("Practice", "Strom je hotový: jeho kód potrebuje %1, najkratší možný; kódy "
                              "tohto programu potrebujú %2."),
               {Words::Bits(total), Number(program)});
}

// Words the one fault that the checker reports. Symbol is the symbol at fault, and Other the
// second one where the mistake concerns a pair; totals are quoted just where the length of the
// code is at issue.
std::string CodesFaultSentence(const TExercise& e, const TCodesFault& f) {
    switch (f.Mistake) {
    case TCodesMistake::None:
        return e.Rules == TExerciseRules::Program
                   ? Tr("Practice", "Správne: sú to kódy tohto programu.")
                   : Arg(Tr("Practice", "Správne: kód je bezpredponový a najkratší možný (%1)."),
                         {Words::Bits(f.Total)});
    case TCodesMistake::Unreadable:
        return Arg(Tr("Practice", "Riadok %1 „%2“ nie je znak a jeho kód (napríklad „a 0“ alebo "
                                  "„SP 110“)."),
                   {Number(f.Line), f.Text});
    case TCodesMistake::UnknownSymbol:
        return Arg(Tr("Practice", "Riadok %1: %2 nie je znak tohto zadania."),
                   {Number(f.Line), ByteLabel(f.Symbol)});
    case TCodesMistake::SymbolTwice:
        return Arg(Tr("Practice", "Riadok %1: znak %2 už kód má."),
                   {Number(f.Line), ByteLabel(f.Symbol)});
    case TCodesMistake::NotBinary:
        return Arg(Tr("Practice", "Kód znaku %1 smie obsahovať len znaky 0 a 1, aspoň jeden."),
                   {ByteLabel(f.Symbol)});
    case TCodesMistake::Missing:
        return Arg(Tr("Practice", "Znak %1 nemá kód: kód potrebuje každý znak zadania."),
                   {ByteLabel(f.Symbol)});
    case TCodesMistake::Prefix:
        // Equal codes, such as 10 and 10, are worded apart from a real prefix, such as 10 and 101,
        // because the first leaves two symbols indistinguishable.
        return f.Same ? Arg(Tr("Practice", "Znaky %1 a %2 majú rovnaký kód: dekódovanie by ich "
                                           "nerozlíšilo."),
                            {ByteLabel(f.Symbol), ByteLabel(f.Other)})
                      : Arg(Tr("Practice", "Kód znaku %1 je predponou kódu znaku %2: bity by sa "
                                           "nedali jednoznačne dekódovať."),
                            {ByteLabel(f.Symbol), ByteLabel(f.Other)});
    case TCodesMistake::FrequentLonger:
        // Swapping the two codes always saves bits. With counts 5 and 2 and lengths 3 and 2 they
        // cost 5·3 + 2·2 = 19 bits, after the swap 5·2 + 2·3 = 16.
        return Arg(Tr("Practice", "Častejší znak %1 (%2) má dlhší kód ako zriedkavejší znak %3 "
                                  "(%4): ich výmenou by bol kód kratší; %5."),
                   {ByteLabel(f.Symbol), Number(e.Counts[f.Symbol]), ByteLabel(f.Other),
                    Number(e.Counts[f.Other]), Totals(f.Total, f.Best)});
    case TCodesMistake::NotShortest:
        return Arg(Tr("Practice", "Kód je bezpredponový, ale nie najkratší: %1."),
                   {Totals(f.Total, f.Best)});
    case TCodesMistake::NotProgram:
        break;
    }
    // Lists the symbols whose codes differ, with the codes they should have. These are read from
    // e.Codes, which must therefore hold the program's codes when this fault is reported.
    std::string differing;
    for (const std::uint8_t s : f.Differing) {
        differing += (differing.empty() ? "" : ", ") +
                     Arg(Tr("Practice", "%1 má kód %2"), {ByteLabel(s), e.Codes[s]});
    }
    return Arg(Tr("Practice", "Kód je bezpredponový, ale podľa pravidiel tohto programu: %1."),
               {differing});
}

// Position counts symbols from 0, and BitFrom and BitTo are a half-open range of offsets into
// e.Bits, which BitRange turns into bit numbers counted from 1.
std::string DecodeFaultSentence(const TExercise& e, const TTextFault& f) {
    switch (f.Mistake) {
    case TTextMistake::None:
        return Right();
    case TTextMistake::WrongSymbol:
        return Arg(
            Tr("Practice", "Znak č. %1 je nesprávny: %2 dávajú %3."),
            {Number(f.Position + 1), BitRange(e.Bits, f.BitFrom, f.BitTo), ByteLabel(f.Expected)});
    case TTextMistake::Missing:
        // The sentence uses %3 before %2. The parts are matched by number, so the arguments keep
        // the order of the case above and a translation may arrange them freely.
        return Arg(
            Tr("Practice", "Text je neúplný: chýba znak č. %1, %3, ktorý dávajú %2."),
            {Number(f.Position + 1), BitRange(e.Bits, f.BitFrom, f.BitTo), ByteLabel(f.Expected)});
    case TTextMistake::PaddingDecoded:
        // Position is shown without the added 1, because here it names the last symbol that
        // belongs to the text: a surplus symbol at offset 5 follows symbol number 5.
        return Arg(Tr("Practice", "Za znakom č. %1 text končí: %2 sú výplň posledného bajtu, nie "
                                  "znaky."),
                   {Number(f.Position), BitRange(e.Bits, f.BitFrom, f.BitTo)});
    case TTextMistake::RemainderDecoded:
        return Arg(Tr("Practice", "Za znakom č. %1 text končí: %2 nedokončia žiadny kód, sú "
                                  "zvyšok, ktorý sa zahodí."),
                   {Number(f.Position), BitRange(e.Bits, f.BitFrom, f.BitTo)});
    case TTextMistake::TooLong:
    // Decoding and encoding share the fault type; this value concerns typed bits, so here it
    // merely completes the switch.
    case TTextMistake::NotBinary:
        break;
    }
    return Arg(Tr("Practice", "Text je dlhší, ako bity dovolia: končí znakom č. %1."),
               {Number(f.Position)});
}

std::string EncodeFaultSentence(const TExercise& e, const TTextFault& f) {
    switch (f.Mistake) {
    case TTextMistake::None:
        return Right();
    case TTextMistake::NotBinary:
        // In this case Position refers to a character of the typed answer, while in the cases
        // below it refers to a symbol of the word.
        return Arg(Tr("Practice", "Bitový reťazec smie obsahovať len 0, 1 a medzery: znak č. %1 "
                                  "je iný."),
                   {Number(f.Position + 1)});
    case TTextMistake::WrongSymbol:
        // BitFrom 4 and BitTo 7 read as bits 5 to 7. The expected bits are cut from e.Bits, and
        // Typed holds what the learner wrote in their place.
        return Arg(Tr("Practice", "Kód znaku č. %1, %2, je nesprávny: na bitoch %3 až %4 má byť "
                                  "%5, nie %6."),
                   {Number(f.Position + 1), ByteLabel(f.Expected), Number(f.BitFrom + 1),
                    Number(f.BitTo), Part(e.Bits, f.BitFrom, f.BitTo), f.Typed});
    case TTextMistake::Missing:
        return Arg(
            Tr("Practice", "Bity sú neúplné: kód znaku č. %1, %2, je %3."),
            {Number(f.Position + 1), ByteLabel(f.Expected), Part(e.Bits, f.BitFrom, f.BitTo)});
    case TTextMistake::TooLong:
    case TTextMistake::PaddingDecoded:
    case TTextMistake::RemainderDecoded:
        break;
    }
    // Here Typed holds the surplus bits that follow the last code.
    return Arg(Tr("Practice", "Za kódom posledného znaku nasledujú ešte bity %1."), {f.Typed});
}

// Nothing is calculated here, so the numbers in s must already agree. Three codes of lengths 1, 2
// and 2 make a header of 4 + 3·2 + 5 + 4 = 19 bytes; 11 bits of data then take 2 bytes with 5 bits
// of padding, and the file has 21 bytes.
std::string SizeBreakdown(const TSizeFacts& s) {
    return Arg(Tr("Practice", "Súbor má %1: hlavičku %2 (počet kódov 4 bajty, %3 po 2 bajtoch "
                              "na znak a dĺžku, %4 kódov, počet bitov 4 bajty) a dáta %5, ktoré "
                              "nesú %6 a %7 výplne."),
               {Words::Bytes(s.FileBytes), Words::Bytes(s.HeaderBytes), Words::Codes(s.Entries),
                Characters(s.CodeCharacters), Words::Bytes(s.DataBytes), Words::Bits(s.BitCount),
                Words::Bits(s.PaddingBits)});
}

// Apart from an unreadable answer, every outcome ends with the full breakdown, a correct one
// included. The unit of Given follows the mistake: bytes for the file, header and data, bits for
// the padding.
std::string SizeFaultSentence(const TSizeFault& f) {
    switch (f.Mistake) {
    case TSizeMistake::None:
        return Tr("Practice", "Správne.") + " " + SizeBreakdown(f.Right);
    case TSizeMistake::Unreadable:
        // The sample answer is consistent: 27 + 4 = 31 bytes, and 5 bits of padding leave 27 of
        // the 32 data bits in use.
        return Tr("Practice", "Odpoveď je veľkosť súboru v bajtoch, prípadne za ňou hlavička a "
                              "dáta v bajtoch a výplň v bitoch, napríklad „31 27 4 5“.");
    case TSizeMistake::File:
        return Arg(Tr("Practice", "Veľkosť súboru nie je %1. %2"),
                   {Number(f.Given), SizeBreakdown(f.Right)});
    case TSizeMistake::Header:
        return Arg(Tr("Practice", "Hlavička nemá %1. %2"),
                   {Words::Bytes(f.Given), SizeBreakdown(f.Right)});
    case TSizeMistake::Data:
        return Arg(Tr("Practice", "Dáta nemajú %1. %2"),
                   {Words::Bytes(f.Given), SizeBreakdown(f.Right)});
    case TSizeMistake::Padding:
        break;
    }
    return Arg(Tr("Practice", "Výplň nemá %1. %2"), {Words::Bits(f.Given), SizeBreakdown(f.Right)});
}

// Checks the answer with the checker for the exercise's kind and returns its sentence. right is
// set on every path, so its value on entry does not matter. The verdict and the sentence come from
// the same check result, which keeps them from disagreeing; callers should read right and not
// judge by the text, which changes with the language.
std::string CheckSentence(const TExercise& e, const std::string& answer, bool& right) {
    switch (e.Kind) {
    case TExerciseKind::Build: {
        const TBuildAnswerCheck check = CheckBuildAnswer(e, answer);
        right = check.Correct();
        return BuildAnswerSentence(check);
    }
    case TExerciseKind::Codes: {
        const TCodesFault fault = CheckCodesAnswer(e, answer);
        right = fault.Correct();
        return CodesFaultSentence(e, fault);
    }
    case TExerciseKind::Decode: {
        const TTextFault fault = CheckDecodeAnswer(e, answer);
        right = fault.Correct();
        return DecodeFaultSentence(e, fault);
    }
    case TExerciseKind::Encode: {
        const TTextFault fault = CheckEncodeAnswer(e, answer);
        right = fault.Correct();
        return EncodeFaultSentence(e, fault);
    }
    case TExerciseKind::Size:
        break;
    }
    // The size check stands after the switch so that every path sets right and returns a sentence.
    const TSizeFault fault = CheckSizeAnswer(e, answer);
    right = fault.Correct();
    return SizeFaultSentence(fault);
}

} // namespace Words
