// The constructions of a prefix code from counts, and the figures that compare them.

#include "Constructions.h"

#include "BuildSteps.h"
#include "EncodedFormatInternal.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

namespace HuffUnit {

namespace {

// The byte values that occur, in ascending order. Counts below 0 are refused with ERangeError.
std::vector<std::uint8_t> Occurring(const TFrequencies& counts) {
    std::vector<std::uint8_t> symbols;
    for (int v = 0; v < 256; ++v) {
        if (counts[v] < 0) {
            throw ERangeError();
        }
        if (counts[v] > 0) {
            symbols.push_back(static_cast<std::uint8_t>(v));
        }
    }
    return symbols;
}

// The byte values that occur, by ascending count, equal counts in ascending byte value.
std::vector<std::uint8_t> ByAscendingCount(const TFrequencies& counts) {
    std::vector<std::uint8_t> symbols = Occurring(counts);
    // The list arrives in ascending byte value and a stable sort leaves ties as they stand, which
    // is what puts equal counts in byte order. An unstable sort could order them differently and
    // so change which value gets the longer code.
    std::stable_sort(symbols.begin(), symbols.end(),
                     [&](std::uint8_t a, std::uint8_t b) { return counts[a] < counts[b]; });
    return symbols;
}

// A non-negative whole number of any size, as base-2^32 digits from the lowest.
using TBigNumber = std::vector<std::uint32_t>;

// Adds 2^power to n, growing it as needed; power must not be negative. The bit lands in digit
// power / 32, and a sum past 32 bits carries into the next digit. Power 35 adds 8 to digit 1.
void AddPowerOfTwo(TBigNumber& n, std::int32_t power) {
    std::size_t digit = static_cast<std::size_t>(power) / 32;
    std::uint64_t carry = std::uint64_t{1} << (power % 32);
    while (carry != 0) {
        if (digit >= n.size()) {
            n.resize(digit + 1, 0);
        }
        const std::uint64_t sum = n[digit] + carry;
        n[digit] = static_cast<std::uint32_t>(sum);
        carry = sum >> 32;
        ++digit;
    }
}

bool IsZero(const TBigNumber& n) {
    return std::all_of(n.begin(), n.end(), [](std::uint32_t d) { return d == 0; });
}

// Halves n, which is even.
void Halve(TBigNumber& n) {
    // Going from the lowest digit up, each digit takes the low bit of the one above before that
    // one is shifted. For 2^32, digits {0, 1}, the result is {2^31, 0}; the emptied top digit
    // stays in the vector.
    for (std::size_t i = 0; i < n.size(); ++i) {
        n[i] = (n[i] >> 1) | (i + 1 < n.size() ? (n[i + 1] & 1u) << 31 : 0u);
    }
}

// Divides its own copy of n by 10 until nothing is left, each remainder giving one decimal digit.
std::string Decimal(TBigNumber n) {
    if (IsZero(n)) {
        return "0";
    }
    std::string digits;
    while (!IsZero(n)) {
        std::uint64_t rest = 0;
        for (std::size_t i = n.size(); i-- > 0;) {
            // Long division from the highest digit down. The remainder carried in is below 10, so
            // part is below 10 * 2^32 and its quotient fits 32 bits again.
            const std::uint64_t part = (rest << 32) | n[i];
            n[i] = static_cast<std::uint32_t>(part / 10);
            rest = part % 10;
        }
        digits.push_back(static_cast<char>('0' + rest));
    }
    // The remainders come out lowest digit first: 2^32 yields 6, 9, 2 and so on, and reads
    // 4294967296 only once reversed.
    std::reverse(digits.begin(), digits.end());
    return digits;
}

// Whether Numerator / 2^Power compares to 1 as asked: the numerator against 2^Power.
int CompareWithPowerOfTwo(const TBigNumber& n, std::int32_t power) {
    TBigNumber one;
    AddPowerOfTwo(one, power);
    // Either number may have fewer digits, and n may hold zero digits at its top after halving, so
    // sizes alone decide nothing. Both are compared over the longer size, with absent digits read
    // as 0.
    const std::size_t size = std::max(n.size(), one.size());
    for (std::size_t i = size; i-- > 0;) {
        const std::uint32_t a = i < n.size() ? n[i] : 0;
        const std::uint32_t b = i < one.size() ? one[i] : 0;
        if (a != b) {
            return a < b ? -1 : 1;
        }
    }
    return 0;
}

// Adds 1 to a string of '0' and '1'; false when it was all '1' (the sum needs another bit).
bool Increment(std::string& code) {
    // Works like a carry from the last character: "011" becomes "100". When it returns false, the
    // string has already been turned into all '0'.
    for (std::size_t i = code.size(); i-- > 0;) {
        if (code[i] == '0') {
            code[i] = '1';
            return true;
        }
        code[i] = '0';
    }
    return false;
}

// Writes value in exactly width characters, highest bit first: 5 in 4 bits is "0101". Bits of
// value at or above width are dropped.
std::string Binary(std::uint32_t value, std::int32_t width) {
    std::string code(static_cast<std::size_t>(width), '0');
    // A shift by 32 or more is undefined for a 32-bit value, so the loop stops there and any
    // further places keep their '0'.
    for (std::int32_t bit = 0; bit < width && bit < 32; ++bit) {
        if ((value >> bit) & 1u) {
            code[static_cast<std::size_t>(width - 1 - bit)] = '1';
        }
    }
    return code;
}

// Gives codes to symbols[first] up to symbols[end - 1], each beginning with prefix. The range must
// not be empty. sums[i] is the total of the first i counts, so the weight of any part is one
// subtraction. Counts 5, 3, 2, 1 split as 5 against 6, then 3 against 3, then 2 against 1, giving
// 0, 10, 110 and 111.
void SplitTopDown(const std::vector<std::uint8_t>& symbols, const std::vector<std::int64_t>& sums,
                  std::size_t first, std::size_t end, const std::string& prefix, TAString& codes) {
    if (end - first == 1) {
        codes[symbols[first]] = prefix;
        return;
    }
    std::size_t split = first + 1;
    std::int64_t best = -1;
    // k stays strictly between first and end, so both parts hold a symbol and the recursion must
    // end.
    for (std::size_t k = first + 1; k < end; ++k) {
        const std::int64_t difference = std::llabs((sums[k] - sums[first]) - (sums[end] - sums[k]));
        // A best of -1 means no split was tried yet, as a difference is never negative. The strict
        // comparison keeps the earlier of two equal splits.
        if (best < 0 || difference < best) {
            best = difference;
            split = k;
        }
    }
    std::string longer = prefix;
    longer.push_back('0');
    SplitTopDown(symbols, sums, first, split, longer, codes);
    // The first call made its own copies of the prefix, so the same string can be turned over to
    // the second half by changing its last character.
    longer.back() = '1';
    SplitTopDown(symbols, sums, split, end, longer, codes);
}

// Describe asks this only for a table that came out longer than the textbook code. The two
// textbook kinds share the textbook lengths, so they have no reason to give.
TLongerReason ReasonOf(TConstructionKind kind) {
    switch (kind) {
    case TConstructionKind::Program:
    case TConstructionKind::Canonical:
        return TLongerReason::BuildRules;
    case TConstructionKind::Limited:
        return TLongerReason::LengthLimit;
    case TConstructionKind::ShannonFano:
        return TLongerReason::TopDownSplit;
    case TConstructionKind::Fixed:
        return TLongerReason::FixedLength;
    case TConstructionKind::Textbook:
    case TConstructionKind::CanonicalTextbook:
        break;
    }
    return TLongerReason::None;
}

std::int32_t LargestLength(const TAString& codes) {
    std::size_t largest = 0;
    for (const std::string& code : codes) {
        largest = std::max(largest, code.size());
    }
    return static_cast<std::int32_t>(largest);
}

// The program and textbook tables are passed in so that a caller listing several kinds builds each
// only once. program may be empty when kind is neither Program nor Canonical, since no other case
// reads it.
TAString CodesOf(TConstructionKind kind, const TFrequencies& counts, const TAString& program,
                 const TAString& textbook, std::int32_t limit) {
    switch (kind) {
    case TConstructionKind::Program:
        return program;
    case TConstructionKind::Textbook:
        return textbook;
    case TConstructionKind::Canonical:
        return CanonicalCodes(CodeLengths(program));
    case TConstructionKind::CanonicalTextbook:
        return CanonicalCodes(CodeLengths(textbook));
    case TConstructionKind::Limited:
        return CanonicalCodes(LimitedLengths(counts, limit));
    case TConstructionKind::ShannonFano:
        return ShannonFanoCodes(counts);
    case TConstructionKind::Fixed:
        return FixedLengthCodes(counts);
    }
    return {};
}

// Fills in the figures for a finished table. shortest is the textbook code's total for the same
// counts, the yardstick for Shortest and Reason.
TConstruction Describe(TConstructionKind kind, std::int32_t limit, TAString codes,
                       const TFrequencies& counts, std::int64_t shortest) {
    TConstruction c;
    c.Kind = kind;
    c.Limit = kind == TConstructionKind::Limited ? limit : 0;
    c.Codes = std::move(codes);
    c.TotalBits = TotalBits(c.Codes, counts);
    std::int64_t bytes = 0;
    std::int64_t entries = 0;
    for (int v = 0; v < 256; ++v) {
        bytes += counts[v];
        entries += c.Codes[v].empty() ? 0 : 1;
    }
    c.AverageLength = bytes > 0 ? static_cast<double>(c.TotalBits) / static_cast<double>(bytes) : 0;
    c.LargestLength = LargestLength(c.Codes);
    c.Kraft = KraftSum(c.Codes);
    // Judged by total bits, not by kind, so a limited or fixed code that matches the textbook
    // total counts as shortest. For counts 1, 1, 2, 4 the textbook total is 14 bits; a limit of 2
    // gives 16, and the reason is then LengthLimit.
    c.Shortest = c.TotalBits <= shortest;
    c.Reason = c.Shortest ? TLongerReason::None : ReasonOf(kind);
    // The file of no bits, less its one data byte.
    c.HeaderBytes = Internal::EncodedSize(c.Codes, 0) - 1;
    // Two counts of 4 bytes each, plus a byte value and a length for every entry: 3 entries take
    // 14 bytes.
    c.LengthsHeaderBytes = 4 + 2 * entries + 4;
    // Those assigned from their lengths are canonical by their making; the others are tried.
    c.Canonical = kind == TConstructionKind::Canonical ||
                  kind == TConstructionKind::CanonicalTextbook ||
                  kind == TConstructionKind::Limited || kind == TConstructionKind::Fixed ||
                  CanonicalCodes(CodeLengths(c.Codes)) == c.Codes;
    return c;
}

} // namespace

const char* ConstructionName(TConstructionKind kind) {
    switch (kind) {
    case TConstructionKind::Program:
        return "program";
    case TConstructionKind::Textbook:
        return "textbook";
    case TConstructionKind::Canonical:
        return "canonical";
    case TConstructionKind::CanonicalTextbook:
        return "canonical-textbook";
    case TConstructionKind::Limited:
        return "limited";
    case TConstructionKind::ShannonFano:
        return "shannon-fano";
    case TConstructionKind::Fixed:
        return "fixed";
    }
    return "";
}

// Puts all codes over the common denominator 2^longest, where a code of length L adds 2^(longest -
// L), then reduces. Lengths 1, 3, 3 add 4 + 1 + 1 = 6 over 8, which becomes 3 over 4.
TKraftSum KraftSum(const TAString& codes) {
    TKraftSum sum;
    std::int32_t longest = LargestLength(codes);
    TBigNumber numerator;
    for (const std::string& code : codes) {
        if (!code.empty()) {
            AddPowerOfTwo(numerator, longest - static_cast<std::int32_t>(code.size()));
            // Value is only the rounded figure. The comparisons with 1 below use the whole
            // numbers, because a double cannot tell 1 + 2^-60 from 1.
            sum.Value += std::ldexp(1.0, -static_cast<int>(code.size()));
        }
    }
    // With no codes the defaults already say 0 over 1. Leaving here also means numerator[0] exists
    // below.
    if (IsZero(numerator)) {
        return sum;
    }
    // The test of the low bit meets Halve's need for an even number. Stopping at power 0 leaves a
    // whole number over 1, as when four codes of length 1 give 2.
    while (longest > 0 && (numerator[0] & 1u) == 0) {
        Halve(numerator);
        --longest;
    }
    sum.Numerator = Decimal(numerator);
    sum.Power = longest;
    TBigNumber denominator;
    AddPowerOfTwo(denominator, longest);
    sum.Denominator = Decimal(denominator);
    const int order = CompareWithPowerOfTwo(numerator, longest);
    sum.AtMostOne = order <= 0;
    sum.ExactlyOne = order == 0;
    return sum;
}

std::int32_t SmallestLimit(const TFrequencies& counts) {
    std::int64_t n = 0;
    for (const std::int32_t count : counts) {
        n += count > 0 ? 1 : 0;
    }
    if (n == 0) {
        return 0;
    }
    // Starting from 1 gives a lone byte value a bit of its own, since an empty code means no code.
    // Five values need 3 bits, 256 need 8.
    std::int32_t bits = 1;
    while ((std::int64_t{1} << bits) < n) {
        ++bits;
    }
    return bits;
}

std::array<std::int32_t, 256> CodeLengths(const TAString& codes) {
    std::array<std::int32_t, 256> lengths{};
    for (int v = 0; v < 256; ++v) {
        lengths[v] = static_cast<std::int32_t>(codes[v].size());
    }
    return lengths;
}

TAString CanonicalCodes(const std::array<std::int32_t, 256>& lengths) {
    std::vector<std::uint8_t> order;
    for (int v = 0; v < 256; ++v) {
        if (lengths[v] < 0) {
            throw ERangeError();
        }
        if (lengths[v] > 0) {
            order.push_back(static_cast<std::uint8_t>(v));
        }
    }
    // Ascending lengths keep the padding below from going negative, and stability keeps equal
    // lengths in ascending byte value.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::uint8_t a, std::uint8_t b) { return lengths[a] < lengths[b]; });
    TAString codes;
    std::string code;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const auto length = static_cast<std::size_t>(lengths[order[i]]);
        if (i == 0) {
            code.assign(length, '0');
        } else {
            // Past the last code of the longest length so far, no prefix code is left.
            if (!Increment(code)) {
                throw ERangeError();
            }
            // Appending zeros is the left shift of the canonical rule. Lengths 1, 2, 2 give "0",
            // then "1" padded to "10", then "11". Working on strings sets no bound by the width of
            // an integer.
            code.append(length - code.size(), '0');
        }
        codes[order[i]] = code;
    }
    return codes;
}

std::array<std::int32_t, 256> LimitedLengths(const TFrequencies& counts, std::int32_t limit) {
    const std::vector<std::uint8_t> symbols = ByAscendingCount(counts);
    std::array<std::int32_t, 256> lengths{};
    const std::size_t n = symbols.size();
    if (n == 0) {
        return lengths;
    }
    // Besides refusing impossible limits, this ensures that the last list holds the 2n - 2 items
    // taken from it: that needs n to be at most 2^limit. Five values with limit 3 give lists of 5,
    // 7 and 8 items, just enough.
    if (limit < SmallestLimit(counts)) {
        throw ERangeError();
    }
    if (n == 1) {
        lengths[symbols[0]] = 1;
        return lengths;
    }
    // No shortest code is ever longer than n - 1 bits, so a larger limit changes nothing.
    const std::int32_t levels = std::min<std::int32_t>(limit, static_cast<std::int32_t>(n - 1));
    // An item is a leaf (Symbol set) or a package of two items of the level below.
    struct TItem {
        std::int64_t Weight;
        // The byte value of a leaf, -1 for a package; the final count tells the two apart by this
        // sign.
        std::int32_t Symbol;
        // First and Second are indices into pool, -1 in a leaf. Indices stay valid when the pool
        // grows, where pointers would not.
        std::int32_t First;
        std::int32_t Second;
    };
    std::vector<TItem> pool;
    std::vector<std::int32_t> leaves;
    for (const std::uint8_t s : symbols) {
        leaves.push_back(static_cast<std::int32_t>(pool.size()));
        pool.push_back({counts[s], s, -1, -1});
    }
    std::vector<std::int32_t> list = leaves;
    for (std::int32_t level = 1; level < levels; ++level) {
        std::vector<std::int32_t> packages;
        // Neighbours are paired from the lightest up. With an odd number of items the heaviest one
        // finds no partner and is dropped.
        for (std::size_t i = 0; i + 1 < list.size(); i += 2) {
            packages.push_back(static_cast<std::int32_t>(pool.size()));
            pool.push_back({pool[static_cast<std::size_t>(list[i])].Weight +
                                pool[static_cast<std::size_t>(list[i + 1])].Weight,
                            -1, list[i], list[i + 1]});
        }
        // Leaves before packages of equal weight: any order gives a shortest code, this one
        // the same code every time.
        std::vector<std::int32_t> merged;
        merged.reserve(leaves.size() + packages.size());
        // Both inputs must be in ascending weight: the leaves were sorted, and pairing a sorted
        // list gives sorted sums. On equal weights std::merge takes from the first range, the
        // leaves.
        std::merge(leaves.begin(), leaves.end(), packages.begin(), packages.end(),
                   std::back_inserter(merged), [&](std::int32_t a, std::int32_t b) {
                       return pool[static_cast<std::size_t>(a)].Weight <
                              pool[static_cast<std::size_t>(b)].Weight;
                   });
        list = std::move(merged);
    }
    // The 2n - 2 lightest items of the top level: each leaf in them adds a bit to its code.
    std::vector<std::int32_t> pending(list.begin(), list.begin() + static_cast<long>(2 * n - 2));
    // Unpacks packages down to their leaves. For counts 1, 1, 2, 4 and limit 2 the six items are
    // the four leaves and the packages 1 + 1 and 2 + 4, so every length is 2; limit 3 gives 3, 3,
    // 2, 1.
    while (!pending.empty()) {
        const TItem item = pool[static_cast<std::size_t>(pending.back())];
        pending.pop_back();
        if (item.Symbol >= 0) {
            ++lengths[static_cast<std::size_t>(item.Symbol)];
        } else {
            pending.push_back(item.First);
            pending.push_back(item.Second);
        }
    }
    return lengths;
}

TAString ShannonFanoCodes(const TFrequencies& counts) {
    std::vector<std::uint8_t> symbols = ByAscendingCount(counts);
    TAString codes;
    if (symbols.empty()) {
        return codes;
    }
    std::stable_sort(symbols.begin(), symbols.end(), [&](std::uint8_t a, std::uint8_t b) {
        return counts[a] != counts[b] ? counts[a] > counts[b] : a < b;
    });
    // SplitTopDown would give a lone value the empty prefix, which a table reads as no code.
    if (symbols.size() == 1) {
        codes[symbols[0]].push_back('0');
        return codes;
    }
    // One entry more than there are symbols, so that sums[end] exists when end is the size.
    std::vector<std::int64_t> sums(symbols.size() + 1, 0);
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        sums[i + 1] = sums[i] + counts[symbols[i]];
    }
    SplitTopDown(symbols, sums, 0, symbols.size(), std::string(), codes);
    return codes;
}

// The width satisfies 2^width >= n, so the numbers 0 to n - 1 always fit. Five values get 000 to
// 100.
TAString FixedLengthCodes(const TFrequencies& counts) {
    const std::int32_t width = SmallestLimit(counts);
    TAString codes;
    std::uint32_t next = 0;
    for (const std::uint8_t symbol : Occurring(counts)) {
        codes[symbol] = Binary(next++, width);
    }
    return codes;
}

TConstruction MakeConstruction(TConstructionKind kind, const TFrequencies& counts,
                               std::int32_t limit) {
    const TAString program =
        kind == TConstructionKind::Program || kind == TConstructionKind::Canonical
            ? BuildCodes(counts)
            : TAString();
    // Built for every kind, because its total is what the result is measured against.
    const TAString textbook = RecordTextbookBuild(counts).Codes;
    // Here a limit of 0, the default, is not replaced by the textbook's largest length as in
    // MakeConstructions: Limited refuses it unless no byte value occurs.
    if (kind == TConstructionKind::Limited && limit < SmallestLimit(counts)) {
        throw ERangeError();
    }
    return Describe(kind, limit, CodesOf(kind, counts, program, textbook, limit), counts,
                    TotalBits(textbook, counts));
}

std::vector<TConstruction> MakeConstructions(const TFrequencies& counts, std::int32_t limit) {
    const TAString program = BuildCodes(counts);
    const TAString textbook = RecordTextbookBuild(counts).Codes;
    const std::int64_t shortest = TotalBits(textbook, counts);
    // At this limit the textbook code itself is allowed, so Limited reaches the same total. A
    // given limit that is too small makes LimitedLengths throw, and then no list is returned at
    // all.
    if (limit == 0) {
        limit = LargestLength(textbook);
    }
    std::vector<TConstruction> all;
    all.reserve(kConstructionKinds.size());
    for (const TConstructionKind kind : kConstructionKinds) {
        all.push_back(Describe(kind, limit, CodesOf(kind, counts, program, textbook, limit), counts,
                               shortest));
    }
    return all;
}

// The result refers into all, so it must not outlive that list or be kept across a change to it.
const TConstruction& FindConstruction(const std::vector<TConstruction>& all,
                                      TConstructionKind kind) {
    for (const TConstruction& c : all) {
        if (c.Kind == kind) {
            return c;
        }
    }
    throw ERangeError();
}

} // namespace HuffUnit
