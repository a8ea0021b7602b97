// Builds the code tree of an arbitrary code table and lays it out, and lays out an arbitrary
// tree, checking what the drawing relies on: every leaf stands at the path its code spells,
// every code is either placed or reported, BuildWholeCodeTree refuses exactly the tables with a
// problem, and in a layout each node stands one level below its parent, the '0' child left of
// the '1' child, no two nodes of a level closer than one slot, all within the width.
//
// The input is read as: byte 0, bit 0 foreign characters in codes, bit 1 an arbitrary tree
// instead of a table, bits 2-3 the longest code (4, 16, 64 or 255 characters); then the table
// (FuzzCheck::TableFrom), or the tree: its node count, then for each node two bytes naming its
// children (a value past the count for none).

#include "CodeTree.h"
#include "FuzzCheck.h"
#include "HuffUnit.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

using FuzzCheck::Require;

namespace {

void CheckLayout(const HuffUnit::TChildPairs& children, const HuffUnit::TTreeLayout& layout) {
    const std::size_t n = children.size();
    Require(layout.X.size() == n && layout.Y.size() == n, "a layout of another node count");
    if (n == 0) {
        Require(layout.Width == 0 && layout.Height == 0, "an empty tree with a size");
        return;
    }
    Require(layout.Y[0] == 0, "the root below the top");
    std::map<std::int32_t, std::vector<double>> levels;
    std::int32_t deepest = 0;
    for (std::size_t i = 0; i < n; ++i) {
        Require(layout.X[i] >= 0.5 - 1e-9 && layout.X[i] <= layout.Width - 0.5 + 1e-9,
                "a node outside the width");
        levels[layout.Y[i]].push_back(layout.X[i]);
        deepest = std::max(deepest, layout.Y[i]);
        for (int side = 0; side < 2; ++side) {
            const std::int32_t child = children[i][static_cast<std::size_t>(side)];
            if (child != HuffUnit::kNoNode) {
                Require(layout.Y[static_cast<std::size_t>(child)] == layout.Y[i] + 1,
                        "a child not one level below its parent");
            }
        }
        if (children[i][0] != HuffUnit::kNoNode && children[i][1] != HuffUnit::kNoNode) {
            Require(layout.X[static_cast<std::size_t>(children[i][0])] <
                        layout.X[static_cast<std::size_t>(children[i][1])],
                    "a '0' child not left of its '1' sibling");
        }
    }
    Require(layout.Height == deepest + 1, "a height other than the levels");
    for (auto& [level, xs] : levels) {
        std::sort(xs.begin(), xs.end());
        for (std::size_t k = 1; k < xs.size(); ++k) {
            Require(xs[k] - xs[k - 1] >= 1 - 1e-9, "two nodes of a level overlap");
        }
    }
}

void CheckCodeTree(const HuffUnit::TAString& codes) {
    const HuffUnit::TCodeTree tree = HuffUnit::BuildCodeTree(codes, nullptr);
    HuffUnit::TChildPairs children;
    std::vector<bool> placed(256, false);
    for (std::size_t i = 0; i < tree.Nodes.size(); ++i) {
        const HuffUnit::TCodeTreeNode& node = tree.Nodes[i];
        Require(node.Depth == static_cast<std::int32_t>(node.Code.size()),
                "a node's depth is not its path's length");
        children.push_back({node.Child[0], node.Child[1]});
        for (int side = 0; side < 2; ++side) {
            const std::int32_t child = node.Child[static_cast<std::size_t>(side)];
            if (child != HuffUnit::kNoNode) {
                Require(child > static_cast<std::int32_t>(i) &&
                            child < static_cast<std::int32_t>(tree.Nodes.size()),
                        "a child numbered before its parent or past the nodes");
                Require(tree.Nodes[static_cast<std::size_t>(child)].Code ==
                            node.Code + (side == 0 ? '0' : '1'),
                        "a child's path is not its parent's and its side");
            }
        }
        if (node.IsLeaf) {
            Require(node.Child[0] == HuffUnit::kNoNode && node.Child[1] == HuffUnit::kNoNode,
                    "a leaf with children");
            Require(codes[node.Symbol] == node.Code, "a leaf stands elsewhere than its code");
            Require(!placed[node.Symbol], "a byte with two leaves");
            placed[node.Symbol] = true;
        }
    }
    std::vector<bool> reported(256, false);
    bool problem = false;
    for (const HuffUnit::TCodeProblem& p : tree.Problems) {
        if (p.Kind == HuffUnit::TCodeProblemKind::NoCodes) {
            continue;
        }
        problem = true;
        Require(!placed[p.Symbol], "a code both placed and reported");
        reported[p.Symbol] = true;
    }
    for (int v = 0; v < 256; ++v) {
        Require(codes[v].empty() || placed[static_cast<std::size_t>(v)] ||
                    reported[static_cast<std::size_t>(v)],
                "a code neither placed nor reported");
    }
    bool refused = false;
    try {
        HuffUnit::BuildWholeCodeTree(codes, nullptr);
    } catch (const HuffUnit::ECodeTreeError&) {
        refused = true;
    }
    Require(refused == problem, "the whole tree refused otherwise than the problems say");
    const HuffUnit::TTreeLayout layout = HuffUnit::LayoutCodeTree(tree);
    CheckLayout(children, layout);
    const HuffUnit::TTreeLayout same = HuffUnit::LayoutTree(children);
    Require(same.X == layout.X && same.Y == layout.Y, "the two layouts of one tree differ");
}

void CheckAnyTree(FuzzCheck::TInput& in) {
    const std::size_t n = in.Byte();
    HuffUnit::TChildPairs children(n);
    for (auto& pair : children) {
        for (std::int32_t& child : pair) {
            const std::size_t c = in.Byte();
            child = c < n ? static_cast<std::int32_t>(c) : HuffUnit::kNoNode;
        }
    }
    HuffUnit::TTreeLayout layout;
    try {
        layout = HuffUnit::LayoutTree(children);
    } catch (const HuffUnit::ERangeError&) {
        return; // no tree numbered in the way the layout takes
    }
    // Taken as a tree: every node but the root has one parent, numbered before it.
    std::vector<int> parents(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        for (const std::int32_t child : children[i]) {
            if (child != HuffUnit::kNoNode) {
                Require(child > static_cast<std::int32_t>(i), "a child numbered before its parent");
                ++parents[static_cast<std::size_t>(child)];
            }
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        Require(parents[i] == (i == 0 ? 0 : 1), "a layout of what is no tree");
    }
    CheckLayout(children, layout);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzCheck::TInput in(data, size);
    const std::uint8_t mode = in.Byte();
    if ((mode & 2) != 0) {
        CheckAnyTree(in);
        return 0;
    }
    static constexpr std::size_t kLongest[] = {4, 16, 64, 255};
    CheckCodeTree(FuzzCheck::TableFrom(in, kLongest[(mode >> 2) & 3], (mode & 1) != 0));
    return 0;
}
