#include "BitText.h"

#include "BitPacking.h"

#include <cstring>

namespace HuffUnit {

namespace {

// True when text holds a CR that no LF follows or an LF that no CR precedes. A bit string has
// neither, so the common case is two memchr scans that find nothing.
bool HasLoneLineBreak(const std::string& text) {
    const char* const data = text.data();
    const char* const end = data + text.size();
    for (const char* p = data; (p = static_cast<const char*>(std::memchr(p, '\n', end - p))); ++p) {
        if (p == data || p[-1] != '\r') {
            return true;
        }
    }
    for (const char* p = data; (p = static_cast<const char*>(std::memchr(p, '\r', end - p))); ++p) {
        if (p + 1 == end || p[1] != '\n') {
            return true;
        }
    }
    return false;
}

const unsigned char* BytesOf(const std::string& packed) {
    return reinterpret_cast<const unsigned char*>(packed.data());
}

} // namespace

std::string NormalizeLineBreaks(const std::string& text) {
    std::string result;
    result.reserve(text.size() + text.size() / 8 + 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            result += "\r\n";
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            result += c;
        }
    }
    return result;
}

const std::string& TBitText::Text() const {
    if (FPacked && !FUnpacked) {
        FText.assign(FLength, '\0');
        BitPacking::UnpackRange(BytesOf(*FBits), 0, FLength, &FText[0]);
        FUnpacked = true;
    }
    return FText;
}

// A copy of a bit string is packed rather than copied: an eighth of the memory to fill. A
// packed text holds only digits, so it has no line break and equals no other kind of text.
bool TBitText::SetText(const std::string& text) {
    std::string packed;
    if (BitPacking::TryPack(text.data(), text.size(), packed)) {
        if (text.size() == FLength && (FPacked ? packed == *FBits : text == FText)) {
            return false;
        }
        Replace(std::string(), std::make_shared<const std::string>(std::move(packed)), text.size());
        return true;
    }
    if (HasLoneLineBreak(text)) {
        return SetText(NormalizeLineBreaks(text));
    }
    // std::string's == compares the sizes first and only then the bytes.
    if (!FPacked && text == FText) {
        return false;
    }
    Replace(std::string(text), nullptr, text.size());
    return true;
}

bool TBitText::SetText(std::string&& text) {
    if (HasLoneLineBreak(text)) {
        text = NormalizeLineBreaks(text);
    }
    if (text.size() == FLength) {
        std::string packed;
        if (FPacked ? BitPacking::TryPack(text.data(), text.size(), packed) && packed == *FBits
                    : text == FText) {
            return false;
        }
    }
    const std::size_t length = text.size();
    Replace(std::move(text), nullptr, length);
    return true;
}

// The packed forms are compared bit for bit, the padding of the last byte left out; an
// unpacked text equals the new one only when it holds the same digits.
bool TBitText::SetPacked(std::string&& bytes, std::size_t bitCount) {
    bytes.resize((bitCount + 7) / 8);
    if (bitCount % 8 != 0) {
        // Cleared, so that equal bit strings have equal bytes whatever padding they came with.
        bytes.back() = static_cast<char>(static_cast<unsigned char>(bytes.back()) &
                                         (0xFF00u >> (bitCount % 8)));
    }
    return SetPacked(std::make_shared<const std::string>(std::move(bytes)), bitCount);
}

bool TBitText::SetPacked(std::shared_ptr<const std::string> bytes, std::size_t bitCount) {
    if (bitCount == FLength) {
        if (FPacked) {
            if (*bytes == *FBits) {
                return false;
            }
        } else {
            std::string packed;
            if (BitPacking::TryPack(FText.data(), FText.size(), packed) && packed == *bytes) {
                return false;
            }
        }
    }
    Replace(std::string(), bitCount == 0 ? nullptr : std::move(bytes), bitCount);
    return true;
}

void TBitText::Replace(std::string&& text, std::shared_ptr<const std::string> packed,
                       std::size_t length) {
    FPacked = packed && !packed->empty();
    FBits = FPacked ? std::move(packed) : nullptr;
    // Assigning a fresh string rather than clearing gives the memory of a long text back.
    FText = FPacked ? std::string() : std::move(text);
    FUnpacked = false;
    FLength = length;
}

const char* TBitText::Read(std::size_t start, std::size_t count, std::string& scratch) const {
    if (!FPacked || FUnpacked) {
        return FText.data() + start;
    }
    scratch.assign(count, '\0');
    BitPacking::UnpackRange(BytesOf(*FBits), start, count, &scratch[0]);
    return scratch.data();
}

std::string TBitText::Substr(std::size_t start, std::size_t count) const {
    std::string scratch;
    const char* const characters = Read(start, count, scratch);
    if (characters != scratch.data()) {
        scratch.assign(characters, count);
    }
    return scratch;
}

} // namespace HuffUnit
