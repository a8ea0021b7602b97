// The translation mechanism, numbers and counted nouns.

#include "Words.h"

#include "Language.h"
#include "WordsCatalogue.h"

#include <climits>
#include <cstdio>
#include <map>
#include <tuple>

namespace Words {

namespace {

// Looks up a text by context, source and disambiguation, picks its plural form and fills in
// numbers written by the current language's rules. Tr asks the installed hook, or BuiltIn when
// this pointer is null, and replaces %n afterwards; Arg then fills %1 to %9 in the finished text.
// The language is read anew on each call, so a switch shows in the next text made, not in strings
// already returned.
TTranslate gTranslate = nullptr;

using TKey = std::tuple<std::string, std::string, std::string>;
using TEntries = std::map<TKey, const TCatalogueEntry*>;

// The entries of every built-in catalogue, by language code.
const std::map<std::string, TEntries>& Catalogues() {
    // Built once, on the first lookup, for all languages together; the maps hold pointers into the
    // catalogue tables, not copies of the entries.
    static const std::map<std::string, TEntries> catalogues = [] {
        std::map<std::string, TEntries> byLanguage;
        for (std::size_t c = 0; c < kCatalogueCount; ++c) {
            TEntries& byKey = byLanguage[kCatalogues[c]->Language];
            for (std::size_t i = 0; i < kCatalogues[c]->Size; ++i) {
                const TCatalogueEntry& e = kCatalogues[c]->Entries[i];
                // emplace keeps the first entry when a key occurs twice in a language.
                byKey.emplace(TKey{e.Context, e.Source, e.Disambiguation}, &e);
            }
        }
        return byLanguage;
    }();
    return catalogues;
}

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // text is not replaced again.
    for (std::size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
}

// The digits of a whole number's text, grouped by three from the right.
std::string Grouped(const std::string& digits) {
    std::string out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Counts the digits still to come: in 1234567 separators go before i = 1 (6 left) and i =
        // 4 (3 left), giving 1 234 567.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            out += Language().GroupSeparator;
        }
        out += digits[i];
    }
    return out;
}

// A number that chooses the same plural form as n in every language Qt knows: those rules
// look at the last digits only, beyond the first million.
int FormNumber(std::int64_t n) {
    // 3000000001 becomes 1000001. The added million keeps the remainder 1 from passing for the
    // count 1, which has a form of its own.
    return n <= INT_MAX ? static_cast<int>(n) : static_cast<int>(n % 1000000 + 1000000);
}

} // namespace

void SetTranslator(TTranslate translate) {
    gTranslate = translate;
}

int PluralForm(std::int64_t n) {
    return Language().PluralForm(n);
}

std::string BuiltIn(const char* context, const char* source, const char* disambiguation, int n) {
    const auto& catalogues = Catalogues();
    const auto language = catalogues.find(Language().Code);
    if (language == catalogues.end()) {
        // An unknown language or key falls back to the source text, so a gap in a catalogue shows
        // Slovak, not an empty string.
        return source;
    }
    const TEntries& catalogue = language->second;
    const auto it = catalogue.find(TKey{context, source, disambiguation ? disambiguation : ""});
    if (it == catalogue.end()) {
        return source;
    }
    const TCatalogueEntry& e = *it->second;
    const int form = e.FormCount > 1 && n >= 0 ? PluralForm(n) : 0;
    // A form past the end takes the last one the entry has, so a language with more forms than the
    // entry holds stays inside Forms.
    return e.Forms[form < e.FormCount ? form : e.FormCount - 1];
}

std::string Tr(const char* context, const char* source, const char* disambiguation,
               std::int64_t n) {
    // -1 tells the translator that there is no count; FormNumber is thus only given values from 0
    // up.
    const int form = n < 0 ? -1 : FormNumber(n);
    std::string text = gTranslate != nullptr ? gTranslate(context, source, disambiguation, form)
                                             : BuiltIn(context, source, disambiguation, form);
    if (n >= 0) {
        // Uses the full n, not the reduced form number, which serves only to choose the form.
        ReplaceAll(text, "%n", Number(n));
    }
    return text;
}

std::string Arg(const std::string& pattern, std::initializer_list<std::string> args) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // Characters below '1' wrap to a huge index, but the range test on next comes before index
        // is used. Only one digit is read: %12 is argument 1 followed by a 2.
        const std::size_t index = static_cast<std::size_t>(next - '1');
        if (pattern[i] == '%' && next >= '1' && next <= '9' && index < args.size()) {
            out += *(args.begin() + index);
            // Skips the marker's digit; the argument's own text is never scanned.
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

std::string Number(std::int64_t n) {
    // The magnitude as unsigned, which holds that of INT64_MIN too.
    const std::uint64_t magnitude =
        n < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    // The sign stays out of Grouped, which would count it as a digit and put a separator after the
    // minus of -123.
    return (n < 0 ? "-" : "") + Grouped(std::to_string(magnitude));
}

// Lets snprintf round, then regroups its text: 12345.678 with 2 digits gives 12345.68, split at
// the point into 12345 and 68, and in Slovak 12 345,68.
std::string Decimal(double value, int digits) {
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%.*f", digits, value);
    std::string text = buffer;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) {
        text.erase(0, 1);
    }
    // With digits 0 there is no point: find gives npos, whole takes the entire text and fraction
    // stays empty.
    const std::size_t point = text.find('.');
    const std::string whole = text.substr(0, point);
    const std::string fraction =
        point == std::string::npos ? "" : Language().DecimalPoint + text.substr(point + 1);
    return (negative ? "-" : "") + Grouped(whole) + fraction;
}

// Here and in the other counted nouns n must be 0 or more; Tr takes a negative n as no count and
// leaves %n in the text.
std::string Bits(std::int64_t n) {
    return Tr("Words", "%n bitov", nullptr, n);
}

std::string Bytes(std::int64_t n) {
    return Tr("Words", "%n bajtov", nullptr, n);
}

std::string Characters(std::int64_t n) {
    return Tr("Words", "%n znakov", nullptr, n);
}

std::string Codes(std::int64_t n) {
    return Tr("Words", "%n kódov", nullptr, n);
}

std::string Occurrences(std::int64_t n) {
    return Tr("Words", "%n výskytov", nullptr, n);
}

// The decimal goes in through Arg and no n is given to Tr, so the value does not affect which form
// is used.
std::string DecimalBits(double value, int digits) {
    return Arg(Tr("Words", "%1 bitu"), {Decimal(value, digits)});
}

std::string BitsPerByte(double value, int digits) {
    return Arg(Tr("Words", "%1 bitu na bajt"), {Decimal(value, digits)});
}

} // namespace Words
