// The anatomy of an encoded file: the engine's reader reports the header's fields as it takes
// them; the data bytes, the padding and the surplus follow from the bit count and the size.

#include "FileAnatomy.h"

#include "ByteNames.h"
#include "EncodedFormatInternal.h"
#include "FileAnatomyInternal.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace HuffUnit {

namespace {

// Collects the fields the reader reports, each entry field with its entry and byte value.
class TCollector : public TEncodedFieldSink {
public:
    explicit TCollector(TFileAnatomy& anatomy) : FAnatomy(anatomy) {}

    void Field(TFieldKind kind, std::uint64_t offset, std::size_t length, std::int64_t value,
               const unsigned char* bytes) override {
        TFileField field;
        field.Kind = kind;
        field.Offset = offset;
        field.Length = length;
        field.Value = value;
        field.Bytes.assign(reinterpret_cast<const char*>(bytes), length);
        if (kind == TFieldKind::EntrySymbol) {
            FSymbol = static_cast<std::uint8_t>(value);
            ++FEntry;
        } else if (kind == TFieldKind::EntryCode) {
            field.Value = static_cast<std::int64_t>(length);
        }
        if (kind == TFieldKind::EntrySymbol || kind == TFieldKind::EntryLength ||
            kind == TFieldKind::EntryCode) {
            field.Entry = FEntry;
            field.Symbol = FSymbol;
        }
        FAnatomy.HeaderBytes = offset + length;
        FAnatomy.Fields.push_back(std::move(field));
    }

private:
    TFileAnatomy& FAnatomy;
    std::int32_t FEntry = -1;
    std::uint8_t FSymbol = 0;
};

} // namespace

namespace Internal {

std::unique_ptr<TEncodedFieldSink> NewAnatomyCollector(TFileAnatomy& anatomy) {
    return std::make_unique<TCollector>(anatomy);
}

// The fields after the header of a sound file: the data bytes, the padding in the last of
// them, and the surplus. first holds up to kShownBytes of the bytes after the header, last the
// last data byte the bit count needs.
void AddDataFields(TFileAnatomy& a, std::uint64_t dataOffset, const std::string& first, char last) {
    const std::uint64_t n = a.BitCount;
    a.DataBytes = DataBytesOf(static_cast<std::int64_t>(n));
    const std::uint64_t after = a.FileSize - dataOffset;
    std::uint64_t at = dataOffset;
    if (a.DataBytes > 0) {
        TFileField data;
        data.Kind = TFieldKind::DataBytes;
        data.Offset = at;
        data.Length = a.DataBytes;
        data.Value = static_cast<std::int64_t>(n);
        data.Bytes = first.substr(0, std::min<std::uint64_t>(a.DataBytes, first.size()));
        a.Fields.push_back(std::move(data));
        at += a.DataBytes;
        a.PaddingBits = 8 * a.DataBytes - n;
        if (a.PaddingBits > 0) {
            TFileField padding;
            padding.Kind = TFieldKind::Padding;
            padding.Offset = at - 1;
            padding.Length = 1;
            padding.Value = static_cast<std::int64_t>(a.PaddingBits);
            padding.Bytes.assign(1, last);
            a.Fields.push_back(std::move(padding));
        }
    } else if (after > 0) {
        // The one byte 0x00 that the writer puts after the bit count of an empty bit string.
        TFileField padding;
        padding.Kind = TFieldKind::Padding;
        padding.Offset = at;
        padding.Length = 1;
        padding.Value = 8;
        padding.Bytes = first.substr(0, 1);
        padding.WholeByte = true;
        a.Fields.push_back(std::move(padding));
        a.DataBytes = 1;
        a.PaddingBits = 8;
        at += 1;
    }
    if (a.FileSize > at) {
        a.SurplusBytes = a.FileSize - at;
        TFileField surplus;
        surplus.Kind = TFieldKind::Surplus;
        surplus.Offset = at;
        surplus.Length = a.SurplusBytes;
        surplus.Value = static_cast<std::int64_t>(a.SurplusBytes);
        const std::uint64_t skip = at - dataOffset;
        if (skip < first.size()) {
            surplus.Bytes = first.substr(static_cast<std::size_t>(skip));
        }
        a.Fields.push_back(std::move(surplus));
    }
}

} // namespace Internal

const char* FieldKindName(TFieldKind kind) {
    switch (kind) {
    case TFieldKind::EntryCount:
        return "entry count";
    case TFieldKind::EntrySymbol:
        return "symbol";
    case TFieldKind::EntryLength:
        return "length";
    case TFieldKind::EntryCode:
        return "code";
    case TFieldKind::BitCount:
        return "bit count";
    case TFieldKind::DataBytes:
        return "data";
    case TFieldKind::Padding:
        return "padding";
    case TFieldKind::Surplus:
        return "surplus";
    }
    return "";
}

int TFileAnatomy::FieldAt(std::uint64_t offset) const {
    // The fields stand in the order of the file; the padding shares the last data byte and
    // comes after it, so the first field whose end lies past offset is the one to name.
    const auto it = std::upper_bound(
        Fields.begin(), Fields.end(), offset,
        [](std::uint64_t at, const TFileField& field) { return at < field.Offset + field.Length; });
    if (it == Fields.end() || it->Offset > offset) {
        return -1;
    }
    return static_cast<int>(it - Fields.begin());
}

TFileAnatomy AnatomyOf(const char* data, std::size_t size, const std::string& fileName) {
    TFileAnatomy anatomy;
    anatomy.FileSize = size;
    TCollector collector(anatomy);
    try {
        const TEncodedHead head = Internal::ParseEncodedHead(data, size, fileName, &collector);
        anatomy.HeaderBytes = head.DataOffset;
        anatomy.BitCount = head.BitCount;
        const std::size_t shown = std::min(size - head.DataOffset, TFileField::kShownBytes);
        const std::uint64_t dataBytes =
            Internal::DataBytesOf(static_cast<std::int64_t>(head.BitCount));
        Internal::AddDataFields(anatomy, head.DataOffset,
                                std::string(data + head.DataOffset, shown),
                                dataBytes > 0 ? data[head.DataOffset + dataBytes - 1] : '\0');
    } catch (const EFileError& e) {
        anatomy.Damage = e.what();
    }
    return anatomy;
}

} // namespace HuffUnit
