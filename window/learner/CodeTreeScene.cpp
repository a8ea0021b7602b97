#include "CodeTreeScene.h"

#include "ByteNames.h"
#include "Platform.h"
#include "WordsQt.h"

std::vector<TSceneNode> CodeTreeSceneNodes(const HuffUnit::TCodeTree& tree,
                                           const HuffUnit::TTreeLayout& layout) {
    std::vector<TSceneNode> nodes;
    nodes.reserve(tree.Nodes.size());
    for (const HuffUnit::TCodeTreeNode& node : tree.Nodes) {
        TSceneNode shown;
        const auto i = static_cast<std::size_t>(node.Index);
        shown.X = layout.X[i];
        shown.Row = layout.Y[i];
        shown.Parent = node.Parent;
        shown.Bit = node.Code.empty() ? 0 : node.Code.back();
        shown.Leaf = node.IsLeaf;
        if (node.IsLeaf) {
            shown.Title = FromUtf8(HuffUnit::ByteName(node.Symbol));
            shown.Lines << SlovakNumber(node.Weight) + QStringLiteral("×") << FromUtf8(node.Code);
        } else {
            shown.Title = SlovakNumber(node.Weight);
        }
        nodes.push_back(std::move(shown));
    }
    return nodes;
}
