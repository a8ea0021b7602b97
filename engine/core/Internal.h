// Pieces of the engine that its own sources share and no caller needs.
#pragma once

#include "Coding.h"

#include <cstddef>
#include <string>

namespace HuffUnit::Internal {

// Sizes a string to n characters and lets fill write all of them, without the zero fill that
// resize() does first. fill(char* data, std::size_t n) returns how many it wrote (at most n).
template <typename Fill> void ResizeAndOverwrite(std::string& s, std::size_t n, Fill fill) {
#if defined(__cpp_lib_string_resize_and_overwrite)
    s.resize_and_overwrite(n, [&](char* data, std::size_t size) { return fill(data, size); });
#else
    s.resize(n);
    s.resize(fill(s.data(), n));
#endif
}

// Asks the system to back the size bytes at data, not yet written, with huge pages where it
// can: a bit string is five times its text and fresh, and faulting it in page by page would
// take most of the coding's time. Only a hint; nothing changes where it is not taken.
void PreferHugePages(char* data, std::size_t size) noexcept;

// EncodeText with the counts of text already known: they give the exact final length.
std::string EncodeWithCounts(const std::string& text, const TFrequencies& counts,
                             const TAString& codes);

} // namespace HuffUnit::Internal
