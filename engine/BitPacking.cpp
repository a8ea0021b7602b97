#include "BitPacking.h"

#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

constexpr bool IsBit(char c) {
    return c == '0' || c == '1';
}

#if defined(__SSE2__)
// The two bytes of 16 digits (each byte 0 or 1), the first digit in bit 7 of the low byte.
// movemask gathers the first byte of each half into the lowest bit, so the bytes of each half
// are reversed first: its words swap places, then the two bytes of every word.
inline std::uint16_t FirstBitsHigh(__m128i digits) {
    digits = _mm_shufflehi_epi16(_mm_shufflelo_epi16(digits, 0x1B), 0x1B);
    digits = _mm_or_si128(_mm_slli_epi16(digits, 8), _mm_srli_epi16(digits, 8));
    // The lowest bit of every byte moves to its top bit, which movemask gathers.
    return static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_slli_epi64(digits, 7)));
}
#endif

char BitAt(const unsigned char* data, std::size_t i) {
    return (data[i / 8] >> (7 - i % 8)) & 1 ? '1' : '0';
}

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

bool TryPackEight(const char* p, std::uint8_t& byte) noexcept {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    constexpr std::uint64_t kLowest = 0x0101010101010101u;
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    // '0' and '1' are 0x30 and 0x31: without its lowest bit every byte must be 0x30.
    if ((word & ~kLowest) != 0x3030303030303030u) {
        return false;
    }
    // As in PackEight: bit 8i moves to bit 63 - i without any carry.
    byte = static_cast<std::uint8_t>(((word & kLowest) * 0x8040201008040201u) >> 56);
    return true;
#else
    for (int i = 0; i < 8; ++i) {
        if (!IsBit(p[i])) {
            return false;
        }
    }
    byte = PackEightPortable(p);
    return true;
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

bool TryPack(const char* bits, std::size_t count, std::string& out) {
    out.assign((count + 7) / 8, '\0');
    auto* dst = reinterpret_cast<unsigned char*>(&out[0]);
    std::size_t i = 0;
#if defined(__SSE2__)
    // Thirty-two characters a step, checked together. Less '0', a digit is 0 or 1 and any
    // other character has a bit above the lowest one.
    const __m128i zero = _mm_set1_epi8('0');
    const __m128i aboveLowest = _mm_set1_epi8(static_cast<char>(0xFE));
    for (; i + 32 <= count; i += 32) {
        const __m128i first =
            _mm_sub_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bits + i)), zero);
        const __m128i second =
            _mm_sub_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bits + i + 16)), zero);
        const __m128i stray = _mm_and_si128(_mm_or_si128(first, second), aboveLowest);
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(stray, _mm_setzero_si128())) != 0xFFFF) {
            return false;
        }
        const std::uint32_t packed =
            FirstBitsHigh(first) | static_cast<std::uint32_t>(FirstBitsHigh(second)) << 16;
        std::memcpy(dst + i / 8, &packed, sizeof packed); // SSE2 targets are little-endian
    }
#endif
    for (; i + 8 <= count; i += 8) {
        std::uint8_t byte = 0;
        if (!TryPackEight(bits + i, byte)) {
            return false;
        }
        dst[i / 8] = byte;
    }
    for (; i < count; ++i) {
        if (!IsBit(bits[i])) {
            return false;
        }
        if (bits[i] == '1') {
            dst[i / 8] = static_cast<unsigned char>(dst[i / 8] | (0x80u >> (i % 8)));
        }
    }
    return true;
}

const char* FindNonBit(const char* begin, const char* end) noexcept {
    const char* p = begin;
#if defined(__SSE2__)
    const __m128i zero = _mm_set1_epi8('0');
    const __m128i aboveLowest = _mm_set1_epi8(static_cast<char>(0xFE));
    for (; end - p >= 16; p += 16) {
        const __m128i digits =
            _mm_sub_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), zero);
        // A set bit for every character that is '0' or '1'.
        const unsigned bits = static_cast<unsigned>(_mm_movemask_epi8(
            _mm_cmpeq_epi8(_mm_and_si128(digits, aboveLowest), _mm_setzero_si128())));
        if (bits != 0xFFFF) {
            return p + __builtin_ctz(~bits);
        }
    }
#endif
    for (; p != end; ++p) {
        if (!IsBit(*p)) {
            break;
        }
    }
    return p;
}

void Unpack(const unsigned char* data, std::size_t count, char* out) noexcept {
    for (std::size_t k = 0; k < count; ++k) {
        std::memcpy(out + 8 * k, kByteBits[data[k]].data(), 8);
    }
}

void UnpackRange(const unsigned char* data, std::size_t start, std::size_t count,
                 char* out) noexcept {
    const std::size_t end = start + count;
    std::size_t i = start;
    for (; i < end && i % 8 != 0; ++i) {
        *out++ = BitAt(data, i);
    }
    const std::size_t whole = (end - i) / 8;
    Unpack(data + i / 8, whole, out);
    out += 8 * whole;
    for (i += 8 * whole; i < end; ++i) {
        *out++ = BitAt(data, i);
    }
}

} // namespace HuffUnit::BitPacking
