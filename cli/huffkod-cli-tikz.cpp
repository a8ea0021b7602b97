// huffkod-cli: the TikZ pictures of the tree and of the build.

#include "huffkod-cli-tikz.h"

#include "ByteNames.h"
#include "Sentences.h"
#include "TikzPicture.h"
#include "Words.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace HuffkodCli {

namespace {

using HuffUnit::TTikzNode;

// Where a step's picture puts things, as the build page does: the list's row, the forest's top
// row, and the gap between two trees of the forest, in layout columns.
constexpr double kForestRow = 1.5;
constexpr double kTreeGap = 0.5;

// The bytes are the UTF-8 form of the multiplication sign, spelled out so that the source file's
// encoding does not matter.
std::string CountLine(std::int64_t count) {
    return Words::Number(count) + "\xC3\x97"; // "5×"
}

TTikzNode Leaf(std::uint8_t symbol, std::vector<std::string> lines) {
    TTikzNode node;
    node.Leaf = true;
    node.Title = HuffUnit::ByteName(symbol);
    node.Lines = std::move(lines);
    return node;
}

// An inner node shows only its weight. A leaf shows its count and, when codes is not null, its
// code below that, looked up by byte value.
TTikzNode BuildNode(const HuffUnit::TBuildNode& node, const HuffUnit::TAString* codes) {
    if (!node.IsLeaf) {
        TTikzNode inner;
        inner.Title = Words::Number(node.Weight);
        return inner;
    }
    std::vector<std::string> lines{CountLine(node.Weight)};
    if (codes) {
        lines.push_back((*codes)[node.Symbol]);
    }
    return Leaf(node.Symbol, std::move(lines));
}

// The trees of roots side by side from the left, their roots at kForestRow; appended to nodes.
// Gives the index of newNode among nodes, or -1.
int AddForest(const HuffUnit::TBuildRecord& record, const std::vector<std::int32_t>& roots,
              std::int32_t newNode, const HuffUnit::TAString* codes,
              std::vector<TTikzNode>& nodes) {
    // Stays -1 when newNode is in none of the trees, and StepNodes then marks nothing.
    int marked = -1;
    double offset = 0;
    for (const std::int32_t root : roots) {
        // Indexes within a tree count from 0, while nodes already holds the list and the earlier
        // trees. Adding base converts them: with 3 nodes present, parent 1 of this tree is
        // nodes[4]. This needs each visited node to be appended exactly once, in visiting order.
        const int base = static_cast<int>(nodes.size());
        std::vector<double> widths;
        const HuffUnit::TChildPairs children = HuffUnit::PreOrderChildren(
            root, std::int32_t{-1},
            [&](std::int32_t node, int side) {
                const HuffUnit::TBuildNode& n = record.Nodes[static_cast<std::size_t>(node)];
                return side == 0 ? n.Left : n.Right;
            },
            [&](std::int32_t node, std::int32_t index, std::int32_t parent, int side) {
                TTikzNode shown = BuildNode(record.Nodes[static_cast<std::size_t>(node)], codes);
                shown.Parent = parent < 0 ? -1 : base + parent;
                // A left child gets '0' and a right child '1'; a root has no edge above it and so
                // no bit.
                shown.Bit = parent < 0 ? char{0} : static_cast<char>('0' + side);
                if (node == newNode) {
                    marked = base + index;
                }
                // Measured before the move on the next line, which would leave shown without its
                // texts.
                widths.push_back(HuffUnit::TikzColumns(shown));
                nodes.push_back(std::move(shown));
            });
        // Positions can only be set now, as the layout needs the width of each node in the tree.
        // It is made for one tree alone, and offset then shifts that tree to the right of the ones
        // before it.
        const HuffUnit::TTreeLayout layout = HuffUnit::LayoutTree(children, widths);
        for (std::size_t j = 0; j < widths.size(); ++j) {
            TTikzNode& shown = nodes[static_cast<std::size_t>(base) + j];
            shown.X = offset + layout.X[j];
            shown.Row = kForestRow + layout.Y[j];
        }
        // A first tree 3 columns wide puts the start of the second at 3.5.
        offset += layout.Width + kTreeGap;
    }
    return marked;
}

// Draws the list as it stood before the step above the forest as it stands after it. What the step
// took and the node it made are picked out in the same picture.
std::vector<TTikzNode> StepNodes(const HuffUnit::TBuildRecord& record,
                                 const HuffUnit::TBuildStep& step, bool finished) {
    std::vector<TTikzNode> nodes;
    double left = 0;
    for (const HuffUnit::TListItem& item : step.List) {
        TTikzNode shown = Leaf(item.Symbol, {CountLine(item.Count)});
        const double columns = HuffUnit::TikzColumns(shown);
        // X is the middle of an item and left its edge. Widths of 2 and 3 columns give centres at
        // 1 and 3.5, with no gap between the items.
        shown.X = left + columns / 2;
        left += columns;
        shown.Lit = std::find(step.UsedBytes.begin(), step.UsedBytes.end(), item.Symbol) !=
                    step.UsedBytes.end();
        nodes.push_back(std::move(shown));
    }
    // Runs after the list is in nodes, so the index it returns already counts the list items. The
    // codes are passed for the last step only, when the tree they belong to is complete.
    const int marked =
        AddForest(record, step.Roots, step.NewNode, finished ? &record.Codes : nullptr, nodes);
    // The check also protects the loop below: the roots have -1 as their parent, so an unfound
    // node would light all of them.
    if (marked >= 0) {
        nodes[static_cast<std::size_t>(marked)].Marked = true;
        // Lights the two parts that were joined, now the children of the new node, and keeps the
        // list items lit above.
        for (TTikzNode& node : nodes) {
            node.Lit = node.Lit || node.Parent == marked;
        }
    }
    return nodes;
}

} // namespace

std::string TreeTikz(const HuffUnit::TCodeTree& tree, bool withCounts) {
    std::vector<TTikzNode> nodes;
    // Adds one drawn node for each tree node, in the same order. The drawn nodes carry no
    // reference back, so skipping one would break the match that PlaceCodeTree relies on.
    for (const HuffUnit::TCodeTreeNode& node : tree.Nodes) {
        if (node.IsLeaf) {
            std::vector<std::string> lines;
            if (withCounts) {
                lines.push_back(CountLine(node.Weight));
            }
            lines.push_back(node.Code);
            nodes.push_back(Leaf(node.Symbol, std::move(lines)));
        } else {
            TTikzNode inner;
            inner.Title = withCounts ? Words::Number(node.Weight) : "";
            nodes.push_back(std::move(inner));
        }
    }
    HuffUnit::PlaceCodeTree(tree, nodes);
    return HuffUnit::TikzDocument("", HuffUnit::TikzPicture(nodes, ""));
}

std::string StepsTikz(const HuffUnit::TBuildRecord& record) {
    std::string body;
    for (std::size_t i = 0; i < record.Steps.size(); ++i) {
        const HuffUnit::TBuildStep& step = record.Steps[i];
        // The last step has joined everything, so its picture also shows the codes.
        const bool finished = i + 1 == record.Steps.size();
        // Each step becomes a picture of its own, captioned with its number from 1 and its
        // sentence. A record without steps still gives a document, with an empty body.
        body +=
            HuffUnit::TikzPicture(StepNodes(record, step, finished),
                                  std::to_string(i + 1) + ". " + Words::StepSentence(record, step));
    }
    return HuffUnit::TikzDocument("", body);
}

} // namespace HuffkodCli
