// The encoded ".dat" file read and saved through the file layer: the header at once, the data
// bytes piece by piece, with the format's own checks (core/EncodedFormatInternal.h).

#include "EncodedFile.h"

#include "BitPacking.h"
#include "EncodedFormatInternal.h"
#include "FileStore.h"
#include "Internal.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace HuffUnit {

namespace {

using namespace Internal;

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
            // No more than the take needs, a page at the least: the header of a file of any
            // size is a few kilobytes, and its data bytes are read where they lie.
            const std::size_t wanted = std::min(
                kBufferSize - FEnd, std::max(count - (FEnd - FPos), std::size_t(kReadStep)));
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
        const std::int32_t value = Int32At(&FBuffer[FPos]);
        FPos += 4;
        return value;
    }

    // Copies up to count of the next bytes to out, fewer only where the file ends.
    std::size_t TakeNext(unsigned char* out, std::size_t count) {
        std::size_t done = 0;
        while (done < count) {
            Has(std::min(count - done, kBufferSize));
            if (FEnd == FPos) {
                break;
            }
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
    static constexpr std::size_t kReadStep = 1 << 12;

    TInputFile& FFile;
    std::unique_ptr<unsigned char[]> FBuffer;
    std::size_t FPos = 0;
    std::size_t FEnd = 0;
    std::uint64_t FBase = 0; // the file offset of Buffer[0]
    bool FAtEnd = false;
};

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

void SaveEncoded(const std::string& bits, const TAString& codes, const std::string& fileName) {
    // The target is checked before the bytes are made, so that a file that cannot be replaced
    // is reported before any work.
    TOutputFile out(fileName);
    out.Write(SerializeEncoded(bits, codes));
    out.Commit();
}

void SavePacked(const std::string& data, std::uint64_t bitCount, const TAString& codes,
                const std::string& fileName) {
    TOutputFile out(fileName);
    out.Write(SerializePacked(data, bitCount, codes));
    out.Commit();
}

void SaveBytes(const std::string& bytes, const std::string& fileName) {
    ReplaceWholeFile(fileName, bytes);
}

struct TEncodedReader::TImpl {
    explicit TImpl(TInputFile& file) : In(file), Name(file.Name()) {}

    [[noreturn]] void ThrowPastData() const {
        ThrowDamaged(Name, TDamage::BitsPastData, BitCountAt, StoredBitCount);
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
    f.DataLeft = static_cast<std::size_t>(DataBytesOf(f.StoredBitCount));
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

std::size_t TEncodedReader::ReadPastData(unsigned char* out, std::size_t count) {
    return FImpl->DataLeft == 0 ? FImpl->In.TakeNext(out, count) : 0;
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
