// Every way a byte is named, against tables written out by hand, and the names read back.

#include "ByteNames.h"

#include <gtest/gtest.h>

#include <string>

using namespace HuffUnit;

// The four styles differ in small ways that the table pins down: ByteLabel puts printable
// characters in quotes, ByteHex writes upper-case digits for every byte, and EscapeByte uses
// lower-case ones and leaves the space as it is.
TEST(ByteNames, NameEveryByteInEachStyle) {
    struct TCase {
        const char* Row;
        // An int takes both character literals and values above 127 without a narrowing error in
        // the braces; the loop casts it back to a byte.
        int Byte;
        const char* Name;   // ByteName
        const char* Label;  // ByteLabel
        const char* Hex;    // ByteHex
        const char* Escape; // EscapeByte
    };
    const TCase cases[] = {
        {"NUL", 0, "NUL", "NUL", "0x00", "\\x00"},
        {"another control byte", 1, "0x01", "0x01", "0x01", "\\x01"},
        {"TAB", 9, "TAB", "TAB", "0x09", "\\t"},
        {"LF", 10, "LF", "LF", "0x0A", "\\n"},
        {"CR", 13, "CR", "CR", "0x0D", "\\r"},
        {"the last control byte", 31, "0x1F", "0x1F", "0x1F", "\\x1f"},
        {"the space", 32, "SP", "SP", "0x20", " "},
        {"the first printable", '!', "!", "'!'", "0x21", "!"},
        {"a quote", '\'', "'", "'''", "0x27", "\\'"},
        {"a digit", '0', "0", "'0'", "0x30", "0"},
        {"a letter", 'a', "a", "'a'", "0x61", "a"},
        {"a backslash", '\\', "\\", "'\\'", "0x5C", "\\\\"},
        {"the last printable", '~', "~", "'~'", "0x7E", "~"},
        {"DEL", 127, "DEL", "DEL", "0x7F", "\\x7f"},
        {"the first high byte", 0x80, "0x80", "0x80", "0x80", "\\x80"},
        {"a lead byte of Slovak letters", 0xC3, "0xC3", "0xC3", "0xC3", "\\xc3"},
        {"the last byte", 0xFF, "0xFF", "0xFF", "0xFF", "\\xff"},
    };
    for (const TCase& c : cases) {
        const auto byte = static_cast<std::uint8_t>(c.Byte);
        EXPECT_EQ(ByteName(byte), c.Name) << c.Row;
        EXPECT_EQ(ByteLabel(byte), c.Label) << c.Row;
        EXPECT_EQ(ByteHex(byte), c.Hex) << c.Row;
        EXPECT_EQ(EscapeByte(byte), c.Escape) << c.Row;
    }
}

TEST(ByteNames, EveryNameAndEveryHexValueReadsBackAsItsByte) {
    for (int v = 0; v < 256; ++v) {
        const auto byte = static_cast<std::uint8_t>(v);
        // Starts from a wrong value, with 255 wrapping to 0, so a parser that returns true without
        // storing the byte is caught.
        std::uint8_t named = static_cast<std::uint8_t>(v + 1);
        // The digit characters are the delicate case: byte 48 is named 0 and must read back as 48,
        // not as the number 0.
        EXPECT_TRUE(ParseByteName(ByteName(byte), named)) << v;
        EXPECT_EQ(named, byte) << ByteName(byte);
        std::uint8_t hex = static_cast<std::uint8_t>(v + 1);
        EXPECT_TRUE(ParseByteName(ByteHex(byte), hex)) << v;
        EXPECT_EQ(hex, byte) << ByteHex(byte);
    }
}

TEST(ByteNames, ACodeFromAFileIsShownSafely) {
    struct TCase {
        const char* Row;
        // A std::string with an explicit length can hold a NUL. In that row the literal is split
        // because a digit straight after \0 would become part of the octal escape.
        std::string Code;
        const char* Shown;   // ShownCode, in the views
        const char* Escaped; // EscapeBytes, on the command line
    };
    const TCase cases[] = {
        {"bits alone", "0110", "0110", "0110"},
        {"the empty code", "", "", ""},
        {"a space and a line break", "0 1\n", "0[SP]1[LF]", "0 1\\n"},
        {"a NUL inside",
         std::string("1\0"
                     "0",
                     3),
         "1[NUL]0", "1\\x000"},
        {"a quote and a backslash", "'\\", "'\\", "\\'\\\\"},
        {"the two bytes of a Slovak letter", "\xC3\xA1", "[0xC3][0xA1]", "\\xc3\\xa1"},
        {"DEL and TAB", "\x7f\t", "[DEL][TAB]", "\\x7f\\t"},
    };
    for (const TCase& c : cases) {
        // ShownCode puts names in brackets for bytes outside the printable range and for the
        // space, but leaves quotes and backslashes bare. EscapeBytes does the reverse with those
        // three: it escapes quotes and backslashes and keeps the space.
        EXPECT_EQ(ShownCode(c.Code), c.Shown) << c.Row;
        EXPECT_EQ(EscapeBytes(c.Code), c.Escaped) << c.Row;
    }
}

// U+009B is a control character made of the two bytes C2 9B, and both are escaped. Bytes of other
// UTF-8 characters, a lone C2 and invalid bytes pass unchanged, so names in other scripts stay
// readable.
TEST(ByteNames, ANameInAMessageHasItsControlCharactersEscapedOnly) {
    const struct {
        const char* Name;
        std::string Raw;
        std::string Shown;
    } rows[] = {
        {"a plain name", "a.dat", "a.dat"},
        {"a colour sequence", "red\x1b[31m.dat", "red\\x1b[31m.dat"},
        {"a title sequence ended by BEL", "\x1b]0;pwned\x07", "\\x1b]0;pwned\\x07"},
        {"line breaks and a tab", "a\nb\rc\td", "a\\nb\\rc\\td"},
        {"NUL and DEL", std::string("a\0b\x7f", 4), "a\\x00b\\x7f"},
        {"a C1 control in UTF-8",
         "a\xc2\x9b"
         "2J",
         "a\\xc2\\x9b2J"},
        {"UTF-8 letters stay", "čučoriedka ÿ.dat", "čučoriedka ÿ.dat"},
        {"a backslash and quotes stay", "C:\\x\\'a'\"b\"", "C:\\x\\'a'\"b\""},
        {"a lone lead byte at the end stays", "a\xc2", "a\xc2"},
        {"invalid bytes stay", "a\xff\xfe", "a\xff\xfe"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(EscapeControls(row.Raw), row.Shown) << row.Name;
        // Escaping the result again must change nothing. This holds because the backslash itself
        // is never doubled, so a name that passes through two layers of messages looks the same.
        EXPECT_EQ(EscapeControls(row.Shown), row.Shown) << row.Name << ": escaped once only";
    }
}

TEST(ByteCharacters, ListEachCharacterOfAHighByteOnceInTheOrderItFirstOccurs) {
    // "čaká č á": č is C4 8D, á is C3 A1; the lone 0xC3 at the end belongs to no character.
    const TByteCharacters characters("\xC4\x8D"
                                     "ak\xC3\xA1 \xC4\x8D \xC3\xA1\xC3");
    // Both the lead byte and the continuation byte of a character list the whole character, and
    // its second occurrence adds nothing.
    EXPECT_EQ(characters.Of(0xC4), std::vector<std::string>{"\xC4\x8D"});
    EXPECT_EQ(characters.Of(0x8D), std::vector<std::string>{"\xC4\x8D"});
    EXPECT_EQ(characters.Of(0xC3), std::vector<std::string>{"\xC3\xA1"});
    // An ASCII byte is a whole character by itself, so it has no list.
    EXPECT_TRUE(characters.Of('a').empty());
    EXPECT_FALSE(characters.Truncated(0xC3));
}

TEST(ByteCharacters, StopListingAtTheLimitAndSaySo) {
    // U+0100 to U+013F all begin with C4: more characters than are listed.
    std::string text;
    // The 64 characters share the lead byte C4 but each has its own second byte, so C4 passes the
    // limit while 0x80 occurs in one character.
    for (int low = 0x80; low < 0xC0; ++low) {
        text += '\xC4';
        text += static_cast<char>(low);
    }
    const TByteCharacters characters(text);
    // Must hold before front() is called, which is undefined on an empty vector.
    ASSERT_EQ(characters.Of(0xC4).size(), TByteCharacters::kMaxCharacters);
    // The characters kept are the earliest ones in the text; later ones are dropped.
    EXPECT_EQ(characters.Of(0xC4).front(), "\xC4\x80");
    EXPECT_TRUE(characters.Truncated(0xC4));
    // The flag belongs to each byte, not to the whole text.
    EXPECT_FALSE(characters.Truncated(0x80));
}
