// The packed comparison of an encoded file with a coding.

#include "EncodedMatch.h"

#include "BitPacking.h"
#include "EncodedFormatInternal.h"

#include <algorithm>
#include <cstring>

namespace HuffUnit {

namespace {

// The bits packed at a time: small enough to stay in the cache beside the file's bytes.
constexpr std::size_t kPieceBits = std::size_t(1) << 16;

} // namespace

bool EncodedHolds(const char* data, std::size_t size, const std::string& fileName,
                  const TAString& codes, const std::string& bits) {
    const TEncodedHead head = Internal::ParseEncodedHead(data, size, fileName);
    if (head.BitCount != bits.size() || head.Codes != codes) {
        return false;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(data + head.DataOffset);
    std::string packed;
    for (std::size_t at = 0; at < bits.size(); at += kPieceBits) {
        const std::size_t count = std::min(kPieceBits, bits.size() - at);
        if (!BitPacking::TryPack(bits.data() + at, count, packed)) {
            return false; // not a bit string: no file holds it
        }
        const std::size_t whole = count / 8;
        if (std::memcmp(packed.data(), bytes + at / 8, whole) != 0) {
            return false;
        }
        if (count % 8 != 0) {
            // The last byte's padding bits are whatever the file holds there.
            const auto mask = static_cast<unsigned char>(0xffu << (8 - count % 8));
            if (((static_cast<unsigned char>(packed[whole]) ^ bytes[at / 8 + whole]) & mask) != 0) {
                return false;
            }
        }
    }
    return true;
}

bool EncodedHoldsPacked(const char* data, std::size_t size, const std::string& fileName,
                        const TAString& codes, const std::string& bytes, std::size_t bitCount) {
    const TEncodedHead head = Internal::ParseEncodedHead(data, size, fileName);
    if (head.BitCount != bitCount || head.Codes != codes || bytes.size() < (bitCount + 7) / 8) {
        return false;
    }
    const auto* stored = reinterpret_cast<const unsigned char*>(data + head.DataOffset);
    const auto* held = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t whole = bitCount / 8;
    if (std::memcmp(held, stored, whole) != 0) {
        return false;
    }
    const auto mask = static_cast<unsigned char>(0xffu << (8 - bitCount % 8));
    return bitCount % 8 == 0 || ((held[whole] ^ stored[whole]) & mask) == 0;
}

} // namespace HuffUnit
