// TBitText: the text behind the window's bit-string box, without any of its drawing. The box
// shows strings of tens of millions of characters, so the text is kept the cheapest way: a
// string that is moved in stays in its own buffer, and a copied-in string of only '0' and '1'
// is packed with BitPacking, eight characters to a byte; holding a second full copy of the
// window's bit string, and filling that much fresh memory, would take as long as the coding.
// Qt-free, so that it is tested, and can be reused, without a window.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace HuffUnit {

// text with every lone CR and every lone LF turned into CR LF; a CR LF stays as it is.
std::string NormalizeLineBreaks(const std::string& text);

class TBitText {
public:
    // The text as last set; it stays valid until the next SetText. A string that was moved
    // in is given back from its own buffer, at no cost; a packed one is unpacked at the first
    // reading after SetText and kept for the next ones.
    const std::string& Text() const;
    // The number of characters of Text(), without reading it.
    std::size_t Length() const { return FLength; }
    // True while the text is kept packed, which also says that it holds only '0' and '1'.
    bool Packed() const { return FPacked; }

    // Replaces the text; a lone CR or LF becomes CR LF. True when the result differs from the
    // text before; otherwise nothing changes at all. A string of only '0' and '1' is kept
    // packed.
    bool SetText(const std::string& text);
    // The same, taking over the buffer of text when it has no lone line break; never packed,
    // since keeping a moved string costs nothing.
    bool SetText(std::string&& text);
    // Replaces the text with the bitCount bits packed in bytes, first bit in the high bit of
    // the first byte, as the encoded file stores them: the bytes are taken over as they are,
    // never unpacked for showing (bits past bitCount in the last byte are ignored). True when
    // the result differs from the text before; otherwise nothing changes at all. bytes must
    // hold at least (bitCount + 7) / 8 bytes.
    bool SetPacked(std::string&& bytes, std::size_t bitCount);
    // The same with bytes shared with their owner (exactly (bitCount + 7) / 8 of them, the
    // padding bits cleared), which neither copies.
    bool SetPacked(std::shared_ptr<const std::string> bytes, std::size_t bitCount);

    // The count characters of the text from start, read in place or unpacked into scratch;
    // valid while scratch and the text stay as they are. start + count must not exceed
    // Length().
    const char* Read(std::size_t start, std::size_t count, std::string& scratch) const;
    // The same characters as a string of their own.
    std::string Substr(std::size_t start, std::size_t count) const;

private:
    // Takes text over as it is, or keeps its packed form when packed is not empty.
    void Replace(std::string&& text, std::shared_ptr<const std::string> packed, std::size_t length);

    // The characters in FText, or, while FPacked is true, packed in FBits, with FText then
    // holding the unpacked copy once Text() has been asked for it.
    mutable std::string FText;
    std::shared_ptr<const std::string> FBits;
    bool FPacked = false;
    mutable bool FUnpacked = false;
    std::size_t FLength = 0;
};

} // namespace HuffUnit
