// The anatomy of an encoded file read through the file layer, piece by piece.

#include "EncodedFile.h"

#include "EncodedFormatInternal.h"
#include "FileAnatomyInternal.h"
#include "FileStore.h"
#include "PackedCoding.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace HuffUnit {

TFileAnatomy ReadAnatomy(TInputFile& file) {
    TFileAnatomy anatomy;
    const std::unique_ptr<TEncodedFieldSink> collector = Internal::NewAnatomyCollector(anatomy);
    const std::uint64_t start = file.Position();
    try {
        TEncodedReader reader(file, collector.get());
        const TEncodedHead& head = reader.Head();
        anatomy.HeaderBytes = head.DataOffset;
        anatomy.BitCount = head.BitCount;
        TPackedDecoder decoder(head.Codes, head.BitCount);
        constexpr std::size_t kPiece = 1 << 16;
        std::vector<unsigned char> piece(kPiece);
        std::vector<char> out(decoder.Room(8 * kPiece));
        std::string first;
        char last = '\0';
        std::uint64_t textBytes = 0;
        std::uint64_t bitsLeft = head.BitCount;
        for (std::size_t got; (got = reader.ReadData(piece.data(), kPiece)) > 0;) {
            if (first.size() < TFileField::kShownBytes) {
                first.append(reinterpret_cast<const char*>(piece.data()),
                             std::min(got, TFileField::kShownBytes - first.size()));
            }
            last = static_cast<char>(piece[got - 1]);
            const std::uint64_t bits = std::min<std::uint64_t>(bitsLeft, 8 * std::uint64_t{got});
            textBytes += decoder.Put(piece.data(), bits, out.data());
            bitsLeft -= bits;
        }
        textBytes += decoder.Finish(out.data());
        anatomy.TextBytes = textBytes;
        const std::uint64_t dataEnd =
            head.DataOffset + Internal::DataBytesOf(static_cast<std::int64_t>(head.BitCount));
        if (!file.HasSize()) {
            // A stream tells its size only by ending: it is read to its end, keeping the first
            // bytes past the data (the padding byte of an empty bit string, a surplus) for the
            // line that shows them.
            for (std::size_t got; (got = reader.ReadPastData(piece.data(), kPiece)) > 0;) {
                if (first.size() < TFileField::kShownBytes) {
                    first.append(reinterpret_cast<const char*>(piece.data()),
                                 std::min(got, TFileField::kShownBytes - first.size()));
                }
            }
            anatomy.FileSize = file.Position() - start;
        } else {
            anatomy.FileSize = file.Size() - start;
        }
        if (first.size() < TFileField::kShownBytes && anatomy.FileSize > dataEnd &&
            file.HasSize()) {
            // The padding byte of an empty bit string and the start of a surplus, for the
            // line that shows them; the reader itself never reads past the data.
            std::string more(std::min<std::uint64_t>(anatomy.FileSize - dataEnd,
                                                     TFileField::kShownBytes - first.size()),
                             '\0');
            more.resize(file.ReadAt(start + dataEnd, more.data(), more.size()));
            first += more;
        }
        Internal::AddDataFields(anatomy, head.DataOffset, first, last);
    } catch (const EFileError& e) {
        // A file that cannot be read further is described as far as it was read, with the
        // text that opening it gives, as a damaged one is.
        anatomy.Damage = e.what();
        anatomy.FileSize = file.HasSize() ? file.Size() - start : anatomy.HeaderBytes;
    }
    return anatomy;
}

} // namespace HuffUnit
