// The anatomy of an encoded file: every field of a sound file, a damaged one as far as it is
// sound with the reader's own text, and the same from a stream as from memory.

#include "FileAnatomy.h"
#include "FileStore.h"
#include "HuffUnit.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using namespace HuffUnit;

namespace {

// Checks the field-by-field description of an encoded file against hand-computed lists. Bytes come
// either from the encoder or from Int32 and literals, go through AnatomyOf, and ExpectFields
// compares each field's kind, offset, length and value. Damaged input is judged against
// ParseError, so the description and the parser have to report a fault in the same words. The last
// test writes the bytes to a temporary folder and holds ReadAnatomy's result against AnatomyOf's
// for the same bytes.
struct TExpectedField {
    TFieldKind Kind;
    std::uint64_t Offset;
    std::uint64_t Length;
    // Depends on the kind: the byte of a symbol, the length of a code, the bits of the data or the
    // padding, the bytes of a surplus.
    std::int64_t Value;
};

void ExpectFields(const TFileAnatomy& anatomy, const std::vector<TExpectedField>& expected) {
    // Ends the helper on a count mismatch, since the loop indexes both lists by the same i.
    ASSERT_EQ(anatomy.Fields.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("field " + std::to_string(i));
        const TFileField& field = anatomy.Fields[i];
        // Compared by name, so that a failure prints a readable kind; the std::string makes it a
        // comparison of contents.
        EXPECT_EQ(FieldKindName(field.Kind), std::string(FieldKindName(expected[i].Kind)));
        EXPECT_EQ(field.Offset, expected[i].Offset);
        EXPECT_EQ(field.Length, expected[i].Length);
        EXPECT_EQ(field.Value, expected[i].Value);
    }
}

// The text ParseEncoded throws for bytes, the one opening the file shows.
std::string ParseError(const std::string& bytes) {
    try {
        ParseEncoded(bytes.data(), bytes.size(), "x.dat");
    } catch (const EFileError& e) {
        return e.what();
    }
    // Empty means the parser accepted the bytes.
    return "";
}

// Four bytes, lowest first, as the format stores its counts: 17 gives 11 00 00 00 and -3 gives fd
// ff ff ff.
std::string Int32(std::int32_t v) {
    std::string s;
    for (int shift = 0; shift < 32; shift += 8) {
        // Shifted as unsigned, so that a negative count yields its two's complement bytes.
        s += static_cast<char>((static_cast<std::uint32_t>(v) >> shift) & 0xff);
    }
    return s;
}

using K = TFieldKind;

TEST(FileAnatomy, NamesEveryFieldOfAbracadabra) {
    const THuffK huff = HuffmanEncode("abracadabra");
    const std::string bytes = SerializeEncoded(huff.Bits, huff.Codes);
    // 4 for the count, 3 + 4 + 6 + 6 + 5 for the entries, 4 for the bit count and 3 for the data.
    // The offsets below hold only for this layout.
    ASSERT_EQ(bytes.size(), 35u);
    const TFileAnatomy a = AnatomyOf(bytes.data(), bytes.size(), "abra.dat");
    ExpectFields(
        a, {
               {K::EntryCount, 0, 4, 5}, {K::EntrySymbol, 4, 1, 'a'},  {K::EntryLength, 5, 1, 1},
               {K::EntryCode, 6, 1, 1},  {K::EntrySymbol, 7, 1, 'b'},  {K::EntryLength, 8, 1, 2},
               {K::EntryCode, 9, 2, 2},  {K::EntrySymbol, 11, 1, 'c'}, {K::EntryLength, 12, 1, 4},
               {K::EntryCode, 13, 4, 4}, {K::EntrySymbol, 17, 1, 'd'}, {K::EntryLength, 18, 1, 4},
               {K::EntryCode, 19, 4, 4}, {K::EntrySymbol, 23, 1, 'r'}, {K::EntryLength, 24, 1, 3},
               {K::EntryCode, 25, 3, 3}, {K::BitCount, 28, 4, 23},     {K::DataBytes, 32, 3, 23},
               {K::Padding, 34, 1, 1},
           });
    EXPECT_FALSE(a.Damaged());
    // The bit count belongs to the header: it ends at 28 + 4.
    EXPECT_EQ(a.HeaderBytes, 32u);
    EXPECT_EQ(a.DataBytes, 3u);
    EXPECT_EQ(a.PaddingBits, 1u);
    EXPECT_EQ(a.FileSize, 35u);
    EXPECT_EQ(a.Fields[15].Bytes, "111");
    EXPECT_EQ(a.Fields[17].Bytes, "\x5d\x8d\x5c");
    // The padding is the last bit of 24, yet its field carries the whole byte it shares with the
    // data.
    EXPECT_EQ(a.Fields[18].Bytes, "\x5c");
    // Entries count from 0, so r, the fifth, is 4.
    EXPECT_EQ(a.Fields[13].Entry, 4);
    EXPECT_EQ(a.Fields[13].Symbol, 'r');
    EXPECT_FALSE(a.Fields[18].WholeByte);
    // Every byte belongs to one field, the last data byte to the data before the padding.
    const int expectedAt[35] = {0,  0,  0,  0,  1,  2,  3,  4,  5,  6,  6,  7,
                                8,  9,  9,  9,  9,  10, 11, 12, 12, 12, 12, 13,
                                14, 15, 15, 15, 16, 16, 16, 16, 17, 17, 17};
    for (int offset = 0; offset < 35; ++offset) {
        EXPECT_EQ(a.FieldAt(static_cast<std::uint64_t>(offset)), expectedAt[offset]) << offset;
    }
    // The offset just past the end belongs to no field.
    EXPECT_EQ(a.FieldAt(35), -1);
}

TEST(FileAnatomy, EmptyBitsSurplusAndOddCounts) {
    // Seven bytes, which puts each row's bit count at 7 and its data at 11. The literal is split
    // because "\x010" would be read as one escape.
    const std::string head = Int32(1) + "a\x01"
                                        "0";
    struct {
        const char* Name;
        // Zero bytes are added as std::string(1, '\0'), because + takes a literal only up to its
        // first NUL.
        std::string Bytes;
        std::vector<TExpectedField> Tail; // after the entry count and the one entry
        std::uint64_t Padding;
        std::uint64_t Surplus;
    } const rows[] = {
        {"no bits: the one byte 0x00 is padding",
         head + Int32(0) + std::string(1, '\0'),
         {{K::BitCount, 7, 4, 0}, {K::Padding, 11, 1, 8}},
         8,
         0},
        {"bytes past the data",
         head + Int32(8) + "\xff\x01\x02",
         {{K::BitCount, 7, 4, 8}, {K::DataBytes, 11, 1, 8}, {K::Surplus, 12, 2, 2}},
         0,
         2},
        {"a negative bit count reads no data",
         head + Int32(-3) + std::string(1, '\0'),
         {{K::BitCount, 7, 4, -3}, {K::Padding, 11, 1, 8}},
         8,
         0},
        {"no data byte at all", head + Int32(0), {{K::BitCount, 7, 4, 0}}, 0, 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        const TFileAnatomy a = AnatomyOf(row.Bytes.data(), row.Bytes.size(), "x.dat");
        std::vector<TExpectedField> all{{K::EntryCount, 0, 4, 1},
                                        {K::EntrySymbol, 4, 1, 'a'},
                                        {K::EntryLength, 5, 1, 1},
                                        {K::EntryCode, 6, 1, 1}};
        all.insert(all.end(), row.Tail.begin(), row.Tail.end());
        ExpectFields(a, all);
        EXPECT_EQ(a.PaddingBits, row.Padding);
        EXPECT_EQ(a.SurplusBytes, row.Surplus);
        EXPECT_FALSE(a.Damaged());
    }
}

// Damaged files, each byte named: the fields before the fault, then the reader's own text.
TEST(FileAnatomy, DamagedFileAsFarAsItIsSound) {
    struct {
        const char* Name;
        std::string Bytes;
        // Counts only fields read whole and accepted: a length of 0 is not among them, so that row
        // stops at 2, while a bit count of 17 over two data bytes still counts as the fifth.
        std::size_t SoundFields;
    } const rows[] = {
        {"empty", "", 0},
        {"ends inside the entry count", std::string("\x01\x00", 2), 0},
        {"the second entry missing",
         Int32(2) + "a\x01"
                    "0",
         4},
        {"ends after a symbol", Int32(1) + "a", 2},
        {"a code shorter than its length",
         Int32(1) + "a\x03"
                    "01",
         3},
        {"a length of 0", Int32(1) + "a" + std::string(1, '\0') + Int32(0), 2},
        {"no bit count",
         Int32(1) + "a\x01"
                    "0"
                    "\x01\x00",
         4},
        {"bits past the data",
         Int32(1) +
             "a\x01"
             "0" +
             Int32(17) + "\xff\xff",
         5},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        const TFileAnatomy a = AnatomyOf(row.Bytes.data(), row.Bytes.size(), "x.dat");
        EXPECT_EQ(a.Fields.size(), row.SoundFields);
        // ParseError parses under "x.dat", the name given to AnatomyOf above, because the message
        // quotes the file's name.
        const std::string expected = ParseError(row.Bytes);
        // Without this, a row that parsed well would pass unnoticed, an empty text matching an
        // empty Damage.
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(a.Damage, expected);
        // Holds even for the row whose two data bytes are present but too few.
        EXPECT_EQ(a.DataBytes, 0u);
    }
}

class FileAnatomyStream : public testing::Test {
protected:
    void SetUp() override {
        Dir = MakeTempFolder("huffkod-anatomy-");
        // A fatal failure here keeps the test body from running without a folder.
        ASSERT_FALSE(Dir.empty());
    }
    void TearDown() override {
        // With an error code remove_all reports a failure instead of throwing, so cleaning up
        // cannot fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(Dir, ignored);
    }
    std::string Dir;
    std::string Name;
};

TEST_F(FileAnatomyStream, ReadsAsMemoryDoesAndCountsTheText) {
    Name = Dir + "/a.dat";
    const std::string text = "abracadabra, ale aj dlhší text s diakritikou";
    const THuffK huff = HuffmanEncode(text);
    // A sound file, one with two surplus bytes, and one cut inside its code table: the text has 22
    // different bytes, each entry takes at least 3, so the table reaches byte 70 or beyond.
    for (const std::string& bytes :
         {SerializeEncoded(huff.Bits, huff.Codes), SerializeEncoded(huff.Bits, huff.Codes) + "xy",
          SerializeEncoded(huff.Bits, huff.Codes).substr(0, 60)}) {
        ReplaceWholeFile(Name, bytes);
        TInputFile file(Name);
        const TFileAnatomy read = ReadAnatomy(file);
        // Given the same name as the file, so that the damage texts can be equal.
        const TFileAnatomy memory = AnatomyOf(bytes.data(), bytes.size(), Name);
        ASSERT_EQ(read.Fields.size(), memory.Fields.size());
        for (std::size_t i = 0; i < read.Fields.size(); ++i) {
            EXPECT_EQ(read.Fields[i].Offset, memory.Fields[i].Offset);
            EXPECT_EQ(read.Fields[i].Length, memory.Fields[i].Length);
            EXPECT_EQ(read.Fields[i].Bytes, memory.Fields[i].Bytes);
            EXPECT_EQ(read.Fields[i].Value, memory.Fields[i].Value);
            EXPECT_EQ(read.Fields[i].Entry, memory.Fields[i].Entry);
            EXPECT_EQ(read.Fields[i].Symbol, memory.Fields[i].Symbol);
            EXPECT_EQ(read.Fields[i].WholeByte, memory.Fields[i].WholeByte);
        }
        EXPECT_EQ(read.Damage, memory.Damage);
        // The full size even when the reading stopped early at damage.
        EXPECT_EQ(read.FileSize, bytes.size());
        if (!read.Damaged()) {
            // Counted in bytes, not letters: š and í take two each in UTF-8, so the 44 characters
            // make 46. The surplus "xy" adds nothing, and the cut file is left out as it has no
            // complete text.
            EXPECT_EQ(read.TextBytes, text.size());
        }
    }
}

} // namespace
