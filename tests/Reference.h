// The engine's routines written the plain way, one character at a time, as the yardstick the
// fast paths are compared against.
#pragma once

#include "HuffUnit.h"

#include <random>
#include <string>

namespace Reference {

// Gathers characters until they equal a code, comparing with the codes of byte values 0 to 255
// in order; the rest is dropped.
inline std::string HuffmanDecode(const std::string& bits, const HuffUnit::TAString& codes) {
    std::string result;
    std::string accumulator;
    for (const char c : bits) {
        accumulator += c;
        for (int v = 0; v < 256; ++v) {
            if (!codes[v].empty() && codes[v] == accumulator) {
                result += static_cast<char>(v);
                accumulator.clear();
                break;
            }
        }
    }
    return result;
}

inline std::string EncodeText(const std::string& text, const HuffUnit::TAString& codes) {
    std::string bits;
    for (const unsigned char b : text) {
        bits += codes[b];
    }
    return bits;
}

// A text of n bytes drawn from the first `alphabet` byte values with a skewed distribution,
// so that code lengths vary widely.
inline std::string SkewedText(std::mt19937& rng, std::size_t n, int alphabet) {
    std::geometric_distribution<int> pick(0.15);
    std::string text(n, '\0');
    for (auto& c : text) {
        c = static_cast<char>(pick(rng) % alphabet);
    }
    return text;
}

} // namespace Reference
