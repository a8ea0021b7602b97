// The engine's routines written the plain way, one character at a time, as the yardstick the
// fast paths are compared against.
#pragma once

#include "HuffUnit.h"

#include <map>
#include <random>
#include <string>
#include <vector>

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

// The same gathering walked through a tree of the codes, one character at a time: a node per
// prefix, the lowest byte value kept where codes are equal, and once the gathered characters
// begin no code, none can follow. For bit strings too long for the comparison with all 256
// codes after every character; the fuzz targets check the two against each other.
inline std::string HuffmanDecodeWalk(const std::string& bits, const HuffUnit::TAString& codes) {
    struct TNode {
        std::map<char, std::size_t> Next;
        int Symbol = -1;
    };
    std::vector<TNode> nodes(1);
    for (int v = 0; v < 256; ++v) {
        std::size_t at = 0;
        for (const char c : codes[v]) {
            auto found = nodes[at].Next.find(c);
            if (found == nodes[at].Next.end()) {
                found = nodes[at].Next.emplace(c, nodes.size()).first;
                nodes.emplace_back();
            }
            at = found->second;
        }
        if (!codes[v].empty() && nodes[at].Symbol < 0) {
            nodes[at].Symbol = v;
        }
    }
    std::string result;
    std::size_t at = 0;
    for (const char c : bits) {
        const auto found = nodes[at].Next.find(c);
        if (found == nodes[at].Next.end()) {
            break;
        }
        at = found->second;
        if (nodes[at].Symbol >= 0) {
            result += static_cast<char>(nodes[at].Symbol);
            at = 0;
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
