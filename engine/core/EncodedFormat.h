// The encoded ".dat" format on bytes: making a file's bytes from a coding and reading a coding
// back from bytes held in memory. Saving and opening files is the file layer's
// (file/EncodedFile.h), which reads through the same checks.
//
// Layout, all integers little-endian two's complement:
//   int32 entry count E; E entries of (uint8 symbol, uint8 length L, L code characters);
//   int32 bit count N; data bytes, eight bit-string characters per byte, most significant
//   first, the last one filled up with '0' (exactly one byte 0x00 for N = 0).
#pragma once

#include "Coding.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace HuffUnit {

// The number of non-empty entries of table, 0 to 256.
std::int32_t CountCodes(const TAString& table);
// n characters '0'; empty for n of 0 or less.
std::string Zeros(std::int32_t n);
// base raised to exponent. ERangeError when the result does not fit a byte.
std::uint8_t Power(std::uint8_t base, std::uint8_t exponent);
// The byte made of the first 8 characters of s ('1' a set bit, anything else a clear bit).
// ERangeError when s has fewer than 8 characters.
std::uint8_t BitsToByte(const std::string& s);
// The 8 base-2 digits of b, most significant first.
std::string ByteToBits(std::uint8_t b);

// The bytes of the encoded file of bits and codes. ERangeError for a code longer than 255
// characters or a bit string longer than 2147483647 characters.
std::string SerializeEncoded(const std::string& bits, const TAString& codes);
// The same bytes for the bitCount bits held packed in data, eight a byte, the first in the
// most significant position (at least (bitCount + 7) / 8 bytes; the padding bits of the last
// one are written clear, whatever they hold).
std::string SerializePacked(const std::string& data, std::uint64_t bitCount, const TAString& codes);
// The coding held by the size bytes at data, read as LoadEncoded reads a file. fileName only
// names the file in the error texts. Throws EFileError for a damaged content; never reads past
// data + size and allocates only for what those bytes hold.
THuffK ParseEncoded(const char* data, std::size_t size, const std::string& fileName);

// The bytes of the encoded file in front of its data bytes: the entry count, the entries of
// codes and the bit count. ERangeError for a code longer than 255 characters or a bit count
// past 2147483647.
std::string EncodedHead(const TAString& codes, std::uint64_t bitCount);

// Where the parts of an encoded file stand, as ParseEncoded reads them.
struct TEncodedHead {
    TAString Codes;
    // The bit count, 0 for a stored count of 0 or less.
    std::uint64_t BitCount = 0;
    // The offset of the first data byte.
    std::size_t DataOffset = 0;
};

// The fields of an encoded file, in the order the reader takes them.
enum class TFieldKind {
    EntryCount,  // the 32-bit number of codes
    EntrySymbol, // an entry's byte value
    EntryLength, // an entry's code length
    EntryCode,   // an entry's code characters
    BitCount,    // the 32-bit number of bits
    DataBytes,   // the bytes that hold the bits, the last one with its padding
    Padding,     // the last data byte once more: its bits past the bit string, all clear
    Surplus,     // bytes past those the bit count needs: read and cut off
};

// Told of every field the reader of an encoded file takes, in the order of the file, once the
// field has proved sound; bytes are the field's own (for the counts, their four bytes).
class TEncodedFieldSink {
public:
    virtual ~TEncodedFieldSink() = default;
    virtual void Field(TFieldKind kind, std::uint64_t offset, std::size_t length,
                       std::int64_t value, const unsigned char* bytes) = 0;
};

} // namespace HuffUnit
