// The checked packing and the range unpacking of the bit codec, and TBitText, the text model
// of the bit-string box: its round trips, line breaks, when a new text counts as a change, and
// reading ranges of a packed text.

#include "BitPacking.h"
#include "BitText.h"
#include "HeldCoding.h"
#include "HuffUnit.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

using HuffUnit::TBitText;
namespace BitPacking = HuffUnit::BitPacking;

// The standard fixes the output sequence of mt19937, so the same length and seed give the same
// string on every platform and a failing case can be run again. Each character takes the lowest
// bit of one draw.
std::string RandomBits(std::size_t length, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::string bits(length, '0');
    for (char& c : bits) {
        c = random() & 1 ? '1' : '0';
    }
    return bits;
}

// Characters next to '0' and '1' in value or one bit away from them: a check that looks at
// fewer bits than it should lets one of them through.
const std::vector<char> kNearBits = {'/',    '2',    '\x10', '\x11', '\x70', '\x71',
                                     '\xb0', '\xb1', '\x00', '\xff', 'a',    '\x20'};

// ---------------------------------------------------------------------------------------------
// Checked packing and range unpacking

TEST(BitPackingChecked, EightBitsGiveTheByteOfBitsToByte) {
    // Walks every possible byte value. The result is compared with BitsToByte of the same group
    // rather than with b, so the two packing routines are held to each other.
    for (int b = 0; b < 256; ++b) {
        const std::string group = HuffUnit::ByteToBits(static_cast<std::uint8_t>(b));
        std::uint8_t byte = 0;
        ASSERT_TRUE(BitPacking::TryPackEight(group.data(), byte)) << group;
        EXPECT_EQ(byte, HuffUnit::BitsToByte(group)) << group;
    }
}

TEST(BitPackingChecked, EightWithOneStrayCharacterAreRefusedAndLeaveTheByte) {
    for (const char stray : kNearBits) {
        for (std::size_t at = 0; at < 8; ++at) {
            // Surrounds the stray with seven '0's and then seven '1's, so the stray is the only
            // possible reason for a refusal.
            for (const char around : {'0', '1'}) {
                std::string group(8, around);
                group[at] = stray;
                // A mixed pattern, neither 0 nor all ones, so that a refusal which cleared the
                // byte or stored a partial result in it would show.
                std::uint8_t byte = 0x5a;
                // The cast to unsigned char matters only for the message: where char is signed,
                // '\xb0' would otherwise print as -80 instead of 176.
                EXPECT_FALSE(BitPacking::TryPackEight(group.data(), byte))
                    << int(static_cast<unsigned char>(stray)) << " at " << at;
                EXPECT_EQ(byte, 0x5a);
            }
        }
    }
}

// Every kernel the processor runs, so that the fallbacks are held to the same results as the
// one this machine picks.
std::vector<BitPacking::TPackKernel> Kernels() {
    std::vector<BitPacking::TPackKernel> kernels;
    for (const auto kernel : {BitPacking::TPackKernel::Portable, BitPacking::TPackKernel::Sse2,
                              BitPacking::TPackKernel::Avx2}) {
        // A kernel the processor lacks the instructions for would end the whole test program with
        // an illegal instruction, so it is left out of the list instead of being tried.
        if (BitPacking::CanRun(kernel)) {
            kernels.push_back(kernel);
        }
    }
    return kernels;
}

// Lengths up to 140 cross the 64-, 32- and 8-character steps of every kernel and every tail.
TEST(BitPackingChecked, BitStringsPackAsTheEncodedFileDoes) {
    // Starts at 0 on purpose: AppendPacked is skipped there and expected stays empty, so TryPack
    // has to succeed on an empty string and leave an empty result.
    for (std::size_t length = 0; length <= 140; ++length) {
        const std::string bits = RandomBits(length, static_cast<std::uint32_t>(length));
        std::string expected;
        if (length > 0) {
            BitPacking::AppendPacked(bits.data(), bits.size(), expected);
        }
        // Filled beforehand to prove that TryPack replaces the content of its output, where
        // AppendPacked adds to it.
        std::string packed = "old content";
        ASSERT_TRUE(BitPacking::TryPack(bits.data(), bits.size(), packed)) << bits;
        EXPECT_EQ(packed, expected) << bits;
        for (const auto kernel : Kernels()) {
            std::string out(expected.size(), '#');
            // The return value counts characters, not bytes: 20 clean bits return 20 while filling
            // 3 bytes. The kernel writes through a bare pointer, so out must already have its full
            // size.
            EXPECT_EQ(BitPacking::PackWhileBits(bits.data(), length,
                                                reinterpret_cast<unsigned char*>(&out[0]), kernel),
                      length);
            EXPECT_EQ(out, expected) << bits << " kernel " << int(kernel);
        }
    }
}

TEST(BitPackingChecked, OneStrayCharacterAnywhereRefusesTheString) {
    for (std::size_t length = 1; length <= 40; ++length) {
        for (std::size_t at = 0; at < length; ++at) {
            // One neighbour in value, one '1' with its top bit set, and a NUL. The NUL must count
            // as a stray and not as the end of the text, which works because the length is passed
            // along.
            for (const char stray : {'2', '\xb1', '\x00'}) {
                std::string text = RandomBits(length, static_cast<std::uint32_t>(at));
                text[at] = stray;
                std::string packed;
                EXPECT_FALSE(BitPacking::TryPack(text.data(), text.size(), packed))
                    << length << " " << at << " " << int(static_cast<unsigned char>(stray));
            }
        }
    }
}

// Packing stops before the group of eight with the first stray character, or right before it
// in a short last group, and what it packed is exact.
TEST(BitPackingChecked, PackingStopsAtTheGroupOfTheFirstStrayCharacter) {
    for (std::size_t length = 1; length <= 140; ++length) {
        const std::string bits = RandomBits(length, static_cast<std::uint32_t>(length) + 100);
        for (std::size_t at = 0; at < length; ++at) {
            for (const char stray : kNearBits) {
                std::string text = bits;
                text[at] = stray;
                // A second stray further on must not be the one that counts.
                if (at + 3 < length) {
                    text[at + 3] = 'x';
                }
                // With length 20, a stray at 13 lies in the full group 8 to 15, so packing stops
                // at 8. A stray at 18 lies in the short group that starts at 16; since 16 + 8
                // exceeds 20, the two good bits before it are still packed and the count is 18.
                const std::size_t groupStart = at - at % 8;
                const std::size_t expected = groupStart + 8 <= length ? groupStart : at;
                std::string wanted;
                if (expected > 0) {
                    // Packs from bits, the string without strays. It agrees with text up to
                    // expected, because expected never exceeds at.
                    BitPacking::AppendPacked(bits.data(), expected, wanted);
                }
                for (const auto kernel : Kernels()) {
                    // Rounds up to whole bytes, so 20 characters get 3 bytes, enough room even for
                    // a kernel that got through the whole length.
                    std::string out((length + 7) / 8, '#');
                    const std::size_t n = BitPacking::PackWhileBits(
                        text.data(), length, reinterpret_cast<unsigned char*>(&out[0]), kernel);
                    // An ASSERT, so the first wrong count ends the test; otherwise one faulty
                    // kernel could report thousands of combinations.
                    ASSERT_EQ(n, expected) << length << " " << at << " kernel " << int(kernel)
                                           << " stray " << int(static_cast<unsigned char>(stray));
                    // Only the bytes that hold packed characters are compared. What a kernel
                    // leaves in the rest of the buffer is not part of the check.
                    EXPECT_EQ(out.substr(0, wanted.size()), wanted)
                        << length << " " << at << " kernel " << int(kernel);
                }
            }
        }
    }
}

TEST(BitPackingChecked, EveryRangeUnpacksToItsCharacters) {
    // 83 bits are ten full bytes and a remainder of 3, so ranges start and end at every offset
    // within a byte and also reach into the short last byte.
    const std::string bits = RandomBits(83, 5);
    std::string packed;
    ASSERT_TRUE(BitPacking::TryPack(bits.data(), bits.size(), packed));
    const auto* data = reinterpret_cast<const unsigned char*>(packed.data());
    for (std::size_t start = 0; start <= bits.size(); ++start) {
        for (std::size_t count = 0; start + count <= bits.size(); ++count) {
            // One character more than asked for: the '#' at the end must survive, which shows that
            // UnpackRange writes exactly count characters and no terminator.
            std::string out(count + 1, '#');
            BitPacking::UnpackRange(data, start, count, &out[0]);
            ASSERT_EQ(out, bits.substr(start, count) + '#') << start << " " << count;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// TBitText

struct TRoundTrip {
    const char* Name;
    std::string Text;
    // What Packed() should say after a copying SetText. After a moving one the test expects false
    // for every row.
    bool Packed;
};

TEST(BitText, TextsComeBackExactlyAndOnlyCopiedBitStringsArePacked) {
    // The NUL case is split into two literals because "\01" would be read as a single octal
    // escape, and it passes the length 4 because the constructor would otherwise stop at the NUL.
    const std::vector<TRoundTrip> cases = {
        {"empty", "", false},
        {"one zero", "0", true},
        {"one one", "1", true},
        {"a whole byte", "10110001", true},
        {"long bit string", RandomBits(100003, 9), true},
        {"a letter among bits", "0101a0101", false},
        {"text with CR LF", "ab\r\ncd\r\n", false},
        {"nul and high bytes",
         std::string("0\0"
                     "1\xff",
                     4),
         false},
    };
    for (const TRoundTrip& c : cases) {
        SCOPED_TRACE(c.Name);
        TBitText copied;
        copied.SetText(c.Text);
        EXPECT_EQ(copied.Text(), c.Text);
        EXPECT_EQ(copied.Length(), c.Text.size());
        // Asked after Text() has run, so this also shows that producing the whole string does not
        // end the packed state.
        EXPECT_EQ(copied.Packed(), c.Packed);
        EXPECT_EQ(copied.Substr(0, c.Text.size()), c.Text);

        TBitText moved;
        // The temporary copy selects the moving SetText and leaves c.Text intact for the
        // comparisons that follow.
        moved.SetText(std::string(c.Text));
        EXPECT_EQ(moved.Text(), c.Text);
        EXPECT_EQ(moved.Length(), c.Text.size());
        EXPECT_FALSE(moved.Packed());
    }
}

TEST(BitText, LoneLineBreaksBecomeCrLf) {
    // A break is left alone only as CR followed by LF. "\n\r" is therefore two lone breaks, and
    // "\r\r\n\n" is a lone CR, a pair and a lone LF, giving three. The single "\r" covers a CR
    // with no character after it to look at.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"a\nb", "a\r\nb"},   {"a\rb", "a\r\nb"},           {"a\r\nb", "a\r\nb"},
        {"\n\r", "\r\n\r\n"}, {"\r\r\n\n", "\r\n\r\n\r\n"}, {"01\n", "01\r\n"},
        {"\r", "\r\n"},
    };
    for (const auto& [given, expected] : cases) {
        TBitText copied;
        copied.SetText(given);
        EXPECT_EQ(copied.Text(), expected) << given;
        // Length counts the normalized text: "a\nb" goes in with 3 characters and reports 4.
        EXPECT_EQ(copied.Length(), expected.size()) << given;
        TBitText moved;
        moved.SetText(std::string(given));
        EXPECT_EQ(moved.Text(), expected) << given;
        EXPECT_EQ(HuffUnit::NormalizeLineBreaks(given), expected) << given;
    }
}

TEST(BitText, OnlyADifferentTextIsAChange) {
    const std::string bits = RandomBits(1000, 3);
    std::string otherBits = bits;
    otherBits[999] = otherBits[999] == '0' ? '1' : '0';
    std::string plain = bits;
    plain[500] = 'x';

    // One object runs through all the steps, so each expected result depends on the text the
    // previous step left. Inserting or reordering a step changes what the later ones compare
    // against.
    TBitText text;
    EXPECT_FALSE(text.SetText(std::string())) << "empty over empty";
    EXPECT_TRUE(text.SetText(bits));
    EXPECT_FALSE(text.SetText(bits)) << "the same bits copied again";
    EXPECT_FALSE(text.SetText(std::string(bits))) << "the same bits moved over packed ones";
    EXPECT_TRUE(text.SetText(otherBits)) << "the last bit differs";
    EXPECT_EQ(text.Text(), otherBits);
    EXPECT_TRUE(text.SetText(std::string(bits)));
    EXPECT_FALSE(text.SetText(bits)) << "the same bits copied over moved ones";
    EXPECT_TRUE(text.SetText(plain)) << "a letter in the same length";
    EXPECT_FALSE(text.SetText(std::string(plain)));
    EXPECT_TRUE(text.SetText("a\nb"));
    EXPECT_FALSE(text.SetText("a\r\nb")) << "equal once the line break is CR LF";
    EXPECT_TRUE(text.SetText(std::string()));
    EXPECT_EQ(text.Length(), 0u);
}

TEST(BitText, AMovedTextKeepsItsBuffer) {
    std::string bits = RandomBits(5000, 4);
    // The address is taken before the move. 5000 characters are far too many for a string's
    // internal buffer, so moving hands over the heap block; a short string would change address
    // even when moved properly.
    const char* const buffer = bits.data();
    TBitText text;
    text.SetText(std::move(bits));
    EXPECT_EQ(text.Text().data(), buffer);
}

TEST(BitText, RangesOfAPackedTextReadAsTheString) {
    const std::string bits = RandomBits(3001, 8);
    TBitText text;
    text.SetText(bits);
    ASSERT_TRUE(text.Packed());
    // With 3001 bits the last byte holds a single one. {3, 5} ends on a byte boundary, {8, 16} is
    // whole bytes, {1000, 1001} starts on a boundary and ends inside a byte, {2999, 2} crosses
    // into the last byte, and {3001, 0} is the empty range at the very end.
    const std::vector<std::pair<std::size_t, std::size_t>> ranges = {
        {0, 0}, {0, 1}, {0, 3001}, {3, 5}, {7, 9}, {8, 16}, {1000, 1001}, {2999, 2}, {3001, 0}};
    // Before and after Text() has unpacked the whole string.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& [start, count] : ranges) {
            // Read may return a pointer into scratch, so scratch has to outlive the expression
            // that uses the result. The string is built with count, without relying on a
            // terminator.
            std::string scratch;
            EXPECT_EQ(std::string(text.Read(start, count, scratch), count),
                      bits.substr(start, count))
                << pass << ": " << start << " " << count;
            EXPECT_EQ(text.Substr(start, count), bits.substr(start, count));
        }
        EXPECT_EQ(text.Text(), bits);
    }
}

// ---------------------------------------------------------------------------------------------
// Packed bytes handed over as the encoded file stores them

// bits packed as the encoded file holds them, the padding of the last byte set to padding.
std::string PackedWithPadding(const std::string& bits, unsigned char padding) {
    std::string bytes;
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and cannot be
    // used in a function that returns a string.
    EXPECT_TRUE(BitPacking::TryPack(bits.data(), bits.size(), bytes));
    // The data sits in the high bits, so the padding is shifted past it: for 3007 bits the
    // remainder is 7 and 0xFF >> 7 sets only the lowest bit. Without the check, a whole last byte
    // would have its data overwritten by a shift of 0, and back() would be called on an empty
    // string.
    if (bits.size() % 8 != 0) {
        bytes.back() = static_cast<char>(static_cast<unsigned char>(bytes.back()) |
                                         (padding >> (bits.size() % 8)));
    }
    return bytes;
}

TEST(BitText, PackedBytesReadAsTheirBitsWithoutUnpackingAndIgnoreThePadding) {
    struct TCase {
        const char* Name;
        std::size_t Length;
        unsigned char Padding;
        std::size_t ExtraBytes; // bytes past the data, as a caller's buffer may hold
    };
    const TCase cases[] = {
        {"one bit, padding set", 1, 0xFF, 0},
        {"whole bytes", 64, 0, 0},
        {"a remainder of 7, padding set", 3007, 0xFF, 0},
        {"a remainder of 1, bytes past the data", 2001, 0xFF, 3},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string bits = RandomBits(c.Length, static_cast<std::uint32_t>(c.Length));
        std::string bytes = PackedWithPadding(bits, c.Padding) + std::string(c.ExtraBytes, '\xff');
        TBitText text;
        EXPECT_TRUE(text.SetPacked(std::move(bytes), c.Length));
        EXPECT_TRUE(text.Packed());
        EXPECT_EQ(text.Length(), c.Length);
        // The whole text, the last bit right beside the padding, and a stretch in the middle.
        // Length has to be at least 1 for the second range; at Length 1 the third is empty.
        for (const auto& [start, count] : std::vector<std::pair<std::size_t, std::size_t>>{
                 {0, c.Length}, {c.Length - 1, 1}, {c.Length / 3, c.Length / 2}}) {
            EXPECT_EQ(text.Substr(start, count), bits.substr(start, count)) << start;
        }
        // Reading ranges leaves it packed; only the whole text is unpacked.
        EXPECT_TRUE(text.Packed());
        EXPECT_EQ(text.Text(), bits);
    }
}

TEST(BitText, PackedBytesChangeTheTextOnlyWhenTheirBitsDiffer) {
    const std::string bits = RandomBits(1003, 5);
    std::string flipped = bits;
    // 1003 bits leave a remainder of 3, so the flipped bit lies in the partly filled last byte,
    // next to the padding that must be ignored.
    flipped[1002] = flipped[1002] == '0' ? '1' : '0';
    struct TCase {
        const char* Name;
        std::string Before; // set as a moved string, kept unpacked
        bool BeforePacked;  // set as packed bytes instead
        std::string After;
        unsigned char AfterPadding;
        // The expected return value of SetPacked. In the rows where it is false, Before and After
        // are equal.
        bool Changes;
    };
    // "One bit fewer" still takes 126 bytes, so the length has to be compared as well as the
    // bytes. The row with "0 1" has three characters on both sides, so there the length alone
    // cannot tell them apart.
    const TCase cases[] = {
        {"the same bits, unpacked before", bits, false, bits, 0xFF, false},
        {"the same bits, packed before, other padding", bits, true, bits, 0xFF, false},
        {"the last bit other", bits, true, flipped, 0, true},
        {"one bit fewer", bits, true, bits.substr(0, 1002), 0, true},
        {"a text of other characters before", "0 1", false, bits.substr(0, 3), 0, true},
        {"no bits after an empty text", "", false, "", 0, false},
        {"no bits after some", bits, true, "", 0, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TBitText text;
        if (c.BeforePacked) {
            text.SetPacked(PackedWithPadding(c.Before, 0), c.Before.size());
        } else {
            text.SetText(std::string(c.Before));
        }
        EXPECT_EQ(text.SetPacked(PackedWithPadding(c.After, c.AfterPadding), c.After.size()),
                  c.Changes);
        EXPECT_EQ(text.Text(), c.Changes ? c.After : c.Before);
    }
}

// ---------------------------------------------------------------------------------------------
// The window's held coding: bits kept as made or packed read alike

TEST(HeldBits, PackedAndMadeBitsReadAlikeAndOnlyThePackedShareTheirBytes) {
    const std::string bits = RandomBits(2005, 9);
    HuffUnit::THeldBits made;
    made = bits;
    HuffUnit::THeldBits packed;
    // Given set padding and trailing bytes on purpose; the bit count is what marks where the data
    // ends.
    packed.SetPacked(PackedWithPadding(bits, 0xFF) + "past the data", bits.size());
    for (const HuffUnit::THeldBits* held : {&made, &packed}) {
        EXPECT_EQ(held->size(), bits.size());
        EXPECT_FALSE(held->empty());
        EXPECT_TRUE(*held == bits);
        std::string other = bits;
        other[2004] = other[2004] == '0' ? '1' : '0';
        EXPECT_FALSE(*held == other);
        // 2004 and 2005 bits both fill 251 bytes, so a comparison by byte count alone would not
        // tell this prefix from the full string.
        EXPECT_FALSE(*held == bits.substr(0, 2004));
        EXPECT_EQ(held->Text(), bits);
    }
    EXPECT_EQ(made.Packed(), nullptr);
    // ASSERT guards the dereference below. Text() has already run on both objects in the loop, so
    // the packed bytes must still be available after an unpacking.
    ASSERT_NE(packed.Packed(), nullptr);
    // Exactly the data bytes, the padding cleared, as a save writes them.
    EXPECT_EQ(*packed.Packed(), PackedWithPadding(bits, 0));

    // Assigning a string must drop the packed bytes too; if they stayed, Packed() would go on
    // offering the old coding for an empty one.
    packed = std::string();
    EXPECT_TRUE(packed.empty());
    EXPECT_EQ(packed.Packed(), nullptr);
    EXPECT_EQ(packed.Text(), std::string());
}

} // namespace
