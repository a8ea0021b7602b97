// The encoded ".dat" format on bytes: the bytes of a coding, and the coding of bytes in memory.

#include "EncodedFormat.h"

#include "BitPacking.h"
#include "ByteNames.h"
#include "EncodedFormatInternal.h"
#include "Internal.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace HuffUnit {

namespace {

// The texts the user is shown; the file name goes between the double quotes.
constexpr const char* kDamagedText = "Súbor \"%s\" je poškodený: ";
constexpr const char* kNoEntryCount = "chýba počet kódov";
// The one text with two numbers: the entry's place, counted from 1, then the entry count the file
// claims.
constexpr const char* kNoEntry = "chýba %d. kód z %d";
constexpr const char* kShortEntry = "kód znaku %d je neúplný";
constexpr const char* kEmptyCode = "dĺžka kódu znaku %d je 0";
constexpr const char* kNoBitCount = "chýba počet bitov";
constexpr const char* kBitsPastData = "počet bitov %d presahuje dáta";
// After the fault: where in the file it was found, counted in bytes from 0.
constexpr const char* kAtOffset = " (na pozícii %d)";

// The layout stores a code's length in one unsigned byte, so 255 is the largest length an entry
// can state.
constexpr std::size_t kMaxCodeLength = 255;

// format with its one "%s" replaced by name, its control characters escaped.
std::string WithName(const char* format, const std::string& name) {
    const std::string text(format);
    const std::size_t at = text.find("%s");
    // The two characters of "%s" are dropped by resuming at at + 2. The format must hold a "%s",
    // since a failed search is not handled here.
    return text.substr(0, at) + EscapeControls(name) + text.substr(at + 2);
}

// format with its "%d" fields replaced by the numbers, in order.
std::string WithNumbers(const char* format, std::int64_t first, std::int64_t second = 0) {
    // Each round searches from the start, and a number put in holds no "%d", so the next round
    // finds the next field. A text without fields comes back unchanged, and one with a single
    // field leaves second unused.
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

// The number of "%d" fields differs from text to text, so a caller of ThrowDamaged must give first
// and second in the order the chosen text uses them.
const char* DamageText(Internal::TDamage fault) {
    switch (fault) {
    case Internal::TDamage::NoEntryCount:
        return kNoEntryCount;
    case Internal::TDamage::NoEntry:
        return kNoEntry;
    case Internal::TDamage::ShortEntry:
        return kShortEntry;
    case Internal::TDamage::EmptyCode:
        return kEmptyCode;
    case Internal::TDamage::NoBitCount:
        return kNoBitCount;
    case Internal::TDamage::BitsPastData:
        return kBitsPastData;
    }
    return "";
}

} // namespace

void Internal::ThrowDamaged(const std::string& name, TDamage fault, std::uint64_t offset,
                            std::int64_t first, std::int64_t second) {
    // The numbers go into the fault text and the offset text separately, not into the joined
    // message. A file name that itself holds "%d" is therefore shown as it is and takes no number
    // away from the fault.
    throw EFileError(WithName(kDamagedText, name) + WithNumbers(DamageText(fault), first, second) +
                     WithNumbers(kAtOffset, static_cast<std::int64_t>(offset)));
}

namespace {

using namespace Internal;

// Gives the four bytes of the format's integers, lowest first: 258 becomes 02 01 00 00. The shifts
// work on the unsigned copy, so a negative value yields its two's complement bytes.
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

    // Compares with what is left instead of adding count to FPos, so a huge count cannot wrap
    // around. This relies on FPos staying at or below FSize, which holds as long as a successful
    // Has comes before each Skip or take.
    bool Has(std::size_t count) const { return FSize - FPos >= count; }
    std::size_t Left() const { return FSize - FPos; }
    const unsigned char* Here() const { return FData + FPos; }
    void Skip(std::size_t count) { FPos += count; }
    std::uint64_t Offset() const { return FPos; }

    std::uint8_t TakeByte() { return FData[FPos++]; }
    // std::exchange gives back the old position while moving FPos on by four, so the number is
    // read from where the reader stood before the step.
    std::int32_t TakeInt32() { return Int32At(FData + std::exchange(FPos, FPos + 4)); }

private:
    const unsigned char* FData;
    std::size_t FSize;
    std::size_t FPos = 0;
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

// The sign is tested before the cast, because a negative n turned into std::size_t would ask for
// an enormous string.
std::string Zeros(std::int32_t n) {
    return n > 0 ? std::string(static_cast<std::size_t>(n), '0') : std::string();
}

// Multiplies on the way back from the recursion and checks every partial product, so the first one
// past 255 stops it: Power(2, 7) is 128, while Power(2, 8) fails on 2 * 128 = 256. The exponent 0
// gives 1 for any base, 0 included.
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
            // The i-th character weighs 2 to the power 8 - i, so "00000101" adds 4 for i = 6 and 1
            // for i = 8, giving 5. The highest exponent is 7, which Power can still hold in a
            // byte.
            byte += Power(2, static_cast<std::uint8_t>(8 - i));
        }
    }
    return static_cast<std::uint8_t>(byte);
}

std::string ByteToBits(std::uint8_t b) {
    std::string bits;
    // Takes the digits from the lowest up and puts each in front: 5 gives "101", which is then
    // filled up with five zeros. For 0 the loop does not run and all eight digits come from Zeros.
    for (unsigned rest = b; rest > 0; rest /= 2) {
        bits.insert(bits.begin(), rest % 2 != 0 ? '1' : '0');
    }
    return Zeros(8 - static_cast<std::int32_t>(bits.size())) + bits;
}

// Starts from the 8 bytes of the two counts. For the codes "0" and "10" with 3 bits that is 8 + 3
// + 4 + 1 = 16 bytes.
std::int64_t Internal::EncodedSize(const TAString& codes, std::int64_t bitCount) {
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
    // The count is stored as a signed 32-bit number; a larger one would come back negative and be
    // read as no bits at all.
    if (bitCount > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
        throw ERangeError();
    }

    std::string out;
    // The file of no bits, less its one data byte.
    out.reserve(static_cast<std::size_t>(EncodedSize(codes, 0) - 1));
    AppendInt32(out, CountCodes(codes));
    // The index in codes is the symbol itself, so the entries come out in ascending byte order and
    // equal tables give equal bytes.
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

// EncodedHead runs first and refuses an oversized table or bit string before any bits are packed.
std::string SerializeEncoded(const std::string& bits, const TAString& codes) {
    std::string out = EncodedHead(codes, bits.size());
    out.reserve(
        static_cast<std::size_t>(EncodedSize(codes, static_cast<std::int64_t>(bits.size()))));
    BitPacking::AppendPacked(bits.data(), bits.size(), out);
    return out;
}

std::string SerializePacked(const std::string& data, std::uint64_t bitCount,
                            const TAString& codes) {
    std::string out = EncodedHead(codes, bitCount);
    // EncodedHead has already refused counts past the 32-bit limit, so adding 7 cannot overflow
    // here.
    const auto bytes = static_cast<std::size_t>((bitCount + 7) / 8);
    // A coding without bits is stored with one data byte, clear.
    out.reserve(out.size() + std::max<std::size_t>(bytes, 1));
    out.append(data, 0, bytes);
    if (bitCount % 8 != 0) {
        // Clears the padding of the last byte. With 11 bits the remainder is 3, and 0xFF00 shifted
        // right by 3 has the low byte 0xE0, which keeps just the top three bits.
        out.back() =
            static_cast<char>(static_cast<unsigned char>(out.back()) & (0xFF00u >> (bitCount % 8)));
    }
    if (bitCount == 0) {
        out.push_back('\0');
    }
    return out;
}

TEncodedHead Internal::ParseEncodedHead(const char* data, std::size_t size,
                                        const std::string& fileName, TEncodedFieldSink* sink) {
    TByteReader in(data, size);
    TEncodedHead head;
    const std::int32_t bitCount = ParseHeader(in, head.Codes, fileName, sink);
    head.DataOffset = static_cast<std::size_t>(in.Offset());
    // Bytes beyond the bit count are read and cut off.
    if (DataBytesOf(bitCount) > in.Left()) {
        // ParseHeader takes the bit count last, so the field at fault starts four bytes before the
        // current position. The offset in the error names that field, not the data after it.
        ThrowDamaged(fileName, TDamage::BitsPastData, in.Offset() - 4, bitCount);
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
        // Whole bytes are unpacked, so the string is first sized to a multiple of 8 and then
        // shortened: 11 bits take 2 bytes, giving 16 characters, of which resize keeps 11.
        Internal::ResizeAndOverwrite(result.Bits, 8 * bytes, [&](char* p, std::size_t n) {
            BitPacking::Unpack(from, bytes, p);
            return n;
        });
        result.Bits.resize(wanted);
    }
    return result;
}

} // namespace HuffUnit
