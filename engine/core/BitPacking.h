// The one codec between bit strings and packed bytes, for the encoded file and for the window's
// bit-string box alike: eight characters to a byte, the first character in the most significant
// bit, a set bit for '1'. BitsToByte and ByteToBits in EncodedFormat.h are the one-byte reference
// forms these must agree with. Qt-free and free of any other engine type.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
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

// The ways of packing a run of '0' and '1' this build knows. Which one a processor can run is
// known only when the program runs: Debian's amd64 builds may assume SSE2, not AVX2.
enum class TPackKernel { Portable, Sse2, Avx2 };

// Whether this processor and this build can run kernel.
bool CanRun(TPackKernel kernel) noexcept;

// Packs the count characters at bits to out, eight a byte as TryPack does, up to the first group
// of eight that holds a character other than '0' or '1'; in a last group shorter than eight,
// up to that character. Returns the number of characters packed; out receives their
// (n + 7) / 8 bytes, the last one filled up with '0', and needs room for (count + 7) / 8.
// One pass, with the fastest kernel the processor runs: a bit string is five times its text,
// and reading it once more would cost as much as decoding it.
std::size_t PackWhileBits(const char* bits, std::size_t count, unsigned char* out) noexcept;
// The same with the kernel given, which must be one CanRun accepts.
std::size_t PackWhileBits(const char* bits, std::size_t count, unsigned char* out,
                          TPackKernel kernel) noexcept;

// Writes the 8 characters of each of the count bytes at data to out, which must have room for
// 8 * count characters.
void Unpack(const unsigned char* data, std::size_t count, char* out) noexcept;
// Writes the count characters from character start of the bit string packed at data to out;
// start and count need not fall on byte boundaries, but data must hold the characters up to
// start + count.
void UnpackRange(const unsigned char* data, std::size_t start, std::size_t count,
                 char* out) noexcept;

// The words and bits of packed data bytes, for the packed coder and the bit-stream decoder.

// The 8 bytes at p as one number, the first byte in the most significant position.
inline std::uint64_t LoadBigEndian(const unsigned char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    return __builtin_bswap64(w);
#else
    return w;
#endif
}

// The 8 bytes of w to p, its most significant byte first.
inline void StoreBigEndian(char* p, std::uint64_t w) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    w = __builtin_bswap64(w);
#endif
    std::memcpy(p, &w, sizeof w);
}

// Bit pos of the data bytes at data, counted from the most significant bit of the first.
inline unsigned BitAt(const unsigned char* data, std::uint64_t pos) {
    return (data[pos >> 3] >> (7 - (pos & 7))) & 1u;
}

} // namespace HuffUnit::BitPacking
