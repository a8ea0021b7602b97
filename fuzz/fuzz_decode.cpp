// Decodes an arbitrary bit string with an arbitrary code table and compares the result with
// the plain decoder that gathers characters until they equal a code.
//
// The input is read as:
//   byte 0    bits 0-1: how code characters are made (CharacterOf's mode); bits 2-3: how the
//             bit string is made (0: eight characters a byte, 1 to 3: CharacterOf's modes 0
//             to 2, one character a byte); bit 4: code lengths up to 255 instead of 16;
//             bit 5: the bit string is also repeated past kTiledChars and decoded whole, so
//             that every path of the decoder that only long strings take is compared too;
//   byte 1    the number of entries;
//   entries   a symbol byte, a length byte, then as many bytes for the code's characters (a
//             length of 0 leaves the symbol without a code; a later entry for the same symbol
//             replaces an earlier one);
//   the rest  the bit string.
// Most of the modes keep to '0' and '1', so the decoder's table-driven path is reached; the
// others bring in foreign characters, which take its character-by-character path. A bit string
// of '0' and '1' only is also packed into data bytes and decoded by the packed decoder, whole
// and in pieces of a size the input chooses.

#include "BitPacking.h"
#include "FuzzCheck.h"
#include "HuffUnit.h"
#include "PackedCoding.h"
#include "PackedTesting.h"
#include "Reference.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using FuzzCheck::Require;

namespace {

// The plain decoder compares with all 256 codes after every character; this bound keeps it
// at a few milliseconds per input.
constexpr std::size_t kMaxBits = 8192;

// Past every length from which the decoder changes its ways, as it stands: the lookup table
// from 2^16 characters, several walks at once from 2^18, more than one staged block and one
// packed run of 2^19. The long string is compared with the walk through the codes' tree,
// which the short one checks against the plain decoder first.
constexpr std::size_t kTiledChars = std::size_t(3) << 19;

// The text the packed decoder gives for bits (only '0' and '1'), handed over whole and, in a
// second decoder, in pieces of piece bytes.
void CheckPacked(const std::string& bits, const HuffUnit::TAString& codes,
                 const std::string& expected, std::size_t piece) {
    std::string packed;
    HuffUnit::BitPacking::AppendPacked(bits.data(), bits.size(), packed);
    const auto* data = reinterpret_cast<const unsigned char*>(packed.data());
    Require(HuffUnit::HuffmanDecodePacked(data, packed.size(), bits.size(), codes) == expected,
            "the packed decoder differs from the plain method");

    HuffUnit::TPackedDecoder decoder(codes, bits.size());
    std::vector<char> out;
    std::string pieces;
    std::uint64_t left = bits.size();
    for (std::size_t at = 0; left > 0; at += piece) {
        const std::uint64_t here = std::min<std::uint64_t>(left, 8 * std::uint64_t{piece});
        // Once dead, nothing more can come: the rest is passed over, as huffkod-cli does.
        if (!decoder.Dead()) {
            out.resize(decoder.Room(here));
            pieces.append(out.data(), decoder.Put(data + at, here, out.data()));
        }
        left -= here;
    }
    out.resize(decoder.Room(0));
    pieces.append(out.data(), decoder.Finish(out.data()));
    Require(pieces == expected, "the packed decoder in pieces differs from the plain method");
}

// The packed coder with any table, long codes and foreign characters included, gives the
// bytes of the plain joined codes packed as the file packs them, in pieces as whole.
void CheckPackedEncoder(const std::string& text, const HuffUnit::TAString& codes,
                        std::size_t piece) {
    std::string expected;
    const std::string bits = Reference::EncodeText(text, codes);
    HuffUnit::BitPacking::AppendPacked(bits.data(), bits.size(), expected);
    HuffUnit::TPackedEncoder encoder(codes);
    std::string coded;
    for (std::size_t at = 0; at < text.size(); at += piece) {
        const std::size_t here = std::min(piece, text.size() - at);
        std::vector<char> out(encoder.Room(here));
        coded.append(out.data(), encoder.Code(text.data() + at, here, out.data()));
    }
    char last[8];
    coded.append(last, encoder.Finish(last));
    Require(coded == expected, "the packed coder differs from the joined codes");
    Require(encoder.BitCount() == bits.size(), "the packed coder counts other bits");
}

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

    const std::string expected = Reference::HuffmanDecode(bits, codes);
    Require(HuffUnit::HuffmanDecode(bits, codes) == expected,
            "the decoder differs from the plain method");
    Require(Reference::HuffmanDecodeWalk(bits, codes) == expected,
            "the walk through the tree differs from the plain method");
    const bool binary = bits.find_first_not_of("01") == std::string::npos;
    // Pieces of 1 to 256 bytes, from the last input byte.
    const std::size_t piece = std::size_t{data[size - 1]} + 1;
    if (binary) {
        CheckPacked(bits, codes, expected, piece);
    }
    // What was decoded is made of bytes that have codes: coded again, piece by piece.
    CheckPackedEncoder(expected, codes, piece);

    if ((data[0] & 0x20u) != 0 && !bits.empty()) {
        std::string tiled;
        tiled.reserve(kTiledChars + bits.size());
        while (tiled.size() < kTiledChars) {
            tiled += bits;
        }
        const std::string longExpected = Reference::HuffmanDecodeWalk(tiled, codes);
        Require(HuffUnit::HuffmanDecode(tiled, codes) == longExpected,
                "the decoder differs from the walk on a long bit string");
        if (binary) {
            // Long pieces too, so that the decoder's staged blocks fill up within one piece.
            CheckPacked(tiled, codes, longExpected, piece << 10);
        }
    }
    return 0;
}
