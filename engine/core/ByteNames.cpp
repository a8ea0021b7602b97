/*
 * Turns byte values into readable text, reads such names back, and gathers which UTF-8 characters
 * of a text contain a given high byte. Two styles of output live side by side: upper-case names
 * and 0x hexadecimal, built on ByteName, and lower-case backslash escapes, built on EscapeByte.
 * The string functions walk their input and hand single bytes to one of these two. ByteName and
 * ParseByteName share one name table, so what the first writes the second accepts. TByteCharacters
 * does its scan in the constructor and afterwards just answers lookups.
 */
#include "ByteNames.h"

#include "Utf8.h"

#include <cctype>
#include <cstring>

namespace HuffUnit {

namespace {

struct TEscapeName {
    std::uint8_t Byte;
    const char* Name;
};

// Names must be upper case: ParseByteName folds its input to upper case but compares it with these
// as they stand.
constexpr TEscapeName kEscapeNames[] = {
    {0, "NUL"}, {9, "TAB"}, {10, "LF"}, {13, "CR"}, {32, "SP"}, {127, "DEL"},
};

} // namespace

std::string ByteHex(std::uint8_t byte) {
    static const char digits[] = "0123456789ABCDEF";
    // Each half of the byte picks a digit: 0xC3 gives 12 and 3, so "C" and "3". Starting from a
    // std::string makes each + append a character rather than move a pointer.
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

std::string ByteLabel(std::uint8_t byte) {
    // The space fails this test, so it reads SP without quotes.
    if (byte > 32 && byte < 127) {
        return std::string("'") + static_cast<char>(byte) + "'";
    }
    return ByteName(byte);
}

std::string EscapeByte(std::uint8_t byte) {
    // Quote and backslash are printable, so they have to be caught before the range test below,
    // which would return them bare.
    switch (byte) {
    case '\t':
        return "\\t";
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\'':
        return "\\'";
    case '\\':
        return "\\\\";
    default:
        break;
    }
    // The space counts as printable here, unlike in ByteName.
    if (byte >= 0x20 && byte < 0x7f) {
        return std::string(1, static_cast<char>(byte));
    }
    static const char kHex[] = "0123456789abcdef";
    return {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xf]};
}

std::string EscapeBytes(const std::string& s) {
    std::string out;
    for (const char c : s) {
        out += EscapeByte(static_cast<std::uint8_t>(c));
    }
    return out;
}

std::string EscapeControls(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto byte = static_cast<std::uint8_t>(s[i]);
        // 0xC2 also begins ordinary characters, such as U+00A9 (C2 A9), so the second byte
        // decides. The length test comes first and keeps a final 0xC2 from reading past the end.
        const bool c1 = byte == 0xC2 && i + 1 < s.size() &&
                        static_cast<std::uint8_t>(s[i + 1]) >= 0x80 &&
                        static_cast<std::uint8_t>(s[i + 1]) <= 0x9F;
        if (c1) {
            // The increment consumes the second byte; without it the next round would copy that
            // byte raw after its escape.
            out += EscapeByte(byte) + EscapeByte(static_cast<std::uint8_t>(s[++i]));
        } else if (byte < 32 || byte == 127) {
            out += EscapeByte(byte);
        } else {
            out.push_back(s[i]);
        }
    }
    return out;
}

std::string ShownCode(const std::string& code) {
    std::string out;
    for (const char c : code) {
        const auto byte = static_cast<std::uint8_t>(c);
        if (byte > 32 && byte < 127) {
            out += c;
        } else {
            out += '[';
            out += ByteName(byte);
            out += ']';
        }
    }
    return out;
}

bool ParseByteName(const std::string& name, std::uint8_t& byte) {
    // Tested first, so "0" means the character 0 (byte 48), not the value zero.
    if (name.size() == 1) {
        byte = static_cast<std::uint8_t>(name[0]);
        return true;
    }
    for (const TEscapeName& entry : kEscapeNames) {
        if (name.size() == std::strlen(entry.Name)) {
            bool same = true;
            for (std::size_t i = 0; i < name.size(); ++i) {
                same = same && std::toupper(static_cast<unsigned char>(name[i])) == entry.Name[i];
            }
            if (same) {
                byte = entry.Byte;
                return true;
            }
        }
    }
    if ((name.size() == 3 || name.size() == 4) && name[0] == '0' &&
        (name[1] == 'x' || name[1] == 'X')) {
        unsigned value = 0;
        for (std::size_t i = 2; i < name.size(); ++i) {
            // The character functions of <cctype> are undefined for negative values, which a plain
            // char of 128 or more may have.
            const auto c = static_cast<unsigned char>(name[i]);
            if (!std::isxdigit(c)) {
                return false;
            }
            // For "0x7f": 7, then 7 * 16 + 15 = 127. Two digits reach 255 at most, so the cast
            // below loses nothing.
            value = value * 16 +
                    static_cast<unsigned>(std::isdigit(c) ? c - '0' : std::tolower(c) - 'a' + 10);
        }
        byte = static_cast<std::uint8_t>(value);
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
            // No high bit set means eight ASCII bytes, skipped together. A tail shorter than eight
            // is read byte by byte below.
            if (high == 0) {
                i += 8;
                continue;
            }
            if constexpr (__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__) {
                // The lowest set bit marks the first non-ASCII byte: if that is byte 2 of the
                // word, its high bit is bit 23, and 23 / 8 = 2.
                i += static_cast<std::size_t>(__builtin_ctzll(high)) / 8;
            }
        }
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        std::uint32_t point = 0;
        const std::size_t length = Utf8SequenceAt(text.data(), size, i, point);
        // Not a valid sequence here: moving on by a single byte lets a character that starts right
        // after it still be found.
        if (length == 0) {
            ++i;
            continue;
        }
        // The table takes 1,114,112 bytes, one per code point up to U+10FFFF, so it is made at the
        // first valid non-ASCII character and pure ASCII text goes without it.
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

} // namespace HuffUnit
