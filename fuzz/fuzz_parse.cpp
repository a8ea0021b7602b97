// Reads arbitrary bytes as an encoded file. The reader must either refuse them with a file
// error or deliver a coding; what it delivers must agree with a plain reading of the layout,
// and must come back unchanged through the writer and the reader again.

#include "FuzzCheck.h"
#include "HuffUnit.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

using FuzzCheck::Require;

namespace {

// The layout read field by field, one byte at a time, with the one-byte conversion
// ByteToBits; nothing when a field runs past the end. Independent of the reader's fast paths
// so that the two can be compared.
std::optional<HuffUnit::THuffK> PlainParse(const std::uint8_t* data, std::size_t size) {
    std::size_t pos = 0;
    auto int32At = [&](std::int32_t& value) {
        if (size - pos < 4) {
            return false;
        }
        std::uint32_t bits = 0;
        for (int i = 0; i < 4; ++i) {
            bits |= std::uint32_t{data[pos + i]} << (8 * i);
        }
        pos += 4;
        value = static_cast<std::int32_t>(bits);
        return true;
    };

    HuffUnit::THuffK coding;
    std::int32_t entries = 0;
    if (!int32At(entries)) {
        return std::nullopt;
    }
    for (std::int32_t k = 0; k < entries; ++k) {
        if (size - pos < 2) {
            return std::nullopt;
        }
        const std::uint8_t symbol = data[pos];
        const std::uint8_t length = data[pos + 1];
        pos += 2;
        if (length == 0 || size - pos < length) {
            return std::nullopt;
        }
        coding.Codes[symbol].assign(reinterpret_cast<const char*>(data + pos), length);
        pos += length;
    }
    std::int32_t bitCount = 0;
    if (!int32At(bitCount)) {
        return std::nullopt;
    }
    std::string bits;
    for (; pos < size; ++pos) {
        bits += HuffUnit::ByteToBits(data[pos]);
    }
    if (bitCount > 0) {
        // A bit count the data bytes cannot supply marks a damaged file.
        if (static_cast<std::size_t>(bitCount) > bits.size()) {
            return std::nullopt;
        }
        coding.Bits = bits.substr(0, static_cast<std::size_t>(bitCount));
    }
    return coding;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<HuffUnit::THuffK> expected = PlainParse(data, size);
    HuffUnit::THuffK parsed;
    try {
        parsed = HuffUnit::ParseEncoded(reinterpret_cast<const char*>(data), size, "fuzz.dat");
    } catch (const HuffUnit::EFileError& e) {
        Require(!expected.has_value(), "a readable file was refused");
        Require(std::string(e.what()).rfind("Súbor \"fuzz.dat\" je poškodený: ", 0) == 0,
                "the refusal does not name the file as damaged");
        return 0;
    }
    Require(expected.has_value(), "a damaged file was delivered");
    Require(FuzzCheck::SameCoding(parsed, *expected), "the coding differs from a plain reading");
    Require(parsed.Bits.size() <= 8 * size, "more bits than the data bytes hold");

    // The table may be one the writer would never make (any characters, entries in any order,
    // one symbol twice), but every code has 1 to 255 characters, so the writer takes it.
    const std::string again = HuffUnit::SerializeEncoded(parsed.Bits, parsed.Codes);
    const HuffUnit::THuffK reread = HuffUnit::ParseEncoded(again.data(), again.size(), "again");
    Require(FuzzCheck::SameCoding(parsed, reread), "writing and reading changed the coding");
    Require(HuffUnit::SerializeEncoded(reread.Bits, reread.Codes) == again,
            "the writer's bytes are not stable");
    return 0;
}
