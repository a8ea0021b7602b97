// HuffUnit: the anatomy of an encoded file, field by field, for the views that explain why a
// file is the size it is (the tree window's file view, huffkod-cli inspect).
//
// The fields are the ones the engine's own reader takes, reported by it as it takes them
// (TEncodedFieldSink), so a damaged file is described exactly as far as the reader found it
// sound, and its fault is the very text that opening the file gives. The data bytes, however
// many, are one field: where a byte of them stands follows from offsets, so a view of a
// book-sized file builds only the rows in sight.
#pragma once

#include "Coding.h"
#include "EncodedFormat.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace HuffUnit {

// The field's name as huffkod-cli inspect --json writes it: "entry count", "symbol", "length",
// "code", "bit count", "data", "padding", "surplus".
const char* FieldKindName(TFieldKind kind);

struct TFileField {
    TFieldKind Kind = TFieldKind::EntryCount;
    std::uint64_t Offset = 0;
    std::uint64_t Length = 0;
    // The count, the byte value, the code length or the bit count as stored; for the data
    // bytes the bits they hold, for the padding its number of bits, for the surplus its bytes.
    std::int64_t Value = 0;
    // The entry a symbol, length or code field belongs to, from 0; -1 for the others.
    std::int32_t Entry = -1;
    // For an entry's fields, its byte value.
    std::uint8_t Symbol = 0;
    // For the padding, true when it is the one byte of a file without bits, which is all
    // padding; false for the bits after the bit string in its last data byte.
    bool WholeByte = false;
    // The field's bytes: all of them for the header fields, at most kShownBytes of the start
    // of the data bytes and the surplus.
    std::string Bytes;

    static constexpr std::size_t kShownBytes = 16;
};

struct TFileAnatomy {
    // In the order of the file; the padding field follows the data bytes it lies in.
    std::vector<TFileField> Fields;
    // The reader's text for a damaged file (what opening it says); empty for a sound one.
    std::string Damage;
    std::uint64_t FileSize = 0;
    // The entry count, the entries and the bit count; all the bytes read for a damaged file.
    std::uint64_t HeaderBytes = 0;
    // The data bytes the bit count needs, the padding bits in the last of them (all eight of
    // the one byte of a file without bits), and the bytes after them.
    std::uint64_t DataBytes = 0;
    std::uint64_t PaddingBits = 0;
    std::uint64_t SurplusBytes = 0;
    std::uint64_t BitCount = 0;
    // The decoded text's size, where the anatomy was made with it.
    std::optional<std::uint64_t> TextBytes;

    bool Damaged() const { return !Damage.empty(); }
    // The field that byte offset belongs to, the data bytes rather than the padding for the
    // last data byte; -1 past the fields. Logarithmic in the number of fields.
    int FieldAt(std::uint64_t offset) const;
};

// The anatomy of the size bytes at data, as ParseEncoded reads them; fileName only names the
// file in the damage text. Never throws for a damaged file: the damage is described.
TFileAnatomy AnatomyOf(const char* data, std::size_t size, const std::string& fileName);

// ReadAnatomy (file/EncodedFile.h) gives the same for an encoded file read as a stream.

} // namespace HuffUnit
