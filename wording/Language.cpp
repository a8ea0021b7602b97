// The choice of the language and its conventions.

#include "Language.h"

#include <cctype>
#include <cstdlib>

#ifdef _WIN32
#include <windows.h>
#endif

namespace Words {

namespace {

// Slovak: 1; 2 to 4; 0 and 5 and more.
int SlovakPlural(long long n) {
    return n == 1 ? 0 : n >= 2 && n <= 4 ? 1 : 2;
}

// English: 1; every other number.
int EnglishPlural(long long n) {
    return n == 1 ? 0 : 1;
}

// Every language with a catalogue. A new language takes a line here and its two catalogues
// (window/huffkod_window_<code>.ts, wording/huffkod_words_<code>.ts).
const TLanguage* const kLanguages[] = {&kSlovak, &kEnglish};

const TLanguage* gLanguage = &kSlovak;

// The language part of a locale's name: "en" of "en_US.UTF-8", "sk" of "sk-SK", lower case.
std::string LanguagePart(const std::string& name) {
    std::string code;
    for (const char c : name) {
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            break;
        }
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return code;
}

// No language asked for: the C locale, POSIX, or nothing at all.
bool IsNoLanguage(const std::string& locale) {
    const std::string code = LanguagePart(locale);
    return code.empty() || code == "c" || code == "posix";
}

const TLanguage& LanguageOfInterface(const std::string& name) {
    const std::string code = LanguagePart(name);
    if (code == "cs") {
        // Czech readers read Slovak: closer to them than English.
        return kSlovak;
    }
    const TLanguage* language = FindLanguage(code);
    return language != nullptr ? *language : kEnglish;
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

#ifdef _WIN32
// The user's interface language as Windows has it, as a code gettext would give.
std::string WindowsInterfaceLanguage() {
    switch (PRIMARYLANGID(::GetUserDefaultUILanguage())) {
    case LANG_SLOVAK:
        return "sk";
    case LANG_CZECH:
        return "cs";
    case LANG_ENGLISH:
        return "en";
    default:
        // Some other language, which is no C locale.
        return "xx";
    }
}
#endif

} // namespace

const TLanguage kSlovak{"sk", SlovakPlural, "\u00A0", ","};
const TLanguage kEnglish{"en", EnglishPlural, ",", "."};

const TLanguage* FindLanguage(const std::string& code) {
    const std::string part = LanguagePart(code);
    for (const TLanguage* language : kLanguages) {
        if (part == language->Code) {
            return language;
        }
    }
    return nullptr;
}

const TLanguage& LanguageFor(const std::string& override, const std::string& locale,
                             const std::string& languages) {
    if (const TLanguage* chosen = FindLanguage(override)) {
        return *chosen;
    }
    if (IsNoLanguage(locale)) {
        return kSlovak;
    }
    // gettext's list of languages in order of preference, "en_GB:en"; its first entry rules.
    const std::string first = languages.substr(0, languages.find(':'));
    return LanguageOfInterface(LanguagePart(first).empty() ? locale : first);
}

const TLanguage& ChosenLanguage() {
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = Environment(name);
        if (!locale.empty()) {
            break;
        }
    }
#ifdef _WIN32
    if (locale.empty()) {
        locale = WindowsInterfaceLanguage();
    }
#endif
    return LanguageFor(Environment("HUFFKOD_LANG"), locale, Environment("LANGUAGE"));
}

void SetLanguage(const TLanguage& language) {
    gLanguage = &language;
}

const TLanguage& Language() {
    return *gLanguage;
}

} // namespace Words
