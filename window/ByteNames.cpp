#include "ByteNames.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

struct TEscapeName {
    std::uint8_t Byte;
    const char* Name;
};

constexpr TEscapeName kEscapeNames[] = {
    {0, "NUL"}, {9, "TAB"}, {10, "LF"}, {13, "CR"}, {32, "SP"}, {127, "DEL"},
};

std::string Trimmed(const std::string& s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    std::size_t begin = 0;
    std::size_t end = s.size();
    while (begin < end && blank(s[begin])) {
        ++begin;
    }
    while (end > begin && blank(s[end - 1])) {
        --end;
    }
    return s.substr(begin, end - begin);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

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

bool ParseByteName(const std::string& typed, std::vector<std::uint8_t>& bytes) {
    bytes.clear();
    if (typed.empty()) {
        return false;
    }
    // One character as itself comes first, so that a lone blank or a lone 'x' is found.
    std::uint32_t point = 0;
    const std::size_t length =
        static_cast<unsigned char>(typed[0]) < 0x80 ? 1 : SequenceAt(typed, 0, point);
    if (length != 0 && length == typed.size()) {
        bytes.assign(typed.begin(), typed.end());
        return true;
    }
    const std::string name = Trimmed(typed);
    if (name.size() == 1 && static_cast<unsigned char>(name[0]) < 0x80) {
        bytes.push_back(static_cast<std::uint8_t>(name[0]));
        return true;
    }
    for (const TEscapeName& escape : kEscapeNames) {
        if (name.size() == std::strlen(escape.Name) &&
            std::equal(name.begin(), name.end(), escape.Name, [](char a, char b) {
                return std::toupper(static_cast<unsigned char>(a)) == b;
            })) {
            bytes.push_back(escape.Byte);
            return true;
        }
    }
    if (name.size() >= 3 && name.size() <= 4 && name[0] == '0' &&
        (name[1] == 'x' || name[1] == 'X')) {
        int value = 0;
        for (std::size_t i = 2; i < name.size(); ++i) {
            const int digit = HexDigit(name[i]);
            if (digit < 0) {
                return false;
            }
            value = value * 16 + digit;
        }
        bytes.push_back(static_cast<std::uint8_t>(value));
        return true;
    }
    return false;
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
