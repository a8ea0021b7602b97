// HuffUnit: practice exercises made from a number, so that a teacher can hand out numbers and
// every learner, window or command line, on any machine, gets the same exercise.
//
// An exercise is a plain value (its kind, rules, number, level, the weights and what the kind
// needs besides: a word, a code table, a bit string), which any view can show or print. Making
// one draws only from TExerciseRandom, a fixed generator on explicit 64-bit arithmetic:
// nothing of the standard library's distributions, whose results differ between libraries.
#pragma once

#include "BuildSteps.h"
#include "Coding.h"

#include <cstdint>
#include <string>
#include <vector>

namespace HuffUnit {

enum class TExerciseKind {
    Build,  // build the tree, one merge at a time
    Codes,  // write a code table for the weights
    Decode, // decode a bit string with a code table
    Encode, // code a word with a code table
    Size,   // the size of the .dat file of a text, with its header, data and padding
};

// Which builds count as right.
enum class TExerciseRules {
    Program,  // this program's build loop: exactly one right step each time, its codes only
    Textbook, // any two lightest trees; every tie choice and every mirrored tree is right
};

// "build", "codes", "decode", "encode", "size"; and back (false for another word).
const char* ExerciseKindName(TExerciseKind kind);
bool ParseExerciseKind(const std::string& name, TExerciseKind& kind);
// "program", "textbook"; and back.
const char* ExerciseRulesName(TExerciseRules rules);
bool ParseExerciseRules(const std::string& name, TExerciseRules& rules);

inline constexpr std::int32_t kMinExerciseSymbols = 4;
inline constexpr std::int32_t kMaxExerciseSymbols = 12;

// How hard an exercise is: the number of symbols and how many of them repeat a weight another
// symbol has (0: all weights differ), or, with FromWords, the counts of a text of a few words.
struct TExerciseLevel {
    std::int32_t Symbols = 6;
    std::int32_t Ties = 2;
    bool FromWords = false;
};

// How a decoding exercise's bit string ends.
enum class TDecodeEnding {
    Exact,     // with the last code
    Padding,   // filled with '0' to a whole byte, as the .dat file's last data byte is
    Remainder, // with a few bits that complete no code, which decoding drops
};

// The SplitMix64 generator: the same numbers from the same seed everywhere.
class TExerciseRandom {
public:
    explicit TExerciseRandom(std::uint64_t seed) : FState(seed) {}
    std::uint64_t Next();
    // A number from 0 to n - 1 (n at least 1).
    std::uint32_t Below(std::uint32_t n);

private:
    std::uint64_t FState;
};

struct TExercise {
    TExerciseKind Kind = TExerciseKind::Build;
    TExerciseRules Rules = TExerciseRules::Program;
    std::uint64_t Seed = 0;
    TExerciseLevel Level;
    // The weights, by byte value (0 for a byte that is not a symbol).
    TFrequencies Counts{};
    // The text of a few words the counts were taken from; empty for drawn weights.
    std::string Source;
    // Decode: the word the bits code (the answer). Encode: the word to code. Size: the text
    // whose .dat file is asked for (for drawn weights, the symbols in a drawn order).
    std::string Word;
    // The code table of the rules (the program's or the textbook's codes): given with decode
    // and encode, the model answer of build and codes.
    TAString Codes;
    // Decode: the bit string given. Encode: the model answer.
    std::string Bits;
    TDecodeEnding Ending = TDecodeEnding::Exact;
    // Decode: the number of padding bits at the end of Bits (Padding), or of bits that complete
    // no code (Remainder); 0 for Exact.
    std::int32_t EndBits = 0;

    // The symbols, ascending by byte value.
    std::vector<TListItem> Symbols() const;
};

// The exercise of kind and rules numbered seed. Symbols outside 4 to 12, or ties outside 0 to
// Symbols - 1, are refused with ERangeError.
TExercise MakeExercise(TExerciseKind kind, TExerciseRules rules, std::uint64_t seed,
                       const TExerciseLevel& level);

// The codes the rules give for counts: this program's, or the textbook procedure's.
TAString RuleCodes(const TFrequencies& counts, TExerciseRules rules);

} // namespace HuffUnit
