// The encoded format's reading, shared by the core's reader of bytes in memory and the file
// layer's reader of an open file, so that both take the same fields with the same checks and
// the same error texts. Internal to the engine and its tests.
#pragma once

#include "EncodedFormat.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace HuffUnit::Internal {

// The faults of a damaged file, each with its own text (EncodedFormat.cpp).
enum class TDamage {
    NoEntryCount, // the entry count is missing
    NoEntry,      // entry first of second is missing
    ShortEntry,   // the entry of byte first is cut short
    EmptyCode,    // the code of byte first has the length 0
    NoBitCount,   // the bit count is missing
    BitsPastData, // the bit count first asks for more data bytes than follow
};

// Throws the EFileError of a damaged file named name: the fault with its numbers, and the
// offset in the file where it was found.
[[noreturn]] void ThrowDamaged(const std::string& name, TDamage fault, std::uint64_t offset,
                               std::int64_t first = 0, std::int64_t second = 0);

// The little-endian signed 32-bit number of the 4 bytes at p.
inline std::int32_t Int32At(const unsigned char* p) {
    std::uint32_t bits = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        bits |= static_cast<std::uint32_t>(*p++) << shift;
    }
    // Two's complement by definition of the format; the conversion is exact from C++20 and
    // what every supported compiler does before it.
    return static_cast<std::int32_t>(bits);
}

// The data bytes that bitCount characters take; bytes beyond them are never read.
inline std::uint64_t DataBytesOf(std::int64_t bitCount) {
    return bitCount > 0 ? (static_cast<std::uint64_t>(bitCount) + 7) / 8 : 0;
}

// Reads the entry count, the entries and the bit count into result.Codes and gives the bit
// count. Every fault is reported with the offset of the field it was found in. sink, when
// given, hears of each field once it has proved sound.
template <class Reader>
std::int32_t ParseHeader(Reader& in, TAString& codes, const std::string& fileName,
                         TEncodedFieldSink* sink) {
    const auto tell = [&](TFieldKind kind, std::uint64_t offset, std::size_t length,
                          std::int64_t value, const unsigned char* bytes) {
        if (sink != nullptr) {
            sink->Field(kind, offset, length, value, bytes);
        }
    };
    if (!in.Has(4)) {
        ThrowDamaged(fileName, TDamage::NoEntryCount, in.Offset());
    }
    tell(TFieldKind::EntryCount, in.Offset(), 4, Int32At(in.Here()), in.Here());
    const std::int32_t entries = in.TakeInt32();
    // The count only bounds the loop; each entry is at least two bytes, so a count far above
    // what the file holds runs out of bytes after size / 2 rounds at the latest.
    for (std::int32_t k = 0; k < entries; ++k) {
        const std::uint64_t entryAt = in.Offset();
        if (!in.Has(1)) {
            ThrowDamaged(fileName, TDamage::NoEntry, entryAt, std::int64_t{k} + 1, entries);
        }
        tell(TFieldKind::EntrySymbol, entryAt, 1, *in.Here(), in.Here());
        const std::uint8_t symbol = in.TakeByte();
        if (!in.Has(1)) {
            ThrowDamaged(fileName, TDamage::ShortEntry, entryAt, symbol);
        }
        const std::uint64_t lengthAt = in.Offset();
        const std::uint8_t length = *in.Here();
        if (length == 0) {
            ThrowDamaged(fileName, TDamage::EmptyCode, lengthAt, symbol);
        }
        tell(TFieldKind::EntryLength, lengthAt, 1, length, in.Here());
        in.Skip(1);
        if (!in.Has(length)) {
            ThrowDamaged(fileName, TDamage::ShortEntry, entryAt, symbol);
        }
        tell(TFieldKind::EntryCode, in.Offset(), length, symbol, in.Here());
        // Stored as they are: the reader does not insist on '0' and '1'.
        codes[symbol].assign(reinterpret_cast<const char*>(in.Here()), length);
        in.Skip(length);
    }
    if (!in.Has(4)) {
        ThrowDamaged(fileName, TDamage::NoBitCount, in.Offset());
    }
    tell(TFieldKind::BitCount, in.Offset(), 4, Int32At(in.Here()), in.Here());
    return in.TakeInt32();
}

// The size in bytes of the encoded file of bitCount bits and codes, without making it: the two
// counts, each entry's two bytes and code characters, and the data bytes, of which there is
// always at least one. Never fails; SerializeEncoded gives exactly this many bytes.
std::int64_t EncodedSize(const TAString& codes, std::int64_t bitCount);

// The codes and the bit count of the size bytes at data, with the same checks and errors as
// ParseEncoded, which then only unpacks the data bytes; the bytes the bit count needs are
// present. sink, when given, hears of every field of the header as it proves sound.
TEncodedHead ParseEncodedHead(const char* data, std::size_t size, const std::string& fileName,
                              TEncodedFieldSink* sink = nullptr);

} // namespace HuffUnit::Internal
