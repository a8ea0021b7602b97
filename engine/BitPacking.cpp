#include "BitPacking.h"

#include <array>
#include <cstring>

namespace HuffUnit::BitPacking {

namespace {

using TEight = std::array<char, 8>;

constexpr std::array<TEight, 256> MakeByteTable() {
    std::array<TEight, 256> table{};
    for (int b = 0; b < 256; ++b) {
        for (int i = 0; i < 8; ++i) {
            table[b][i] = ((b >> (7 - i)) & 1) != 0 ? '1' : '0';
        }
    }
    return table;
}

// Built by the compiler, so unpacking is one 8-byte copy per data byte.
constexpr std::array<TEight, 256> kByteBits = MakeByteTable();

} // namespace

std::uint8_t PackEightPortable(const char* p) noexcept {
    unsigned byte = 0;
    for (int i = 0; i < 8; ++i) {
        byte = (byte << 1) | static_cast<unsigned>(p[i] == '1');
    }
    return static_cast<std::uint8_t>(byte);
}

std::uint8_t PackEight(const char* p) noexcept {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    constexpr std::uint64_t kOnes = 0x3131313131313131u; // '1' in every byte
    constexpr std::uint64_t kLow7 = 0x7f7f7f7f7f7f7f7fu;
    constexpr std::uint64_t kHigh = 0x8080808080808080u;
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word); // character i lands in byte i (bits 8i..8i+7)
    // A byte equal to '1' becomes 0. The masked add sets bit 7 of exactly the non-zero bytes
    // without carrying into the next byte, so no neighbour can fake a match.
    const std::uint64_t x = word ^ kOnes;
    const std::uint64_t nonZero = ((x & kLow7) + kLow7) | x;
    const std::uint64_t isOne = (~nonZero & kHigh) >> 7; // bit 8i set for a '1' at i
    // The multiplier moves bit 8i to bit 63 - i; all 64 partial products fall on distinct bits,
    // so nothing carries into the top byte, which then holds character 0 in its bit 7.
    return static_cast<std::uint8_t>((isOne * 0x8040201008040201u) >> 56);
#else
    return PackEightPortable(p);
#endif
}

void AppendPacked(const char* bits, std::size_t count, std::string& out) {
    const std::size_t whole = count / 8;
    const std::size_t rest = count % 8;
    const std::size_t start = out.size();
    out.resize(start + (whole + (rest != 0 || count == 0 ? 1 : 0)));
    char* dst = &out[start];
    for (std::size_t j = 0; j < whole; ++j) {
        dst[j] = static_cast<char>(PackEight(bits + 8 * j));
    }
    if (rest != 0 || count == 0) {
        TEight last;
        last.fill('0');
        std::memcpy(last.data(), bits + 8 * whole, rest);
        dst[whole] = static_cast<char>(PackEight(last.data()));
    }
}

void Unpack(const unsigned char* data, std::size_t count, char* out) noexcept {
    for (std::size_t k = 0; k < count; ++k) {
        std::memcpy(out + 8 * k, kByteBits[data[k]].data(), 8);
    }
}

} // namespace HuffUnit::BitPacking
