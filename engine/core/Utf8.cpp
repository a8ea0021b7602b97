#include "Utf8.h"

#include <cstring>

namespace HuffUnit {

std::size_t Utf8SequenceAt(const char* text, std::size_t size, std::size_t i,
                           std::uint32_t& point) noexcept {
    const auto byte = [text](std::size_t at) { return static_cast<unsigned char>(text[at]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80) {
        point = lead;
        return 1;
    }
    // The range of the second byte is narrower for some leads: that is what rules out the
    // overlong forms, the surrogates and everything above U+10FFFF.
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
    if (size - i < length) {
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

bool IsValidUtf8(const std::string& bytes) noexcept {
    const char* const data = bytes.data();
    const std::size_t size = bytes.size();
    std::size_t i = 0;
    while (i < size) {
        // A text is mostly ASCII: eight bytes at a time while none has its high bit set.
        if (size - i >= 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, data + i, sizeof word);
            if ((word & 0x8080808080808080u) == 0) {
                i += 8;
                continue;
            }
        }
        std::uint32_t point = 0;
        const std::size_t length = Utf8SequenceAt(data, size, i, point);
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

bool IsOneCharacter(const std::string& text) noexcept {
    std::uint32_t point = 0;
    return !text.empty() && Utf8SequenceAt(text.data(), text.size(), 0, point) == text.size();
}

} // namespace HuffUnit
