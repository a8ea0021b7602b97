// ByteNames: every way the program names a byte value, and the reading of the names back.
//   - ByteName, the learner's views (the tree, the tables, the search field, the typed weights):
//     a printable ASCII character (33 to 126) as itself (a); NUL (0), TAB (9), LF (10), CR (13),
//     SP (32, the space) and DEL (127) by these names; every other byte, the other control bytes
//     and all bytes of 128 or more, in hexadecimal with two upper-case digits (0x01, 0xC3);
//   - ByteLabel, the same in a sentence, a character in single quotes ('a');
//   - ByteHex, the value alone (0x41);
//   - EscapeByte, the raw form of the command line's listings (a, \n, \x1f);
//   - ShownCode and EscapeBytes, a code read from a file, which may hold any bytes, shown
//     safely in a view or on the command line;
//   - EscapeControls, a file name or an argument echoed in a message.
// ParseByteName reads ByteName's names, and the hexadecimal form, back. Strings are UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace HuffUnit {

// The name of byte as the views show it.
std::string ByteName(std::uint8_t byte);

// A byte as a sentence of the learner's views writes it: ByteName, a character in single
// quotes ('a').
std::string ByteLabel(std::uint8_t byte);

// The byte's value in hexadecimal, 0x00 to 0xFF.
std::string ByteHex(std::uint8_t byte);

// The byte as it reads between the quotes of a readable listing entry: printable ASCII as
// itself, quote and backslash escaped, tab, LF and CR as \t, \n and \r, any other byte as \xhh.
std::string EscapeByte(std::uint8_t byte);
// Every character of s through EscapeByte, for a code read from a file that may hold anything.
std::string EscapeBytes(const std::string& s);

// s with its control characters written as EscapeByte writes them (\x1b, \n), so that a
// message that echoes a file name or an argument can never steer the terminal it reaches: the
// bytes 0 to 31 and 127, and the C1 controls U+0080 to U+009F in their UTF-8 form (\xc2\x9b).
// Every other byte stays as it is, the characters of a UTF-8 name and a backslash included.
std::string EscapeControls(const std::string& s);

// A code as the views show it: printable ASCII (33 to 126) as it is, every other byte as its
// ByteName in brackets ([SP], [0xC3]).
std::string ShownCode(const std::string& code);

// The byte that name stands for: a single byte as itself, one of the names NUL, TAB, LF, CR,
// SP, DEL (in any case), or 0x followed by one or two hexadecimal digits (0x41, 0X7f, 0xA).
// False, with byte unchanged, for anything else.
bool ParseByteName(const std::string& name, std::uint8_t& byte);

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

} // namespace HuffUnit
