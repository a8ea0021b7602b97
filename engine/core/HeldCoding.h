// THeldCoding: the coding a window holds, its bit string kept either as a string of one
// character a bit (HuffmanEncode's, the tests' own) or packed eight bits a byte, as the window
// codes a text and as an encoded file stores it. A book holds hundreds of millions of bits: kept
// packed, the window holds an eighth of that, and only what needs the bit string as '0' and '1' (a
// page that steps through it) unpacks it, once, when it is first asked for.
#pragma once

#include "Coding.h"

#include <cstddef>
#include <memory>
#include <string>

namespace HuffUnit {

class THeldBits {
public:
    THeldBits() = default;
    // Keeps a bit string as it is.
    THeldBits(std::string bits) { *this = std::move(bits); } // NOLINT: as a string is assigned
    THeldBits& operator=(std::string bits);
    THeldBits& operator=(const char* bits) { return *this = std::string(bits); }
    // Keeps count bits packed in bytes, first bit in the high bit of the first byte; the
    // padding bits of the last byte are cleared. bytes must hold at least (count + 7) / 8.
    void SetPacked(std::string bytes, std::size_t count);
    void clear() { *this = std::string(); }

    std::size_t size() const { return FSize; }
    bool empty() const { return FSize == 0; }
    // The bit string as '0' and '1'; a packed one is unpacked at the first asking and kept.
    const std::string& Text() const;
    operator const std::string&() const { return Text(); } // NOLINT: read as the string it is
    // The packed bytes while the bits are kept packed, exactly (size() + 7) / 8 of them, to be
    // shared rather than copied (the bit-string box shows them); null for bits kept as a string.
    const std::shared_ptr<const std::string>& Packed() const { return FBytes; }

private:
    std::shared_ptr<const std::string> FBytes;
    mutable std::string FText;
    mutable bool FUnpacked = false;
    std::size_t FSize = 0;
};

bool operator==(const THeldBits& a, const std::string& b);
inline bool operator==(const std::string& a, const THeldBits& b) {
    return b == a;
}
inline bool operator!=(const THeldBits& a, const std::string& b) {
    return !(a == b);
}

struct THeldCoding {
    THeldBits Bits;
    TAString Codes;

    THeldCoding& operator=(THuffK&& coding) {
        Bits = std::move(coding.Bits);
        Codes = std::move(coding.Codes);
        return *this;
    }
};

} // namespace HuffUnit
