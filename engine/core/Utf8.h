// Utf8: the one reading of UTF-8 in the program, by the standard's table of well-formed
// sequences: no overlong forms, no surrogates (U+D800 to U+DFFF), nothing above U+10FFFF.
// The window's text files, the byte names of the learner's views and the typed weights all
// ask it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace HuffUnit {

// The length (1 to 4) of the well-formed sequence that starts at byte i of the size bytes at
// text, with its code point in point; 0, and point unspecified, when none starts there.
// i is below size.
std::size_t Utf8SequenceAt(const char* text, std::size_t size, std::size_t i,
                           std::uint32_t& point) noexcept;

// True when bytes is well-formed UTF-8 throughout (the empty string is).
bool IsValidUtf8(const std::string& bytes) noexcept;

// True when text is exactly one well-formed UTF-8 character (of one to four bytes).
bool IsOneCharacter(const std::string& text) noexcept;

} // namespace HuffUnit
