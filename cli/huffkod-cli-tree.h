// huffkod-cli: the code tree rebuilt from a code table, and its drawings in DOT and SVG.
#pragma once

#include "HuffUnit.h"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace HuffkodCli {

// A table read from a file whose codes cannot be the paths of one binary tree. what() says
// which codes clash.
class ECodeTreeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A node of the rebuilt tree: Child[0] is reached with '0', Child[1] with '1'; either may be
// missing (the lone byte of a one-value text has only a '0' side). Owns its children.
struct TCodeNode {
    bool IsLeaf = false;
    std::uint8_t Symbol = 0;
    // The count of a leaf, the sum below an inner node; 0 when no counts were given.
    std::int64_t Weight = 0;
    std::string Code;
    std::unique_ptr<TCodeNode> Child[2];
};

// The tree whose leaves are the byte values with a code, each at the path its code spells.
// counts, when not null, gives the leaves their counts and the inner nodes their sums. nullptr
// for a table without codes. Throws ECodeTreeError for a code with a character other than
// '0' and '1', two equal codes, or a code that begins another.
std::unique_ptr<TCodeNode> BuildCodeTree(const HuffUnit::TAString& codes,
                                         const HuffUnit::TFrequencies* counts);

// A Graphviz digraph, '0' edges first so that "ordering=out" puts them on the left. withCounts
// adds the weights to the labels.
std::string TreeDot(const TCodeNode* root, bool withCounts);

// A self-made SVG drawing: leaves side by side from left to right in code order, each parent
// centred over its children, '0' edges to the left.
std::string TreeSvg(const TCodeNode* root, bool withCounts);

} // namespace HuffkodCli
