// huffkod-cli: the statistics of a coding written as aligned lines or as JSON.

#include "huffkod-cli-stats.h"

#include <cstdio>
#include <utility>

namespace HuffkodCli {

namespace {

// Fixed decimals regardless of the environment: the tool never calls setlocale, so printf
// stays in the "C" locale and always writes a decimal point.
std::string Fixed(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

std::string BitsWord(std::int64_t n) {
    return std::to_string(n) + (n == 1 ? " bit" : " bits");
}

} // namespace

std::string StatsText(const HuffUnit::TStatistics& s) {
    const bool empty = s.Empty;
    const std::pair<const char*, std::string> rows[] = {
        {"text bytes", std::to_string(s.TextBytes)},
        {"distinct byte values", std::to_string(s.DistinctBytes)},
        {"bits", std::to_string(s.Bits)},
        {"encoded file bytes", std::to_string(s.FileBytes)},
        {"ratio to the text", empty ? "-" : Fixed(s.Ratio, 3)},
        {"average code length", empty ? "-" : Fixed(s.AverageCodeLength, 3) + " bits per byte"},
        {"entropy bound", Fixed(s.EntropyPerByte, 3) + " bits per byte, " +
                              Fixed(s.EntropyBits, 2) + " bits in all"},
        {"textbook Huffman", BitsWord(s.TextbookBits)},
    };
    std::string out;
    auto row = [&out](const char* label, const std::string& value) {
        std::string line(label);
        line.resize(22, ' ');
        out += line + value + "\n";
    };
    for (const auto& [label, value] : rows) {
        row(label, value);
    }
    if (s.Bits > s.TextbookBits) {
        row("longer than textbook", BitsWord(s.Bits - s.TextbookBits));
    }
    return out;
}

std::string StatsJson(const HuffUnit::TStatistics& s) {
    const bool empty = s.Empty;
    auto ratio = [empty](double value) { return empty ? std::string("null") : Fixed(value, 6); };
    const std::int64_t longer = s.Bits > s.TextbookBits ? s.Bits - s.TextbookBits : 0;
    const std::pair<const char*, std::string> fields[] = {
        {"text_bytes", std::to_string(s.TextBytes)},
        {"distinct_bytes", std::to_string(s.DistinctBytes)},
        {"bits", std::to_string(s.Bits)},
        {"encoded_bytes", std::to_string(s.FileBytes)},
        {"ratio", ratio(s.Ratio)},
        {"average_code_length", ratio(s.AverageCodeLength)},
        {"entropy_bits_per_byte", Fixed(s.EntropyPerByte, 6)},
        {"entropy_bits", Fixed(s.EntropyBits, 6)},
        {"textbook_bits", std::to_string(s.TextbookBits)},
        {"longer_than_textbook_bits", std::to_string(longer)},
    };
    std::string out = "{";
    const char* separator = "\n";
    for (const auto& [key, value] : fields) {
        out += separator;
        out += std::string("  \"") + key + "\": " + value;
        separator = ",\n";
    }
    return out + "\n}\n";
}

} // namespace HuffkodCli
