// Words: every text huffkod shows, made in one place, and the one way each is translated.
//
// The map of the library:
//   - Words.h (this header): the translation mechanism, numbers and counted nouns;
//   - Sentences.h: the sentences made from the engine's facts (the build steps, the decoding's
//     prefix clash, the fields of an encoded file and their summary, the textbook comparison,
//     the codes that form no tree, the faults of typed weights), which the windows and huffkod-cli
//     show alike;
//   - Language.h: the language chosen for the window and huffkod-cli, and its conventions;
//   - ErrorTexts.h: the engine's error texts in that language;
//   - the catalogues huffkod_words_<language>.ts (Slovak, with its plural forms, and English),
//     which lupdate keeps and from each of which the build writes a table for the built-in
//     translator (cmake/TsToCatalogue.cmake).
//
// How a text is translated:
//   - Every text goes through Tr(context, source, disambiguation, n), shaped as Qt's
//     QCoreApplication::translate so that lupdate extracts it with "-tr-function-alias
//     translate+=Tr" (the lupdate target of wording/CMakeLists.txt does so).
//   - Slovak is the source language: the source texts are the Slovak ones, exactly as shown.
//   - Arguments are %1 to %9, filled by Arg, never glued, so a translation may reorder them.
//   - A count is %n with n given to Tr: the catalogue holds one form of the text per plural
//     form of the language (Slovak: 1; 2 to 4; 0 and 5 and more, as Qt's numerus rule), and
//     Tr puts Number(n) in place of %n. A numerus text needs no %n: "bit %1 nedokončil" and
//     "bity %1 nedokončili" are forms of one text chosen by the number of bits.
//   - A decimal count ("2,091 bitu") is no integer, so it cannot choose among the forms by
//     %n. Languages word a decimal count in a form of its own (Slovak: the genitive singular,
//     "2,091 bitu", whatever the digits; English: the plural, "2.091 bits"), so each such text
//     is a message of its own with the decimal as %1 (DecimalBits), which a translator words
//     whole.
//   - Numbers follow the language's conventions (Language.h): in Slovak Number groups the
//     digits by three with a no-break space (U+00A0) and Decimal writes a decimal comma,
//     exactly as QLocale(Slovak) does; in English "10,363,721" and "2.091".
//   - The built-in catalogue is that of the language SetLanguage chose (Language.h), Slovak
//     until then; its plural forms are that language's.
//   - The translator is a hook. Without one, Tr answers from the built-in catalogue (the .ts
//     turned into a C++ table at build time), which needs no Qt, so huffkod-cli speaks the
//     same sentences on Windows, where it has no Qt. The window installs a hook that asks
//     QCoreApplication::translate (window/platform/WordsQt.h), so that a catalogue loaded into
//     Qt applies to these texts as to the window's own.
//
// Strings are UTF-8. Qt-free.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

namespace Words {

// A translator: the text of source in context (and disambiguation, may be null) in the
// current language, in the form for n when n >= 0; %n stays in the text as %n, for Tr to
// fill. Returns source itself for a text it does not know.
using TTranslate = std::string (*)(const char* context, const char* source,
                                   const char* disambiguation, int n);

// Makes translate the translator of every Tr; nullptr goes back to the built-in catalogue.
void SetTranslator(TTranslate translate);

// The text of source through the translator; for a count n >= 0 the form for n, with
// Number(n) in place of %n. A count past the range of the translator's int chooses its form
// by a number of the same last six digits, which every plural rule of Qt's gives the same
// form as n.
std::string Tr(const char* context, const char* source, const char* disambiguation = nullptr,
               std::int64_t n = -1);

// The built-in catalogue's text, %n left in place: what Tr gives without a translator.
std::string BuiltIn(const char* context, const char* source, const char* disambiguation, int n);

// The plural form of the built-in catalogue's language for n: Slovak, 0 for 1, 1 for 2 to 4,
// 2 for the others; English, 0 for 1, 1 for the others.
int PluralForm(std::int64_t n);

// pattern with %1 to %9 replaced by the arguments in order, in one pass: an argument that
// itself holds %1 stays as it is. A marker without its argument stays as it is.
std::string Arg(const std::string& pattern, std::initializer_list<std::string> args);

// n with its digits grouped by three: "6 972 623" (the spaces U+00A0), "-1 234"; in English
// "6,972,623".
std::string Number(std::int64_t n);

// value rounded to digits decimals with the language's decimal point and its whole part grouped
// as by Number: "2,091", "12 345,68"; in English "12,345.68".
std::string Decimal(double value, int digits);

// Counted nouns: "1 bit", "3 bity", "5 bitov"; the number grouped.
std::string Bits(std::int64_t n);
std::string Bytes(std::int64_t n);
std::string Characters(std::int64_t n); // "znak", the characters of a code or a text
std::string Codes(std::int64_t n);
std::string Occurrences(std::int64_t n);

// A decimal number of bits: "2,091 bitu"; and of bits per byte: "2,091 bitu na bajt".
std::string DecimalBits(double value, int digits);
std::string BitsPerByte(double value, int digits);

} // namespace Words
