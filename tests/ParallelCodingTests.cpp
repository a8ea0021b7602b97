// The packed path on threads: files byte for byte those of one thread at every thread count
// and piece size, and decodings of awkward tables exactly those of the one-thread decoder.

#include "ParallelCoding.h"

#include "BuildSteps.h"
#include "EncodedMatch.h"
#include "HuffUnit.h"
#include "PackedCoding.h"
#include "PackedTesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

using namespace HuffUnit;

namespace {

const unsigned kThreadCounts[] = {1, 2, 3, 8};

// A text with English and Slovak words, a run of one byte and stray binary bytes, so that the
// pieces end anywhere within codes of many lengths.
std::string MixedText(std::size_t size, unsigned seed) {
    static const char* const kWords[] = {"Huffmanovo ", "kódovanie ", "priraďuje ", "the ",
                                         "codes ",      "\r\n",       "ťažký ",     "a "};
    std::mt19937 rng(seed);
    std::string text;
    while (text.size() < size) {
        const unsigned pick = rng() % 40;
        if (pick < 32) {
            text += kWords[pick % 8];
        } else if (pick < 36) {
            text.append(1 + rng() % 300, 'e');
        } else {
            text += static_cast<char>(rng());
        }
    }
    text.resize(size);
    return text;
}

// The data bytes of an encoded file, after its header.
std::vector<unsigned char> DataOf(const std::string& file, const TAString& codes,
                                  std::uint64_t& bits) {
    const std::size_t head = EncodedHead(codes, 0).size();
    bits = 0;
    for (int k = 0; k < 4; ++k) {
        bits |= std::uint64_t(static_cast<unsigned char>(file[head - 4 + k])) << (8 * k);
    }
    return std::vector<unsigned char>(file.begin() + std::ptrdiff_t(head), file.end());
}

// The data bytes of a bit string of '0' and '1'.
std::vector<unsigned char> Pack(const std::string& bits) {
    std::vector<unsigned char> data((bits.size() + 7) / 8, 0);
    for (std::size_t i = 0; i < bits.size(); ++i) {
        if (bits[i] == '1') {
            data[i / 8] |= static_cast<unsigned char>(0x80u >> (i % 8));
        }
    }
    return data;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Coding

TEST(HuffmanEncodeParallel, GivesTheOneThreadFileAtEveryThreadCountAndPieceSize) {
    struct TCase {
        const char* Name;
        std::string Text;
        std::size_t Piece;
    };
    const TCase cases[] = {
        {"empty", "", 7},
        {"one byte", "a", 1},
        {"one byte value, pieces of one byte", std::string(1001, 'z'), 1},
        {"abracadabra in pieces of three", "abracadabra", 3},
        {"mixed, pieces of 1 byte", MixedText(3001, 1), 1},
        {"mixed, odd pieces", MixedText(100003, 2), 4093},
        {"mixed, pieces larger than the text", MixedText(5000, 3), 1 << 20},
        {"every byte value, pieces of 255", MixedText(70000, 4) + std::string(256, '\0'), 255},
        {"mixed over a megabyte, the default pieces", MixedText(3 * kTextPieceBytes + 12345, 5), 0},
    };
    for (const TCase& c : cases) {
        const std::string expected = HuffmanEncodePacked(c.Text);
        for (const unsigned threads : kThreadCounts) {
            TCrew crew(threads);
            EXPECT_EQ(HuffmanEncodeParallel(c.Text, crew, c.Piece), expected)
                << c.Name << ", " << threads << " threads";
        }
    }
}

// Counts growing like Fibonacci numbers give codes of up to 40 bits, past what four codes a
// word and two codes a word hold.
TEST(HuffmanEncodeParallel, LongCodesGiveTheOneThreadFile) {
    std::string text;
    std::uint64_t a = 1;
    std::uint64_t b = 1;
    for (int v = 0; v < 27; ++v) {
        text.append(a, static_cast<char>('A' + v));
        const std::uint64_t next = a + b;
        a = b;
        b = next;
    }
    std::shuffle(text.begin(), text.end(), std::mt19937(7));
    const std::string expected = HuffmanEncodePacked(text);
    for (const unsigned threads : kThreadCounts) {
        TCrew crew(threads);
        EXPECT_EQ(HuffmanEncodeParallel(text, crew, 777), expected) << threads << " threads";
    }
}

// The window holds its coding so: the codes of HuffmanEncode and its bit string packed, the
// padding bits clear, with no data byte for a coding without bits; and it decodes back.
TEST(EncodePacked, GivesHuffmanEncodesCodesAndBitsPacked) {
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"one byte value: no bits", std::string(5, 'z')},
        {"abracadabra: 23 bits", "abracadabra"},
        {"mixed over a megabyte", MixedText(kParallelFrom + 54321, 6)},
    };
    for (const auto& [name, text] : cases) {
        const THuffK expected = HuffmanEncode(text);
        const std::vector<unsigned char> data = Pack(expected.Bits);
        for (const unsigned threads : {1u, 3u}) {
            TCrew crew(threads);
            const TPackedCoding coding = EncodePacked(text, crew);
            EXPECT_EQ(coding.Codes, expected.Codes) << name;
            EXPECT_EQ(coding.BitCount, expected.Bits.size()) << name;
            EXPECT_EQ(std::vector<unsigned char>(coding.Data.begin(), coding.Data.end()), data)
                << name << ", " << threads << " threads";
            EXPECT_EQ(DecodePacked(coding, crew), text) << name;
        }
    }
}

// A piece whose text is not the one counted breaks the encoder: nothing past the bits it
// claims is written, however far past them its text codes, and nothing after it. Side by
// side with another piece it writes nothing at all; alone in its round it is written as it is
// coded, up to the step that shows it.
TEST(TParallelEncoder, APieceThatCodesToOtherBitsThanClaimedWritesNothingMore) {
    const std::string text = MixedText(300000, 41);
    TFrequencies counts;
    CountFrequencies(text, counts);
    const TAString codes = BuildCodes(counts);
    TFrequencies firstCounts;
    CountFrequencies(text.data(), 1000, firstCounts);
    const auto firstBits = static_cast<std::uint64_t>(TotalBits(codes, firstCounts));
    const auto allBits = static_cast<std::uint64_t>(TotalBits(codes, counts));
    const std::string good = HuffmanEncodePacked(text);
    const std::string data = good.substr(EncodedHead(codes, 0).size());
    struct TCase {
        const char* Name;
        std::uint64_t Claimed; // the second piece's bits, claimed
        bool Intact;
        bool NoneOfIt; // not even its first step fits the claim
    };
    const TCase cases[] = {
        {"as counted", allBits - firstBits, true, false},
        {"a bit fewer", allBits - firstBits - 1, false, false},
        {"a byte's worth for the whole piece", 8, false, true},
    };
    for (const TCase& c : cases) {
        for (const unsigned threads : {1u, 2u}) {
            TCrew crew(threads);
            TParallelEncoder encoder(codes, crew);
            std::string written;
            const TBytesUse write = [&](const char* bytes, std::size_t n) {
                written.append(bytes, n);
            };
            const std::vector<TTextPiece> pieces = {
                {text.data(), 1000, firstBits},
                {text.data() + 1000, text.size() - 1000, c.Claimed}};
            if (threads == 1) {
                encoder.Code({pieces[0]}, write);
                encoder.Code({pieces[1]}, write);
            } else {
                encoder.Code(pieces, write);
            }
            // A piece after the broken one, as counted.
            encoder.Code({{text.data(), 1000, firstBits}}, write);
            encoder.Finish(write);
            const std::string name =
                std::string(c.Name) + ", " + std::to_string(threads) + " threads";
            EXPECT_EQ(encoder.Intact(), c.Intact) << name;
            if (c.Intact) {
                TPackedEncoder one(codes);
                const std::string whole = text + text.substr(0, 1000);
                std::string expected(one.Room(whole.size()) + 1, '\0');
                std::size_t n = one.Code(whole.data(), whole.size(), expected.data());
                n += one.Finish(expected.data() + n);
                expected.resize(n);
                EXPECT_EQ(written, expected) << name;
                continue;
            }
            ASSERT_LE(written.size(), (firstBits + c.Claimed) / 8) << name;
            EXPECT_EQ(written, data.substr(0, written.size())) << name;
            if (threads == 2 || c.NoneOfIt) {
                // The first piece's whole bytes, and nothing of the second.
                EXPECT_EQ(written.size(), firstBits / 8) << name;
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Decoding

TEST(HuffmanDecodeParallel, GivesTheOneThreadTextOfRealFilesAtEveryThreadCount) {
    struct TCase {
        const char* Name;
        std::string Text;
        std::size_t Section;
    };
    const TCase cases[] = {
        {"mixed, small sections", MixedText(200001, 11), 600},
        {"mixed, odd sections", MixedText(300007, 12), 4099},
        {"mixed over a megabyte, the default sections", MixedText(3 << 20, 13), 0},
        {"one byte value (one-bit codes)", std::string(100000, 'q'), 512},
    };
    for (const TCase& c : cases) {
        const std::string file = HuffmanEncodePacked(c.Text);
        TFrequencies counts;
        CountFrequencies(c.Text, counts);
        const TAString codes = BuildCodes(counts);
        std::uint64_t bits = 0;
        const std::vector<unsigned char> data = DataOf(file, codes, bits);
        for (const unsigned threads : kThreadCounts) {
            TCrew crew(threads);
            EXPECT_EQ(HuffmanDecodeParallel(data.data(), data.size(), bits, codes, crew, c.Section),
                      c.Text)
                << c.Name << ", " << threads << " threads";
        }
    }
}

// Tables that are hard on the join: the parallel decoding gives exactly what one walk gives,
// and falls back to one thread only where the walks never fall into step.
TEST(HuffmanDecodeParallel, AwkwardTablesDecodeAsOneWalkDoes) {
    std::mt19937 rng(5);
    auto random = [&](std::size_t n) {
        std::string bits;
        for (std::size_t i = 0; i < n; ++i) {
            bits += char('0' + rng() % 2);
        }
        return bits;
    };
    auto repeat = [](const std::string& code, std::size_t n) {
        std::string bits;
        for (std::size_t i = 0; i < n; ++i) {
            bits += code;
        }
        return bits;
    };
    TAString threeBits; // codes all of three bits: a byte boundary is rarely a code boundary
    for (int v = 0; v < 8; ++v) {
        threeBits['a' + v] = {char('0' + (v >> 2 & 1)), char('0' + (v >> 1 & 1)),
                              char('0' + (v & 1))};
    }
    TAString longCodes; // a comb: codes of 1 to 200 bits
    for (int v = 0; v < 200; ++v) {
        longCodes[v] = std::string(std::size_t(v), '1') + '0';
    }
    longCodes[200] = std::string(200, '1');
    TAString single; // one symbol, one bit: every other bit kills the walk
    single['x'] = "0";
    TAString equalCodes; // not prefix-free: 'b' equals 'a', 'c' lies below 'a'
    equalCodes['a'] = "01";
    equalCodes['b'] = "01";
    equalCodes['c'] = "011";
    equalCodes['d'] = "1";
    equalCodes['e'] = "00";
    TAString gaps; // a table some bits lead nowhere in
    gaps['a'] = "0";
    gaps['b'] = "10";

    struct TCase {
        const char* Name;
        TAString Codes;
        std::string Bits;
        bool Alone; // whether the walks may give up on falling into step
    };
    std::string comb;
    while (comb.size() < 400000) {
        const std::size_t n = rng() % 210;
        comb += n >= 200 ? std::string(200, '1') : std::string(n, '1') + '0';
    }
    const TCase cases[] = {
        {"codes of three bits", threeBits, random(300000), true},
        {"codes of 1 to 200 bits", longCodes, comb, false},
        {"a single one-bit code, all zeros", single, std::string(200000, '0'), false},
        {"a single one-bit code, a one far in", single,
         std::string(150001, '0') + "1" + std::string(100000, '0'), false},
        {"equal and nested codes", equalCodes, random(250000), false},
        {"bits that lead nowhere, late", gaps, repeat("010", 60000) + "11" + random(5000), true},
        {"random bits over a table with gaps", gaps, random(300000), true},
    };
    for (const TCase& c : cases) {
        const std::vector<unsigned char> data = Pack(c.Bits);
        const std::string expected =
            HuffmanDecodePacked(data.data(), data.size(), c.Bits.size(), c.Codes);
        for (const unsigned threads : kThreadCounts) {
            TCrew crew(threads);
            EXPECT_EQ(
                HuffmanDecodeParallel(data.data(), data.size(), c.Bits.size(), c.Codes, crew, 1000),
                expected)
                << c.Name << ", " << threads << " threads";
        }
        if (!c.Alone) {
            // The walks of a table that falls into step keep every thread at work.
            TCrew crew(4);
            TParallelDecoder decoder(c.Codes, c.Bits.size(), crew, 1000);
            decoder.Put(data.data(), data.size(), c.Bits.size(), [](const char*, std::size_t) {});
            EXPECT_FALSE(decoder.Alone()) << c.Name;
        }
    }
}

// Codes of three bits, sections of a multiple of three bytes: the walks meet at once, so
// nothing falls back; a section of a byte more puts them out of step, and one thread goes on.
TEST(TParallelDecoder, FallsBackToOneThreadOnlyWhereTheWalksStayOutOfStep) {
    TAString codes;
    for (int v = 0; v < 8; ++v) {
        codes['a' + v] = {char('0' + (v >> 2 & 1)), char('0' + (v >> 1 & 1)), char('0' + (v & 1))};
    }
    std::mt19937 rng(9);
    std::string bits;
    for (int i = 0; i < 240000; ++i) {
        bits += char('0' + rng() % 2);
    }
    const std::vector<unsigned char> data = Pack(bits);
    const std::string expected = HuffmanDecodePacked(data.data(), data.size(), bits.size(), codes);
    struct TCase {
        const char* Name;
        std::size_t Section;
        bool Alone;
    };
    const TCase cases[] = {{"sections of 3000 bytes", 3000, false},
                           {"sections of 3001 bytes", 3001, true}};
    for (const TCase& c : cases) {
        TCrew crew(2);
        TParallelDecoder decoder(codes, bits.size(), crew, c.Section);
        std::string text;
        const TBytesUse use = [&](const char* bytes, std::size_t n) { text.append(bytes, n); };
        decoder.Put(data.data(), data.size(), bits.size(), use);
        decoder.Finish(use);
        EXPECT_EQ(text, expected) << c.Name;
        EXPECT_EQ(decoder.Alone(), c.Alone) << c.Name;
    }
}

// The stream handed over in stretches of any size decodes as the whole does.
TEST(TParallelDecoder, StretchesOfAnySizeGiveTheTextOfTheWhole) {
    const std::string text = MixedText(400000, 21);
    const std::string file = HuffmanEncodePacked(text);
    TFrequencies counts;
    CountFrequencies(text, counts);
    const TAString codes = BuildCodes(counts);
    std::uint64_t bits = 0;
    const std::vector<unsigned char> data = DataOf(file, codes, bits);
    for (const std::size_t stretch : {std::size_t(1), std::size_t(777), std::size_t(65536)}) {
        TCrew crew(3);
        TParallelDecoder decoder(codes, bits, crew, 2000);
        std::string got;
        const TBytesUse use = [&](const char* bytes, std::size_t n) { got.append(bytes, n); };
        std::uint64_t left = bits;
        for (std::size_t at = 0; at < data.size(); at += stretch) {
            const std::size_t n = std::min(stretch, data.size() - at);
            const std::uint64_t b = std::min<std::uint64_t>(left, 8 * std::uint64_t(n));
            decoder.Put(data.data() + at, n, b, use);
            left -= b;
        }
        decoder.Finish(use);
        EXPECT_EQ(got, text) << "stretches of " << stretch;
    }
}

// ---------------------------------------------------------------------------------------------
// An encoded file set against a coding in its packed bytes

TEST(EncodedHolds, TellsWhatParseEncodedWouldRead) {
    const std::string text = MixedText(100003, 31); // bits that end within a byte
    const THuffK coding = HuffmanEncode(text);
    ASSERT_NE(coding.Bits.size() % 8, 0u);
    const std::string file = SerializeEncoded(coding.Bits, coding.Codes);
    auto flipped = [&](std::size_t fromEnd, unsigned char mask) {
        std::string f = file;
        f[f.size() - 1 - fromEnd] = static_cast<char>(f[f.size() - 1 - fromEnd] ^ mask);
        return f;
    };
    TAString otherCodes = coding.Codes;
    std::swap(otherCodes['e'], otherCodes[' ']);
    std::string shorter = coding.Bits;
    shorter.pop_back();
    struct TCase {
        const char* Name;
        std::string File;
        TAString Codes;
        std::string Bits;
    };
    const TCase cases[] = {
        {"the file of the coding", file, coding.Codes, coding.Bits},
        {"a padding bit set", flipped(0, 0x01), coding.Codes, coding.Bits},
        {"the last data bit flipped", flipped(0, 0x80u >> ((coding.Bits.size() - 1) % 8)),
         coding.Codes, coding.Bits},
        {"a bit of the first piece flipped", flipped(20000, 0x10), coding.Codes, coding.Bits},
        {"bytes past the data", file + "tail", coding.Codes, coding.Bits},
        {"other codes", file, otherCodes, coding.Bits},
        {"a bit fewer", file, coding.Codes, shorter},
        {"no bit string", file, coding.Codes, std::string(coding.Bits.size(), 'x')},
    };
    for (const TCase& c : cases) {
        const THuffK held = ParseEncoded(c.File.data(), c.File.size(), "a.dat");
        EXPECT_EQ(EncodedHolds(c.File.data(), c.File.size(), "a.dat", c.Codes, c.Bits),
                  held.Bits == c.Bits && held.Codes == c.Codes)
            << c.Name;
    }
    // A damaged file is refused as opening it refuses it.
    EXPECT_THROW(EncodedHolds(file.data(), 3, "a.dat", coding.Codes, coding.Bits), EFileError);
}
