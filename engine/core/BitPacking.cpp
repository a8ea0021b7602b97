#include "BitPacking.h"

#include <array>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
// AVX2 is chosen when the program runs, so its kernel is compiled for it on its own.
#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__)
#define HUFFKOD_HAVE_AVX2 1
#include <immintrin.h>
#else
#define HUFFKOD_HAVE_AVX2 0
#endif
// The GNU C library's own reading of the processor's features (2.33 on); its header is C that
// only GCC takes as C++.
#if HUFFKOD_HAVE_AVX2 && defined(__has_include) && !defined(__clang__)
#if __has_include(<sys/platform/x86.h>)
#include <sys/platform/x86.h>
#define HUFFKOD_HAVE_GLIBC_X86 1
#endif
#endif
#ifndef HUFFKOD_HAVE_GLIBC_X86
#define HUFFKOD_HAVE_GLIBC_X86 0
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

namespace {

// Whole groups of eight one at a time, then the short last group; the tail of every kernel.
std::size_t PackPortable(const char* bits, std::size_t count, unsigned char* out,
                         std::size_t i) noexcept {
    for (; i + 8 <= count; i += 8) {
        std::uint8_t byte = 0;
        if (!TryPackEight(bits + i, byte)) {
            return i;
        }
        out[i / 8] = byte;
    }
    if (i < count) {
        unsigned byte = 0;
        const std::size_t groupStart = i;
        for (; i < count && IsBit(bits[i]); ++i) {
            byte |= unsigned(bits[i] == '1') << (7 - (i - groupStart));
        }
        if (i > groupStart) {
            out[groupStart / 8] = static_cast<unsigned char>(byte);
        }
    }
    return i;
}

#if defined(__SSE2__)
std::size_t PackSse2(const char* bits, std::size_t count, unsigned char* out) noexcept {
    std::size_t i = 0;
    // Thirty-two characters a step, checked together. Less '0', a digit is 0 or 1 and any
    // other character has a bit above the lowest one. A step with such a character is left to
    // the portable groups, which stop at its group.
    const __m128i zero = _mm_set1_epi8('0');
    const __m128i aboveLowest = _mm_set1_epi8(static_cast<char>(0xFE));
    for (; i + 32 <= count; i += 32) {
        const __m128i first =
            _mm_sub_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bits + i)), zero);
        const __m128i second =
            _mm_sub_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bits + i + 16)), zero);
        const __m128i stray = _mm_and_si128(_mm_or_si128(first, second), aboveLowest);
        if (_mm_movemask_epi8(_mm_cmpeq_epi8(stray, _mm_setzero_si128())) != 0xFFFF) {
            break;
        }
        const std::uint32_t packed =
            FirstBitsHigh(first) | static_cast<std::uint32_t>(FirstBitsHigh(second)) << 16;
        std::memcpy(out + i / 8, &packed, sizeof packed); // SSE2 targets are little-endian
    }
    return PackPortable(bits, count, out, i);
}
#endif

#if HUFFKOD_HAVE_AVX2
// Sixty-four characters a step. Every group of eight is reversed in place first, so that
// movemask, which gathers the first byte into the lowest bit, puts each group's first
// character into bit 7 of its byte.
[[gnu::target("avx2")]] std::uint32_t FirstBitsHighAvx2(__m256i chars) {
    const __m256i reverse = _mm256_setr_epi8(7, 6, 5, 4, 3, 2, 1, 0, 15, 14, 13, 12, 11, 10, 9, 8,
                                             7, 6, 5, 4, 3, 2, 1, 0, 15, 14, 13, 12, 11, 10, 9, 8);
    // The lowest bit of every byte ('1' is 0x31, '0' is 0x30) moves to its top bit.
    return static_cast<std::uint32_t>(
        _mm256_movemask_epi8(_mm256_slli_epi16(_mm256_shuffle_epi8(chars, reverse), 7)));
}

[[gnu::target("avx2")]] std::size_t PackAvx2(const char* bits, std::size_t count,
                                             unsigned char* out) noexcept {
    std::size_t i = 0;
    const __m256i aboveLowest = _mm256_set1_epi8(static_cast<char>(0xFE));
    const __m256i digit = _mm256_set1_epi8('0');
    for (; i + 64 <= count; i += 64) {
        const __m256i first = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bits + i));
        const __m256i second = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bits + i + 32));
        // Without its lowest bit, '0' and '1' are both '0', and nothing else is.
        const __m256i fine =
            _mm256_and_si256(_mm256_cmpeq_epi8(_mm256_and_si256(first, aboveLowest), digit),
                             _mm256_cmpeq_epi8(_mm256_and_si256(second, aboveLowest), digit));
        if (_mm256_movemask_epi8(fine) != -1) {
            break;
        }
        const std::uint64_t packed =
            FirstBitsHighAvx2(first) | std::uint64_t(FirstBitsHighAvx2(second)) << 32;
        std::memcpy(out + i / 8, &packed, sizeof packed); // x86 is little-endian
    }
    return PackPortable(bits, count, out, i);
}
#endif

} // namespace

bool CanRun(TPackKernel kernel) noexcept {
    switch (kernel) {
    case TPackKernel::Portable:
        return true;
    case TPackKernel::Sse2:
#if defined(__SSE2__)
        return true;
#else
        return false;
#endif
    case TPackKernel::Avx2:
#if HUFFKOD_HAVE_AVX2 && HUFFKOD_HAVE_GLIBC_X86
        // The C library has read the processor's features for itself already; the compiler's
        // own reading would run a constructor of cpuid instructions at every start of a
        // program linked statically, which in a virtual machine costs more than some
        // thousand bytes of decoding.
        return CPU_FEATURE_ACTIVE(AVX2);
#elif HUFFKOD_HAVE_AVX2
        // Asked for before any constructor has run, the answer would need the processor's
        // features read first; afterwards this costs nothing.
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
#else
        return false;
#endif
    }
    return false;
}

std::size_t PackWhileBits(const char* bits, std::size_t count, unsigned char* out,
                          TPackKernel kernel) noexcept {
    switch (kernel) {
#if HUFFKOD_HAVE_AVX2
    case TPackKernel::Avx2:
        return PackAvx2(bits, count, out);
#endif
#if defined(__SSE2__)
    case TPackKernel::Sse2:
        return PackSse2(bits, count, out);
#endif
    default:
        return PackPortable(bits, count, out, 0);
    }
}

std::size_t PackWhileBits(const char* bits, std::size_t count, unsigned char* out) noexcept {
    static const TPackKernel best = CanRun(TPackKernel::Avx2)   ? TPackKernel::Avx2
                                    : CanRun(TPackKernel::Sse2) ? TPackKernel::Sse2
                                                                : TPackKernel::Portable;
    return PackWhileBits(bits, count, out, best);
}

bool TryPack(const char* bits, std::size_t count, std::string& out) {
    out.resize((count + 7) / 8);
    return PackWhileBits(bits, count, reinterpret_cast<unsigned char*>(&out[0])) == count;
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
        *out++ = static_cast<char>('0' + BitAt(data, i));
    }
    const std::size_t whole = (end - i) / 8;
    Unpack(data + i / 8, whole, out);
    out += 8 * whole;
    for (i += 8 * whole; i < end; ++i) {
        *out++ = static_cast<char>('0' + BitAt(data, i));
    }
}

} // namespace HuffUnit::BitPacking
