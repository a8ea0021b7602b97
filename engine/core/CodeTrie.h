// CodeTrie: the one trie of a code table's codes, walked character by character. The decoders
// (HuffmanDecode, the packed decoder), the decoding walk of the learner's views (DecodeSteps.h)
// and the code tree (CodeTree.h) all read a table through it.
#pragma once

#include "Coding.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace HuffUnit {

// A trie of codes of any characters. Node 0 is the root; a node is made when a code first
// needs it, so every child has a higher index than its parent. A node that ends a code gives
// that code's byte: the first byte added there keeps it, so a table added in ascending byte
// value gives the lowest byte value among equal codes, as HuffmanDecode's comparison in byte
// order does. Decoding returns to the root at such a node, so nodes below it are never reached;
// a character without a child means the bits read can never equal a code any more.
class TCodeTrie {
public:
    // The root alone.
    TCodeTrie();
    // Every code of the table, in ascending byte value.
    explicit TCodeTrie(const TAString& codes);

    // Follows code from the root, making the nodes it lacks, and gives symbol to the node it
    // ends at unless that node already gives a byte. Returns that node. code is not empty.
    std::int32_t Add(const std::string& code, std::uint8_t symbol);

    // The child of node along character c, or -1.
    std::int32_t Child(std::int32_t node, char c) const {
        const TNode& n = FNodes[std::size_t(node)];
        if (c == '0' || c == '1') {
            return n.Binary[c - '0'];
        }
        for (const auto& [ch, child] : n.Other) {
            if (ch == c) {
                return child;
            }
        }
        return -1;
    }
    // The child along bit (0 or 1), or -1.
    std::int32_t BitChild(std::int32_t node, unsigned bit) const {
        return FNodes[std::size_t(node)].Binary[bit];
    }
    // The byte a node gives, or -1 when it ends no code.
    std::int32_t Symbol(std::int32_t node) const { return FNodes[std::size_t(node)].Symbol; }
    std::size_t Size() const { return FNodes.size(); }
    // The length of the shortest code, 0 for a table without codes.
    std::size_t Shortest() const { return FShortest; }
    // The length of the code of byte value v.
    std::size_t Length(unsigned v) const { return FLengths[v]; }
    // The length of the longest code.
    std::size_t Longest() const { return FLongest; }
    // The same over the codes made only of '0' and '1', the only ones data bytes can give.
    std::size_t ShortestBinary() const { return FShortestBinary; }

private:
    struct TNode {
        // The children by '0' and '1', looked up directly since nearly every character is one
        // of them, and by any other character, few per node.
        std::int32_t Binary[2] = {-1, -1};
        std::vector<std::pair<char, std::int32_t>> Other;
        std::int32_t Symbol = -1;
    };

    std::vector<TNode> FNodes;
    std::array<std::size_t, 256> FLengths{};
    std::size_t FShortest = 0;
    std::size_t FLongest = 0;
    std::size_t FShortestBinary = 0;
};

} // namespace HuffUnit
