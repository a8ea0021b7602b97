// HuffUnit: the making of practice exercises from a number.

#include "Exercises.h"

#include <array>
#include <cstring>

namespace HuffUnit {

namespace {

// Turns a seed into a complete exercise: MakeExercise fills the counts from drawn weights or drawn
// words, derives the codes from them, and then adds the word and bits that the kind needs. One
// TExerciseRandom passes by reference through the drawing helpers, so each draw depends on the
// number of draws before it. Adding, dropping or reordering a draw, or changing the word list,
// therefore changes what existing numbers produce. The name tables convert kinds and rules to text
// and back by position.
constexpr std::array<const char*, 5> kKindNames = {"build", "codes", "decode", "encode", "size"};
constexpr std::array<const char*, 2> kRulesNames = {"program", "textbook"};

// Words without diacritics, so that every letter is one byte and one symbol of the exercise.
constexpr std::array<const char*, 28> kWords = {
    "mama",        "tata",        "kakao",  "ananas", "kokos", "papaja", "lokomotiva",
    "abrakadabra", "kolobeh",     "salama", "banan",  "motor", "rotor",  "kajak",
    "oko",         "ucho",        "sova",   "lama",   "pes",   "mak",    "lekvar",
    "matematika",  "informatika", "strom",  "kod",    "bit",   "bajt",   "kolo",
};

// The first count used for drawn weights; the counts drawn are below it plus the number of
// distinct weights, so that small trees keep small sums.
constexpr std::uint32_t kSpareCounts = 6;

// Joins the codes of the word's bytes without separators, so word must hold only symbols that were
// counted when codes was built.
std::string CodeOf(const std::string& word, const TAString& codes) {
    std::string bits;
    for (const char c : word) {
        // The cast keeps a byte above 127 from becoming a negative index where char is signed.
        bits += codes[static_cast<std::uint8_t>(c)];
    }
    return bits;
}

// Shuffles items in place with the exercise's generator (Fisher and Yates).
template <typename T> void Shuffle(std::vector<T>& items, TExerciseRandom& random) {
    // Position i - 1 swaps with one of 0 to i - 1, itself included. Four items take three draws,
    // Below(4), Below(3) and Below(2); an empty or single-item vector takes none.
    for (std::size_t i = items.size(); i > 1; --i) {
        const std::size_t j = random.Below(static_cast<std::uint32_t>(i));
        std::swap(items[i - 1], items[j]);
    }
}

// Needs Ties from 0 to Symbols - 1, which MakeExercise checks first. With 6 symbols and 2 ties,
// distinct is 4: the values 1 to 10 are shuffled, four are kept, and two copies of kept ones bring
// the list back to six.
void DrawWeights(TExercise& e, TExerciseRandom& random) {
    const std::int32_t symbols = e.Level.Symbols;
    const std::int32_t distinct = symbols - e.Level.Ties;
    std::vector<std::int32_t> values;
    for (std::uint32_t v = 1; v <= static_cast<std::uint32_t>(distinct) + kSpareCounts; ++v) {
        values.push_back(static_cast<std::int32_t>(v));
    }
    Shuffle(values, random);
    values.resize(static_cast<std::size_t>(distinct));
    for (std::int32_t i = 0; i < e.Level.Ties; ++i) {
        // The index stays below distinct, so copies come only from the first values. The same
        // value can be picked twice, giving three symbols of one weight.
        values.push_back(values[random.Below(static_cast<std::uint32_t>(distinct))]);
    }
    Shuffle(values, random);
    std::vector<std::uint8_t> letters;
    for (char c = 'a'; c <= 'z'; ++c) {
        letters.push_back(static_cast<std::uint8_t>(c));
    }
    Shuffle(letters, random);
    letters.resize(static_cast<std::size_t>(symbols));
    for (std::size_t i = 0; i < letters.size(); ++i) {
        e.Counts[letters[i]] = values[i];
    }
}

void TakeWords(TExercise& e, TExerciseRandom& random) {
    // Two or three words. The same word may come up more than once, and the joining space is
    // counted as a symbol too.
    const std::uint32_t count = 2 + random.Below(2);
    for (std::uint32_t i = 0; i < count; ++i) {
        e.Source += (i == 0 ? "" : " ");
        e.Source += kWords[random.Below(static_cast<std::uint32_t>(kWords.size()))];
    }
    CountFrequencies(e.Source, e.Counts);
}

// A word for coding and decoding: a word of the source, or a few drawn symbols.
std::string DrawWord(const TExercise& e, TExerciseRandom& random) {
    if (!e.Source.empty()) {
        std::vector<std::string> words(1);
        for (const char c : e.Source) {
            if (c == ' ') {
                words.emplace_back();
            } else {
                words.back() += c;
            }
        }
        return words[random.Below(static_cast<std::uint32_t>(words.size()))];
    }
    const std::vector<TListItem> symbols = e.Symbols();
    // Five to eight symbols, with repeats allowed; the weights do not influence the choice.
    const std::uint32_t length = 5 + random.Below(4);
    std::string word;
    for (std::uint32_t i = 0; i < length; ++i) {
        word += static_cast<char>(
            symbols[random.Below(static_cast<std::uint32_t>(symbols.size()))].Symbol);
    }
    return word;
}

// Every symbol as often as its count, in a drawn order.
std::string DrawText(const TExercise& e, TExerciseRandom& random) {
    // The text's length is the sum of the counts, so counting its bytes gives e.Counts again.
    std::vector<char> text;
    for (const TListItem& s : e.Symbols()) {
        text.insert(text.end(), static_cast<std::size_t>(s.Count), static_cast<char>(s.Symbol));
    }
    Shuffle(text, random);
    return std::string(text.begin(), text.end());
}

// Must run after e.Bits holds the coded word, because the padding depends on its length and both
// endings append to it.
void EndDecoding(TExercise& e, TExerciseRandom& random) {
    e.Ending = static_cast<TDecodeEnding>(random.Below(3));
    if (e.Ending == TDecodeEnding::Padding) {
        // 13 bits give (8 - 5) % 8 = 3 zeros; the outer remainder turns 8 into 0 when the bits
        // already fill whole bytes. Zeros can spell a code such as 00, so EndBits is what tells
        // padding from data.
        e.EndBits = static_cast<std::int32_t>((8 - e.Bits.size() % 8) % 8);
        e.Bits += std::string(static_cast<std::size_t>(e.EndBits), '0');
    } else if (e.Ending == TDecodeEnding::Remainder) {
        // A proper prefix of the longest code completes no code of a prefix-free table.
        std::string longest;
        for (const std::string& code : e.Codes) {
            if (code.size() > longest.size()) {
                longest = code;
            }
        }
        e.EndBits = static_cast<std::int32_t>(longest.size()) - 1;
        e.Bits += longest.substr(0, longest.size() - 1);
    }
    // Padding of a whole number of bytes, or a longest code of one bit, adds nothing, so the
    // ending is recorded as exact.
    if (e.EndBits == 0) {
        e.Ending = TDecodeEnding::Exact;
    }
}

template <std::size_t N>
bool ParseName(const std::string& name, const std::array<const char*, N>& names, int& index) {
    // The match is exact, case included. The position found is cast to the enum by the callers, so
    // each table must keep the order of its enumerators; index is untouched when nothing matches.
    for (std::size_t i = 0; i < N; ++i) {
        if (name == names[i]) {
            index = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

} // namespace

std::uint64_t TExerciseRandom::Next() {
    // The state only advances by a fixed odd step, wrapping at 64 bits; the mixing below shapes
    // the result and never feeds back into it.
    FState += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = FState;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint32_t TExerciseRandom::Below(std::uint32_t n) {
    // Uses up exactly one Next() whatever n is; n of 0 would divide by zero.
    return static_cast<std::uint32_t>(Next() % n);
}

const char* ExerciseKindName(TExerciseKind kind) {
    return kKindNames[static_cast<std::size_t>(kind)];
}

bool ParseExerciseKind(const std::string& name, TExerciseKind& kind) {
    int index = 0;
    if (!ParseName(name, kKindNames, index)) {
        return false;
    }
    kind = static_cast<TExerciseKind>(index);
    return true;
}

const char* ExerciseRulesName(TExerciseRules rules) {
    return kRulesNames[static_cast<std::size_t>(rules)];
}

bool ParseExerciseRules(const std::string& name, TExerciseRules& rules) {
    int index = 0;
    if (!ParseName(name, kRulesNames, index)) {
        return false;
    }
    rules = static_cast<TExerciseRules>(index);
    return true;
}

std::vector<TListItem> TExercise::Symbols() const {
    std::vector<TListItem> symbols;
    // Ascending order matters beyond display: DrawWord picks by index and DrawText shuffles from
    // this order.
    for (int b = 0; b < 256; ++b) {
        if (Counts[static_cast<std::size_t>(b)] > 0) {
            symbols.push_back({static_cast<std::uint8_t>(b), Counts[static_cast<std::size_t>(b)]});
        }
    }
    return symbols;
}

TAString RuleCodes(const TFrequencies& counts, TExerciseRules rules) {
    return rules == TExerciseRules::Program ? BuildCodes(counts)
                                            : RecordTextbookBuild(counts).Codes;
}

TExercise MakeExercise(TExerciseKind kind, TExerciseRules rules, std::uint64_t seed,
                       const TExerciseLevel& level) {
    // With FromWords the level's symbols and ties are not used for drawing, so they are not
    // checked.
    if (!level.FromWords &&
        (level.Symbols < kMinExerciseSymbols || level.Symbols > kMaxExerciseSymbols ||
         level.Ties < 0 || level.Ties >= level.Symbols)) {
        throw ERangeError();
    }
    TExercise e;
    e.Kind = kind;
    e.Rules = rules;
    e.Seed = seed;
    e.Level = level;
    // One generator for the weights, whatever the kind, so that the five exercises of one
    // number share their symbols and weights.
    TExerciseRandom random(seed);
    if (level.FromWords) {
        TakeWords(e, random);
        // Replaces the requested number with the distinct bytes actually found, the space
        // included; Ties stays as passed.
        e.Level.Symbols = static_cast<std::int32_t>(e.Symbols().size());
    } else {
        DrawWeights(e, random);
    }
    // Needs the finished counts, and must come before the switch, where CodeOf and EndDecoding
    // read e.Codes.
    e.Codes = RuleCodes(e.Counts, rules);
    switch (kind) {
    case TExerciseKind::Build:
    case TExerciseKind::Codes:
        break;
    case TExerciseKind::Decode:
        e.Word = DrawWord(e, random);
        e.Bits = CodeOf(e.Word, e.Codes);
        EndDecoding(e, random);
        break;
    case TExerciseKind::Encode:
        e.Word = DrawWord(e, random);
        e.Bits = CodeOf(e.Word, e.Codes);
        break;
    case TExerciseKind::Size:
        e.Word = e.Source.empty() ? DrawText(e, random) : e.Source;
        e.Bits = CodeOf(e.Word, e.Codes);
        break;
    }
    return e;
}

} // namespace HuffUnit
