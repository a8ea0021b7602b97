// Whole-buffer forms of the packed path, for the tests, the benchmarks and the fuzz targets,
// which compare it with the bit-string routines. Internal: the program itself codes and
// decodes piece by piece (PackedCoding.h).
#pragma once

#include "Coding.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace HuffUnit {

// The encoded file of text, byte for byte what SaveEncoded writes for HuffmanEncode(text),
// without the bit string in between. ERangeError when the bits pass 2147483647.
std::string HuffmanEncodePacked(const std::string& text);

// The text HuffmanDecode gives for the first bitCount bits of the size data bytes at data
// (bitCount at most 8 * size).
std::string HuffmanDecodePacked(const unsigned char* data, std::size_t size, std::uint64_t bitCount,
                                const TAString& codes);

} // namespace HuffUnit
