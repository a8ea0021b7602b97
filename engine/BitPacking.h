// Bulk conversion between bit strings and the data bytes of the encoded file. Internal to the
// engine (EncodedFile.cpp and the tests); BitsToByte and ByteToBits in HuffUnit.h are the
// one-byte reference forms these must agree with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace HuffUnit::BitPacking {

// The byte of the 8 characters at p, the first one in bit 7; '1' is a set bit, every other
// character a clear bit. Branch-free: one 64-bit load where the target allows it.
std::uint8_t PackEight(const char* p) noexcept;
// The same byte, one character at a time. The fallback for targets without the 64-bit form.
std::uint8_t PackEightPortable(const char* p) noexcept;

// Appends the data bytes of the count characters at bits to out: eight characters a byte,
// the last group filled up on the right with '0', and a single 0x00 when count is 0.
void AppendPacked(const char* bits, std::size_t count, std::string& out);

// Writes the 8 characters of each of the count bytes at data to out, which must have room for
// 8 * count characters.
void Unpack(const unsigned char* data, std::size_t count, char* out) noexcept;

} // namespace HuffUnit::BitPacking
