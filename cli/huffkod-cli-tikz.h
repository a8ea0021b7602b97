// huffkod-cli: the code tree and the build's steps as LaTeX documents with TikZ pictures, the
// same drawing as the window's: its tidy layout, its labels, its lit elements and ringed roots.
#pragma once

#include "BuildSteps.h"
#include "CodeTree.h"

#include <string>

namespace HuffkodCli {

// The tree in one tikzpicture: a leaf reads its byte as the window names it, with counts its
// count ("5×"), then its code; an inner node its weight (nothing without counts).
std::string TreeTikz(const HuffUnit::TCodeTree& tree, bool withCounts);

// One tikzpicture a step, as "Stavba po krokoch" draws it (the list before the step in a row,
// the forest after it below, the elements used lit, the new root ringed, the codes under the
// leaves at the last step), each with the step's sentence below it. A record without steps
// gives a document without pictures.
std::string StepsTikz(const HuffUnit::TBuildRecord& record);

} // namespace HuffkodCli
