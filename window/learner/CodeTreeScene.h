// CodeTreeScene: the nodes of a laid-out code tree as every page draws them, so that one table
// of codes looks the same wherever it stands: a leaf with its byte, its count and its code, an
// inner node with its weight. Tooltips are the page's own.
#pragma once

#include "CodeTree.h"
#include "TreeScene.h"

#include <vector>

// One node for each of tree's nodes, in their order, laid out with each node as wide as its
// labels, so that no label is cut and no two nodes meet.
std::vector<TSceneNode> CodeTreeSceneNodes(const HuffUnit::TCodeTree& tree);
