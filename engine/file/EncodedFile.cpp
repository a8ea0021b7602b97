// The encoded ".dat" file: the byte layout (SerializeEncoded, ParseEncoded) and its reading and
// saving through the file layer (SaveEncoded, LoadEncoded).

#include "BitPacking.h"
#include "FileAnatomy.h"
#include "FileStore.h"
#include "HuffUnit.h"
#include "Internal.h"

#include <algorithm>
#include <cstring>
#include <vector>
#include <limits>
#include <memory>
#include <utility>

namespace HuffUnit {

namespace {

// The texts the user is shown; the file name goes between the double quotes.
constexpr const char* kDamagedText = "Súbor \"%s\" je poškodený: ";
constexpr const char* kNoEntryCount = "chýba počet kódov";
constexpr const char* kNoEntry = "chýba %d. kód z %d";
constexpr const char* kShortEntry = "kód znaku %d je neúplný";
constexpr const char* kEmptyCode = "dĺžka kódu znaku %d je 0";
constexpr const char* kNoBitCount = "chýba počet bitov";
constexpr const char* kBitsPastData = "počet bitov %d presahuje dáta";
// After the fault: where in the file it was found, counted in bytes from 0.
constexpr const char* kAtOffset = " (na pozícii %d)";

constexpr std::size_t kMaxCodeLength = 255;

// format with its one "%s" replaced by name.
std::string WithName(const char* format, const std::string& name) {
    const std::string text(format);
    const std::size_t at = text.find("%s");
    return text.substr(0, at) + name + text.substr(at + 2);
}

// format with its "%d" fields replaced by the numbers, in order.
std::string WithNumbers(const char* format, std::int64_t first, std::int64_t second = 0) {
    std::string text(format);
    for (const std::int64_t number : {first, second}) {
        const std::size_t at = text.find("%d");
        if (at == std::string::npos) {
            break;
        }
        text.replace(at, 2, std::to_string(number));
    }
    return text;
}

[[noreturn]] void ThrowDamaged(const std::string& name, const std::string& what,
                               std::uint64_t offset) {
    throw EFileError(WithName(kDamagedText, name) + what +
                     WithNumbers(kAtOffset, static_cast<std::int64_t>(offset)));
}

void AppendInt32(std::string& out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<char>((bits >> shift) & 0xffu));
    }
}

// Walks the bytes of a file held in memory; every take checks first that the bytes are there.
class TByteReader {
public:
    TByteReader(const char* data, std::size_t size)
        : FData(reinterpret_cast<const unsigned char*>(data)), FSize(size) {}

    bool Has(std::size_t count) const { return FSize - FPos >= count; }
    std::size_t Left() const { return FSize - FPos; }
    const unsigned char* Here() const { return FData + FPos; }
    void Skip(std::size_t count) { FPos += count; }
    std::uint64_t Offset() const { return FPos; }

    std::uint8_t TakeByte() { return FData[FPos++]; }
    std::int32_t TakeInt32() { return Int32At(FData + std::exchange(FPos, FPos + 4)); }

    static std::int32_t Int32At(const unsigned char* p) {
        std::uint32_t bits = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            bits |= static_cast<std::uint32_t>(*p++) << shift;
        }
        // Two's complement by definition of the format; the conversion is exact from C++20 and
        // what every supported compiler does before it.
        return static_cast<std::int32_t>(bits);
    }

private:
    const unsigned char* FData;
    std::size_t FSize;
    std::size_t FPos = 0;
};

// The same walk over an open file, through a buffer that is refilled as the takes need it:
// the reader holds at most one buffer of the file at a time, whatever the file's size.
class TFileReader {
public:
    // The buffer is left unfilled: only what was read from the file is ever looked at.
    explicit TFileReader(TInputFile& file) : FFile(file), FBuffer(new unsigned char[kBufferSize]) {}

    // Needs count of at most kBufferSize.
    bool Has(std::size_t count) {
        while (FEnd - FPos < count && !FAtEnd) {
            std::copy(&FBuffer[FPos], &FBuffer[FEnd], &FBuffer[0]);
            FBase += FPos;
            FEnd -= FPos;
            FPos = 0;
            const std::size_t wanted = kBufferSize - FEnd;
            const std::size_t got = FFile.Read(reinterpret_cast<char*>(&FBuffer[FEnd]), wanted);
            FEnd += got;
            FAtEnd = got < wanted;
        }
        return FEnd - FPos >= count;
    }
    const unsigned char* Here() const { return &FBuffer[FPos]; }
    void Skip(std::size_t count) { FPos += count; }
    std::uint64_t Offset() const { return FBase + FPos; }
    std::uint8_t TakeByte() { return FBuffer[FPos++]; }
    std::int32_t TakeInt32() {
        const std::int32_t value = TByteReader::Int32At(&FBuffer[FPos]);
        FPos += 4;
        return value;
    }

    // Copies up to count of the next bytes to out, fewer only where the file ends.
    std::size_t TakeNext(unsigned char* out, std::size_t count) {
        std::size_t done = 0;
        while (done < count && Has(1)) {
            const std::size_t here = std::min(count - done, FEnd - FPos);
            std::copy(Here(), Here() + here, out + done);
            Skip(here);
            done += here;
        }
        return done;
    }

    // The bytes known to follow: those buffered and, for a file of known size, the rest.
    // Nothing of a pipe's beyond what is buffered is known.
    std::uint64_t KnownLeft() const {
        const std::uint64_t buffered = FEnd - FPos;
        if (!FFile.HasSize() || FAtEnd) {
            return buffered;
        }
        const std::uint64_t read = FFile.Position();
        return buffered + (FFile.Size() > read ? FFile.Size() - read : 0);
    }
    bool SizeKnown() const { return FFile.HasSize() || FAtEnd; }

private:
    static constexpr std::size_t kBufferSize = 1 << 16;

    TInputFile& FFile;
    std::unique_ptr<unsigned char[]> FBuffer;
    std::size_t FPos = 0;
    std::size_t FEnd = 0;
    std::uint64_t FBase = 0; // the file offset of Buffer[0]
    bool FAtEnd = false;
};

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
        ThrowDamaged(fileName, kNoEntryCount, in.Offset());
    }
    tell(TFieldKind::EntryCount, in.Offset(), 4, TByteReader::Int32At(in.Here()), in.Here());
    const std::int32_t entries = in.TakeInt32();
    // The count only bounds the loop; each entry is at least two bytes, so a count far above
    // what the file holds runs out of bytes after size / 2 rounds at the latest.
    for (std::int32_t k = 0; k < entries; ++k) {
        const std::uint64_t entryAt = in.Offset();
        if (!in.Has(1)) {
            ThrowDamaged(fileName, WithNumbers(kNoEntry, std::int64_t{k} + 1, entries), entryAt);
        }
        tell(TFieldKind::EntrySymbol, entryAt, 1, *in.Here(), in.Here());
        const std::uint8_t symbol = in.TakeByte();
        if (!in.Has(1)) {
            ThrowDamaged(fileName, WithNumbers(kShortEntry, symbol), entryAt);
        }
        const std::uint64_t lengthAt = in.Offset();
        const std::uint8_t length = *in.Here();
        if (length == 0) {
            ThrowDamaged(fileName, WithNumbers(kEmptyCode, symbol), lengthAt);
        }
        tell(TFieldKind::EntryLength, lengthAt, 1, length, in.Here());
        in.Skip(1);
        if (!in.Has(length)) {
            ThrowDamaged(fileName, WithNumbers(kShortEntry, symbol), entryAt);
        }
        tell(TFieldKind::EntryCode, in.Offset(), length, symbol, in.Here());
        // Stored as they are: the reader does not insist on '0' and '1'.
        codes[symbol].assign(reinterpret_cast<const char*>(in.Here()), length);
        in.Skip(length);
    }
    if (!in.Has(4)) {
        ThrowDamaged(fileName, kNoBitCount, in.Offset());
    }
    tell(TFieldKind::BitCount, in.Offset(), 4, TByteReader::Int32At(in.Here()), in.Here());
    return in.TakeInt32();
}

// The data bytes that bitCount characters take; bytes beyond them are never read.
std::size_t DataBytesOf(std::int32_t bitCount) {
    return bitCount > 0 ? (static_cast<std::size_t>(bitCount) + 7) / 8 : 0;
}

// Whether any code is made of '0' and '1' only, so that some bit string decodes to something.
bool AnyCodeCanMatch(const TAString& codes) {
    for (const std::string& code : codes) {
        if (!code.empty() && code.find_first_not_of("01") == std::string::npos) {
            return true;
        }
    }
    return false;
}

} // namespace

std::int32_t CountCodes(const TAString& table) {
    std::int32_t count = 0;
    for (const std::string& code : table) {
        if (!code.empty()) {
            count = CheckedAdd(count, 1);
        }
    }
    return count;
}

std::string Zeros(std::int32_t n) {
    return n > 0 ? std::string(static_cast<std::size_t>(n), '0') : std::string();
}

std::uint8_t Power(std::uint8_t base, std::uint8_t exponent) {
    if (exponent == 0) {
        return 1;
    }
    const unsigned product = base * unsigned{Power(base, static_cast<std::uint8_t>(exponent - 1))};
    if (product > std::numeric_limits<std::uint8_t>::max()) {
        throw ERangeError();
    }
    return static_cast<std::uint8_t>(product);
}

std::uint8_t BitsToByte(const std::string& s) {
    if (s.size() < 8) {
        throw ERangeError();
    }
    unsigned byte = 0;
    for (int i = 1; i <= 8; ++i) {
        if (s[static_cast<std::size_t>(i - 1)] == '1') {
            byte += Power(2, static_cast<std::uint8_t>(8 - i));
        }
    }
    return static_cast<std::uint8_t>(byte);
}

std::string ByteToBits(std::uint8_t b) {
    std::string bits;
    for (unsigned rest = b; rest > 0; rest /= 2) {
        bits.insert(bits.begin(), rest % 2 != 0 ? '1' : '0');
    }
    return Zeros(8 - static_cast<std::int32_t>(bits.size())) + bits;
}

std::int64_t EncodedSize(const TAString& codes, std::int64_t bitCount) {
    std::int64_t size = 8;
    for (const std::string& code : codes) {
        if (!code.empty()) {
            size += 2 + static_cast<std::int64_t>(code.size());
        }
    }
    return size + (bitCount > 0 ? (bitCount + 7) / 8 : 1);
}

std::string EncodedHead(const TAString& codes, std::uint64_t bitCount) {
    // Every length is checked before the first byte is made, so a refused table leaves
    // nothing half-built behind.
    for (const std::string& code : codes) {
        if (code.size() > kMaxCodeLength) {
            throw ERangeError();
        }
    }
    if (bitCount > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
        throw ERangeError();
    }

    std::string out;
    // The file of no bits, less its one data byte.
    out.reserve(static_cast<std::size_t>(EncodedSize(codes, 0) - 1));
    AppendInt32(out, CountCodes(codes));
    for (std::size_t value = 0; value < codes.size(); ++value) {
        const std::string& code = codes[value];
        if (!code.empty()) {
            out.push_back(static_cast<char>(value));
            out.push_back(static_cast<char>(code.size()));
            out += code;
        }
    }
    AppendInt32(out, static_cast<std::int32_t>(bitCount));
    return out;
}

std::string SerializeEncoded(const std::string& bits, const TAString& codes) {
    std::string out = EncodedHead(codes, bits.size());
    out.reserve(
        static_cast<std::size_t>(EncodedSize(codes, static_cast<std::int64_t>(bits.size()))));
    BitPacking::AppendPacked(bits.data(), bits.size(), out);
    return out;
}

TEncodedHead ParseEncodedHead(const char* data, std::size_t size, const std::string& fileName,
                              TEncodedFieldSink* sink) {
    TByteReader in(data, size);
    TEncodedHead head;
    const std::int32_t bitCount = ParseHeader(in, head.Codes, fileName, sink);
    head.DataOffset = static_cast<std::size_t>(in.Offset());
    // Bytes beyond the bit count are read and cut off.
    if (DataBytesOf(bitCount) > in.Left()) {
        ThrowDamaged(fileName, WithNumbers(kBitsPastData, bitCount), in.Offset() - 4);
    }
    head.BitCount = bitCount > 0 ? static_cast<std::uint64_t>(bitCount) : 0;
    return head;
}

THuffK ParseEncoded(const char* data, std::size_t size, const std::string& fileName) {
    TEncodedHead head = ParseEncodedHead(data, size, fileName);
    THuffK result;
    result.Codes = std::move(head.Codes);
    if (head.BitCount > 0) {
        // Only the bytes that supply kept characters are unpacked; the surplus is cut off.
        const auto wanted = static_cast<std::size_t>(head.BitCount);
        const std::size_t bytes = (wanted + 7) / 8;
        const auto* from = reinterpret_cast<const unsigned char*>(data + head.DataOffset);
        Internal::ResizeAndOverwrite(result.Bits, 8 * bytes, [&](char* p, std::size_t n) {
            BitPacking::Unpack(from, bytes, p);
            return n;
        });
        result.Bits.resize(wanted);
    }
    return result;
}

void SaveEncoded(const std::string& bits, const TAString& codes, const std::string& fileName) {
    // The target is checked before the bytes are made, so that a file that cannot be replaced
    // is reported before any work.
    TOutputFile out(fileName);
    out.Write(SerializeEncoded(bits, codes));
    out.Commit();
}

void SaveBytes(const std::string& bytes, const std::string& fileName) {
    ReplaceWholeFile(fileName, bytes);
}

struct TEncodedReader::TImpl {
    explicit TImpl(TInputFile& file) : In(file), Name(file.Name()) {}

    [[noreturn]] void ThrowPastData() const {
        ThrowDamaged(Name, WithNumbers(kBitsPastData, StoredBitCount), BitCountAt);
    }

    TFileReader In;
    std::string Name;
    std::int32_t StoredBitCount = 0;
    std::uint64_t BitCountAt = 0;
    std::size_t DataLeft = 0;
};

TEncodedReader::TEncodedReader(TInputFile& file, TEncodedFieldSink* sink)
    : FImpl(std::make_unique<TImpl>(file)) {
    TImpl& f = *FImpl;
    f.StoredBitCount = ParseHeader(f.In, FHead.Codes, f.Name, sink);
    f.BitCountAt = f.In.Offset() - 4;
    FHead.DataOffset = static_cast<std::size_t>(f.In.Offset());
    FHead.BitCount = f.StoredBitCount > 0 ? static_cast<std::uint64_t>(f.StoredBitCount) : 0;
    f.DataLeft = DataBytesOf(f.StoredBitCount);
    // A file of known size that cannot hold the data is refused before any memory is taken
    // for it; from a pipe the bytes are taken as they come.
    if (f.In.SizeKnown() && f.DataLeft > f.In.KnownLeft()) {
        f.ThrowPastData();
    }
}

TEncodedReader::~TEncodedReader() = default;

std::size_t TEncodedReader::ReadData(unsigned char* out, std::size_t count) {
    TImpl& f = *FImpl;
    const std::size_t wanted = std::min(count, f.DataLeft);
    const std::size_t got = f.In.TakeNext(out, wanted);
    if (got < wanted) {
        // The file ended before the data it announced (a pipe, or a file cut meanwhile).
        f.ThrowPastData();
    }
    f.DataLeft -= got;
    return got;
}

void TEncodedReader::SkipData() {
    unsigned char piece[1 << 16];
    while (ReadData(piece, sizeof piece) > 0) {
    }
}

THuffK ReadEncoded(TInputFile& file, TEncodedRead what, std::int32_t* bitCount) {
    TEncodedReader reader(file);
    THuffK result;
    result.Codes = reader.Head().Codes;
    const std::uint64_t count = reader.Head().BitCount;
    if (bitCount != nullptr) {
        *bitCount = static_cast<std::int32_t>(count);
    }
    const bool unpack = what == TEncodedRead::Everything ||
                        (what == TEncodedRead::BitsIfDecodable && AnyCodeCanMatch(result.Codes));
    if (!unpack) {
        // The data must still be all there, as for a full reading.
        if (!file.HasSize()) {
            reader.SkipData();
        }
        return result;
    }
    // The bit string grows piece by piece: from a pipe that announces more than it brings,
    // no more is taken than it brought.
    if (file.HasSize()) {
        result.Bits.reserve(static_cast<std::size_t>(count) + 7);
    }
    unsigned char piece[1 << 16];
    for (std::size_t got; (got = reader.ReadData(piece, sizeof piece)) > 0;) {
        const std::size_t at = result.Bits.size();
        Internal::ResizeAndOverwrite(result.Bits, at + 8 * got, [&](char* p, std::size_t n) {
            BitPacking::Unpack(piece, got, p + at);
            return n;
        });
    }
    result.Bits.resize(static_cast<std::size_t>(count));
    return result;
}

THuffK LoadEncoded(const std::string& fileName) {
    TInputFile file(fileName);
    return ReadEncoded(file);
}

} // namespace HuffUnit
