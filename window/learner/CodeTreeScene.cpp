/*
 * Builds the scene nodes in two passes: labels first, then positions, because the layout needs the
 * width each node's labels take. Both passes keep the tree's order, so index i names the same node
 * in the tree, the widths and the layout.
 */
#include "CodeTreeScene.h"

#include "ByteNames.h"
#include "Platform.h"
#include "WordsQt.h"

std::vector<TSceneNode> CodeTreeSceneNodes(const HuffUnit::TCodeTree& tree) {
    std::vector<TSceneNode> nodes;
    nodes.reserve(tree.Nodes.size());
    for (const HuffUnit::TCodeTreeNode& node : tree.Nodes) {
        TSceneNode shown;
        shown.Parent = node.Parent;
        // The last character of the path is the bit on the edge from the parent: 011 gives 1. An
        // empty path has no last character to read.
        shown.Bit = node.Code.empty() ? 0 : node.Code.back();
        shown.Leaf = node.IsLeaf;
        shown.Weight = static_cast<std::int64_t>(node.Weight);
        if (node.IsLeaf) {
            shown.Code = FromUtf8(node.Code);
            shown.Title = FromUtf8(HuffUnit::ByteName(node.Symbol));
            shown.Lines << SlovakNumber(node.Weight) + QStringLiteral("×") << FromUtf8(node.Code);
        } else {
            shown.Title = SlovakNumber(node.Weight);
        }
        nodes.push_back(std::move(shown));
    }
    std::vector<double> widths;
    widths.reserve(nodes.size());
    for (const TSceneNode& node : nodes) {
        widths.push_back(TTreeScene::Columns(node));
    }
    const HuffUnit::TTreeLayout layout = HuffUnit::LayoutCodeTree(tree, widths);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        nodes[i].X = layout.X[i];
        nodes[i].Row = layout.Y[i];
    }
    return nodes;
}
