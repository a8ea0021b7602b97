/*
 * Holds one bit string in either of two forms, text or shared packed bytes, spelling a packed one
 * out only when its text is asked for.
 */
#include "HeldCoding.h"

#include "BitPacking.h"

namespace HuffUnit {

THeldBits& THeldBits::operator=(std::string bits) {
    FSize = bits.size();
    FText = std::move(bits);
    // Assigning fresh strings rather than clearing gives the memory of a book back.
    FBytes.reset();
    FUnpacked = false;
    return *this;
}

void THeldBits::SetPacked(std::string bytes, std::size_t count) {
    // For 11 bits two bytes stay and the mask's low byte is 0xE0, keeping the top three bits. With
    // the padding zero, equal bit strings have equal bytes, which operator== relies on.
    bytes.resize((count + 7) / 8);
    if (count % 8 != 0) {
        bytes.back() =
            static_cast<char>(static_cast<unsigned char>(bytes.back()) & (0xFF00u >> (count % 8)));
    }
    FBytes = std::make_shared<const std::string>(std::move(bytes));
    FText = std::string();
    FUnpacked = false;
    FSize = count;
}

const std::string& THeldBits::Text() const {
    if (FBytes && !FUnpacked) {
        FText.assign(FSize, '\0');
        BitPacking::UnpackRange(reinterpret_cast<const unsigned char*>(FBytes->data()), 0, FSize,
                                &FText[0]);
        FUnpacked = true;
    }
    return FText;
}

bool operator==(const THeldBits& a, const std::string& b) {
    if (a.size() != b.size()) {
        return false;
    }
    // Packing b avoids unpacking a; if TryPack fails the two count as unequal.
    if (const std::string* packed = a.Packed().get()) {
        std::string other;
        return BitPacking::TryPack(b.data(), b.size(), other) && other == *packed;
    }
    return a.Text() == b;
}

} // namespace HuffUnit
