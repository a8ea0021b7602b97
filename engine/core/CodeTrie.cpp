#include "CodeTrie.h"

#include <algorithm>

namespace HuffUnit {

TCodeTrie::TCodeTrie() : FNodes(1) {}

TCodeTrie::TCodeTrie(const TAString& codes) : TCodeTrie() {
    // A node at most per code character: reserved at once, the nodes are not moved again and
    // again as they grow, each time onto memory never touched before. A foreign file's codes
    // may be long; past a bound the vector grows as it needs.
    std::size_t characters = 0;
    for (const std::string& code : codes) {
        characters += code.size();
    }
    FNodes.reserve(std::min<std::size_t>(characters + 1, std::size_t(1) << 13));
    for (int v = 0; v < 256; ++v) {
        if (!codes[std::size_t(v)].empty()) {
            Add(codes[std::size_t(v)], static_cast<std::uint8_t>(v));
        }
    }
}

std::int32_t TCodeTrie::Add(const std::string& code, std::uint8_t symbol) {
    FShortest = FShortest == 0 ? code.size() : std::min(FShortest, code.size());
    FLongest = std::max(FLongest, code.size());
    FLengths[symbol] = code.size();
    if (code.find_first_not_of("01") == std::string::npos) {
        FShortestBinary =
            FShortestBinary == 0 ? code.size() : std::min(FShortestBinary, code.size());
    }
    std::int32_t at = 0;
    for (const char c : code) {
        std::int32_t next = Child(at, c);
        if (next < 0) {
            next = static_cast<std::int32_t>(FNodes.size());
            FNodes.emplace_back();
            TNode& node = FNodes[std::size_t(at)];
            if (c == '0' || c == '1') {
                node.Binary[c - '0'] = next;
            } else {
                node.Other.emplace_back(c, next);
            }
        }
        at = next;
    }
    if (FNodes[std::size_t(at)].Symbol < 0) {
        FNodes[std::size_t(at)].Symbol = symbol;
    }
    return at;
}

} // namespace HuffUnit
