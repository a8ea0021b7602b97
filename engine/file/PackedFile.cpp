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

const unsigned char* BytesOf(const std::string& data) {
    return reinterpret_cast<const unsigned char*>(data.data());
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

// The text is taken at once as long as it can be, the bits over the shortest code: only the
// part written is ever given memory by the system, where growing it step by step would copy
// the text made so far, and hold both, at every step.
std::string DecodePacked(const TPackedCoding& coding, TCrew& crew) {
    std::size_t shortest = 0;
    for (const std::string& code : coding.Codes) {
        if (!code.empty() && (shortest == 0 || code.size() < shortest)) {
            shortest = code.size();
        }
    }
    std::string text;
    if (shortest > 0) {
        text.reserve(static_cast<std::size_t>(coding.BitCount / shortest));
    }
    TParallelDecoder decoder(coding.Codes, coding.BitCount, crew);
    const TBytesUse use = [&](const char* bytes, std::size_t n) { text.append(bytes, n); };
    decoder.Put(BytesOf(coding.Data), coding.Data.size(), coding.BitCount, use);
    decoder.Finish(use);
    return text;
}

} // namespace HuffUnit
