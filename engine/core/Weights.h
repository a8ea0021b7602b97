// HuffUnit: weights typed by the learner, as textbook exercises give them, read into a
// frequency table that RecordBuild, BuildCodes and the statistics take like a text's counts.
#pragma once

#include "ByteNames.h"
#include "Coding.h"

#include <cstdint>
#include <string>

namespace HuffUnit {

// What is wrong at the first fault of a typed weight table.
enum class TWeightsFault {
    NoWeights,          // nothing but blanks and line breaks (reported at 1:1)
    NotAByteName,       // Name is no byte as ParseByteName takes it
    MultiByteCharacter, // Name is one UTF-8 character of 2 to 4 bytes, not one byte
    ByteTwice,          // Byte was given before
    CountExpected,      // Byte is not followed by a blank and a decimal count
    ZeroCount,          // the count is 0
    CountTooLarge,      // the count is past 2147483647
    SumTooLarge,        // the counts so far add up past 2147483647
    SeparatorExpected,  // after a count comes something other than a comma or a line break
};

// A table of typed weights that cannot be read: the fault, where it is (line and column, both
// from 1, the column counted in characters: the start of the byte's word for the faults of a
// byte, the start of the count for those of a count, what follows the count for a missing
// separator) and what the learner typed there. The learner's sentence is made by the words
// (Words::WeightsFaultSentence); what() is a short English description of the kind, for callers
// that only print an error.
class EWeightsError : public EHuffError {
public:
    EWeightsError(TWeightsFault kind, std::int32_t line, std::int32_t column, std::string name = {},
                  std::uint8_t byte = 0);

    TWeightsFault Kind;
    std::int32_t Line;
    std::int32_t Column;
    // The word typed where a byte was expected, as typed (NotAByteName; MultiByteCharacter, where
    // its bytes are the character's); empty for the other kinds.
    std::string Name;
    // The byte value the fault is about (ByteTwice, CountExpected); 0 for the other kinds.
    std::uint8_t Byte;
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
