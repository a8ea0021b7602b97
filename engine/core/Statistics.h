// HuffUnit: the figures of one coding, for the tree window's statistics panel and for
// huffkod-cli stats alike: sizes, entropy, code lengths, the yardsticks of a fixed-length code
// and of the textbook Huffman code, and a table of every symbol.
#pragma once

#include "Coding.h"
#include "Constructions.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace HuffUnit {

// One row of the symbol table.
struct TSymbolStats {
    std::uint8_t Symbol = 0;
    std::int32_t Count = 0;
    double Share = 0; // Count / TextBytes, 0 to 1; 0 for an empty text
    std::string Code; // as the table holds it (from a file, any characters)
    std::int32_t CodeLength = 0;
    std::int32_t TextbookLength = 0; // 0 for a byte that does not occur
    // Its code's length in each construction, in the order of kConstructionKinds (0 for a
    // byte that does not occur), so that a view shows any of them by its kind alone.
    std::array<std::int32_t, kConstructionKinds.size()> Lengths{};
};

// A step of the engine's build (from 0) that joined Joined, the heavier first, where the
// textbook procedure would have joined Smallest, the lightest first.
struct TTextbookDeparture {
    std::int32_t Step = -1;
    std::array<std::int32_t, 2> Joined{0, 0};
    std::array<std::int32_t, 2> Smallest{0, 0};
};

struct TStatistics {
    std::int64_t TextBytes = 0;
    std::int64_t DistinctBytes = 0;
    std::int64_t Bits = 0;
    // Of Bits, those the text is coded in (each byte's count times its code's length), and the
    // rest: what decoding a file drops at its end, bits that complete no code. The averages, the
    // efficiency and the textbook comparison take the coded bits alone.
    std::int64_t CodedBits = 0;
    std::int64_t RemainderBits = 0;
    // The shortest text of the same distribution (each byte value's share, and so the same
    // average code length) whose encoded file would be smaller than the text itself; 0 when no
    // length would do, since the codes take 8 bits a byte or more on average.
    std::int64_t PayoffBytes = 0;
    // The encoded file: its header (the two counts and the table), its data bytes, and the two
    // together; a file read from disk may hold surplus bytes after its data, which count in
    // FileBytes and DataBytes.
    std::int64_t HeaderBytes = 0;
    std::int64_t DataBytes = 0;
    std::int64_t FileBytes = 0;
    // Per byte of the text; 0 for an empty text, which has none of them (Empty says so).
    bool Empty = true;
    double Ratio = 0; // FileBytes / TextBytes
    double EntropyPerByte = 0;
    double EntropyBits = 0;
    double AverageCodeLength = 0; // Bits / TextBytes
    double Efficiency = 0;        // EntropyPerByte / AverageCodeLength; 0 for a lone value
    // ceil(log2 DistinctBytes) bits per byte, at least 1 since a code cannot be empty; and the
    // 8 bits per byte of the text as it is.
    std::int32_t FixedLength = 0;
    std::int64_t FixedLengthBits = 0;
    std::int64_t PlainBits = 0;
    // The textbook Huffman code's total (RecordTextbookBuild); any tie rule gives the same.
    std::int64_t TextbookBits = 0;
    // Where this program's build first joined other weights than the two smallest ones the
    // textbook procedure joins, for a coding that needs more bits than the textbook code and
    // whose codes are the engine's own for these counts (a file may hold any table); Step is
    // -1 otherwise.
    TTextbookDeparture Departure;
    // The Kraft sum of the coding's own table (any table a file holds included).
    TKraftSum Kraft;
    // Every construction for these counts (MakeConstructions), the length-limited code at the
    // textbook code's largest length.
    std::vector<TConstruction> Constructions;
    // Every byte value that occurs or has a code, in ascending order of byte value.
    std::vector<TSymbolStats> Symbols;
};

// The statistics of a text of counts coded with codes into bitCount bits. fileBytes is the
// size of the encoded file when it was read from disk; without it the size is the one
// SerializeEncoded would give (EncodedSize). Counts below 0 are refused with ERangeError.
TStatistics ComputeStatistics(const TFrequencies& counts, const TAString& codes,
                              std::int64_t bitCount,
                              std::optional<std::int64_t> fileBytes = std::nullopt);

// The shortest text of textBytes's distribution, coded in codedBits bits, whose encoded file of
// headerBytes plus its data bytes is smaller than the text: a text of n bytes takes
// n * codedBits / textBytes bits. 0 when no length pays off, or for an empty text.
std::int64_t PayoffBytes(std::int64_t headerBytes, std::int64_t textBytes, std::int64_t codedBits);

// The statistics of the engine's own coding of any text with these counts (BuildCodes), as
// for weights the learner typed.
TStatistics ComputeStatistics(const TFrequencies& counts);

} // namespace HuffUnit
