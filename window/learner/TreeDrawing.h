// TreeDrawing: the tree window's drawing of the current coding's tree, which the pages that show
// the tree beside their own content (the decoding player, the file view) draw node for node:
// the same layout, labels and tooltips everywhere.
#pragma once

#include "CodeTree.h"
#include "TreeScene.h"

#include <functional>

struct TTreeDrawing {
    const HuffUnit::TCodeTree& Tree;
    const TTreeScene& Scene;
};

// Gives the drawing of the coding current now, made first if it is not made yet: a page asks
// for it only when it rebuilds, which is when it is shown.
using TTreeDrawingSource = std::function<TTreeDrawing()>;
