// The tree of a code table, and the tidy layout of binary trees.

#include "CodeTree.h"

#include <algorithm>
#include <utility>

namespace HuffUnit {

namespace {

// ---------------------------------------------------------------------------------------------
// Building

// A node while the codes are placed, numbered in the order it was made.
struct TDraft {
    std::array<std::int32_t, 2> Child{kNoNode, kNoNode};
    bool IsLeaf = false;
    std::uint8_t Symbol = 0;
};

bool IsBit(char c) {
    return c == '0' || c == '1';
}

class TTreeBuilder {
public:
    explicit TTreeBuilder(const TAString& codes) : FCodes(codes), FDrafts(1) {}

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
            if (FDrafts[node].IsLeaf) {
                return Clash(TCodeProblemKind::BegunByOther, FDrafts[node].Symbol, problem);
            }
            const std::int32_t next = FDrafts[node].Child[code[i] - '0'];
            if (next == kNoNode) {
                break;
            }
            node = next;
        }
        if (i == code.size()) {
            if (FDrafts[node].IsLeaf) {
                return Clash(TCodeProblemKind::SameCode, FDrafts[node].Symbol, problem);
            }
            // Every inner node was made for a code placed before, so a leaf lies below it.
            return Clash(TCodeProblemKind::BeginsOther, FDrafts[FirstLeaf(node)].Symbol, problem);
        }
        // The rest of the path is new; it only has to be made of bits.
        if (!std::all_of(code.begin() + static_cast<std::ptrdiff_t>(i) + 1, code.end(), IsBit)) {
            problem.Kind = TCodeProblemKind::NotBinary;
            return false;
        }
        for (; i < code.size(); ++i) {
            const auto next = static_cast<std::int32_t>(FDrafts.size());
            FDrafts[node].Child[code[i] - '0'] = next;
            FDrafts.emplace_back();
            node = next;
        }
        FDrafts[node].IsLeaf = true;
        FDrafts[node].Symbol = symbol;
        return true;
    }

    // The drafts renumbered in pre-order, with their paths, depths and weights.
    std::vector<TCodeTreeNode> Finish(const TFrequencies* counts) const {
        std::vector<TCodeTreeNode> nodes;
        if (FDrafts[0].Child[0] == kNoNode && FDrafts[0].Child[1] == kNoNode) {
            return nodes;
        }
        nodes.reserve(FDrafts.size());
        // (draft, parent's index, bit from the parent); the '1' side is pushed first so that
        // the '0' side comes out first.
        struct TPending {
            std::int32_t Draft;
            std::int32_t Parent;
            int Bit;
        };
        std::vector<TPending> stack{{0, kNoNode, 0}};
        while (!stack.empty()) {
            const TPending p = stack.back();
            stack.pop_back();
            const TDraft& draft = FDrafts[p.Draft];
            TCodeTreeNode node;
            node.Index = static_cast<std::int32_t>(nodes.size());
            node.Parent = p.Parent;
            if (p.Parent != kNoNode) {
                TCodeTreeNode& parent = nodes[p.Parent];
                parent.Child[p.Bit] = node.Index;
                node.Code = parent.Code + static_cast<char>('0' + p.Bit);
                node.Depth = parent.Depth + 1;
            }
            node.IsLeaf = draft.IsLeaf;
            node.Symbol = draft.Symbol;
            if (draft.IsLeaf && counts != nullptr) {
                node.Weight = (*counts)[draft.Symbol];
            }
            for (int bit = 1; bit >= 0; --bit) {
                if (draft.Child[bit] != kNoNode) {
                    stack.push_back({draft.Child[bit], node.Index, bit});
                }
            }
            nodes.push_back(std::move(node));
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
    bool Clash(TCodeProblemKind kind, std::uint8_t other, TCodeProblem& problem) const {
        problem.Kind = kind;
        problem.Other = other;
        problem.OtherCode = FCodes[other];
        return false;
    }

    // The leaf reached from node by always taking the '0' side where there is one: the first
    // code below node in code order.
    std::int32_t FirstLeaf(std::int32_t node) const {
        while (!FDrafts[node].IsLeaf) {
            const TDraft& d = FDrafts[node];
            node = d.Child[0] != kNoNode ? d.Child[0] : d.Child[1];
        }
        return node;
    }

    const TAString& FCodes;
    std::vector<TDraft> FDrafts;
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
    explicit TTidyLayout(const TChildPairs& children)
        : FChildren(children), FOffset(children.size(), 0.0), FThread(children.size(), kNoNode),
          FThreadDx(children.size(), 0.0) {}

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
        const auto [lo, hi] = std::minmax_element(layout.X.begin(), layout.X.end());
        const double shift = 0.5 - *lo;
        layout.Width = *hi - *lo + 1;
        for (double& x : layout.X) {
            x += shift;
        }
        layout.Height = *std::max_element(layout.Y.begin(), layout.Y.end()) + 1;
        return layout;
    }

private:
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
        double gap = 1; // from a to b
        TStep nla, nra, nlb, nrb;
        for (;;) {
            gap = std::max(gap, xra - xlb + 1);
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
    CheckTree(children);
    return TTidyLayout(children).Run();
}

TTreeLayout LayoutCodeTree(const TCodeTree& tree) {
    TChildPairs children;
    children.reserve(tree.Nodes.size());
    for (const TCodeTreeNode& node : tree.Nodes) {
        children.push_back(node.Child);
    }
    return LayoutTree(children);
}

TTreeLayout LayoutTree(const TVrchol& root, std::vector<const TVrchol*>& nodes) {
    nodes.clear();
    TChildPairs children;
    // (node, parent's index, side); the '1' side is pushed first so the '0' side comes first.
    struct TPending {
        const TVrchol* Node;
        std::int32_t Parent;
        int Side;
    };
    std::vector<TPending> stack{{&root, kNoNode, 0}};
    while (!stack.empty()) {
        const TPending p = stack.back();
        stack.pop_back();
        const auto index = static_cast<std::int32_t>(nodes.size());
        if (p.Parent != kNoNode) {
            children[p.Parent][p.Side] = index;
        }
        nodes.push_back(p.Node);
        children.push_back({kNoNode, kNoNode});
        if (p.Node->Right) {
            stack.push_back({p.Node->Right.get(), index, 1});
        }
        if (p.Node->Left) {
            stack.push_back({p.Node->Left.get(), index, 0});
        }
    }
    return LayoutTree(children);
}

} // namespace HuffUnit
