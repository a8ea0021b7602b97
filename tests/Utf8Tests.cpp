// The one reading of UTF-8: sequences at the edges of the standard's table, and whole texts with
// a fault at every position, so that the eight-bytes-at-a-time skip over ASCII misses none.

#include "Utf8.h"

#include <gtest/gtest.h>

#include <string>

using namespace HuffUnit;

// Each row is read at position 0. Length 0 means that no sequence starts there, and the code point
// is then left unchecked. The length must tell the two apart, because NUL is a sound sequence
// whose point is 0 as well.
TEST(Utf8, ReadsASequenceWithItsCodePointOrNone) {
    struct TCase {
        const char* Row;
        std::string Bytes;
        std::size_t Length;
        std::uint32_t Point;
    };
    // NUL needs the constructor with a count, since the literal "\0" would convert to an empty
    // string.
    const TCase cases[] = {
        {"ASCII", "a", 1, 'a'},
        {"NUL", std::string(1, '\0'), 1, 0},
        {"the smallest two-byte", "\xC2\x80", 2, 0x80},
        {"a Slovak letter", "\xC4\x8D", 2, 0x10D},
        {"the smallest three-byte", "\xE0\xA0\x80", 3, 0x800},
        {"just below the surrogates", "\xED\x9F\xBF", 3, 0xD7FF},
        {"the euro sign", "\xE2\x82\xAC", 3, 0x20AC},
        {"the smallest four-byte", "\xF0\x90\x80\x80", 4, 0x10000},
        {"the last code point", "\xF4\x8F\xBF\xBF", 4, 0x10FFFF},
        {"a sequence followed by more", "\xC3\xA1z", 2, 0xE1},
        {"a lone continuation byte", "\x80", 0, 0},
        {"C0 starts an overlong form", "\xC0\x80", 0, 0},
        {"an overlong three-byte", "\xE0\x9F\xBF", 0, 0},
        {"a surrogate", "\xED\xA0\x80", 0, 0},
        {"past U+10FFFF", "\xF4\x90\x80\x80", 0, 0},
        {"F5 starts nothing", "\xF5\x80\x80\x80", 0, 0},
        {"cut short", "\xE2\x82", 0, 0},
        {"a lead followed by ASCII", "\xC3z", 0, 0},
    };
    for (const TCase& c : cases) {
        std::uint32_t point = 0;
        EXPECT_EQ(Utf8SequenceAt(c.Bytes.data(), c.Bytes.size(), 0, point), c.Length) << c.Row;
        if (c.Length != 0) {
            EXPECT_EQ(point, c.Point) << c.Row;
        }
        EXPECT_EQ(IsOneCharacter(c.Bytes), c.Length != 0 && c.Length == c.Bytes.size()) << c.Row;
        // A sequence with bytes behind it says nothing about the whole text, so that row is left
        // out: "\xC3\xA1z" gives length 2 of 3 bytes.
        if (c.Length == 0 || c.Length == c.Bytes.size()) {
            EXPECT_EQ(IsValidUtf8(c.Bytes), c.Length != 0) << c.Row;
        }
    }
    EXPECT_FALSE(IsOneCharacter(""));
    EXPECT_FALSE(IsOneCharacter("ab"));
    EXPECT_TRUE(IsValidUtf8(""));
}

TEST(Utf8, FindsAFaultWhereverItStandsInALongText) {
    // Forty bytes are five words of eight, so the positions 0 to 40 put the fault at each offset
    // within a word and also at both ends of the text.
    const std::string ascii(40, 'x');
    EXPECT_TRUE(IsValidUtf8(ascii));
    // The lone lead \xC3 is followed by an x at every position but the last, where the end of the
    // text cuts it short.
    for (const std::string fault : {"\xFF", "\x80", "\xC3", "\xED\xA0\x80"}) {
        for (std::size_t at = 0; at <= ascii.size(); ++at) {
            const std::string text = ascii.substr(0, at) + fault + ascii.substr(at);
            EXPECT_FALSE(IsValidUtf8(text)) << "at " << at;
        }
    }
    // A sound character at every position is taken whole, including one cut by a word's end.
    for (std::size_t at = 0; at <= ascii.size(); ++at) {
        EXPECT_TRUE(IsValidUtf8(ascii.substr(0, at) + "\xF0\x9F\x98\x80" + ascii.substr(at)))
            << "at " << at;
    }
    EXPECT_FALSE(IsValidUtf8(ascii + "\xF0\x9F\x98"));
}
