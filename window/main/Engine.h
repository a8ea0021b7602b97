// Engine: the two operations of the coding engine that the encoding command calls, reached
// through pointers. In the program they always point at the engine's own functions; they are a
// test seam, so that a test can make the engine fail on purpose and see what the command then
// leaves behind. Nothing else goes through here.
#pragma once

#include "HuffUnit.h"
#include "ParallelCoding.h"

#include <string>

namespace Engine {

// The coding HuffmanEncode gives text, its bits packed eight a byte and coded on every core
// (HuffUnit::EncodePacked on a crew of the machine's cores).
extern HuffUnit::TPackedCoding (*HuffmanEncode)(const std::string& text);
extern std::string (*CodesToText)(const HuffUnit::TAString& codes);

} // namespace Engine
