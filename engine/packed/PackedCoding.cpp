// The packed path: texts coded straight into the data bytes of the encoded file and data bytes
// decoded straight into texts, with no bit string of one character per bit in between.

#include "PackedCoding.h"

#include "BitPacking.h"
#include "BitStreamDecoder.h"
#include "BuildSteps.h"
#include "CodeTrie.h"
#include "EncodedFormat.h"
#include "EncodedFormatInternal.h"
#include "Internal.h"
#include "PackedTesting.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace HuffUnit {

namespace {

using BitPacking::StoreBigEndian;

// Writes the whole bytes of the bits held and keeps the rest (fewer than 8) at the top. One
// 8-byte store, so out needs 8 bytes of room whatever it advances by.
inline void FlushBytes(char*& out, std::uint64_t& acc, unsigned& held) {
    StoreBigEndian(out, acc);
    out += held >> 3;
    acc <<= held & 56u;
    held &= 7u;
}

// Codes groups of Group bytes between flushes; Group codes of the longest length fit the 56
// bits free after a flush. Returns where the whole groups end.
template <unsigned Group>
const unsigned char* CodeGroups(const unsigned char* in, const unsigned char* end, char*& out,
                                std::uint64_t& acc, unsigned& held,
                                const std::array<std::uint64_t, 256>& words,
                                const std::array<std::uint32_t, 256>& lengths) {
    while (std::size_t(end - in) >= Group) {
        for (unsigned j = 0; j < Group; ++j) {
            const unsigned char b = in[j];
            acc |= words[b] >> held;
            held += lengths[b];
        }
        in += Group;
        FlushBytes(out, acc, held);
    }
    return in;
}

// Codes four bytes a flush for codes of at most 28 bits. The four codes are joined into one
// word first, two pairs and then the pairs, so that the accumulator takes one word a group:
// joining code by code made a chain of dependent shifts that took twice as long. Unless
// Checked (the longest code at most 14 bits) four codes always fit the 56 bits free after a
// flush; Checked, a group that does not (rare long codes) goes in as its two pairs, each of
// at most 56 bits. Returns where the whole groups end.
template <bool Checked>
const unsigned char* CodeQuads(const unsigned char* in, const unsigned char* end, char*& out,
                               std::uint64_t& acc, unsigned& held,
                               const std::array<std::uint64_t, 256>& words,
                               const std::array<std::uint32_t, 256>& lengths) {
    while (std::size_t(end - in) >= 4) {
        const unsigned char a = in[0];
        const unsigned char b = in[1];
        const unsigned char c = in[2];
        const unsigned char d = in[3];
        in += 4;
        const std::uint64_t first = words[a] | words[b] >> lengths[a];
        const unsigned firstLength = lengths[a] + lengths[b];
        const std::uint64_t second = words[c] | words[d] >> lengths[c];
        const unsigned secondLength = lengths[c] + lengths[d];
        if (!Checked || firstLength + secondLength <= 56) {
            acc |= (first | second >> firstLength) >> held;
            held += firstLength + secondLength;
            FlushBytes(out, acc, held);
        } else {
            acc |= first >> held;
            held += firstLength;
            FlushBytes(out, acc, held);
            acc |= second >> held;
            held += secondLength;
            FlushBytes(out, acc, held);
        }
    }
    return in;
}

// Groups of Group bytes whose codes together fit the 56 bits free after a flush, whatever the
// longest code: a group that does not fit (a rare long code) is coded one code a flush.
template <unsigned Group>
const unsigned char* CodeFitting(const unsigned char* in, const unsigned char* end, char*& out,
                                 std::uint64_t& acc, unsigned& held,
                                 const std::array<std::uint64_t, 256>& words,
                                 const std::array<std::uint32_t, 256>& lengths) {
    while (std::size_t(end - in) >= Group) {
        unsigned sum = 0;
        for (unsigned j = 0; j < Group; ++j) {
            sum += lengths[in[j]];
        }
        if (sum <= 56) {
            for (unsigned j = 0; j < Group; ++j) {
                const unsigned char b = in[j];
                acc |= words[b] >> held;
                held += lengths[b];
            }
            FlushBytes(out, acc, held);
        } else {
            for (unsigned j = 0; j < Group; ++j) {
                const unsigned char b = in[j];
                acc |= words[b] >> held;
                held += lengths[b];
                FlushBytes(out, acc, held);
            }
        }
        in += Group;
    }
    return in;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Public face

TPackedEncoder::TPackedEncoder(const TAString& codes) {
    for (std::size_t v = 0; v < 256; ++v) {
        const std::string& code = codes[v];
        FLongest = std::max(FLongest, code.size());
        if (code.size() > std::numeric_limits<std::uint32_t>::max()) {
            throw ERangeError();
        }
        FLengths[v] = static_cast<std::uint32_t>(code.size());
        if (code.size() <= 56) {
            std::uint64_t word = 0;
            for (std::size_t k = 0; k < code.size(); ++k) {
                if (code[k] == '1') {
                    word |= std::uint64_t(1) << (63 - k);
                }
            }
            FWords[v] = word;
        }
    }
    if (FLongest > 56) {
        FLongCodes = codes;
    }
}

std::size_t TPackedEncoder::Room(std::size_t size) const {
    return (FHeld + size * FLongest) / 8 + 8;
}

std::size_t TPackedEncoder::Code(const char* text, std::size_t size, char* out) {
    const auto* in = reinterpret_cast<const unsigned char*>(text);
    const auto* const end = in + size;
    char* at = out;
    std::uint64_t acc = FAcc;
    unsigned held = FHeld;
    const unsigned heldBefore = held;
    if (FLongest <= 56) {
        // Codes of up to 28 bits go into the accumulator four as one word. Longer ones (a
        // foreign file's table, or counts growing like Fibonacci numbers) check the sum of
        // each group of four codes instead.
        if (FLongest <= 14) {
            in = CodeQuads<false>(in, end, at, acc, held, FWords, FLengths);
        } else if (FLongest <= 28) {
            in = CodeQuads<true>(in, end, at, acc, held, FWords, FLengths);
        } else {
            in = CodeFitting<4>(in, end, at, acc, held, FWords, FLengths);
        }
        in = CodeGroups<1>(in, end, at, acc, held, FWords, FLengths);
    } else {
        // Tables with codes of more than 56 characters come only from foreign files: one
        // character at a time is plenty.
        for (; in != end; ++in) {
            for (const char c : FLongCodes[*in]) {
                acc |= std::uint64_t(c == '1') << (63 - held);
                if (++held == 56) {
                    FlushBytes(at, acc, held);
                }
            }
        }
        FlushBytes(at, acc, held);
    }
    FAcc = acc;
    FHeld = held;
    FBitCount += 8 * std::uint64_t(at - out) + held - heldBefore;
    return std::size_t(at - out);
}

void TPackedEncoder::StartAt(unsigned phase, char first) {
    FHeld = phase & 7u;
    // Only the bits before the phase; a shift by 64 would be undefined.
    FAcc = FHeld == 0 ? 0
                      : (std::uint64_t(static_cast<unsigned char>(first)) << 56) &
                            ~(~std::uint64_t(0) >> FHeld);
    FBitCount = 0;
    FFinished = false;
}

std::size_t TPackedEncoder::Finish(char* out) {
    if (FFinished) {
        return 0;
    }
    FFinished = true;
    if (FHeld > 0 || FBitCount == 0) {
        *out = static_cast<char>(FAcc >> 56);
        FAcc = 0;
        FHeld = 0;
        return 1;
    }
    return 0;
}

std::string HuffmanEncodePacked(const std::string& text) {
    TFrequencies counts;
    CountFrequencies(text, counts);
    const TAString codes = BuildCodes(counts);
    const auto bits = static_cast<std::uint64_t>(TotalBits(codes, counts));
    std::string file = EncodedHead(codes, bits);
    const std::size_t head = file.size();
    const auto size =
        static_cast<std::size_t>(Internal::EncodedSize(codes, static_cast<std::int64_t>(bits)));
    TPackedEncoder encoder(codes);
    // Eight bytes past the end take the encoder's last whole-word store.
    Internal::ResizeAndOverwrite(file, size + 8, [&](char* p, std::size_t) {
        std::size_t n = head + encoder.Code(text.data(), text.size(), p + head);
        n += encoder.Finish(p + n);
        return n;
    });
    return file;
}

TPackedDecoder::TPackedDecoder(const TAString& codes, std::uint64_t bitCount)
    : FTrie(std::make_unique<TCodeTrie>(codes)),
      // The table takes about as long to build as some ten thousand bits take one at a time.
      FStream(std::make_unique<Internal::TBitStreamDecoder>(*FTrie, bitCount >= (1u << 16),
                                                             bitCount)) {}

TPackedDecoder::~TPackedDecoder() = default;

std::size_t TPackedDecoder::Room(std::uint64_t bitCount) const {
    return FStream->Room(bitCount);
}

std::size_t TPackedDecoder::Put(const unsigned char* data, std::uint64_t bitCount, char* out) {
    return FStream->Put(data, bitCount, out);
}

std::size_t TPackedDecoder::Finish(char* out) {
    return FStream->Finish(out);
}

bool TPackedDecoder::Dead() const {
    return FStream->Dead();
}

std::string HuffmanDecodePacked(const unsigned char* data, std::size_t size, std::uint64_t bitCount,
                                const TAString& codes) {
    bitCount = std::min<std::uint64_t>(bitCount, 8 * std::uint64_t(size));
    TPackedDecoder decoder(codes, bitCount);
    std::string text;
    Internal::ResizeAndOverwrite(text, decoder.Room(bitCount), [&](char* out, std::size_t) {
        std::size_t n = decoder.Put(data, bitCount, out);
        n += decoder.Finish(out + n);
        return n;
    });
    return text;
}

} // namespace HuffUnit
