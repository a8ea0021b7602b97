// huffkod-cli: the packed path between files.

#include "huffkod-cli-packed.h"

#include "huffkod-cli-io.h"

#include <algorithm>
#include <array>
#include <vector>

namespace HuffkodCli {

namespace {

// Pieces small enough to stay in the cache between reading and coding them.
constexpr std::size_t kTextPiece = std::size_t(1) << 18;
constexpr std::size_t kDataPiece = std::size_t(1) << 16;

constexpr const char* kChangedReason = "File changed while it was read";

} // namespace

TTextSource::TTextSource(const std::string& name) : FName(name) {
    HuffUnit::TInputFile file = name == kStdName
                                    ? HuffUnit::TInputFile::StandardInput(kStdinName)
                                    : HuffUnit::TInputFile(name, HuffUnit::TInputKind::AnyFile);
    if (name != kStdName && file.HasSize()) {
        FSize = file.Size();
        FFile.emplace(std::move(file));
    } else {
        FHeld = file.ReadRest();
        FSize = FHeld.size();
    }
}

HuffUnit::TFrequencies TTextSource::Count() {
    std::array<std::int64_t, 256> total{};
    std::string piece;
    auto add = [&](const char* data, std::size_t size) {
        // CountFrequencies takes a string; a piece of held text is counted where it lies.
        HuffUnit::TFrequencies counts;
        if (FFile) {
            HuffUnit::CountFrequencies(piece, counts);
        } else {
            piece.assign(data, size);
            HuffUnit::CountFrequencies(piece, counts);
        }
        for (std::size_t v = 0; v < 256; ++v) {
            total[v] += counts[v];
        }
    };
    if (FFile) {
        piece.resize(kTextPiece);
        for (std::uint64_t at = 0; at < FSize;) {
            const std::size_t want = static_cast<std::size_t>(
                std::min<std::uint64_t>(kTextPiece, FSize - at));
            piece.resize(want);
            const std::size_t got = FFile->ReadAt(at, &piece[0], want);
            if (got < want) {
                throw HuffUnit::FileError(HuffUnit::kReadFileText, FFile->Name(), kChangedReason);
            }
            add(piece.data(), got);
            at += got;
        }
    } else {
        for (std::size_t at = 0; at < FHeld.size(); at += kTextPiece) {
            add(FHeld.data() + at, std::min(kTextPiece, FHeld.size() - at));
        }
    }
    HuffUnit::TFrequencies counts;
    for (std::size_t v = 0; v < 256; ++v) {
        if (total[v] > 2147483647) {
            throw HuffUnit::EIntOverflow();
        }
        counts[v] = static_cast<std::int32_t>(total[v]);
    }
    return counts;
}

void TTextSource::ForEachPiece(std::size_t pieceSize, const TPieceUse& use) {
    if (!FFile) {
        for (std::size_t at = 0; at < FHeld.size(); at += pieceSize) {
            use(FHeld.data() + at, std::min(pieceSize, FHeld.size() - at));
        }
        return;
    }
    std::vector<char> piece(pieceSize);
    for (std::uint64_t at = 0; at < FSize;) {
        const std::size_t want =
            static_cast<std::size_t>(std::min<std::uint64_t>(pieceSize, FSize - at));
        const std::size_t got = FFile->ReadAt(at, piece.data(), want);
        if (got < want) {
            throw HuffUnit::FileError(HuffUnit::kReadFileText, FFile->Name(), kChangedReason);
        }
        use(piece.data(), got);
        at += got;
    }
}

void WriteEncoded(TTextSource& source, const HuffUnit::TAString& codes, std::int64_t bitCount,
                  HuffUnit::TOutputFile& out) {
    out.Write(HuffUnit::EncodedHead(codes, static_cast<std::uint64_t>(bitCount)));
    HuffUnit::TPackedEncoder encoder(codes);
    std::size_t longest = 1;
    for (const std::string& code : codes) {
        longest = std::max(longest, code.size());
    }
    // About a megabyte of data bytes a piece, however long the codes.
    const std::size_t piece = std::max<std::size_t>(
        1, std::min(kTextPiece, (std::size_t(1) << 23) / longest));
    std::vector<char> data(encoder.Room(piece));
    source.ForEachPiece(piece, [&](const char* text, std::size_t size) {
        out.Write(data.data(), encoder.Code(text, size, data.data()));
    });
    out.Write(data.data(), encoder.Finish(data.data()));
    // The text changed between counting and coding: the header would not fit the data.
    if (encoder.BitCount() != static_cast<std::uint64_t>(bitCount)) {
        throw HuffUnit::FileError(HuffUnit::kReadFileText, source.Name(), kChangedReason);
    }
}

HuffUnit::TInputFile OpenEncoded(const std::string& name) {
    return name == kStdName ? HuffUnit::TInputFile::StandardInput(kStdinName)
                            : HuffUnit::TInputFile(name);
}

HuffUnit::TEncodedHead DecodeEncoded(const std::string& name, const TPieceUse& use,
                                     const std::function<void()>& ready,
                                     std::int64_t* fileBytes) {
    HuffUnit::TInputFile in = OpenEncoded(name);
    HuffUnit::TEncodedReader reader(in);
    const HuffUnit::TEncodedHead head = reader.Head();
    if (ready) {
        ready();
    }
    HuffUnit::TPackedDecoder decoder(head.Codes, head.BitCount);
    std::vector<unsigned char> data(kDataPiece);
    std::vector<char> text(decoder.Room(8 * std::uint64_t{kDataPiece}));
    std::uint64_t left = head.BitCount;
    for (std::size_t got; (got = reader.ReadData(data.data(), data.size())) > 0;) {
        const std::uint64_t bits = std::min<std::uint64_t>(left, 8 * std::uint64_t{got});
        left -= bits;
        // Once nothing can match any more the rest is only checked to be there, which a file
        // of known size already was.
        if (decoder.Dead()) {
            if (!in.HasSize()) {
                reader.SkipData();
            }
            break;
        }
        if (const std::size_t n = decoder.Put(data.data(), bits, text.data())) {
            use(text.data(), n);
        }
    }
    if (const std::size_t n = decoder.Finish(text.data())) {
        use(text.data(), n);
    }
    if (fileBytes != nullptr) {
        // The size of the file that was read, not of one that may have taken its name since;
        // the rest of a pipe is counted, not kept.
        if (!in.HasSize()) {
            char chunk[1 << 16];
            while (in.Read(chunk, sizeof chunk) == sizeof chunk) {
            }
        }
        *fileBytes = static_cast<std::int64_t>(in.HasSize() ? in.Size() : in.Position());
    }
    return head;
}

} // namespace HuffkodCli
