// Engine throughput on a real-language text, each beside a copy of the same output size into
// freshly allocated memory, the yardstick of what touching that much new memory costs.
//
//   bench/run.sh                     # makes the texts, builds, runs
//   build/release-bench/bench/engine_bench   # HUFFKOD_BENCH_TEXT=path/to/text (10 MB English default)

#include "BitText.h"
#include "BuildSteps.h"
#include "CodeTree.h"
#include "DecodeSteps.h"
#include "EncodedFormatInternal.h"
#include "FileAnatomy.h"
#include "HuffUnit.h"
#include "PackedCoding.h"
#include "PackedTesting.h"
#include "Statistics.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <unistd.h>

namespace {

const std::string& Text() {
    static const std::string text = [] {
        const char* path = std::getenv("HUFFKOD_BENCH_TEXT");
        std::ifstream in(path != nullptr ? path : "bench-texts/en-10mb.txt", std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "No benchmark text: set HUFFKOD_BENCH_TEXT or run bench/run.sh\n");
            std::exit(2);
        }
        std::ostringstream all;
        all << in.rdbuf();
        return all.str();
    }();
    return text;
}

const HuffUnit::THuffK& Coded() {
    static const HuffUnit::THuffK coded = HuffUnit::HuffmanEncode(Text());
    return coded;
}

std::string TempName() {
    const char* dir = std::getenv("TMPDIR");
    return std::string(dir != nullptr ? dir : "/tmp") + "/huffkod-bench-" +
           std::to_string(::getpid()) + ".dat";
}

// Copies size bytes into memory allocated anew every time, as the coders' results are.
void CopyFresh(benchmark::State& state, const std::string& from) {
    for (auto _ : state) {
        std::unique_ptr<char[]> to(new char[from.size()]);
        std::memcpy(to.get(), from.data(), from.size());
        benchmark::DoNotOptimize(to.get());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(Text().size()));
}

void BM_HuffmanEncode(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(HuffUnit::HuffmanEncode(Text()));
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(Text().size()));
    state.counters["bits"] = double(Coded().Bits.size());
}

void BM_MemcpyOfBits(benchmark::State& state) {
    CopyFresh(state, Coded().Bits);
}

void BM_HuffmanDecode(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(HuffUnit::HuffmanDecode(Coded().Bits, Coded().Codes));
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(Text().size()));
    state.counters["bit_chars_per_s"] = benchmark::Counter(
        double(state.iterations()) * double(Coded().Bits.size()), benchmark::Counter::kIsRate);
}

// The decoding walk of the tree window: walking the whole bit string once with its
// checkpoints, and then the state after any number of bits, as a jump to a clicked bit asks.
void BM_DecodeStepsBuild(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(HuffUnit::TDecodeSteps(Coded().Bits, Coded().Codes));
    }
    state.counters["bit_chars_per_s"] = benchmark::Counter(
        double(state.iterations()) * double(Coded().Bits.size()), benchmark::Counter::kIsRate);
}

void BM_DecodeStepsJump(benchmark::State& state) {
    static const HuffUnit::TDecodeSteps steps(Coded().Bits, Coded().Codes);
    std::mt19937_64 random(1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(steps.StateAfter(random() % (steps.BitCount() + 1)));
    }
}

// The anatomy of the text's encoded file, as the file view describes it.
void BM_AnatomyOf(benchmark::State& state) {
    static const std::string file = HuffUnit::SerializeEncoded(Coded().Bits, Coded().Codes);
    for (auto _ : state) {
        benchmark::DoNotOptimize(HuffUnit::AnatomyOf(file.data(), file.size(), "a.dat"));
    }
}

void BM_MemcpyOfText(benchmark::State& state) {
    CopyFresh(state, Text());
}

// The packed path: the text straight into the bytes of its encoded file, and those bytes
// straight back into the text.
void BM_HuffmanEncodePacked(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(HuffUnit::HuffmanEncodePacked(Text()));
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(Text().size()));
}

void BM_HuffmanDecodePacked(benchmark::State& state) {
    const std::string file = HuffUnit::SerializeEncoded(Coded().Bits, Coded().Codes);
    const HuffUnit::TEncodedHead head =
        HuffUnit::Internal::ParseEncodedHead(file.data(), file.size(), "");
    const auto* data = reinterpret_cast<const unsigned char*>(file.data() + head.DataOffset);
    for (auto _ : state) {
        benchmark::DoNotOptimize(HuffUnit::HuffmanDecodePacked(data, file.size() - head.DataOffset,
                                                               head.BitCount, head.Codes));
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(Text().size()));
    state.counters["bits_per_s"] = benchmark::Counter(
        double(state.iterations()) * double(Coded().Bits.size()), benchmark::Counter::kIsRate);
}

void BM_SaveEncoded(benchmark::State& state) {
    const std::string name = TempName();
    for (auto _ : state) {
        HuffUnit::SaveEncoded(Coded().Bits, Coded().Codes, name);
    }
    std::remove(name.c_str());
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(Text().size()));
}

void BM_MemcpyOfFile(benchmark::State& state) {
    CopyFresh(state, HuffUnit::SerializeEncoded(Coded().Bits, Coded().Codes));
}

void BM_LoadEncoded(benchmark::State& state) {
    const std::string name = TempName();
    HuffUnit::SaveEncoded(Coded().Bits, Coded().Codes, name);
    for (auto _ : state) {
        benchmark::DoNotOptimize(HuffUnit::LoadEncoded(name));
    }
    std::remove(name.c_str());
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(Text().size()));
}

// What the bit-string box does with a coded text it is given: checks and packs it.
void BM_BitTextSetText(benchmark::State& state) {
    for (auto _ : state) {
        HuffUnit::TBitText text;
        text.SetText(Coded().Bits);
        benchmark::DoNotOptimize(text.Length());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(Text().size()));
}

// Reading the whole packed string back into fresh memory, as its first Text() does.
void BM_BitTextRead(benchmark::State& state) {
    HuffUnit::TBitText text;
    text.SetText(Coded().Bits);
    for (auto _ : state) {
        std::string scratch;
        benchmark::DoNotOptimize(text.Read(0, text.Length(), scratch));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(Text().size()));
}

// The counts of a binary file: all 256 byte values with unequal counts, so the build takes
// every rule and its 255 steps are as many as a build can have.
HuffUnit::TFrequencies BinaryCounts() {
    HuffUnit::TFrequencies counts{};
    for (int v = 0; v < 256; ++v) {
        counts[v] = 1 + (v * 7919) % 1000;
    }
    return counts;
}

void BM_RecordBuild256(benchmark::State& state) {
    const HuffUnit::TFrequencies counts = BinaryCounts();
    for (auto _ : state) {
        benchmark::DoNotOptimize(HuffUnit::RecordBuild(counts));
    }
}

// The same build recording nothing: what the record adds.
void BM_BuildCodes256(benchmark::State& state) {
    const HuffUnit::TFrequencies counts = BinaryCounts();
    for (auto _ : state) {
        benchmark::DoNotOptimize(HuffUnit::BuildCodes(counts));
    }
}

void BM_ComputeStatistics(benchmark::State& state) {
    HuffUnit::TFrequencies counts;
    HuffUnit::CountFrequencies(Text(), counts);
    const auto bits = static_cast<std::int64_t>(Coded().Bits.size());
    for (auto _ : state) {
        benchmark::DoNotOptimize(HuffUnit::ComputeStatistics(counts, Coded().Codes, bits));
    }
}

// The tree of a 256-value table and its layout, as a tree view makes them.
void BM_CodeTreeAndLayout256(benchmark::State& state) {
    const HuffUnit::TAString codes = HuffUnit::BuildCodes(BinaryCounts());
    for (auto _ : state) {
        const HuffUnit::TCodeTree tree = HuffUnit::BuildCodeTree(codes, nullptr);
        benchmark::DoNotOptimize(HuffUnit::LayoutCodeTree(tree));
    }
}

// The layout alone over random trees of a growing number of nodes (leaves split at random),
// with the fitted complexity: the layout is meant to be linear.
void BM_LayoutTree(benchmark::State& state) {
    std::mt19937 rng(7);
    HuffUnit::TChildPairs children{{HuffUnit::kNoNode, HuffUnit::kNoNode}};
    std::vector<std::int32_t> leaves{0};
    while (static_cast<std::int64_t>(children.size()) + 2 <= state.range(0)) {
        const std::size_t pick = rng() % leaves.size();
        const std::int32_t leaf = leaves[pick];
        const auto first = static_cast<std::int32_t>(children.size());
        children[leaf] = {first, first + 1};
        children.push_back({HuffUnit::kNoNode, HuffUnit::kNoNode});
        children.push_back({HuffUnit::kNoNode, HuffUnit::kNoNode});
        leaves[pick] = first;
        leaves.push_back(first + 1);
    }
    // Numbered in pre-order, as the code tree and the forest's trees are.
    HuffUnit::TChildPairs preOrder;
    preOrder.reserve(children.size());
    std::vector<std::pair<std::int32_t, std::int32_t>> stack{{0, HuffUnit::kNoNode}};
    while (!stack.empty()) {
        const auto [node, slot] = stack.back();
        stack.pop_back();
        const auto index = static_cast<std::int32_t>(preOrder.size());
        if (slot != HuffUnit::kNoNode) {
            preOrder[slot / 2][slot % 2] = index;
        }
        preOrder.push_back({HuffUnit::kNoNode, HuffUnit::kNoNode});
        for (int side = 1; side >= 0; --side) {
            if (children[node][side] != HuffUnit::kNoNode) {
                stack.push_back({children[node][side], 2 * index + side});
            }
        }
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(HuffUnit::LayoutTree(preOrder));
    }
    state.SetComplexityN(static_cast<std::int64_t>(preOrder.size()));
}

} // namespace

BENCHMARK(BM_HuffmanEncode)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MemcpyOfBits)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HuffmanDecode)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MemcpyOfText)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DecodeStepsBuild)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DecodeStepsJump)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AnatomyOf)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HuffmanEncodePacked)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HuffmanDecodePacked)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SaveEncoded)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MemcpyOfFile)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadEncoded)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BitTextSetText)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BitTextRead)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK(BM_RecordBuild256)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildCodes256)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ComputeStatistics)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CodeTreeAndLayout256)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LayoutTree)
    ->RangeMultiplier(8)
    ->Range(1 << 9, 1 << 21)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

BENCHMARK_MAIN();
