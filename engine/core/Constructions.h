// HuffUnit: the ways of making a prefix code from the same counts, side by side: this program's
// own build, the textbook Huffman code, the canonical codes DEFLATE stores by their lengths
// alone, the length-limited code of package-merge, Shannon and Fano's top-down split and the
// fixed-length code. Each gives a code table and the facts a comparison of them needs; the
// words say what the facts mean.
#pragma once

#include "Coding.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace HuffUnit {

enum class TConstructionKind {
    Program,           // BuildCodes: this program's build loop
    Textbook,          // RecordTextbookBuild: the two lightest trees merged each time
    Canonical,         // the program's code lengths, codes assigned canonically
    CanonicalTextbook, // the textbook code's lengths, codes assigned canonically
    Limited,           // the shortest code whose codes are at most Limit bits long
    ShannonFano,       // the counts sorted and split top-down
    Fixed,             // every byte value the same number of bits
};

// Every kind, in the order a comparison lists them.
inline constexpr std::array<TConstructionKind, 7> kConstructionKinds = {
    TConstructionKind::Program,   TConstructionKind::Textbook,
    TConstructionKind::Canonical, TConstructionKind::CanonicalTextbook,
    TConstructionKind::Limited,   TConstructionKind::ShannonFano,
    TConstructionKind::Fixed,
};

// Where kind stands in kConstructionKinds (and so in a list MakeConstructions made).
constexpr std::size_t ConstructionIndex(TConstructionKind kind) {
    for (std::size_t i = 0; i < kConstructionKinds.size(); ++i) {
        if (kConstructionKinds[i] == kind) {
            return i;
        }
    }
    return kConstructionKinds.size();
}

// The kind's name as the command line writes it: "program", "textbook", "canonical",
// "canonical-textbook", "limited", "shannon-fano", "fixed".
const char* ConstructionName(TConstructionKind kind);

// Why a construction needs more bits than the shortest code for the counts.
enum class TLongerReason {
    None,         // it is a shortest code
    BuildRules,   // this program's rules (the head of the list joined to the lightest tree,
                  // leaves paired before trees are merged) joined other weights than the two
                  // lightest; the canonical code of its lengths inherits it
    LengthLimit,  // no code may be longer than the limit
    TopDownSplit, // the split into two halves of nearly equal sums, decided from the top
    FixedLength,  // every byte value gets as many bits as the rarest one
};

// The Kraft sum of a table, the sum of 2^-length over its codes, exactly: Numerator / 2^Power
// in lowest terms (Power 0 for a whole number). A prefix code has at most 1; exactly 1 when its
// tree has no free branch.
struct TKraftSum {
    std::string Numerator = "0"; // in decimal digits: with codes of up to 255 bits it needs
                                 // more than 64 bits
    std::int32_t Power = 0;
    std::string Denominator = "1"; // 2^Power in decimal digits
    double Value = 0;
    bool AtMostOne = true;
    bool ExactlyOne = false;
};

// The Kraft sum of every non-empty code of codes (any characters count by their number).
TKraftSum KraftSum(const TAString& codes);

// One construction made for a text of counts, with its figures.
struct TConstruction {
    TConstructionKind Kind = TConstructionKind::Program;
    // The largest length allowed, for Limited; 0 otherwise.
    std::int32_t Limit = 0;
    TAString Codes;
    std::int64_t TotalBits = 0;
    double AverageLength = 0; // TotalBits / the text's bytes; 0 for an empty text
    std::int32_t LargestLength = 0;
    TKraftSum Kraft;
    // TotalBits equals the textbook Huffman code's, which no prefix code beats.
    bool Shortest = true;
    TLongerReason Reason = TLongerReason::None;
    // The header of this program's encoded file with these codes (the two counts and every
    // entry's byte, length and code characters), and the header of a file that stored only
    // each entry's byte and length beside the two counts, from which the canonical codes can be
    // made again.
    std::int64_t HeaderBytes = 0;
    std::int64_t LengthsHeaderBytes = 0;
    // The codes are the canonical ones of their lengths, so that such a file could hold them.
    bool Canonical = false;
};

// The smallest limit a length-limited code for counts can keep to: ceil(log2 n) bits for n byte
// values that occur, at least 1. 0 for counts of no byte value.
std::int32_t SmallestLimit(const TFrequencies& counts);

// The construction of kind for counts (counts below 0 are refused with ERangeError). limit is
// read for Limited only and must be at least SmallestLimit(counts) (ERangeError otherwise); a
// limit at or above the textbook code's largest length gives a code as short as the
// textbook's. Counts of no byte value give an empty table.
TConstruction MakeConstruction(TConstructionKind kind, const TFrequencies& counts,
                               std::int32_t limit = 0);

// Every kind of kConstructionKinds in that order; Limited with limit, or, for 0, with the
// textbook code's largest length.
std::vector<TConstruction> MakeConstructions(const TFrequencies& counts, std::int32_t limit = 0);

// The construction of kind in a list MakeConstructions made (ERangeError when it holds none).
const TConstruction& FindConstruction(const std::vector<TConstruction>& all,
                                      TConstructionKind kind);

// The pieces, each usable alone.

// Canonical codes for the lengths (0 for a byte value without a code), as RFC 1951 section
// 3.2.2 assigns them: shorter codes first, equal lengths in ascending byte value, each code the
// previous one plus 1, shifted left when the length grows. Lengths whose Kraft sum passes 1
// have no prefix code: ERangeError.
TAString CanonicalCodes(const std::array<std::int32_t, 256>& lengths);
// The length of every code of codes, 0 for none.
std::array<std::int32_t, 256> CodeLengths(const TAString& codes);
// Package-merge: the lengths of a shortest code for counts with no code longer than limit;
// a lone byte value gets length 1.
std::array<std::int32_t, 256> LimitedLengths(const TFrequencies& counts, std::int32_t limit);
// Shannon and Fano's code: the byte values that occur, sorted by descending count (equal counts
// in ascending byte value), split where the sums of the two halves differ least (the earlier
// split when two differ equally), the first half taking '0'; each half split again until a
// part holds one value. A lone byte value gets "0".
TAString ShannonFanoCodes(const TFrequencies& counts);
// The fixed-length code: the byte values that occur numbered in ascending order, each written
// in SmallestLimit(counts) bits.
TAString FixedLengthCodes(const TFrequencies& counts);

} // namespace HuffUnit
