// The tree of a code table, and the tidy layout of binary trees.

#include "CodeTree.h"

#include "ByteNames.h"
#include "CodeTrie.h"
#include "EncodedFormat.h"

#include <algorithm>
#include <utility>

namespace HuffUnit {

namespace {

// ---------------------------------------------------------------------------------------------
// Building

bool IsBit(char c) {
    return c == '0' || c == '1';
}

// The codes are placed in a code trie, which numbers its nodes in the order they were made; a
// node is a leaf where it gives a byte.
class TTreeBuilder {
public:
    explicit TTreeBuilder(const TAString& codes) : FCodes(codes) {}

    // Places the code of symbol, or tells why it has no place and leaves the tree as it was.
    // The checks run in the order the characters are read, so the first fault of a code is
    // the one reported.
    bool Place(std::uint8_t symbol, TCodeProblem& problem) {
        const std::string& code = FCodes[symbol];
        problem = TCodeProblem{};
        problem.Symbol = symbol;
        problem.Code = code;
        std::int32_t node = 0;
        std::size_t i = 0;
        for (; i < code.size(); ++i) {
            if (!IsBit(code[i])) {
                problem.Kind = TCodeProblemKind::NotBinary;
                return false;
            }
            if (IsLeaf(node)) {
                return Clash(TCodeProblemKind::BegunByOther, LeafSymbol(node), problem);
            }
            const std::int32_t next = FTrie.BitChild(node, unsigned(code[i] - '0'));
            if (next == kNoNode) {
                break;
            }
            node = next;
        }
        if (i == code.size()) {
            if (IsLeaf(node)) {
                return Clash(TCodeProblemKind::SameCode, LeafSymbol(node), problem);
            }
            // Every inner node was made for a code placed before, so a leaf lies below it.
            return Clash(TCodeProblemKind::BeginsOther, LeafSymbol(FirstLeaf(node)), problem);
        }
        // The rest of the path is new; it only has to be made of bits.
        if (!std::all_of(code.begin() + static_cast<std::ptrdiff_t>(i) + 1, code.end(), IsBit)) {
            problem.Kind = TCodeProblemKind::NotBinary;
            return false;
        }
        FTrie.Add(code, symbol);
        return true;
    }

    // The trie's nodes renumbered in pre-order, with their paths, depths and weights.
    std::vector<TCodeTreeNode> Finish(const TFrequencies* counts) const {
        std::vector<TCodeTreeNode> nodes;
        if (FTrie.Size() == 1) {
            return nodes;
        }
        nodes.reserve(FTrie.Size());
        const TChildPairs children = PreOrderChildren(
            std::int32_t{0}, kNoNode,
            [this](std::int32_t node, int side) { return FTrie.BitChild(node, unsigned(side)); },
            [&](std::int32_t trieNode, std::int32_t index, std::int32_t parent, int side) {
                TCodeTreeNode node;
                node.Index = index;
                node.Parent = parent;
                if (parent != kNoNode) {
                    const TCodeTreeNode& above = nodes[static_cast<std::size_t>(parent)];
                    node.Code = above.Code + static_cast<char>('0' + side);
                    node.Depth = above.Depth + 1;
                }
                node.IsLeaf = IsLeaf(trieNode);
                if (node.IsLeaf) {
                    node.Symbol = LeafSymbol(trieNode);
                    if (counts != nullptr) {
                        node.Weight = (*counts)[node.Symbol];
                    }
                }
                nodes.push_back(std::move(node));
            });
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            nodes[i].Child = children[i];
        }
        // Children stand after their parents, so one backward pass sums every subtree.
        if (counts != nullptr) {
            for (std::size_t i = nodes.size(); i-- > 1;) {
                nodes[nodes[i].Parent].Weight += nodes[i].Weight;
            }
        }
        return nodes;
    }

private:
    bool IsLeaf(std::int32_t node) const { return FTrie.Symbol(node) >= 0; }
    std::uint8_t LeafSymbol(std::int32_t node) const {
        return static_cast<std::uint8_t>(FTrie.Symbol(node));
    }

    bool Clash(TCodeProblemKind kind, std::uint8_t other, TCodeProblem& problem) const {
        problem.Kind = kind;
        problem.Other = other;
        problem.OtherCode = FCodes[other];
        return false;
    }

    // The leaf reached from node by always taking the '0' side where there is one: the first
    // code below node in code order.
    std::int32_t FirstLeaf(std::int32_t node) const {
        while (!IsLeaf(node)) {
            const std::int32_t zero = FTrie.BitChild(node, 0);
            node = zero != kNoNode ? zero : FTrie.BitChild(node, 1);
        }
        return node;
    }

    const TAString& FCodes;
    TCodeTrie FTrie;
};

// ---------------------------------------------------------------------------------------------
// Layout

// The next node down a contour and how far it stands to the right of the node above.
struct TStep {
    std::int32_t Node = kNoNode;
    double Dx = 0;
};

class TTidyLayout {
public:
    TTidyLayout(const TChildPairs& children, const std::vector<double>& widths)
        : FChildren(children), FWidths(widths), FOffset(children.size(), 0.0),
          FThread(children.size(), kNoNode), FThreadDx(children.size(), 0.0) {}

    TTreeLayout Run() {
        const std::size_t n = FChildren.size();
        TTreeLayout layout;
        if (n == 0) {
            return layout;
        }
        // Every subtree is finished before its parent, which only has higher indices below it.
        for (std::size_t v = n; v-- > 0;) {
            Join(static_cast<std::int32_t>(v));
        }
        // Offsets are relative to the parent; the parent's own place is known first.
        layout.X.assign(n, 0.0);
        layout.Y.assign(n, 0);
        for (std::size_t v = 0; v < n; ++v) {
            for (const std::int32_t c : FChildren[v]) {
                if (c != kNoNode) {
                    layout.X[c] = layout.X[v] + FOffset[c];
                    layout.Y[c] = layout.Y[v] + 1;
                }
            }
        }
        double lo = layout.X[0] - Width(0) / 2;
        double hi = layout.X[0] + Width(0) / 2;
        for (std::size_t v = 1; v < n; ++v) {
            lo = std::min(lo, layout.X[v] - Width(static_cast<std::int32_t>(v)) / 2);
            hi = std::max(hi, layout.X[v] + Width(static_cast<std::int32_t>(v)) / 2);
        }
        const double shift = -lo;
        layout.Width = hi - lo;
        for (double& x : layout.X) {
            x += shift;
        }
        layout.Height = *std::max_element(layout.Y.begin(), layout.Y.end()) + 1;
        return layout;
    }

private:
    double Width(std::int32_t v) const {
        return FWidths.empty() ? 1.0 : FWidths[static_cast<std::size_t>(v)];
    }
    // How far apart the centres of two neighbours on a row stand at the least.
    double Separation(std::int32_t left, std::int32_t right) const {
        return (Width(left) + Width(right)) / 2;
    }

    TStep Down(std::int32_t v, int firstSide) const {
        for (const int side : {firstSide, 1 - firstSide}) {
            const std::int32_t c = FChildren[v][side];
            if (c != kNoNode) {
                return {c, FOffset[c]};
            }
        }
        return {FThread[v], FThreadDx[v]};
    }
    TStep LeftNext(std::int32_t v) const { return Down(v, 0); }
    TStep RightNext(std::int32_t v) const { return Down(v, 1); }

    // Sets the offsets of v's children. Two subtrees are pushed apart level by level along the
    // right contour of the left one and the left contour of the right one, as far as the
    // shallower one reaches; that is what keeps the whole linear. The shallower one's outer
    // contour then goes on, by a thread from its lowest node, along the deeper one's.
    void Join(std::int32_t v) {
        const std::int32_t a = FChildren[v][0];
        const std::int32_t b = FChildren[v][1];
        if (a == kNoNode || b == kNoNode) {
            if (a != kNoNode) {
                FOffset[a] = -0.5;
            } else if (b != kNoNode) {
                FOffset[b] = 0.5;
            }
            return;
        }
        // Contour nodes and their places relative to the roots of their own subtrees: l/r for
        // the left and right contour, a/b for the '0' and the '1' subtree.
        std::int32_t la = a, ra = a, lb = b, rb = b;
        double xla = 0, xra = 0, xlb = 0, xrb = 0;
        double gap = 0; // from a to b
        TStep nla, nra, nlb, nrb;
        for (;;) {
            gap = std::max(gap, xra - xlb + Separation(ra, lb));
            nla = LeftNext(la);
            nra = RightNext(ra);
            nlb = LeftNext(lb);
            nrb = RightNext(rb);
            // Both contours of a subtree end on its lowest level, so nla and nra end together.
            if (nra.Node == kNoNode || nlb.Node == kNoNode) {
                break;
            }
            la = nla.Node, xla += nla.Dx;
            ra = nra.Node, xra += nra.Dx;
            lb = nlb.Node, xlb += nlb.Dx;
            rb = nrb.Node, xrb += nrb.Dx;
        }
        const double half = gap / 2;
        if (nra.Node == kNoNode && nlb.Node != kNoNode) {
            FThread[la] = nlb.Node;
            FThreadDx[la] = (half + xlb + nlb.Dx) - (-half + xla);
        } else if (nlb.Node == kNoNode && nra.Node != kNoNode) {
            FThread[rb] = nra.Node;
            FThreadDx[rb] = (-half + xra + nra.Dx) - (half + xrb);
        }
        FOffset[a] = -half;
        FOffset[b] = half;
    }

    const TChildPairs& FChildren;
    // Empty for slots one unit wide.
    const std::vector<double>& FWidths;
    std::vector<double> FOffset;
    // A thread leads from the lowest node of a contour on to the next node of the contour of
    // the joined tree, FThreadDx to the right of it. Only leaves get one, each at most once.
    std::vector<std::int32_t> FThread;
    std::vector<double> FThreadDx;
};

// The layout's promise of linear time and of a tree rests on this numbering.
void CheckTree(const TChildPairs& children) {
    const auto n = static_cast<std::int64_t>(children.size());
    std::vector<bool> hasParent(children.size(), false);
    for (std::int64_t v = 0; v < n; ++v) {
        for (const std::int32_t c : children[v]) {
            if (c == kNoNode) {
                continue;
            }
            if (c <= v || c >= n || hasParent[c]) {
                throw ERangeError();
            }
            hasParent[c] = true;
        }
    }
    for (std::int64_t v = 1; v < n; ++v) {
        if (!hasParent[v]) {
            throw ERangeError();
        }
    }
}

} // namespace

TCodeTree BuildCodeTree(const TAString& codes, const TFrequencies* counts) {
    TCodeTree tree;
    if (CountCodes(codes) == 0) {
        tree.Problems.push_back(TCodeProblem{});
        return tree;
    }
    TTreeBuilder builder(codes);
    for (int v = 0; v < 256; ++v) {
        TCodeProblem problem;
        if (!codes[v].empty() && !builder.Place(static_cast<std::uint8_t>(v), problem)) {
            tree.Problems.push_back(std::move(problem));
        }
    }
    tree.Nodes = builder.Finish(counts);
    return tree;
}

ECodeTreeError::ECodeTreeError(TCodeProblem problem)
    : EHuffError("the codes form no tree"), FProblem(std::move(problem)) {}

TCodeTree BuildWholeCodeTree(const TAString& codes, const TFrequencies* counts) {
    TCodeTree tree = BuildCodeTree(codes, counts);
    for (const TCodeProblem& problem : tree.Problems) {
        if (problem.Kind != TCodeProblemKind::NoCodes) {
            throw ECodeTreeError(problem);
        }
    }
    return tree;
}

TTreeLayout LayoutTree(const TChildPairs& children) {
    return LayoutTree(children, {});
}

TTreeLayout LayoutTree(const TChildPairs& children, const std::vector<double>& widths) {
    CheckTree(children);
    if (!widths.empty() &&
        (widths.size() != children.size() ||
         std::any_of(widths.begin(), widths.end(), [](double w) { return !(w > 0); }))) {
        throw ERangeError();
    }
    return TTidyLayout(children, widths).Run();
}

TTreeLayout LayoutCodeTree(const TCodeTree& tree) {
    return LayoutCodeTree(tree, {});
}

TTreeLayout LayoutCodeTree(const TCodeTree& tree, const std::vector<double>& widths) {
    if (tree.Nodes.empty()) {
        return TTreeLayout{};
    }
    return LayoutTree(PreOrderChildren(
                          std::int32_t{0}, kNoNode,
                          [&tree](std::int32_t node, int side) {
                              return tree.Nodes[static_cast<std::size_t>(node)]
                                  .Child[static_cast<std::size_t>(side)];
                          },
                          [](std::int32_t, std::int32_t, std::int32_t, int) {}),
                      widths);
}

TTreeLayout LayoutTree(const TVrchol& root, std::vector<const TVrchol*>& nodes) {
    nodes.clear();
    return LayoutTree(PreOrderChildren(
        &root, static_cast<const TVrchol*>(nullptr),
        [](const TVrchol* node, int side) {
            return side == 0 ? node->Left.get() : node->Right.get();
        },
        [&nodes](const TVrchol* node, std::int32_t, std::int32_t, int) { nodes.push_back(node); }));
}

} // namespace HuffUnit
