// huffkod-cli: the drawings of the engine's code tree in DOT and SVG.
#pragma once

#include "CodeTree.h"

#include <string>

namespace HuffkodCli {

// A Graphviz digraph, '0' edges first so that "ordering=out" puts them on the left. withCounts
// adds the weights to the labels.
std::string TreeDot(const HuffUnit::TCodeTree& tree, bool withCounts);

// A self-made SVG drawing of the engine's tidy layout, one slot as wide as the widest label
// needs, '0' edges to the left.
std::string TreeSvg(const HuffUnit::TCodeTree& tree, bool withCounts);

} // namespace HuffkodCli
