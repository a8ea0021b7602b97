// Reads an arbitrary text as typed weights and checks what the reading promises: a fault names
// a position inside the text, and weights that were read print back, one entry a byte as
// ByteHex or ByteName writes it, to exactly the same weights, within the engine's 32-bit sum.
// Every name ByteName gives reads back as its byte, and any word that ParseByteName takes
// names a byte whose own name reads back as that byte.

#include "ByteNames.h"
#include "FuzzCheck.h"
#include "Weights.h"

#include <cstddef>
#include <cstdint>
#include <string>

using FuzzCheck::Require;

namespace {

std::string Printed(const HuffUnit::TFrequencies& counts, bool names) {
    std::string text;
    for (int v = 0; v < 256; ++v) {
        if (counts[v] > 0) {
            const auto byte = static_cast<std::uint8_t>(v);
            text += (text.empty() ? "" : ", ") +
                    (names ? HuffUnit::ByteName(byte) : HuffUnit::ByteHex(byte)) + " " +
                    std::to_string(counts[v]);
        }
    }
    return text;
}

bool SameCounts(const HuffUnit::TFrequencies& a, const HuffUnit::TFrequencies& b) {
    for (int v = 0; v < 256; ++v) {
        if (a[v] != b[v]) {
            return false;
        }
    }
    return true;
}

void CheckNames() {
    static bool checked = false;
    if (checked) {
        return;
    }
    checked = true;
    for (int v = 0; v < 256; ++v) {
        std::uint8_t byte = 0;
        const auto value = static_cast<std::uint8_t>(v);
        Require(HuffUnit::ParseByteName(HuffUnit::ByteName(value), byte) && byte == value,
                "a byte's name does not read back as the byte");
        Require(HuffUnit::ParseByteName(HuffUnit::ByteHex(value), byte) && byte == value,
                "a byte's value does not read back as the byte");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckNames();
    const std::string text(reinterpret_cast<const char*>(data), size);

    // The input's first word, whatever it is, as a byte name.
    const std::string word = text.substr(0, text.find_first_of(" \t\r\n,"));
    std::uint8_t named = 0;
    if (HuffUnit::ParseByteName(word, named)) {
        std::uint8_t again = 0;
        Require(HuffUnit::ParseByteName(HuffUnit::ByteName(named), again) && again == named,
                "a word read as a byte names a byte whose name reads otherwise");
        Require(word.size() == 1 || word.size() <= 4, "a long word read as a byte name");
    }

    HuffUnit::TFrequencies counts{};
    try {
        counts = HuffUnit::ParseWeights(text);
    } catch (const HuffUnit::EWeightsError& e) {
        std::int32_t lines = 1;
        for (const char c : text) {
            lines += c == '\n' ? 1 : 0;
        }
        Require(e.Line >= 1 && e.Column >= 1, "a fault before the text's start");
        Require(e.Line <= lines + static_cast<std::int32_t>(text.size()),
                "a fault past the text's end");
        Require(e.Kind != HuffUnit::TWeightsFault::NotAByteName || !e.Name.empty(),
                "a word that names no byte, and no word");
        return 0;
    }
    std::int64_t sum = 0;
    bool any = false;
    for (const std::int32_t count : counts) {
        Require(count >= 0, "a negative count read");
        sum += count;
        any = any || count > 0;
    }
    Require(any, "weights read without a single weight");
    Require(sum <= 2147483647, "counts read past the 32-bit sum");
    for (const bool names : {false, true}) {
        HuffUnit::TFrequencies back{};
        try {
            back = HuffUnit::ParseWeights(Printed(counts, names));
        } catch (const HuffUnit::EWeightsError&) {
            Require(false, "the weights read do not read back once printed");
        }
        Require(SameCounts(back, counts), "the weights read print back to other weights");
    }
    return 0;
}
