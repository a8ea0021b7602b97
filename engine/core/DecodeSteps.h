// HuffUnit: the decoding of a bit string as a walk, bit by bit, for views that replay it.
//
// TDecodeSteps follows HuffmanDecode's own rules for any table, also one read from a file whose
// codes are not prefix-free, hold equal codes or characters other than '0' and '1':
//   - the bits read since the last code are compared with the codes after every bit, and the
//     first code in byte order that equals them gives its byte;
//   - once they begin no code at all, nothing can match any more: every bit from the last code
//     on is the dropped remainder, as are the bits of a code left incomplete at the end.
// Its Text() is HuffmanDecode's result, byte for byte; the tests hold the two together.
//
// The walk is also drawn on the code tree of the table (CodeTree.h): where the bits read since
// the last code spell a path of that tree, the state names the node reached and the edge taken.
//
// A long bit string is walked once, at construction, keeping a checkpoint every kStride bits:
// the state after any number of bits is then found from the nearest checkpoint before it, in at
// most kStride plus the longest code's length steps, so a view can jump anywhere at once.
#pragma once

#include "CodeTree.h"
#include "CodeTrie.h"
#include "Coding.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace HuffUnit {

// One code recognised in the bit string: bits Begin to End - 1 (counted from 0) gave Symbol.
struct TDecodedCode {
    std::size_t Begin = 0;
    std::size_t End = 0;
    std::uint8_t Symbol = 0;
};

// The walk after a number of bits read.
struct TDecodeState {
    // How many bits have been read, 0 to BitCount().
    std::size_t Read = 0;
    // Where the code being read began: the bits CodeBegin to Read - 1 are the ones not yet
    // decoded. Equal to Read right after a code was recognised.
    std::size_t CodeBegin = 0;
    // How many bytes were decoded from the bits read, and so the index of the next code.
    std::size_t Decoded = 0;
    // The last bit read (Read - 1) completed a code: Last is that code.
    bool Emitted = false;
    TDecodedCode Last;
    // The node of the code tree that the last bit read reached (the leaf of a code just
    // recognised, the root before any bit), and the edge it took, named by its child node as
    // TTreeScene names edges. kNoNode where the bits since the last code spell no path of the
    // tree: a character other than '0' and '1', or a code the tree could not place.
    std::int32_t Node = kNoNode;
    std::int32_t Edge = kNoNode;
    // Nothing can match any more: the bits from CodeBegin on begin no code.
    bool Dead = false;
};

// Two codes of a table that is not prefix-free: Winner's code is the same as Loser's
// (SameCode) or its beginning, and the decoding, which tries the codes in the order of byte
// values and takes the first that matches, always gives Winner, never Loser.
struct TPrefixClash {
    std::uint8_t Winner = 0;
    std::uint8_t Loser = 0;
    bool SameCode = false;
};

class TDecodeSteps {
public:
    static constexpr std::size_t kStride = 1024;

    // Walks bits with codes. tree, when given, must be BuildCodeTree(codes, ...); otherwise it
    // is built here without counts.
    TDecodeSteps(std::string bits, const TAString& codes);
    TDecodeSteps(std::string bits, const TAString& codes, TCodeTree tree);

    const std::string& Bits() const { return FBits; }
    std::size_t BitCount() const { return FBits.size(); }
    const TAString& Codes() const { return FCodes; }
    const TCodeTree& Tree() const { return FTree; }

    // HuffmanDecode(Bits(), Codes()).
    const std::string& Text() const { return FText; }
    // Where the dropped remainder begins: the end of the last code; BitCount() when nothing is
    // dropped.
    std::size_t RemainderBegin() const { return FRemainderBegin; }
    // The number of bits read at which nothing could match any more (the bits since the last
    // code began no code); kNever when that did not happen before the end.
    static constexpr std::size_t kNever = static_cast<std::size_t>(-1);
    std::size_t DeadAt() const { return FDeadAt; }

    // The walk after read bits (at most BitCount()).
    TDecodeState StateAfter(std::size_t read) const;
    // The code that bit (below BitCount()) belongs to: the code recognised or being read; for
    // a bit of the remainder, Begin is RemainderBegin(), End is BitCount() and Symbol is 0.
    TDecodedCode CodeOf(std::size_t bit) const;
    // The bit count after the next code from read on: the end of the code read then, or
    // BitCount() within the remainder.
    std::size_t NextCodeEnd(std::size_t read) const;
    // Going back one code: the start of the code being read after read bits, or, right after a
    // code was recognised, the start of that code. 0 from read 0.
    std::size_t PreviousCodeStart(std::size_t read) const;

    // For a table whose codes are not prefix-free, the first code in byte order that the
    // decoding can never give and the code that wins over it; none for a prefix-free table.
    const std::optional<TPrefixClash>& PrefixClash() const { return FPrefixClash; }

private:
    struct TCheckpoint {
        std::size_t CodeBegin = 0;
        std::size_t Decoded = 0;
    };

    void Build();
    // The walk from a code boundary at begin with decoded bytes before it, to read bits.
    TDecodeState WalkTo(std::size_t begin, std::size_t decoded, std::size_t read) const;

    std::string FBits;
    TAString FCodes;
    TCodeTree FTree;
    TCodeTrie FTrie;
    // The node of the code tree at the same path as each node of FTrie, kNoNode for none.
    std::vector<std::int32_t> FTreeNode;
    std::string FText;
    std::vector<TCheckpoint> FCheckpoints; // the state at bit k * kStride
    std::size_t FRemainderBegin = 0;
    std::size_t FDeadAt = kNever;
    std::optional<TPrefixClash> FPrefixClash;
};

} // namespace HuffUnit
