// The sentences of the comparison of code constructions.

#include "CodeSentences.h"

#include "Words.h"

namespace Words {

using HuffUnit::TConstructionKind;
using HuffUnit::TLongerReason;

std::string ConstructionTitle(const HuffUnit::TConstruction& c) {
    switch (c.Kind) {
    case TConstructionKind::Program:
        return Tr("Constructions", "Kód tohto programu");
    case TConstructionKind::Textbook:
        return Tr("Constructions", "Učebnicový Huffmanov kód");
    case TConstructionKind::Canonical:
        return Tr("Constructions", "Kanonický kód s dĺžkami tohto programu");
    case TConstructionKind::CanonicalTextbook:
        return Tr("Constructions", "Kanonický kód s dĺžkami učebnicového kódu");
    case TConstructionKind::Limited:
        return Arg(Tr("Constructions", "Kód s obmedzenou dĺžkou (najviac %1)"), {Bits(c.Limit)});
    case TConstructionKind::ShannonFano:
        return Tr("Constructions", "Shannonov–Fanov kód");
    case TConstructionKind::Fixed:
        return Tr("Constructions", "Kód s pevnou dĺžkou");
    }
    // No case above returns this; it answers a value outside the enumeration. With no default in
    // the switch, compilers can warn when a new kind is left without a name.
    return "";
}

std::string ConstructionShortTitle(const HuffUnit::TConstruction& c) {
    switch (c.Kind) {
    case TConstructionKind::Program:
        return Tr("Constructions", "Tento program");
    case TConstructionKind::Textbook:
        return Tr("Constructions", "Učebnicový");
    case TConstructionKind::Canonical:
        return Tr("Constructions", "Kanonický");
    case TConstructionKind::CanonicalTextbook:
        return Tr("Constructions", "Kanonický učebnicový");
    case TConstructionKind::Limited:
        return Arg(Tr("Constructions", "Obmedzený (L = %1)"), {Number(c.Limit)});
    case TConstructionKind::ShannonFano:
        return Tr("Constructions", "Shannon–Fano");
    case TConstructionKind::Fixed:
        return Tr("Constructions", "Pevná dĺžka");
    }
    return "";
}

std::string ConstructionReason(const HuffUnit::TConstruction& c, std::int64_t shortest) {
    // With TotalBits 25 and shortest 23 this words a difference of 2 bits. shortest must be the
    // total for the same symbol counts, or the difference means nothing.
    const std::string longer = Bits(c.TotalBits - shortest);
    switch (c.Reason) {
    case TLongerReason::None:
        return Tr("Constructions",
                  "Najkratší možný: žiadny prefixový kód nepotrebuje menej bitov.");
    case TLongerReason::BuildRules:
        // A canonical code takes over the program's code lengths, so it shares the reason but not
        // the cause: its wording blames the inherited lengths, the other one the joining rules
        // themselves.
        return c.Kind == TConstructionKind::Canonical
                   ? Arg(Tr("Constructions",
                            "O %1 dlhší ako najkratší: má dĺžky kódov tohto programu, ktorého "
                            "pravidlá nespojili vždy dva najľahšie stromy."),
                         {longer})
                   : Arg(Tr("Constructions",
                            "O %1 dlhší ako najkratší: pravidlá tohto programu (list z hlavy "
                            "zoznamu pripojiť k najľahšiemu stromu, listy spojiť skôr ako "
                            "stromy) nespojili vždy dva najľahšie stromy."),
                         {longer});
    case TLongerReason::LengthLimit:
        return Arg(Tr("Constructions",
                      "O %1 dlhší ako najkratší: žiadny kód nesmie mať viac ako %2, preto "
                      "zriedkavé znaky dostanú kratšie kódy a častejšie dlhšie."),
                   {longer, Bits(c.Limit)});
    case TLongerReason::TopDownSplit:
        return Arg(Tr("Constructions",
                      "O %1 dlhší ako najkratší: delenie zhora rozdelí znaky zoradené podľa "
                      "početnosti na dve časti s čo najbližšími súčtami (pri zhode skoršie "
                      "delenie), no také delenie nemusí dať najkratší kód."),
                   {longer});
    case TLongerReason::FixedLength:
        // With a fixed length the largest length is the length of every code, so it can be quoted
        // as what each symbol gets.
        return Arg(Tr("Constructions", "O %1 dlhší ako najkratší: každý znak dostane %2, či je "
                                       "častý, alebo zriedkavý."),
                   {longer, Bits(c.LargestLength)});
    }
    return "";
}

// A Power of 0 means a denominator of 1, so a sum of 0 or 1 is written as a bare number, without
// "/1".
std::string KraftFraction(const HuffUnit::TKraftSum& sum) {
    if (sum.Power == 0) {
        return sum.Numerator;
    }
    // Twelve digits reach up to 2^39 = 549755813888; 2^40 has thirteen, so from there on the
    // denominator is written as a power.
    if (sum.Denominator.size() <= 12) {
        return sum.Numerator + "/" + sum.Denominator;
    }
    return Arg(Tr("Constructions", "%1/2^%2"), {sum.Numerator, Number(sum.Power)});
}

std::string KraftSentence(const HuffUnit::TKraftSum& sum) {
    // An empty table has to be caught first: its sum of 0 is also below 1 and would otherwise be
    // described as a tree with free branches.
    if (sum.Numerator == "0") {
        return "";
    }
    // Tested before AtMostOne, which a sum of exactly 1 satisfies too. Lengths 1, 2, 2 give 1/2 +
    // 1/4 + 1/4 = 1.
    if (sum.ExactlyOne) {
        return Tr("Constructions", "Súčet 2^(−dĺžka kódu) cez všetky kódy je 1: strom kódov nemá "
                                   "voľnú vetvu, žiadny kód sa nedá skrátiť bez predĺženia iného.");
    }
    // What is left here is strictly below 1: lengths 1 and 2 give 3/4, so the second code could
    // lose a bit.
    if (sum.AtMostOne) {
        return Tr("Constructions", "Súčet 2^(−dĺžka kódu) cez všetky kódy je menší ako 1: v strome "
                                   "kódov ostali voľné vetvy, niektorý kód by sa dal skrátiť.");
    }
    // Lengths 1, 1, 1 give 3/2: there are just two codes of one bit, so a third must repeat one of
    // them.
    return Tr("Constructions", "Súčet 2^(−dĺžka kódu) cez všetky kódy je väčší ako 1: také dĺžky "
                               "nemôže mať žiadny prefixový kód, niektorý kód je predponou iného.");
}

} // namespace Words
