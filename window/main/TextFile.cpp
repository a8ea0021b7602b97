#include "TextFile.h"

#include "FileStore.h"

#include <cstddef>
#include <cstdint>

bool IsValidUtf8(const std::string& bytes) {
    const std::size_t size = bytes.size();
    std::size_t i = 0;
    while (i < size) {
        const auto lead = static_cast<std::uint8_t>(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        // The range of the second byte is narrower for some leads: that is what rules out the
        // overlong forms, the surrogates U+D800 to U+DFFF and everything above U+10FFFF.
        std::uint8_t low = 0x80;
        std::uint8_t high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) {
                low = 0xA0;
            } else if (lead == 0xED) {
                high = 0x9F;
            }
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) {
                low = 0x90;
            } else if (lead == 0xF4) {
                high = 0x8F;
            }
        } else {
            return false;
        }
        if (size - i < length) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<std::uint8_t>(bytes[i + k]);
            if (next < low || next > high) {
                return false;
            }
            low = 0x80;
            high = 0xBF;
        }
        i += length;
    }
    return true;
}

std::string LoadTextFile(const std::string& fileName) {
    std::string content = HuffUnit::ReadWholeFile(fileName);
    if (!IsValidUtf8(content)) {
        throw HuffUnit::FileError(kNotUtf8Text, fileName);
    }
    return content;
}

void SaveTextFile(const std::string& text, const std::string& fileName) {
    HuffUnit::ReplaceWholeFile(fileName, text);
}
