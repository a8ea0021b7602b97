// The one codec between bit strings and packed bytes, for the encoded file and for the window's
// bit-string box alike: eight characters to a byte, the first character in the most significant
// bit, a set bit for '1'. BitsToByte and ByteToBits in HuffUnit.h are the one-byte reference
// forms these must agree with. Qt-free and free of any other engine type.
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
// The byte of the 8 characters at p into byte, as PackEight, when all eight are '0' or '1';
// false otherwise, and byte is then left as it was.
bool TryPackEight(const char* p, std::uint8_t& byte) noexcept;

// Appends the data bytes of the count characters at bits to out: eight characters a byte,
// the last group filled up on the right with '0', and a single 0x00 when count is 0.
void AppendPacked(const char* bits, std::size_t count, std::string& out);
// Replaces out with the (count + 7) / 8 bytes of the count characters at bits, the last group
// filled up with '0' as in AppendPacked, when every character is '0' or '1'. False as soon as
// one is not; out then holds nothing of use.
bool TryPack(const char* bits, std::size_t count, std::string& out);

// The first of the characters from begin to end that is neither '0' nor '1', or end when
// there is none. Sixteen characters a step with SSE2, so that finding where a run of bits ends
// costs a fraction of packing it.
const char* FindNonBit(const char* begin, const char* end) noexcept;

// Writes the 8 characters of each of the count bytes at data to out, which must have room for
// 8 * count characters.
void Unpack(const unsigned char* data, std::size_t count, char* out) noexcept;
// Writes the count characters from character start of the bit string packed at data to out;
// start and count need not fall on byte boundaries, but data must hold the characters up to
// start + count.
void UnpackRange(const unsigned char* data, std::size_t start, std::size_t count,
                 char* out) noexcept;

} // namespace HuffUnit::BitPacking
