// CodeTree: the binary tree a code table describes, and a tidy layout of binary trees for
// drawing them. Qt-free; the command-line tool and the window's tree views draw from it.
//
// The layout is Reingold and Tilford's tidy drawing, computed in linear time with the contour
// threads of Buchheim, Jünger and Leipert:
//   - every node at height Y = its depth, '0' child left of its parent, '1' child right;
//   - two nodes on one level stand at least one unit apart;
//   - a parent stands midway over its two children; a lone '0' child half a unit to the left
//     of its parent, a lone '1' child half a unit to the right;
//   - a subtree is drawn the same wherever it stands, so equal subtrees look alike;
//   - each pair of sibling subtrees is pushed together as closely as the rules above allow.
#pragma once

#include "Coding.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace HuffUnit {

// ---------------------------------------------------------------------------------------------
// The tree of a code table

// Why a code of a table has no place in the tree.
enum class TCodeProblemKind {
    // The table holds no code at all; the tree is empty. Not an error for an empty text.
    NoCodes,
    // The code holds a character other than '0' and '1'.
    NotBinary,
    // Other has the very same code.
    SameCode,
    // Other's code is the beginning of this code: Other is a leaf where this code goes on.
    BegunByOther,
    // This code is the beginning of Other's code: there is a subtree where this leaf would go.
    BeginsOther,
};

// A code left out of the tree. Other and OtherCode name the code it clashes with, for
// SameCode, BegunByOther and BeginsOther only (BeginsOther names the first of the longer codes
// in code order). Symbol and Code are 0 and empty for NoCodes.
struct TCodeProblem {
    TCodeProblemKind Kind = TCodeProblemKind::NoCodes;
    std::uint8_t Symbol = 0;
    std::string Code;
    std::uint8_t Other = 0;
    std::string OtherCode;
};

inline constexpr std::int32_t kNoNode = -1;

// A node of the code tree. Child[0] is reached with '0', Child[1] with '1'; either may be
// kNoNode (the lone byte value of a one-value text has only its '0' side).
struct TCodeTreeNode {
    // Its place in TCodeTree::Nodes: pre-order, the root 0, the '0' side before the '1' side.
    // The same table always gives the same indices.
    std::int32_t Index = 0;
    std::int32_t Parent = kNoNode;
    std::array<std::int32_t, 2> Child{kNoNode, kNoNode};
    // The length of Code; the root's is 0.
    std::int32_t Depth = 0;
    // The path from the root; the code of the byte value at a leaf.
    std::string Code;
    bool IsLeaf = false;
    std::uint8_t Symbol = 0;
    // The count of a leaf, the sum of the counts below an inner node; 0 without counts.
    std::int64_t Weight = 0;
};

// The tree of every code of a table that could be placed, and the codes that could not.
struct TCodeTree {
    // Empty when no code could be placed.
    std::vector<TCodeTreeNode> Nodes;
    // In ascending byte value, as the codes were placed; each code is tried against the codes
    // of lower byte values that were placed before it.
    std::vector<TCodeProblem> Problems;
};

// Builds the tree whose leaves are the byte values with a code, each at the path its code
// spells. counts, when not null, gives the leaves their counts and the inner nodes their sums.
// A code that cannot be placed is left out and reported in Problems; the others are drawn.
// Never fails.
TCodeTree BuildCodeTree(const TAString& codes, const TFrequencies* counts);

// The tree of a table that has to be a tree. Throws ECodeTreeError carrying the first problem
// BuildCodeTree reports; an empty table gives an empty tree. The error's own text only names
// the fault's kind; wording it is for the front end (Words::CodeProblemSentence).
class ECodeTreeError : public EHuffError {
public:
    explicit ECodeTreeError(TCodeProblem problem);
    const TCodeProblem& Problem() const { return FProblem; }

private:
    TCodeProblem FProblem;
};
TCodeTree BuildWholeCodeTree(const TAString& codes, const TFrequencies* counts);

// ---------------------------------------------------------------------------------------------
// The tidy layout

// A binary tree as the layout reads it: for node i its '0' child and its '1' child, kNoNode
// where there is none. Node 0 is the root and every child has a higher index than its parent
// (a pre-order numbering has it).
using TChildPairs = std::vector<std::array<std::int32_t, 2>>;

// Positions in units: X of node i is the centre of its slot, one unit wide unless the layout is
// given widths, and the leftmost slot starts at 0; Y of node i is its depth. Width is the span
// from the leftmost slot's left side to the rightmost one's right side, Height the number of
// levels; both 0 for an empty tree.
struct TTreeLayout {
    std::vector<double> X;
    std::vector<std::int32_t> Y;
    double Width = 0;
    std::int32_t Height = 0;
};

// The tidy layout of the tree. Linear in the number of nodes, and no recursion, so a chain of
// any depth is fine. ERangeError when children is no tree numbered as said above.
TTreeLayout LayoutTree(const TChildPairs& children);
// The same with a slot of widths[i] units for node i (each above 0): two neighbours on a row
// stand at least half of each one's width apart, as d3's separation has it, so that a label
// sized to its node never meets the next one. ERangeError also when widths has another size
// than children or a width is not above 0.
TTreeLayout LayoutTree(const TChildPairs& children, const std::vector<double>& widths);

// The one way from a tree of any kind of node to the layout's input: the nodes below root
// numbered in pre-order, the '0' side first, without recursion, so a chain of any depth is
// fine. childOf(node, side) gives the child of node on side 0 ('0') or 1 ('1'), or none.
// visit(node, index, parent, side) is told of every node in that order, with its number, its
// parent's number (kNoNode for root) and the side it hangs on (0 for root).
template <typename TNode, typename TChildOf, typename TVisit>
TChildPairs PreOrderChildren(TNode root, TNode none, TChildOf childOf, TVisit visit) {
    struct TPending {
        TNode Node;
        std::int32_t Parent;
        int Side;
    };
    TChildPairs children;
    std::vector<TPending> stack{{root, kNoNode, 0}};
    while (!stack.empty()) {
        const TPending p = stack.back();
        stack.pop_back();
        const auto index = static_cast<std::int32_t>(children.size());
        if (p.Parent != kNoNode) {
            children[static_cast<std::size_t>(p.Parent)][static_cast<std::size_t>(p.Side)] = index;
        }
        children.push_back({kNoNode, kNoNode});
        visit(p.Node, index, p.Parent, p.Side);
        // The '1' side goes on the stack first so that the '0' side comes out first.
        for (int side = 1; side >= 0; --side) {
            const TNode child = childOf(p.Node, side);
            if (!(child == none)) {
                stack.push_back({child, index, side});
            }
        }
    }
    return children;
}

// The layout of a code tree, node for node; with widths, node i's slot is widths[i] units wide.
TTreeLayout LayoutCodeTree(const TCodeTree& tree);
TTreeLayout LayoutCodeTree(const TCodeTree& tree, const std::vector<double>& widths);

// The layout of the tree below root: nodes receives its nodes in pre-order ('0' side first),
// and node i of the layout is nodes[i].
TTreeLayout LayoutTree(const TVrchol& root, std::vector<const TVrchol*>& nodes);

} // namespace HuffUnit
