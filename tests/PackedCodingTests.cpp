// The packed path: texts coded straight into the bytes of their encoded file, and data bytes
// decoded straight into texts, against the bit-string routines and the plain methods.

#include "EncodedFormatInternal.h"
#include "HuffUnit.h"
#include "PackedCoding.h"
#include "PackedTesting.h"
#include "Reference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

using namespace HuffUnit;

namespace {

// The file the bit-string path makes: HuffmanEncode, then the bytes SaveEncoded writes.
std::string FileOfBitString(const std::string& text) {
    const THuffK coded = HuffmanEncode(text);
    return SerializeEncoded(coded.Bits, coded.Codes);
}

// The data bytes of a bit string as the file holds them.
std::vector<unsigned char> Packed(const std::string& bits) {
    std::string file = SerializeEncoded(bits, TAString{});
    return std::vector<unsigned char>(file.begin() + 8, file.end());
}

std::string PackedDecode(const std::string& bits, const TAString& codes) {
    const std::vector<unsigned char> data = Packed(bits);
    return HuffmanDecodePacked(data.data(), data.size(), bits.size(), codes);
}

// Real texts: this very source and a Slovak paragraph.
std::string ThisSource() {
    std::ifstream in(__FILE__, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const char* const kSlovak =
    "Huffmanovo kódovanie priraďuje častejším znakom kratšie kódy. Text sa najprv spočíta, "
    "potom sa z najmenej častých znakov stavia strom, až kým nezostane jediný koreň; cesta od "
    "koreňa k listu je kód znaku. Ďalší odsek: „Zakóduj text“, „Otvor a dekóduj text“.\r\n";

// A table drawn at random: often not prefix-free, with equal codes, codes of other characters
// and, now and then, codes long enough for the trie behind the lookup table.
TAString RandomTable(std::mt19937& rng) {
    TAString codes;
    const int entries = 1 + int(rng() % 40);
    const std::string alphabet = "0101010101x";
    const bool binaryOnly = rng() % 2 == 0;
    for (int e = 0; e < entries; ++e) {
        std::string code;
        const int kind = int(rng() % 10);
        const int n = kind == 0 ? 13 + int(rng() % 243) : 1 + int(rng() % 9);
        for (int k = 0; k < n; ++k) {
            code += binaryOnly ? char('0' + rng() % 2) : alphabet[rng() % alphabet.size()];
        }
        codes[rng() % 256] = code;
    }
    return codes;
}

// A bit string made of codes of the table, with a stray bit now and then, so that the walk
// lives long.
std::string BitsOfCodes(std::mt19937& rng, const TAString& codes, std::size_t size) {
    std::vector<int> present;
    for (int v = 0; v < 256; ++v) {
        if (!codes[v].empty() && codes[v].find_first_not_of("01") == std::string::npos) {
            present.push_back(v);
        }
    }
    std::string bits;
    while (bits.size() < size) {
        if (present.empty() || rng() % 64 == 0) {
            bits += char('0' + rng() % 2);
        } else {
            bits += codes[present[rng() % present.size()]];
        }
    }
    bits.resize(size);
    return bits;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Coding into the file's bytes

TEST(HuffmanEncodePacked, AbracadabraGivesTheThirtyFiveBytesOfItsFile) {
    const std::string expected("\x05\x00\x00\x00"
                               "a\x01"
                               "0"
                               "b\x02"
                               "10"
                               "c\x04"
                               "1100"
                               "d\x04"
                               "1101"
                               "r\x03"
                               "111"
                               "\x17\x00\x00\x00\x5d\x8d\x5c",
                               35);
    EXPECT_EQ(HuffmanEncodePacked("abracadabra"), expected);
}

TEST(HuffmanEncodePacked, EqualsTheBitStringPathOnWorkedAndEdgeTexts) {
    for (const std::string text :
         {"abracadabra", "abcd", "cdggfbgga", "afhfedg", "aabdafc", "aadfabec", "ab", "aab",
          "ab\r\nba", "aaaa", "", "abcdefgh", "abcdefghabcdefgh", "\xc5\xbe\xc3\xa1k"}) {
        EXPECT_EQ(HuffmanEncodePacked(text), FileOfBitString(text)) << text;
    }
}

TEST(HuffmanEncodePacked, EqualsTheBitStringPathForEveryTextOfOneAndTwoBytes) {
    for (int a = 0; a < 256; ++a) {
        const std::string one(1, static_cast<char>(a));
        ASSERT_EQ(HuffmanEncodePacked(one), FileOfBitString(one)) << a;
        for (int b = 0; b < 256; ++b) {
            const std::string two = one + static_cast<char>(b);
            ASSERT_EQ(HuffmanEncodePacked(two), FileOfBitString(two)) << a << ' ' << b;
        }
    }
}

TEST(HuffmanEncodePacked, EqualsTheBitStringPathOnRandomAndRealTexts) {
    std::mt19937 rng(7);
    std::vector<std::pair<std::string, std::string>> texts = {
        {"this source", ThisSource()},
        {"Slovak", kSlovak},
        {"skewed, all 256 values", Reference::SkewedText(rng, 200000, 256)},
        {"few values", Reference::SkewedText(rng, 100003, 3)},
    };
    std::string uniform(150001, '\0');
    for (auto& c : uniform) {
        c = static_cast<char>(rng());
    }
    texts.emplace_back("uniform bytes", uniform);
    // Counts that grow like Fibonacci numbers give the longest codes a text of this size can.
    std::string deep;
    std::uint32_t a = 1, b = 1;
    for (int v = 0; v < 24; ++v) {
        deep += std::string(a, static_cast<char>('A' + v));
        const std::uint32_t next = a + b;
        a = b;
        b = next;
    }
    std::shuffle(deep.begin(), deep.end(), rng);
    texts.emplace_back("Fibonacci counts", deep);
    std::string all(256, '\0');
    for (int v = 0; v < 256; ++v) {
        all[std::size_t(v)] = static_cast<char>(v);
    }
    texts.emplace_back("every byte value once", all);
    for (const auto& [name, text] : texts) {
        ASSERT_FALSE(text.empty()) << name;
        EXPECT_EQ(HuffmanEncodePacked(text), FileOfBitString(text)) << name;
    }
}

TEST(TPackedEncoder, PiecesOfAnySizeGiveTheBytesOfTheWhole) {
    std::mt19937 rng(11);
    const std::string text = Reference::SkewedText(rng, 400000, 256);
    const THuffK coded = HuffmanEncode(text);
    const std::vector<unsigned char> expected = Packed(coded.Bits);
    TPackedEncoder encoder(coded.Codes);
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        // Mostly small pieces, now and then one long enough to be coded in two halves.
        const std::size_t n =
            std::min<std::size_t>(text.size() - at, rng() % 8 == 0 ? rng() % 70000 : rng() % 100);
        std::string room(encoder.Room(n), '\0');
        out.append(room.data(), encoder.Code(text.data() + at, n, room.data()));
        at += n;
    }
    char last = 0;
    out.append(&last, encoder.Finish(&last));
    EXPECT_EQ(std::vector<unsigned char>(out.begin(), out.end()), expected);
    EXPECT_EQ(encoder.BitCount(), coded.Bits.size());
}

TEST(TPackedEncoder, AnyTableCodesAsTheFilePacksItsBitString) {
    // Codes longer than one machine word, characters other than '0' and '1' (clear bits, as
    // in the file) and bytes without a code (nothing at all).
    std::mt19937 rng(3);
    for (int round = 0; round < 50; ++round) {
        TAString codes;
        for (int v = 0; v < 256; v += 1 + int(rng() % 5)) {
            std::string code;
            const std::size_t n = round % 2 == 0 ? 1 + rng() % 300 : 1 + rng() % 56;
            for (std::size_t k = 0; k < n; ++k) {
                code += "01x"[rng() % 3];
            }
            codes[std::size_t(v)] = code;
        }
        // Short texts, and long ones coded in two halves at once.
        std::string text(round % 5 == 4 ? 40000 + rng() % 30000 : 1 + rng() % 2000, '\0');
        for (auto& c : text) {
            c = static_cast<char>(rng());
        }
        const std::string bits = Reference::EncodeText(text, codes);
        TPackedEncoder encoder(codes);
        std::string out(encoder.Room(text.size()) + 1, '\0');
        std::size_t n = encoder.Code(text.data(), text.size(), out.data());
        n += encoder.Finish(out.data() + n);
        out.resize(n);
        ASSERT_EQ(std::vector<unsigned char>(out.begin(), out.end()), Packed(bits)) << round;
        ASSERT_EQ(encoder.BitCount(), bits.size()) << round;
    }
}

TEST(TPackedEncoder, EveryLongestCodeLengthCodesAsTheFilePacksItsBitString) {
    // The coder's way of joining codes follows the longest code (four into one word up to 14
    // bits, the same with each group's sum checked up to 28, four summed code by code up to
    // 56, one character at a time beyond): each longest length from 1 to 64, with runs of the
    // longest code so that groups overflow their 56 bits, and texts ending at every place in a
    // group, coded whole and in small pieces.
    std::mt19937 rng(29);
    for (std::size_t longest = 1; longest <= 64; ++longest) {
        TAString codes;
        std::vector<unsigned char> bytes;
        for (int v = 0; v < 256; v += 1 + int(rng() % 9)) {
            const std::size_t n = v == 0 ? longest : 1 + rng() % longest;
            std::string code;
            for (std::size_t k = 0; k < n; ++k) {
                code += char('0' + rng() % 2);
            }
            codes[std::size_t(v)] = code;
            bytes.push_back(static_cast<unsigned char>(v));
        }
        for (const std::size_t size : {std::size_t(1), std::size_t(2), std::size_t(3),
                                       std::size_t(4), std::size_t(5), std::size_t(6007)}) {
            std::string text;
            while (text.size() < size) {
                const std::size_t run = rng() % 4 == 0 ? 1 + rng() % 9 : 1;
                const unsigned char b = rng() % 3 == 0 ? 0 : bytes[rng() % bytes.size()];
                text.append(std::min(run, size - text.size()), static_cast<char>(b));
            }
            const std::vector<unsigned char> expected = Packed(Reference::EncodeText(text, codes));
            TPackedEncoder whole(codes);
            std::string out(whole.Room(text.size()) + 1, '\0');
            std::size_t n = whole.Code(text.data(), text.size(), out.data());
            n += whole.Finish(out.data() + n);
            ASSERT_EQ(std::vector<unsigned char>(out.begin(), out.begin() + long(n)), expected)
                << "longest " << longest << ", " << size << " bytes";
            TPackedEncoder pieces(codes);
            std::string joined;
            for (std::size_t at = 0; at < text.size();) {
                const std::size_t piece = std::min<std::size_t>(text.size() - at, 1 + rng() % 11);
                std::string room(pieces.Room(piece), '\0');
                joined.append(room.data(), pieces.Code(text.data() + at, piece, room.data()));
                at += piece;
            }
            char last = 0;
            joined.append(&last, pieces.Finish(&last));
            ASSERT_EQ(std::vector<unsigned char>(joined.begin(), joined.end()), expected)
                << "longest " << longest << ", " << size << " bytes in pieces";
        }
    }
}

TEST(EncodedHead, RefusesABitCountPastTheSigned32BitRange) {
    TAString codes;
    codes['a'] = "0";
    codes['b'] = "1";
    EXPECT_EQ(EncodedHead(codes, 2147483647u).size(), 14u);
    EXPECT_THROW(EncodedHead(codes, 2147483648u), ERangeError);
}

// ---------------------------------------------------------------------------------------------
// Decoding the file's bytes

TEST(HuffmanDecodePacked, WorkedDecodingsAndDroppedBits) {
    const THuffK coded = HuffmanEncode("abracadabra");
    struct Case {
        std::string Bits;
        std::string Expected;
    };
    for (const Case& c : {Case{"0101", "ab"}, Case{"111111", "rr"}, Case{"", ""},
                          Case{coded.Bits, "abracadabra"}, Case{"1101111", "dr"}}) {
        EXPECT_EQ(PackedDecode(c.Bits, coded.Codes), c.Expected) << c.Bits;
    }
    EXPECT_EQ(PackedDecode("0101110", TAString{}), "") << "an empty table";
}

TEST(HuffmanDecodePacked, AnyTableGivesThePlainMethodsResult) {
    // Short streams go through the trie alone, long ones through the lookup table.
    std::mt19937 rng(17);
    for (int round = 0; round < 400; ++round) {
        const TAString codes = RandomTable(rng);
        const std::size_t size = round % 4 == 0 ? 70000 + rng() % 5000 : rng() % 3000;
        const std::string bits = BitsOfCodes(rng, codes, size);
        ASSERT_EQ(PackedDecode(bits, codes), Reference::HuffmanDecode(bits, codes))
            << "round " << round;
    }
}

TEST(HuffmanDecodePacked, RoundTripsTheFilesOfRealAndRandomTexts) {
    std::mt19937 rng(23);
    for (const std::string& text :
         {ThisSource(), std::string(kSlovak), Reference::SkewedText(rng, 300000, 256),
          Reference::SkewedText(rng, 100000, 2), std::string("x")}) {
        const std::string file = HuffmanEncodePacked(text);
        const TEncodedHead head = Internal::ParseEncodedHead(file.data(), file.size(), "t.dat");
        const auto* data = reinterpret_cast<const unsigned char*>(file.data() + head.DataOffset);
        EXPECT_EQ(
            HuffmanDecodePacked(data, file.size() - head.DataOffset, head.BitCount, head.Codes),
            text);
    }
}

TEST(HuffmanDecodePacked, AStreamOfMegabytesRoundTripsThroughTheLargestStage) {
    // The staging buffer grows with the stream: past four megabytes of data it is at its
    // largest, and a code still crosses from one fill to the next.
    std::mt19937 rng(29);
    const std::string text = Reference::SkewedText(rng, 9000000, 256);
    const std::string file = HuffmanEncodePacked(text);
    const TEncodedHead head = Internal::ParseEncodedHead(file.data(), file.size(), "t.dat");
    ASSERT_GT(file.size() - head.DataOffset, std::size_t(4) << 20);
    const auto* data = reinterpret_cast<const unsigned char*>(file.data() + head.DataOffset);
    EXPECT_TRUE(HuffmanDecodePacked(data, file.size() - head.DataOffset, head.BitCount,
                                    head.Codes) == text);
}

TEST(TPackedDecoder, PiecesOfAnySizeGiveTheTextOfTheWhole) {
    std::mt19937 rng(29);
    for (int round = 0; round < 20; ++round) {
        const TAString codes = round == 0 ? HuffmanEncode(kSlovak).Codes : RandomTable(rng);
        const std::string bits = BitsOfCodes(rng, codes, 200000 + rng() % 8);
        const std::vector<unsigned char> data = Packed(bits);
        TPackedDecoder decoder(codes, bits.size());
        std::string text;
        std::size_t at = 0;
        while (at < data.size()) {
            // Whole bytes, in pieces small and large, the last one maybe shorter.
            std::size_t n = std::min<std::size_t>(data.size() - at,
                                                  rng() % 3 == 0 ? rng() % 8 : rng() % 100000);
            const std::uint64_t bitCount = std::min<std::uint64_t>(8 * n, bits.size() - 8 * at);
            std::string room(decoder.Room(bitCount), '\0');
            text.append(room.data(), decoder.Put(data.data() + at, bitCount, room.data()));
            at += n;
        }
        std::string room(decoder.Room(0), '\0');
        text.append(room.data(), decoder.Finish(room.data()));
        ASSERT_EQ(text, Reference::HuffmanDecode(bits, codes)) << "round " << round;
    }
}

TEST(HuffmanDecode, LongStringsOfCodesMatchThePlainMethodForAnyTable) {
    // Long enough for the lookup table, with a character other than '0' and '1' here and there;
    // the first rounds long enough for the walks at once between such characters too.
    std::mt19937 rng(31);
    for (int round = 0; round < 40; ++round) {
        const TAString codes = RandomTable(rng);
        std::string bits = BitsOfCodes(rng, codes, (round < 6 ? 600000 : 70000) + rng() % 1000);
        if (round % 2 == 1) {
            for (int k = 0; k < 5; ++k) {
                bits[rng() % bits.size()] = 'x';
            }
        }
        ASSERT_EQ(HuffmanDecode(bits, codes), Reference::HuffmanDecode(bits, codes))
            << "round " << round;
    }
}

namespace {

// The decoding of data through the trie alone, one bit at a time: the table and its walks at
// once left out.
std::string TrieDecode(const std::vector<unsigned char>& data, std::uint64_t bitCount,
                       const TAString& codes) {
    TPackedDecoder decoder(codes, 0);
    std::string text(decoder.Room(bitCount), '\0');
    std::size_t n = decoder.Put(data.data(), bitCount, text.data());
    n += decoder.Finish(text.data() + n);
    text.resize(n);
    return text;
}

} // namespace

TEST(HuffmanDecodePacked, LongStreamsGiveWhatTheTrieGivesForAnyTable) {
    // Long enough to be decoded in several walks at once that must meet on a shared boundary;
    // the trie walk is checked against the plain method above.
    std::mt19937 rng(37);
    std::vector<std::pair<std::string, TAString>> tables;
    tables.emplace_back("Slovak", HuffmanEncode(kSlovak).Codes);
    tables.emplace_back("this source", HuffmanEncode(ThisSource()).Codes);
    TAString sevens;
    for (int v = 0; v < 128; ++v) {
        for (int k = 6; k >= 0; --k) {
            sevens[std::size_t(v)] += char('0' + ((v >> k) & 1));
        }
    }
    tables.emplace_back("all codes of 7 bits", sevens);
    for (int round = 0; round < 12; ++round) {
        tables.emplace_back("random " + std::to_string(round), RandomTable(rng));
    }
    for (const auto& [name, codes] : tables) {
        const std::string bits = BitsOfCodes(rng, codes, 600000 + rng() % 100);
        const std::vector<unsigned char> data = Packed(bits);
        ASSERT_EQ(HuffmanDecodePacked(data.data(), data.size(), bits.size(), codes),
                  TrieDecode(data, bits.size(), codes))
            << name;
    }
}

TEST(HuffmanDecodePacked, WalksThatNeverMeetLeaveTheTrueWalkToGoOn) {
    // Codes of three bits met from a byte boundary that is no multiple of three: the guessed
    // walks die at once and share no boundary with the true one.
    TAString codes;
    codes['a'] = "011";
    std::string bits;
    for (int k = 0; k < 300000; ++k) {
        bits += "011";
    }
    const std::vector<unsigned char> data = Packed(bits);
    const std::string whole = HuffmanDecodePacked(data.data(), data.size(), bits.size(), codes);
    EXPECT_EQ(whole.size(), 300000u);
    EXPECT_EQ(whole.find_first_not_of('a'), std::string::npos);
    // And a stray bit far in: everything before it, nothing after.
    bits[500002] = '0';
    const std::vector<unsigned char> damaged = Packed(bits);
    const std::string cut = HuffmanDecodePacked(damaged.data(), damaged.size(), bits.size(), codes);
    EXPECT_EQ(cut.size(), 166667u);
    EXPECT_EQ(cut.find_first_not_of('a'), std::string::npos);
}

// A table without a code of '0' and '1' decodes nothing, however long the stream: the walks
// that split a long stream must not divide by its shortest such code, which is none.
TEST(HuffmanDecodePacked, TablesWithoutBinaryCodesDecodeNothingFromLongStreams) {
    TAString none;
    TAString foreign;
    foreign['a'] = "x";
    foreign['b'] = "0y1";
    for (const TAString& codes : {none, foreign}) {
        const std::string bits(600000, '0');
        EXPECT_EQ(HuffmanDecode(bits, codes), "");
        const std::vector<unsigned char> data = Packed(bits);
        EXPECT_EQ(HuffmanDecodePacked(data.data(), data.size(), bits.size(), codes), "");
    }
}
