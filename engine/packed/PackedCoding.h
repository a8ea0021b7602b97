// The packed path: a text coded straight into the data bytes of its encoded file, and data
// bytes decoded straight into the text, for every caller that never shows the bit string. The
// results are byte for byte those of the bit-string routines of core/Coding.h.
#pragma once

#include "Coding.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace HuffUnit {

// Codes a text, handed over piece by piece, into data bytes: eight bits a byte, the first in
// the most significant position, as SaveEncoded packs the bit string. A code character '1' is
// a set bit and every other character a clear one, as in the file.
class TPackedEncoder {
public:
    explicit TPackedEncoder(const TAString& codes);

    // The most bytes Code writes for size bytes of text.
    std::size_t Room(std::size_t size) const;
    // Codes the size bytes at text and writes the data bytes completed to out, which has room
    // for Room(size) bytes; the bits of a byte not yet full wait for the next call. Returns the
    // number of bytes written.
    std::size_t Code(const char* text, std::size_t size, char* out);
    // Writes the last data byte, its free bits clear, or the single 0x00 of a coding without
    // bits, and returns how many bytes that was (0 or 1).
    std::size_t Finish(char* out);
    // The bits coded so far.
    std::uint64_t BitCount() const { return FBitCount; }
    // Starts a fresh stream whose first bit lands at bit phase (0 to 7, from the most
    // significant) of its first byte; the bits before it are those of first (clear by default,
    // for the piece of text before to fill). A piece coded with nothing in it still writes that
    // first byte at Finish.
    void StartAt(unsigned phase, char first = 0);

private:
    std::array<std::uint64_t, 256> FWords{}; // each code of up to 56 bits, left-aligned
    std::array<std::uint32_t, 256> FLengths{};
    TAString FLongCodes; // kept only when some code is longer
    std::size_t FLongest = 0;
    std::uint64_t FAcc = 0; // bits not yet written, left-aligned
    unsigned FHeld = 0;     // how many, 0 to 7 between calls
    std::uint64_t FBitCount = 0;
    bool FFinished = false;
};

class TCodeTrie; // core/CodeTrie.h
namespace Internal {
class TBitStreamDecoder; // core/BitStreamDecoder.h
} // namespace Internal

// Decodes data bytes, handed over piece by piece, exactly as HuffmanDecode decodes the bit
// string they hold: with any table, equal and nested codes included.
class TPackedDecoder {
public:
    // bitCount is how many bits the whole stream will bring; it only decides whether a lookup
    // table pays for its setup.
    TPackedDecoder(const TAString& codes, std::uint64_t bitCount);
    ~TPackedDecoder();
    TPackedDecoder(const TPackedDecoder&) = delete;
    TPackedDecoder& operator=(const TPackedDecoder&) = delete;

    // The most bytes Put gives for bitCount more bits, and Finish after it, whatever came
    // before: one buffer of Room(n) serves every piece of up to n bits.
    std::size_t Room(std::uint64_t bitCount) const;
    // Decodes the first bitCount bits of data, following those of the earlier calls, into out,
    // which has room for Room(bitCount). Every call but the last hands over whole bytes.
    // Returns the number of bytes written.
    std::size_t Put(const unsigned char* data, std::uint64_t bitCount, char* out);
    // Ends the stream; the bits that complete no code are dropped. Returns the bytes written.
    std::size_t Finish(char* out);
    // True once no code can match any more: the rest of the stream can only be dropped.
    bool Dead() const;

private:
    std::unique_ptr<TCodeTrie> FTrie;
    std::unique_ptr<Internal::TBitStreamDecoder> FStream;
};

} // namespace HuffUnit
