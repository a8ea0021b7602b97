// huffkod-cli: the anatomy of an encoded file written as lines or as JSON.

#include "huffkod-cli-inspect.h"

#include "ErrorTexts.h"
#include "Sentences.h"

#include <cstdio>

namespace HuffkodCli {

namespace {

// Also sets the width of the bytes column in AnatomyText.
constexpr std::size_t kShownBytes = 8;

// The dots depend on the field's full length, not on how many bytes were passed: a length of 12
// gives at most eight pairs and then " ...".
std::string Hex(const std::string& bytes, std::uint64_t length) {
    std::string out;
    char hex[4];
    for (std::size_t i = 0; i < bytes.size() && i < kShownBytes; ++i) {
        // Without the cast a negative char would be widened with its sign, and FF would print as
        // FFF, cut to the buffer.
        std::snprintf(hex, sizeof hex, "%02X", static_cast<unsigned char>(bytes[i]));
        out += (i > 0 ? " " : "") + std::string(hex);
    }
    if (length > kShownBytes) {
        out += " ...";
    }
    return out;
}

// A JSON string of text: the UTF-8 of the meanings passes as it is, and a code's bytes of 128
// or more, which need not be UTF-8 at all, are written as the characters U+0080 to U+00FF.
std::string JsonString(const std::string& text, bool raw) {
    std::string out = "\"";
    char escaped[8];
    for (const char c : text) {
        // Compared as a signed char, a byte of 128 or more would be negative and pass for a
        // control character.
        const auto b = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (b < 0x20 || (b >= 0x80 && raw) || b == 0x7f) {
            std::snprintf(escaped, sizeof escaped, "\\u%04x", b);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

} // namespace

std::string AnatomyText(const HuffUnit::TFileAnatomy& a) {
    std::string out;
    char offset[32];
    for (const HuffUnit::TFileField& field : a.Fields) {
        // Offsets are right-aligned to eight places and a longer one widens its line; even 20
        // digits fit the buffer.
        std::snprintf(offset, sizeof offset, "%8llu  ",
                      static_cast<unsigned long long>(field.Offset));
        std::string bytes = Hex(field.Bytes, field.Length);
        // Eight bytes take 23 characters and the dots 4, which makes the 27 of this column; the
        // maximum keeps resize from ever cutting the bytes.
        bytes.resize(std::max<std::size_t>(bytes.size(), 3 * kShownBytes + 3), ' ');
        out += offset + bytes + "  " + Words::FieldMeaning(field) + "\n";
    }
    if (!a.Damaged()) {
        out += Words::AnatomySummary(a) + "\n";
    }
    return out;
}

std::string AnatomyJson(const HuffUnit::TFileAnatomy& a) {
    std::string out = "{\"fields\": [";
    bool first = true;
    for (const HuffUnit::TFileField& field : a.Fields) {
        // A code's value is its bytes as a string, raw because they need not be UTF-8; every other
        // kind gives a plain number.
        const std::string value = field.Kind == HuffUnit::TFieldKind::EntryCode
                                      ? JsonString(field.Bytes, true)
                                      : std::to_string(field.Value);
        out += std::string(first ? "\n" : ",\n") +
               "  {\"offset\": " + std::to_string(field.Offset) +
               ", \"length\": " + std::to_string(field.Length) + ", \"field\": \"" +
               HuffUnit::FieldKindName(field.Kind) + "\", \"value\": " + value +
               ", \"meaning\": " + JsonString(Words::FieldMeaning(field), false) + "}";
        first = false;
    }
    // With no fields the array closes at once as [], otherwise on a line of its own.
    out += first ? "],\n" : "\n],\n";
    const auto number = [](std::uint64_t n) { return std::to_string(n); };
    // A text size that is not known is written as null, which keeps it apart from an empty text's
    // 0.
    out += " \"totals\": {\"file\": " + number(a.FileSize) +
           ", \"header\": " + number(a.HeaderBytes) + ", \"data\": " + number(a.DataBytes) +
           ", \"bits\": " + number(a.BitCount) + ", \"padding_bits\": " + number(a.PaddingBits) +
           ", \"surplus\": " + number(a.SurplusBytes) +
           ", \"text\": " + (a.TextBytes ? number(*a.TextBytes) : std::string("null")) + "},\n";
    out += " \"damage\": " +
           (a.Damaged() ? JsonString(Words::ErrorText(a.Damage), false) : std::string("null")) +
           "}\n";
    return out;
}

} // namespace HuffkodCli
