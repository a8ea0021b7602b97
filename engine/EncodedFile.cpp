// The encoded ".dat" file: the byte layout (SerializeEncoded, ParseEncoded) and its reading and
// saving through the file layer (SaveEncoded, LoadEncoded).

#include "BitPacking.h"
#include "FileStore.h"
#include "HuffUnit.h"

#include <cstring>
#include <limits>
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

[[noreturn]] void ThrowDamaged(const std::string& name, const std::string& what) {
    throw EFileError(WithName(kDamagedText, name) + what);
}

void AppendInt32(std::string& out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<char>((bits >> shift) & 0xffu));
    }
}

// Walks the bytes of a file; every take checks first that the bytes are there.
class TByteReader {
public:
    TByteReader(const char* data, std::size_t size)
        : Data(reinterpret_cast<const unsigned char*>(data)), Size(size) {}

    bool Has(std::size_t count) const { return Size - Pos >= count; }
    std::size_t Left() const { return Size - Pos; }
    const unsigned char* Here() const { return Data + Pos; }
    void Skip(std::size_t count) { Pos += count; }

    std::uint8_t TakeByte() { return Data[Pos++]; }
    std::int32_t TakeInt32() {
        std::uint32_t bits = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            bits |= static_cast<std::uint32_t>(Data[Pos++]) << shift;
        }
        // Two's complement by definition of the format; the conversion is exact from C++20 and
        // what every supported compiler does before it.
        return static_cast<std::int32_t>(bits);
    }

private:
    const unsigned char* Data;
    std::size_t Size;
    std::size_t Pos = 0;
};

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

std::string EncodedHead(const TAString& codes, std::uint64_t bitCount) {
    // Every length is checked before the first byte is made, so a refused table leaves
    // nothing half-built behind.
    std::size_t entryBytes = 0;
    for (const std::string& code : codes) {
        if (code.size() > kMaxCodeLength) {
            throw ERangeError();
        }
        entryBytes += code.empty() ? 0 : 2 + code.size();
    }
    if (bitCount > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
        throw ERangeError();
    }

    std::string out;
    out.reserve(8 + entryBytes);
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
    out.reserve(out.size() + bits.size() / 8 + 1);
    BitPacking::AppendPacked(bits.data(), bits.size(), out);
    return out;
}

TEncodedHead ParseEncodedHead(const char* data, std::size_t size, const std::string& fileName) {
    TByteReader in(data, size);
    TEncodedHead head;

    if (!in.Has(4)) {
        ThrowDamaged(fileName, kNoEntryCount);
    }
    const std::int32_t entries = in.TakeInt32();
    // The count only bounds the loop; each entry is at least two bytes, so a count far above
    // what the file holds runs out of bytes after size / 2 rounds at the latest.
    for (std::int32_t k = 0; k < entries; ++k) {
        if (!in.Has(1)) {
            ThrowDamaged(fileName, WithNumbers(kNoEntry, std::int64_t{k} + 1, entries));
        }
        const std::uint8_t symbol = in.TakeByte();
        if (!in.Has(1)) {
            ThrowDamaged(fileName, WithNumbers(kShortEntry, symbol));
        }
        const std::uint8_t length = in.TakeByte();
        if (length == 0) {
            ThrowDamaged(fileName, WithNumbers(kEmptyCode, symbol));
        }
        if (!in.Has(length)) {
            ThrowDamaged(fileName, WithNumbers(kShortEntry, symbol));
        }
        // Stored as they are: the reader does not insist on '0' and '1'.
        head.Codes[symbol].assign(reinterpret_cast<const char*>(in.Here()), length);
        in.Skip(length);
    }

    if (!in.Has(4)) {
        ThrowDamaged(fileName, kNoBitCount);
    }
    const std::int32_t bitCount = in.TakeInt32();
    head.DataOffset = size - in.Left();
    if (bitCount > 0) {
        const auto wanted = static_cast<std::size_t>(bitCount);
        // Bytes beyond the bit count are read and cut off.
        if (wanted / 8 + (wanted % 8 != 0 ? 1 : 0) > in.Left()) {
            ThrowDamaged(fileName, WithNumbers(kBitsPastData, bitCount));
        }
        head.BitCount = wanted;
    }
    return head;
}

THuffK ParseEncoded(const char* data, std::size_t size, const std::string& fileName) {
    TEncodedHead head = ParseEncodedHead(data, size, fileName);
    THuffK result;
    result.Codes = std::move(head.Codes);
    if (head.BitCount > 0) {
        const auto wanted = static_cast<std::size_t>(head.BitCount);
        // Only the bytes that supply kept characters need unpacking.
        const std::size_t bytes = (wanted + 7) / 8;
        const auto* from = reinterpret_cast<const unsigned char*>(data + head.DataOffset);
        std::string& bitsOut = result.Bits;
#if defined(__cpp_lib_string_resize_and_overwrite)
        bitsOut.resize_and_overwrite(8 * bytes, [&](char* p, std::size_t n) {
            BitPacking::Unpack(from, bytes, p);
            return n;
        });
#else
        bitsOut.resize(8 * bytes);
        BitPacking::Unpack(from, bytes, &bitsOut[0]);
#endif
        bitsOut.resize(wanted);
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

THuffK ReadEncoded(TInputFile& file) {
    const std::string content = file.ReadRest();
    return ParseEncoded(content.data(), content.size(), file.Name());
}

THuffK LoadEncoded(const std::string& fileName) {
    TInputFile file(fileName);
    return ReadEncoded(file);
}

} // namespace HuffUnit
