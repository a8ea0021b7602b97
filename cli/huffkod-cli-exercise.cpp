// huffkod-cli: the exercise command's JSON form.

#include "huffkod-cli-exercise.h"

#include "huffkod-cli-inspect.h"

#include "ExerciseCheck.h"
#include "PracticeSentences.h"

namespace HuffkodCli {

namespace {

// Remainder leaves the switch and shares the last return, so the function gives a string even for
// a value outside the enumeration.
const char* EndingName(HuffUnit::TDecodeEnding ending) {
    switch (ending) {
    case HuffUnit::TDecodeEnding::Exact:
        return "exact";
    case HuffUnit::TDecodeEnding::Padding:
        return "padding";
    case HuffUnit::TDecodeEnding::Remainder:
        break;
    }
    return "remainder";
}

} // namespace

// Each member after the title writes its own leading comma, so an optional one can be left out
// without leaving a stray comma. The wording's texts go through JsonString with raw false, which
// passes their UTF-8; source, word and answer go with raw true, which escapes bytes of 128 or
// more.
std::string ExerciseJson(const HuffUnit::TExercise& e, bool answer) {
    using HuffUnit::TExerciseKind;
    std::string out = "{\"title\": " + JsonString(Words::ExerciseTitle(e.Seed), false);
    out += ", \"kind\": \"" + std::string(HuffUnit::ExerciseKindName(e.Kind)) + "\"";
    out += ", \"rules\": \"" + std::string(HuffUnit::ExerciseRulesName(e.Rules)) + "\"";
    out += ", \"seed\": " + std::to_string(e.Seed);
    out += ",\n \"task\": " + JsonString(Words::ExerciseTask(e), false);
    out += ",\n \"symbols\": [";
    // Empty before the first element and a comma after it, so an empty list gives [].
    const char* separator = "";
    for (const HuffUnit::TListItem& s : e.Symbols()) {
        out += separator;
        out += "{\"byte\": " + std::to_string(s.Symbol) +
               ", \"count\": " + std::to_string(s.Count) + "}";
        separator = ", ";
    }
    out += "]";
    if (!e.Source.empty()) {
        out += ",\n \"source\": " + JsonString(e.Source, true);
    }
    if (!e.Word.empty()) {
        out += ",\n \"word\": " + JsonString(e.Word, true);
    }
    // For the other kinds "codes" is missing altogether, not an empty array.
    const bool gives = e.Kind == TExerciseKind::Decode || e.Kind == TExerciseKind::Encode ||
                       e.Kind == TExerciseKind::Size;
    if (gives) {
        out += ",\n \"codes\": [";
        separator = "";
        // The index is the byte value, so the codes come in ascending byte order; a byte with an
        // empty code is skipped. A code is quoted without escaping, so it must hold no quote,
        // backslash or control character.
        for (int b = 0; b < 256; ++b) {
            if (!e.Codes[static_cast<std::size_t>(b)].empty()) {
                out += separator;
                out += "{\"byte\": " + std::to_string(b) + ", \"code\": \"" +
                       e.Codes[static_cast<std::size_t>(b)] + "\"}";
                separator = ", ";
            }
        }
        out += "]";
    }
    if (e.Kind == TExerciseKind::Decode) {
        out += ",\n \"bits\": \"" + e.Bits + "\", \"ending\": \"" + EndingName(e.Ending) +
               "\", \"end_bits\": " + std::to_string(e.EndBits);
    }
    if (answer) {
        out += ",\n \"answer\": " + JsonString(HuffUnit::ModelAnswer(e), true);
    }
    return out + "}\n";
}

} // namespace HuffkodCli
