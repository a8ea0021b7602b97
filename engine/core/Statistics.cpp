// The figures of one coding, with the textbook Huffman code as the yardstick.

#include "Statistics.h"

#include "BuildSteps.h"
#include "Constructions.h"
#include "EncodedFormatInternal.h"

#include <algorithm>
#include <cmath>

namespace HuffUnit {

namespace {

// The two weights a step of the engine's build joined, and the two smallest weights among
// all the list elements and roots there were before it: the textbook procedure would have
// joined those. Gives the first step where the two differ, or -1.
std::int32_t FirstDeparture(const TBuildRecord& r, std::int32_t& ours1, std::int32_t& ours2,
                            std::int32_t& small1, std::int32_t& small2) {
    for (std::size_t i = 0; i < r.Steps.size(); ++i) {
        const TBuildStep& s = r.Steps[i];
        auto root = [&](std::int32_t index) {
            return r.Nodes[static_cast<std::size_t>(s.RootsBefore[static_cast<std::size_t>(index)])]
                .Weight;
        };
        std::vector<std::int32_t> joined;
        for (std::size_t k = 0; k < s.UsedBytes.size(); ++k) {
            joined.push_back(s.List[k].Count);
        }
        for (const std::int32_t index : s.UsedRoots) {
            joined.push_back(root(index));
        }
        if (joined.size() != 2) {
            continue;
        }
        std::int32_t a = INT32_MAX;
        std::int32_t b = INT32_MAX;
        auto take = [&](std::int32_t w) {
            if (w < a) {
                b = a;
                a = w;
            } else if (w < b) {
                b = w;
            }
        };
        for (const TListItem& e : s.List) {
            take(e.Count);
        }
        for (std::size_t k = 0; k < s.RootsBefore.size(); ++k) {
            take(root(static_cast<std::int32_t>(k)));
        }
        const std::int32_t lo = std::min(joined[0], joined[1]);
        const std::int32_t hi = std::max(joined[0], joined[1]);
        if (lo != a || hi != b) {
            ours1 = hi;
            ours2 = lo;
            small1 = a;
            small2 = b;
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

TTextbookDeparture Departure(const TFrequencies& counts, const TAString& codes, std::int64_t bits,
                             std::int64_t textbook) {
    TTextbookDeparture d;
    if (bits <= textbook) {
        return d;
    }
    // Only meaningful when these codes are the engine's own.
    const TBuildRecord ours = RecordBuild(counts);
    if (ours.Codes == codes) {
        d.Step = FirstDeparture(ours, d.Joined[0], d.Joined[1], d.Smallest[0], d.Smallest[1]);
    }
    return d;
}

} // namespace

// With n bytes coded in y = n * C / (8 T) data bytes, the file is smaller when
// H + ceil(y) < n, which for whole n is n - H - 1 >= y, that is n (8 T - C) >= 8 T (H + 1).
// A text's total is at most 2^39 bytes and a header at most 256 * 257 + 8 bytes, so the
// product stays well within 64 bits.
std::int64_t PayoffBytes(std::int64_t headerBytes, std::int64_t textBytes, std::int64_t codedBits) {
    const std::int64_t room = 8 * textBytes - codedBits;
    if (textBytes <= 0 || room <= 0) {
        return 0;
    }
    const std::int64_t need = 8 * textBytes * (headerBytes + 1);
    return (need + room - 1) / room;
}

TStatistics ComputeStatistics(const TFrequencies& counts, const TAString& codes,
                              std::int64_t bitCount, std::optional<std::int64_t> fileBytes) {
    TStatistics s;
    for (const std::int32_t count : counts) {
        if (count < 0) {
            throw ERangeError();
        }
        if (count > 0) {
            s.TextBytes += count;
            ++s.DistinctBytes;
        }
    }
    s.Bits = bitCount;
    // Each decoded byte took its own code's bits; whatever a file holds beyond them was dropped.
    s.CodedBits = std::min(bitCount, TotalBits(codes, counts));
    s.RemainderBits = bitCount - s.CodedBits;
    // The file of no bits, less its one data byte.
    s.HeaderBytes = Internal::EncodedSize(codes, 0) - 1;
    s.FileBytes = fileBytes ? *fileBytes : Internal::EncodedSize(codes, bitCount);
    s.DataBytes = s.FileBytes - s.HeaderBytes;
    s.PlainBits = 8 * s.TextBytes;

    // The yardsticks are constructions of the list.
    s.Constructions = MakeConstructions(counts);
    const TConstruction& textbook = FindConstruction(s.Constructions, TConstructionKind::Textbook);
    s.TextbookBits = textbook.TotalBits;
    s.Departure = Departure(counts, codes, s.CodedBits, s.TextbookBits);
    s.PayoffBytes = PayoffBytes(s.HeaderBytes, s.TextBytes, s.CodedBits);
    s.Kraft = KraftSum(codes);
    const TConstruction& fixed = FindConstruction(s.Constructions, TConstructionKind::Fixed);
    s.FixedLength = fixed.LargestLength;
    s.FixedLengthBits = fixed.TotalBits;

    s.Empty = s.TextBytes == 0;
    const double n = static_cast<double>(s.TextBytes);
    for (int v = 0; v < 256; ++v) {
        if (counts[v] == 0 && codes[v].empty()) {
            continue;
        }
        TSymbolStats row;
        row.Symbol = static_cast<std::uint8_t>(v);
        row.Count = counts[v];
        row.Share = s.Empty ? 0 : counts[v] / n;
        row.Code = codes[v];
        row.CodeLength = static_cast<std::int32_t>(codes[v].size());
        row.TextbookLength = static_cast<std::int32_t>(textbook.Codes[v].size());
        for (std::size_t k = 0; k < s.Constructions.size(); ++k) {
            row.Lengths[k] = static_cast<std::int32_t>(s.Constructions[k].Codes[v].size());
        }
        if (counts[v] > 0) {
            s.EntropyPerByte -= row.Share * std::log2(row.Share);
        }
        s.Symbols.push_back(std::move(row));
    }
    if (!s.Empty) {
        s.Ratio = static_cast<double>(s.FileBytes) / n;
        s.AverageCodeLength = static_cast<double>(s.CodedBits) / n;
        s.EntropyBits = s.EntropyPerByte * n;
        s.Efficiency = s.AverageCodeLength > 0 ? s.EntropyPerByte / s.AverageCodeLength : 0;
    }
    return s;
}

TStatistics ComputeStatistics(const TFrequencies& counts) {
    const TAString codes = BuildCodes(counts);
    return ComputeStatistics(counts, codes, TotalBits(codes, counts));
}

} // namespace HuffUnit
