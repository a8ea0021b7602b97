// The error texts worded anew by their fixed parts.

#include "ErrorTexts.h"

#include "Words.h"

#include <array>
#include <cstddef>
#include <regex>

// lupdate takes the texts of the tables below by this mark; the code needs only the text.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace Words {

namespace {

// What stands in place of a %1, %2 or %3 of an error form: the file's name or a number, taken
// over as they are; a fault's detail or the reason after a file text, which are offered to the
// catalogue in their turn.
enum class TPart { None, Name, Number, Detail, Reason };

// One error text as the program makes it, in Qt's form: %1 to %3 where its parts go.
struct TErrorForm {
    const char* Source;
    std::array<TPart, 3> Parts;
};

// The texts of the engine (HuffUnit.h, FileStore.h, EncodedFile.cpp) and of the text files
// (window/main/TextFile.h), with %1 in place of their %s and %d. FileError puts ": " and the
// reason after a file text, hence the second form of each.
constexpr TErrorForm kErrorForms[] = {
    {QT_TRANSLATE_NOOP("HandleException", "Arithmetic overflow"), {}},
    {QT_TRANSLATE_NOOP("HandleException", "Range check error"), {}},
    {QT_TRANSLATE_NOOP("HandleException", "Unable to create file \"%1\""), {TPart::Name}},
    {QT_TRANSLATE_NOOP("HandleException", "Unable to create file \"%1\": %2"),
     {TPart::Name, TPart::Reason}},
    {QT_TRANSLATE_NOOP("HandleException", "Unable to open file \"%1\""), {TPart::Name}},
    {QT_TRANSLATE_NOOP("HandleException", "Unable to open file \"%1\": %2"),
     {TPart::Name, TPart::Reason}},
    {QT_TRANSLATE_NOOP("HandleException", "Unable to read file \"%1\""), {TPart::Name}},
    {QT_TRANSLATE_NOOP("HandleException", "Unable to read file \"%1\": %2"),
     {TPart::Name, TPart::Reason}},
    {QT_TRANSLATE_NOOP("HandleException", "Unable to write file \"%1\""), {TPart::Name}},
    {QT_TRANSLATE_NOOP("HandleException", "Unable to write file \"%1\": %2"),
     {TPart::Name, TPart::Reason}},
    {QT_TRANSLATE_NOOP("HandleException", "Súbor \"%1\" je poškodený: %2 (na pozícii %3)"),
     {TPart::Name, TPart::Detail, TPart::Number}},
};

// What an encoded file lacks or holds wrong, in the damaged file's text.
constexpr TErrorForm kErrorDetails[] = {
    {QT_TRANSLATE_NOOP("HandleException", "chýba počet kódov"), {}},
    {QT_TRANSLATE_NOOP("HandleException", "chýba %1. kód z %2"), {TPart::Number, TPart::Number}},
    {QT_TRANSLATE_NOOP("HandleException", "kód znaku %1 je neúplný"), {TPart::Number}},
    {QT_TRANSLATE_NOOP("HandleException", "dĺžka kódu znaku %1 je 0"), {TPart::Number}},
    {QT_TRANSLATE_NOOP("HandleException", "chýba počet bitov"), {}},
    {QT_TRANSLATE_NOOP("HandleException", "počet bitov %1 presahuje dáta"), {TPart::Number}},
};

// The reasons of the file layer's own after a file text; the system's words stay as they are.
constexpr TErrorForm kErrorReasons[] = {
    {QT_TRANSLATE_NOOP("HandleException", "File is in use by another program"), {}},
    {QT_TRANSLATE_NOOP("HandleException", "Not a regular file"), {}},
};

// text with every character that std::regex gives a meaning escaped.
std::string Escaped(const std::string& text) {
    static const std::string special = "\\^$.|?*+()[]{}/-";
    std::string out;
    for (const char c : text) {
        if (special.find(c) != std::string::npos) {
            out += '\\';
        }
        out += c;
    }
    return out;
}

// The pattern that matches the whole of a text of form: its fixed parts literally, each part a
// group. A name takes any text, line breaks included, so that the name of a file can hold
// anything.
std::regex PatternOf(const TErrorForm& form) {
    const std::string source = form.Source;
    std::string pattern = "^";
    std::size_t at = 0;
    for (std::size_t i = 0; i + 1 < source.size(); ++i) {
        if (source[i] != '%' || source[i + 1] < '1' || source[i + 1] > '3') {
            continue;
        }
        pattern += Escaped(source.substr(at, i - at));
        const TPart part = form.Parts[static_cast<std::size_t>(source[i + 1] - '1')];
        pattern += part == TPart::Number ? "(-?[0-9]+)" : "([\\s\\S]*)";
        at = i + 2;
        ++i;
    }
    pattern += Escaped(source.substr(at)) + "$";
    return std::regex(pattern);
}

// text worded by the first form of forms whose pattern it matches; found tells whether one
// did. Put back into an untranslated form, the parts give text again exactly.
template <std::size_t Count>
std::string Reworded(const std::string& text, const TErrorForm (&forms)[Count], bool& found) {
    found = false;
    for (const TErrorForm& form : forms) {
        std::smatch match;
        if (!std::regex_match(text, match, PatternOf(form))) {
            continue;
        }
        found = true;
        std::array<std::string, 3> parts;
        const std::size_t count = match.size() - 1;
        for (std::size_t k = 0; k < parts.size() && k < count; ++k) {
            parts[k] = match[static_cast<int>(k) + 1].str();
            bool inner = false;
            std::string worded;
            if (form.Parts[k] == TPart::Detail) {
                worded = Reworded(parts[k], kErrorDetails, inner);
            } else if (form.Parts[k] == TPart::Reason) {
                worded = Reworded(parts[k], kErrorReasons, inner);
            }
            if (inner) {
                parts[k] = worded;
            }
        }
        // One pass over the translation: a part that holds "%2" itself stays as it is.
        return Arg(Tr("HandleException", form.Source), {parts[0], parts[1], parts[2]});
    }
    return text;
}

} // namespace

std::string ErrorText(const std::string& what) {
    bool found = false;
    return Reworded(what, kErrorForms, found);
}

} // namespace Words
