// huffkod-cli: the numbers of the stats command and their two written forms.
#pragma once

#include "HuffUnit.h"

#include <cstdint>
#include <string>

namespace HuffkodCli {

struct TStats {
    std::int64_t TextBytes = 0;
    std::int64_t DistinctBytes = 0;
    std::int64_t Bits = 0;
    std::int64_t EncodedBytes = 0;
    // Per byte of the text; meaningless (and written as such) for an empty text.
    double Ratio = 0;
    double AverageCodeLength = 0;
    double EntropyPerByte = 0;
    double EntropyBits = 0;
    std::int64_t TextbookBits = 0;
};

// The bits a textbook Huffman code (always merging the two lightest trees) needs for a text of
// these counts. Any tie rule gives the same total. A lone byte value still needs one bit per
// byte, as a code cannot be empty.
std::int64_t TextbookBits(const HuffUnit::TFrequencies& counts);

// The statistics of a text of these counts, coded into bitCount bits, whose encoded file has
// encodedBytes bytes.
TStats ComputeStats(const HuffUnit::TFrequencies& counts, std::int64_t bitCount,
                    std::int64_t encodedBytes);

// Aligned "label  value" lines, each ended by LF.
std::string StatsText(const TStats& stats);
// One JSON object, ended by LF; the ratios of an empty text are null.
std::string StatsJson(const TStats& stats);

} // namespace HuffkodCli
