// ByteNames: how the learner's views name a byte value. Every view of the tree window (the
// tree, the tables, the search field) names bytes the same way, the way the engine's
// ParseByteName (Weights.h) reads them back:
//   - a printable ASCII character (33 to 126) as itself: a;
//   - NUL (0), TAB (9), LF (10), CR (13), SP (32, the space) and DEL (127) by these names;
//   - every other byte, the other control bytes and all bytes of 128 or more, in hexadecimal
//     with two upper-case digits: 0x01, 0xC3.
// Strings are UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The name of byte as the views show it.
std::string ByteName(std::uint8_t byte);

// The byte's value in hexadecimal, 0x00 to 0xFF.
std::string ByteHex(std::uint8_t byte);

// True when text is exactly one valid UTF-8 character (of one to four bytes).
bool IsOneCharacter(const std::string& text);

// The distinct characters of a UTF-8 text that contain each byte of 128 or more, in the order
// they first occur, at most kMaxCharacters per byte: what a byte such as 0xC3 stands for in the
// text. Bytes that belong to no valid character are left out. Linear in the text's length.
class TByteCharacters {
public:
    static constexpr std::size_t kMaxCharacters = 24;

    explicit TByteCharacters(const std::string& text = std::string());
    // The characters of byte, each as its UTF-8 bytes; empty for a byte below 128.
    const std::vector<std::string>& Of(std::uint8_t byte) const { return FOf[byte]; }
    // True when byte occurs in more characters than Of lists.
    bool Truncated(std::uint8_t byte) const { return FTruncated[byte]; }

private:
    std::vector<std::string> FOf[256];
    bool FTruncated[256] = {};
};
