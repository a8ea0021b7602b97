// Decodes an arbitrary bit string with an arbitrary code table and compares the result with
// the plain decoder that gathers characters until they equal a code.
//
// The input is read as:
//   byte 0    bits 0-1: how code characters are made (CharacterOf's mode); bits 2-3: how the
//             bit string is made (0: eight characters a byte, 1 to 3: CharacterOf's modes 0
//             to 2, one character a byte); bit 4: code lengths up to 255 instead of 16;
//   byte 1    the number of entries;
//   entries   a symbol byte, a length byte, then as many bytes for the code's characters (a
//             length of 0 leaves the symbol without a code; a later entry for the same symbol
//             replaces an earlier one);
//   the rest  the bit string.
// Most of the modes keep to '0' and '1', so the decoder's table-driven path is reached; the
// others bring in foreign characters, which take its character-by-character path.

#include "FuzzCheck.h"
#include "HuffUnit.h"
#include "Reference.h"

#include <cstddef>
#include <cstdint>
#include <string>

using FuzzCheck::Require;

namespace {

// The plain decoder compares with all 256 codes after every character; this bound keeps it
// at a few milliseconds per input.
constexpr std::size_t kMaxBits = 8192;

// Mode 0 and 3: the low bit as '0' or '1'. Mode 1: the same, except that bytes from 0xF0 up
// stand for themselves. Mode 2: every byte stands for itself.
char CharacterOf(unsigned mode, std::uint8_t byte) {
    switch (mode) {
    case 1:
        return byte >= 0xF0 ? static_cast<char>(byte) : static_cast<char>('0' + (byte & 1));
    case 2:
        return static_cast<char>(byte);
    default:
        return static_cast<char>('0' + (byte & 1));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    const unsigned codeMode = data[0] & 3u;
    const unsigned bitsMode = (data[0] >> 2) & 3u;
    const bool longCodes = (data[0] & 0x10u) != 0;
    const unsigned entries = data[1];
    std::size_t pos = 2;

    HuffUnit::TAString codes;
    for (unsigned k = 0; k < entries && size - pos >= 2; ++k) {
        const std::uint8_t symbol = data[pos];
        std::size_t length = longCodes ? data[pos + 1] : data[pos + 1] % 17u;
        pos += 2;
        if (length > size - pos) {
            length = size - pos;
        }
        std::string code;
        for (std::size_t i = 0; i < length; ++i) {
            code += CharacterOf(codeMode, data[pos + i]);
        }
        pos += length;
        codes[symbol] = code;
    }

    std::string bits;
    for (; pos < size && bits.size() < kMaxBits; ++pos) {
        if (bitsMode == 0) {
            // Eight characters a byte, so that long bit strings come from short inputs.
            bits += HuffUnit::ByteToBits(data[pos]);
        } else {
            bits += CharacterOf(bitsMode == 3 ? 2 : bitsMode - 1, data[pos]);
        }
    }

    const std::string decoded = HuffUnit::HuffmanDecode(bits, codes);
    Require(decoded == Reference::HuffmanDecode(bits, codes),
            "the decoder differs from the plain method");
    return 0;
}
