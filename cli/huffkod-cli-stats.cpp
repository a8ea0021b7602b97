// huffkod-cli: the statistics of a coding written as aligned lines or as JSON.

#include "huffkod-cli-stats.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace HuffkodCli {

namespace {

// Fixed decimals regardless of the environment: the tool never calls setlocale, so printf
// stays in the "C" locale and always writes a decimal point.
std::string Fixed(double value, int decimals) {
    // The output is cut at 63 characters and never overruns the buffer. Decimals fill the star, so
    // Fixed(1.5, 3) gives "1.500".
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

// Only exactly 1 takes the singular; 0 gives "0 bits".
std::string BitsWord(std::int64_t n) {
    return std::to_string(n) + (n == 1 ? " bit" : " bits");
}

} // namespace

std::string StatsText(const HuffUnit::TStatistics& s, const TStatsRemarks& remarks) {
    const bool empty = s.Empty;
    std::string out;
    auto row = [&out](const char* label, const std::string& value) {
        std::string line(label);
        // Pads the label so that the values line up, but would also cut one longer than 22
        // characters. The longest labels here have 20, which leaves two spaces.
        line.resize(22, ' ');
        out += line + value + "\n";
    };
    row("text bytes", std::to_string(s.TextBytes));
    row("distinct byte values", std::to_string(s.DistinctBytes));
    row("bits", std::to_string(s.Bits));
    if (s.RemainderBits > 0 && !remarks.DecodesNothing) {
        row("dropped remainder", BitsWord(s.RemainderBits) + ", not in the average");
    }
    row("encoded file bytes", remarks.NoFile ? "- (more bits than an encoded file holds)"
                                             : std::to_string(s.FileBytes));
    // Two separate reasons give a dash: an empty text, or no file whose size could be compared.
    row("ratio to the text", empty || remarks.NoFile ? "-" : Fixed(s.Ratio, 3));
    row("average code length", empty ? "-" : Fixed(s.AverageCodeLength, 3) + " bits per byte");
    // Returns before the entropy and textbook rows, since there is no decoded text for them to
    // describe.
    if (remarks.DecodesNothing) {
        row("decoded text", "none: the bits complete no code of the table");
        return out;
    }
    row("entropy bound", Fixed(s.EntropyPerByte, 3) + " bits per byte, " +
                             Fixed(s.EntropyBits, 2) + " bits in all");
    row("textbook Huffman", BitsWord(s.TextbookBits));
    // Equal lengths give no row at all, while StatsJson writes 0 for the same case.
    if (s.CodedBits > s.TextbookBits) {
        row("longer than textbook", BitsWord(s.CodedBits - s.TextbookBits));
    }
    return out;
}

std::string StatsJson(const HuffUnit::TStatistics& s, const TStatsRemarks& remarks) {
    const bool empty = s.Empty;
    const std::string null = "null";
    // Null stands for a ratio that an empty text does not have. Six decimals are kept here against
    // the three of StatsText, so 0.5 is written as 0.500000.
    auto ratio = [&](double value) { return empty ? null : Fixed(value, 6); };
    const bool compared = !remarks.DecodesNothing;
    const std::int64_t longer = s.CodedBits > s.TextbookBits ? s.CodedBits - s.TextbookBits : 0;
    // A vector keeps the keys in the order written here. The values are finished JSON text and go
    // out without quoting or escaping, so a string value would have to bring its own quotes.
    std::vector<std::pair<const char*, std::string>> fields = {
        {"text_bytes", std::to_string(s.TextBytes)},
        {"distinct_bytes", std::to_string(s.DistinctBytes)},
        {"bits", std::to_string(s.Bits)},
        {"encoded_bytes", remarks.NoFile ? null : std::to_string(s.FileBytes)},
        {"ratio", remarks.NoFile ? null : ratio(s.Ratio)},
        {"average_code_length", ratio(s.AverageCodeLength)},
        {"entropy_bits_per_byte", compared ? Fixed(s.EntropyPerByte, 6) : null},
        {"entropy_bits", compared ? Fixed(s.EntropyBits, 6) : null},
        {"textbook_bits", compared ? std::to_string(s.TextbookBits) : null},
        {"longer_than_textbook_bits", compared ? std::to_string(longer) : null},
    };
    // Unlike the fixed fields, which stay present as null, this key and the next one are left out
    // when they do not apply.
    if (s.RemainderBits > 0 && !remarks.DecodesNothing) {
        fields.emplace_back("remainder_bits", std::to_string(s.RemainderBits));
    }
    if (remarks.DecodesNothing) {
        fields.emplace_back("decodes_nothing", "true");
    }
    std::string out = "{";
    // The first field gets a bare newline and the later ones a comma before it, so no comma trails
    // the last.
    const char* separator = "\n";
    for (const auto& [key, value] : fields) {
        out += separator;
        out += std::string("  \"") + key + "\": " + value;
        separator = ",\n";
    }
    return out + "\n}\n";
}

} // namespace HuffkodCli
