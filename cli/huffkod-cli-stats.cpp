// huffkod-cli: statistics of a coding, with the textbook Huffman code as the yardstick.

#include "huffkod-cli-stats.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <queue>
#include <utility>
#include <vector>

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

std::int64_t TextbookBits(const HuffUnit::TFrequencies& counts) {
    std::priority_queue<std::int64_t, std::vector<std::int64_t>, std::greater<>> roots;
    for (const std::int32_t count : counts) {
        if (count > 0) {
            roots.push(count);
        }
    }
    if (roots.size() == 1) {
        return roots.top();
    }
    // Every merge puts one more bit in front of the codes of all the bytes below it, so the
    // total length is the sum of the merged weights.
    std::int64_t total = 0;
    while (roots.size() > 1) {
        const std::int64_t a = roots.top();
        roots.pop();
        const std::int64_t b = roots.top();
        roots.pop();
        total += a + b;
        roots.push(a + b);
    }
    return total;
}

TStats ComputeStats(const HuffUnit::TFrequencies& counts, std::int64_t bitCount,
                    std::int64_t encodedBytes) {
    TStats stats;
    for (const std::int32_t count : counts) {
        if (count > 0) {
            stats.TextBytes += count;
            ++stats.DistinctBytes;
        }
    }
    stats.Bits = bitCount;
    stats.EncodedBytes = encodedBytes;
    stats.TextbookBits = TextbookBits(counts);
    if (stats.TextBytes > 0) {
        const double n = static_cast<double>(stats.TextBytes);
        stats.Ratio = static_cast<double>(encodedBytes) / n;
        stats.AverageCodeLength = static_cast<double>(bitCount) / n;
        for (const std::int32_t count : counts) {
            if (count > 0) {
                const double p = count / n;
                stats.EntropyPerByte -= p * std::log2(p);
            }
        }
        stats.EntropyBits = stats.EntropyPerByte * n;
    }
    return stats;
}

std::string StatsText(const TStats& s) {
    const bool empty = s.TextBytes == 0;
    const std::pair<const char*, std::string> rows[] = {
        {"text bytes", std::to_string(s.TextBytes)},
        {"distinct byte values", std::to_string(s.DistinctBytes)},
        {"bits", std::to_string(s.Bits)},
        {"encoded file bytes", std::to_string(s.EncodedBytes)},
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

std::string StatsJson(const TStats& s) {
    const bool empty = s.TextBytes == 0;
    auto ratio = [empty](double value) { return empty ? std::string("null") : Fixed(value, 6); };
    const std::int64_t longer = s.Bits > s.TextbookBits ? s.Bits - s.TextbookBits : 0;
    const std::pair<const char*, std::string> fields[] = {
        {"text_bytes", std::to_string(s.TextBytes)},
        {"distinct_bytes", std::to_string(s.DistinctBytes)},
        {"bits", std::to_string(s.Bits)},
        {"encoded_bytes", std::to_string(s.EncodedBytes)},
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
