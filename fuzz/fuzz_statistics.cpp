// Builds the codes of arbitrary counts and their statistics, and checks them against what the
// numbers must satisfy: a code exactly for every byte that occurs, prefix-free, of '0' and '1'
// only, one full tree (Kraft's sum 1, or 1/2 for a lone byte); the bits are the counts times
// the lengths, never fewer than the textbook code's, which is never fewer than the entropy
// bound and never more than the fixed-length code's; the departure from the textbook build is
// named exactly when the code is longer.
//
// The input is read as pairs of a byte value and a count of one to three bytes (its first
// byte's top two bits give how many more follow); a later pair for a byte adds to it, up to the
// engine's 32-bit sum.

#include "BuildSteps.h"
#include "FuzzCheck.h"
#include "HuffUnit.h"
#include "Statistics.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using FuzzCheck::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzCheck::TInput in(data, size);
    HuffUnit::TFrequencies counts{};
    std::int64_t sum = 0;
    while (in.Left() >= 2) {
        const std::uint8_t symbol = in.Byte();
        const std::uint8_t first = in.Byte();
        std::int64_t count = first & 0x3F;
        for (int more = first >> 6; more > 0; --more) {
            count = count * 256 + in.Byte();
        }
        if (sum + count > 2147483647) {
            break;
        }
        sum += count;
        counts[symbol] += static_cast<std::int32_t>(count);
    }

    const HuffUnit::TAString codes = HuffUnit::BuildCodes(counts);
    int distinct = 0;
    double kraft = 0;
    std::int64_t bits = 0;
    std::vector<std::string> sorted;
    for (int v = 0; v < 256; ++v) {
        Require(codes[v].empty() == (counts[v] == 0), "a code for a byte that does not occur");
        if (codes[v].empty()) {
            continue;
        }
        ++distinct;
        Require(codes[v].find_first_not_of("01") == std::string::npos, "a code of other than 0, 1");
        kraft += std::ldexp(1.0, -static_cast<int>(codes[v].size()));
        bits += counts[v] * static_cast<std::int64_t>(codes[v].size());
        sorted.push_back(codes[v]);
    }
    // In sorted order a code that begins another stands right before one it begins.
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t k = 1; k < sorted.size(); ++k) {
        Require(sorted[k].rfind(sorted[k - 1], 0) != 0, "a code begins another");
    }
    if (distinct > 0) {
        Require(std::fabs(kraft - (distinct == 1 ? 0.5 : 1.0)) < 1e-12,
                "the codes form no full tree");
    }
    Require(HuffUnit::TotalBits(codes, counts) == bits,
            "TotalBits is not the counts times lengths");

    const HuffUnit::TStatistics s = HuffUnit::ComputeStatistics(counts, codes, bits);
    Require(s.TextBytes == sum && s.DistinctBytes == distinct && s.Bits == bits,
            "the statistics' sizes are not the counts'");
    Require(s.Empty == (sum == 0), "an empty text not called empty");
    if (!s.Empty) {
        Require(s.TextbookBits <= s.Bits, "the textbook code longer than this one");
        Require(static_cast<double>(s.TextbookBits) >= s.EntropyBits * (1 - 1e-9) - 1e-6,
                "a code shorter than the entropy bound");
        Require(s.TextbookBits <= s.FixedLengthBits, "the textbook code longer than a fixed one");
        Require(s.FixedLengthBits <= s.PlainBits, "a fixed-length code longer than 8 bits a byte");
        Require(std::fabs(s.AverageCodeLength * static_cast<double>(sum) -
                          static_cast<double>(bits)) <= 1e-6 * static_cast<double>(bits) + 1e-9,
                "the average length is not the bits per byte");
        Require((s.Departure.Step >= 0) == (s.Bits > s.TextbookBits),
                "the departure from the textbook named otherwise than the totals say");
    }
    Require(s.HeaderBytes + s.DataBytes == s.FileBytes, "the file's parts do not add up");
    return 0;
}
