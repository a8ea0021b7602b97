// The bit-stream decoder: the one fast walk of data bytes through a code trie, for
// HuffmanDecode (a bit string packed run by run) and the packed decoder (the data bytes of a
// file) alike. Internal to the engine and its tests.
#pragma once

#include "CodeTrie.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace HuffUnit::Internal {

struct TLane;

// Decodes a stream of bits, most significant bit of each byte first, handed over piece by
// piece. With its lookup table it takes the next kLookBits bits in one step and gives up to three
// bytes for them; a code longer than that continues through the trie one bit at a time. The
// state between pieces is only the few bits of a code not yet complete, kept in a small
// staging buffer.
class TBitStreamDecoder {
public:
    static constexpr unsigned kLookBits = 12;

    // trie must outlive the decoder. Without withTable every bit goes through the trie, which
    // costs nothing to set up: the choice for short streams. streamBits is about how many bits
    // the stream brings (0 when unknown), for the size of the staging buffer.
    TBitStreamDecoder(const TCodeTrie& trie, bool withTable, std::uint64_t streamBits);

    // The most bytes Put can give for bitCount more bits (and Finish after it), whatever came
    // before: one buffer of Room(n) serves every piece of up to n bits.
    std::size_t Room(std::uint64_t bitCount) const;
    // Appends the first bitCount bits of data to the stream and writes the bytes of the codes
    // completed to out, which has room for Room(bitCount). Every call but the last of a stream
    // hands over whole bytes. Returns the number written.
    std::size_t Put(const unsigned char* data, std::uint64_t bitCount, char* out);
    // Decodes the rest of the stream; bits that complete no code are dropped. Returns the number
    // written; node, when given, receives the trie node the dropped bits lead to (0 when none,
    // -1 when nothing can match any more).
    std::size_t Finish(char* out, std::int32_t* node = nullptr);
    // True once the stream has taken bits that no code can complete: every later bit is dropped.
    bool Dead() const { return FDead; }
    // The stream's bytes one fill of the staging buffer takes.
    std::size_t StageBytes() const { return FStageBytes; }
    // Forgets the stream, to start a new one at the root.
    void Reset();
    // How many bits of the stream the walk has gone through: the codes given and the bits of
    // one under way. Between calls of Put the walk stands on a code boundary, unless it died.
    std::uint64_t Position() const { return FDropped + FPos; }
    // Names the memory the caller reads once Put returns, its next piece still to be packed:
    // the table steps ask for it a few cache lines at a time, so that fetching it from memory
    // overlaps their work instead of following it. Only a hint; nothing of it is read here.
    void ReadAhead(const char* begin, const char* end) {
        FAhead = begin;
        FAheadEnd = end;
    }

private:
    void FillTable();
    // Decodes from FPos through the bits at hand; unless final, stops at the first code
    // boundary from which a table step could look past them. Returns the new end of out.
    char* Run(bool final, char* out, char* outEnd);
    // Run's table steps from first up to limit in several walks at once; first receives where
    // the true walk ends.
    void RunLanes(TLane& first, std::uint64_t limit);

    const TCodeTrie& FTrie;
    std::vector<std::uint32_t> FTable;
    std::vector<std::uint16_t> FLongNodes;
    std::size_t FStageBytes; // the stream's bytes FBuffer holds at most
    std::vector<unsigned char> FBuffer;
    std::unique_ptr<char[]> FLaneOut; // the bytes of the walks after the first
    std::size_t FLaneRoom = 0;
    std::size_t FBytes = 0;     // bytes held in FBuffer
    std::uint64_t FPos = 0;     // bit position of the next bit in FBuffer
    std::int32_t FAt = 0;       // the trie node the bits before FPos lead to; 0 at a boundary
    std::uint64_t FHave = 0;    // bits of the stream held in FBuffer
    std::uint64_t FDropped = 0; // bits of the stream dropped from the front of FBuffer
    bool FDead = false;
    const char* FAhead = nullptr; // what the caller reads next, not yet asked for
    const char* FAheadEnd = nullptr;
};

} // namespace HuffUnit::Internal
