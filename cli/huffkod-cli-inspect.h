// huffkod-cli: the two written forms of the inspect command; the fields are the engine's.
#pragma once

#include "FileAnatomy.h"

#include <string>

namespace HuffkodCli {

// A line per field (its offset, its bytes in hexadecimal, at most eight of them, and its
// meaning), then the summary; a damaged file's lines stop where it stops being sound.
std::string AnatomyText(const HuffUnit::TFileAnatomy& anatomy);
// One JSON object: "fields", an array of {"offset", "length", "field", "value", "meaning"},
// then "totals" and "damage" (null for a sound file), ended by LF.
std::string AnatomyJson(const HuffUnit::TFileAnatomy& anatomy);

// A JSON string of text: the UTF-8 of the meanings passes as it is, and, with raw, a code's
// bytes of 128 or more, which need not be UTF-8 at all, are written as the characters U+0080
// to U+00FF.
std::string JsonString(const std::string& text, bool raw);

} // namespace HuffkodCli
