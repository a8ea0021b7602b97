// Wording: numbers and counted nouns as the learner's windows write them, in Slovak whatever
// the machine's own settings (1 234,5 and "1 bit", "2 bity", "5 bitov").
#pragma once

#include <QLocale>
#include <QString>

#include <cstdint>
#include <string>

// The Slovak locale of the windows' numbers.
const QLocale& SlovakLocale();

// n with its digits grouped: "1 234".
QString SlovakNumber(std::int64_t n);

// n and the noun for it: one, two to four, five and more (and none), "3 bity".
std::string Counted(std::int64_t n, const char* one, const char* few, const char* many);
