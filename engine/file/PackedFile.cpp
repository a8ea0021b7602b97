#include "PackedFile.h"

#include "EncodedFile.h"
#include "ParallelCoding.h"

#include <algorithm>
#include <cstddef>

namespace HuffUnit {

namespace {

unsigned char* BytesOf(std::string& data) {
    return reinterpret_cast<unsigned char*>(&data[0]);
}

} // namespace

// The reader checks that the file is long enough for its bit count before any data is read,
// so the buffer is taken once, at its size.
TPackedCoding ReadPacked(TEncodedReader& reader) {
    TPackedCoding coding;
    coding.Codes = reader.Head().Codes;
    coding.BitCount = reader.Head().BitCount;
    const auto bytes = static_cast<std::size_t>((coding.BitCount + 7) / 8);
    coding.Data.resize(bytes);
    std::size_t at = 0;
    for (std::size_t got;
         at < bytes && (got = reader.ReadData(BytesOf(coding.Data) + at, bytes - at)) > 0;) {
        at += got;
    }
    coding.Data.resize(at);
    coding.BitCount = std::min<std::uint64_t>(coding.BitCount, 8 * std::uint64_t(at));
    return coding;
}

} // namespace HuffUnit
