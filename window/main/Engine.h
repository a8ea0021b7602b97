// Engine: the two operations of the coding engine that the encoding command calls, reached
// through pointers. In the program they always point at HuffUnit's own functions; they are a
// test seam, so that a test can make the engine fail on purpose and see what the command then
// leaves behind. Nothing else goes through here.
#pragma once

#include "HuffUnit.h"

#include <string>

namespace Engine {

extern HuffUnit::THuffK (*HuffmanEncode)(const std::string& text);
extern std::string (*CodesToText)(const HuffUnit::TAString& codes);

} // namespace Engine
