// HuffUnit: weights typed by the learner, as textbook exercises give them, read into a
// frequency table that RecordBuild, BuildCodes and the statistics take like a text's counts.
#pragma once

#include "ByteNames.h"
#include "Coding.h"

#include <cstdint>
#include <string>

namespace HuffUnit {

// A table of typed weights that cannot be read. what() is the Slovak message the learner is
// shown: the position (line and column, both from 1, the column counted in characters) and
// what was expected there, e.g. "Riadok 1, stĺpec 5: očakáva sa početnosť (kladné celé číslo)."
class EWeightsError : public EHuffError {
public:
    EWeightsError(std::int32_t line, std::int32_t column, const std::string& expected);

    std::int32_t Line;
    std::int32_t Column;
};

// Reads "a 5, b 2, c 1, d 1, r 2": entries of a byte (as ParseByteName of ByteNames.h takes it) and
// its count, separated by a blank, the entries by commas or line breaks (LF, CR LF or CR); blanks
// are spaces and tabs, empty entries and a trailing separator are allowed. Every count is a
// decimal number from 1 up and their sum stays within 2147483647, so the engine's signed
// 32-bit weights cannot overflow; each byte value may be given once. The result holds the
// given counts and 0 elsewhere. Throws EWeightsError at the first fault, including a table
// with no entry at all.
TFrequencies ParseWeights(const std::string& text);

} // namespace HuffUnit
