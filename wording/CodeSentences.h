// The sentences of the comparison of code constructions (Constructions.h): each construction's
// name, why it needs more bits than the shortest code, and what a table's Kraft sum says.
#pragma once

#include "Constructions.h"

#include <string>

namespace Words {

// "Kód tohto programu", "Kód s obmedzenou dĺžkou (najviac 4 bity)", ...
std::string ConstructionTitle(const HuffUnit::TConstruction& c);

// The name as a column heading: "Tento program", "Obmedzený (L = 4)", ...
std::string ConstructionShortTitle(const HuffUnit::TConstruction& c);

// Why c needs more bits than shortest, the total of a shortest code, or that it needs none
// more.
std::string ConstructionReason(const HuffUnit::TConstruction& c, std::int64_t shortest);

// The sum as a fraction, "5/8", or with a denominator of more than twelve digits "N/2^200";
// "0" for no codes.
std::string KraftFraction(const HuffUnit::TKraftSum& sum);

// What the sum says of the table; empty for a table without codes.
std::string KraftSentence(const HuffUnit::TKraftSum& sum);

} // namespace Words
