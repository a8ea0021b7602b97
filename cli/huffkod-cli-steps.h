// huffkod-cli: the recorded steps of the build written as lines or as JSON.
#pragma once

#include "BuildSteps.h"

#include <string>

namespace HuffkodCli {

// Two lines a step, each ended by LF: its number, its rule and the weights it joined, e.g.
// "2   join         'r' 2 + root 0 (2) = 4; forest: 4", then, indented by four spaces, the
// step's sentence in the chosen language. Nothing for a record without steps.
std::string StepsText(const HuffUnit::TBuildRecord& record);

// A JSON array of one object a step, each on a line of its own: "rule", "list" (the list
// before the step as [byte, count] pairs from the head), "forest" (the weights of the roots
// after the step, in order) and "used" ({"bytes": the list elements taken, "roots": the
// indexes of the roots used, as they stood before the step}) and "sentence" (the step's
// sentence in the chosen language; the keys are the same in every language). Ended by LF.
std::string StepsJson(const HuffUnit::TBuildRecord& record);

} // namespace HuffkodCli
