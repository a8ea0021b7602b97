// The language huffkod speaks, chosen in one place for the window and huffkod-cli alike, and
// the conventions that follow it (plural forms, how numbers are written).
//
// The choice: HUFFKOD_LANG ("sk", "en") when it names a language of the list; otherwise the
// interface language the environment asks for (LANGUAGE's first entry, as gettext reads it,
// unless the locale is C; else LC_ALL, LC_MESSAGES, LANG; on Windows, where none of these is
// set, the user's interface language). Slovak for a Slovak or Czech interface, and where none
// is set (C, POSIX or nothing): the program's own language. A language of the list for itself,
// English for every other.
//
// Qt-free: huffkod-cli links it on Windows, where it has no Qt.
#pragma once

#include <string>

namespace Words {

// A language of the list, by its code: "sk", "en". Slovak is the language the texts are
// written in; every other one has a catalogue beside the Slovak one.
struct TLanguage {
    const char* Code;
    // The plural form for n, in the order of the catalogue's forms (Qt's numerus rules).
    int (*PluralForm)(long long n);
    // Between groups of three digits, and before the decimals.
    const char* GroupSeparator;
    const char* DecimalPoint;
};

extern const TLanguage kSlovak;
extern const TLanguage kEnglish;

// The language named by code ("sk", "en", "en_GB.UTF-8" and the like), or nullptr for one
// that has no catalogue.
const TLanguage* FindLanguage(const std::string& code);

// The choice described above, from what the environment holds: override is HUFFKOD_LANG
// ("" when unset), locale the locale's name for messages ("" when none is set), languages
// LANGUAGE's list ("" when unset).
const TLanguage& LanguageFor(const std::string& override, const std::string& locale,
                             const std::string& languages = "");

// The choice from the environment of this process.
const TLanguage& ChosenLanguage();

// The language of Tr's built-in catalogue, of Number, Decimal and the plural forms; Slovak
// until set.
void SetLanguage(const TLanguage& language);
const TLanguage& Language();

} // namespace Words
