#include "ByteNames.h"

#include <cstring>

namespace {

struct TEscapeName {
    std::uint8_t Byte;
    const char* Name;
};

constexpr TEscapeName kEscapeNames[] = {
    {0, "NUL"}, {9, "TAB"}, {10, "LF"}, {13, "CR"}, {32, "SP"}, {127, "DEL"},
};

// The length of the valid UTF-8 sequence that starts at text[i], with its code point, or 0 when
// none starts there. The same rules as the standard's table of well-formed sequences: no
// overlong forms, no surrogates, nothing above U+10FFFF.
std::size_t SequenceAt(const std::string& text, std::size_t i, std::uint32_t& point) {
    const auto byte = [&text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        point = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        point = lead & 0x0F;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        point = lead & 0x07;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (i + length > text.size()) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const unsigned char next = byte(i + k);
        if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) {
            return 0;
        }
        point = (point << 6) | (next & 0x3F);
    }
    return length;
}

} // namespace

std::string ByteHex(std::uint8_t byte) {
    static const char digits[] = "0123456789ABCDEF";
    return std::string("0x") + digits[byte >> 4] + digits[byte & 0x0F];
}

std::string ByteName(std::uint8_t byte) {
    for (const TEscapeName& escape : kEscapeNames) {
        if (escape.Byte == byte) {
            return escape.Name;
        }
    }
    if (byte > 32 && byte < 127) {
        return std::string(1, static_cast<char>(byte));
    }
    return ByteHex(byte);
}

bool IsOneCharacter(const std::string& text) {
    if (text.empty()) {
        return false;
    }
    std::uint32_t point = 0;
    const std::size_t length =
        static_cast<unsigned char>(text[0]) < 0x80 ? 1 : SequenceAt(text, 0, point);
    return length != 0 && length == text.size();
}

TByteCharacters::TByteCharacters(const std::string& text) {
    // A character is listed once however often it occurs: a flag per code point tells which
    // ones were seen (a byte each: a bit each takes twice as long for a Slovak book).
    std::vector<unsigned char> seen;
    const std::size_t size = text.size();
    const char* bytes = text.data();
    for (std::size_t i = 0; i < size;) {
        // Most text is ASCII: eight bytes at a time up to the first with its high bit set
        // (the lowest-addressed byte is the word's least significant on this little-endian
        // machine, as on every one Qt 6 runs on but a few).
        if (i + 8 <= size) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes + i, sizeof word);
            const std::uint64_t high = word & 0x8080808080808080u;
            if (high == 0) {
                i += 8;
                continue;
            }
            if constexpr (__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__) {
                i += static_cast<std::size_t>(__builtin_ctzll(high)) / 8;
            }
        }
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        std::uint32_t point = 0;
        const std::size_t length = SequenceAt(text, i, point);
        if (length == 0) {
            ++i;
            continue;
        }
        if (seen.empty()) {
            seen.assign(0x110000, 0);
        }
        if (seen[point] == 0) {
            seen[point] = 1;
            const std::string character = text.substr(i, length);
            for (std::size_t k = 0; k < length; ++k) {
                const auto byte = static_cast<unsigned char>(character[k]);
                std::vector<std::string>& list = FOf[byte];
                // A byte twice in one character (0x82 in U+2082, E2 82 82) lists it once.
                if (!list.empty() && list.back() == character) {
                    continue;
                }
                if (list.size() < kMaxCharacters) {
                    list.push_back(character);
                } else {
                    FTruncated[byte] = true;
                }
            }
        }
        i += length;
    }
}
