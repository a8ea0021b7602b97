// huffkod-cli at the limits of the format and of memory: a text whose bits the encoded file
// cannot hold, encoded files that claim two billion bits, and a table that decodes nothing.

#include "CliRunner.h"

#include "BuildSteps.h"
#include "HuffUnit.h"
#include "PackedTesting.h"

#include <random>

#ifndef _WIN32
#include <sys/resource.h>
#endif

using CliTest::CliFixture;
using CliTest::Int32;
using CliTest::TRun;

namespace {

#ifdef _WIN32
// The limit is setrlimit(RLIMIT_AS) in a forked child. Its Windows counterpart, a job object's
// memory limit, is not enforced under Wine, where these programs are tested.
constexpr const char* kNoAddressLimit =
    "an address-space limit (RLIMIT_AS) exists only on POSIX; Wine does not enforce the memory "
    "limit of a Windows job object";
#else
// The address sanitizer reserves terabytes of shadow memory as a program starts, which no
// address-space limit leaves room for: under it these runs show nothing about our memory.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSanitizer = true;
#else
constexpr bool kAddressSanitizer = false;
#endif
#else
constexpr bool kAddressSanitizer = false;
#endif
#define SKIP_UNDER_ADDRESS_SANITIZER()                                                             \
    if (kAddressSanitizer) {                                                                       \
        GTEST_SKIP() << "an address-space limit cannot be set on a program built with the "        \
                        "address sanitizer";                                                       \
    }

// huffkod-cli with its address space limited to limit bytes. A command that unpacked two
// billion bits (2 GB) or coded a text into them runs out of memory under the limit.
TRun RunWithAddressLimit(const std::vector<std::string>& args, rlim_t limit,
                         const std::filesystem::path& folder) {
    return CliTest::RunUnderLimit(args, RLIMIT_AS, limit, folder);
}

constexpr rlim_t kMegabyte = 1 << 20;

// The row of label in the stats text, without the label.
std::string StatsRow(const std::string& stats, const std::string& label) {
    const std::size_t at = stats.find(label);
    if (at == std::string::npos) {
        return "(no row " + label + ")";
    }
    const std::size_t end = stats.find('\n', at);
    return stats.substr(at + 22, end - at - 22);
}
#endif

} // namespace

// Every byte value 2^20 times: eight bits each, 2^31 bits in all, one past what an encoded file
// holds. encode says so before coding (coding would need 2 GB for the bits, beyond the limit),
// and stats gives no file size.
TEST_F(CliFixture, TextWhoseBitsTheFormatCannotHoldIsRefusedBeforeCoding) {
#ifdef _WIN32
    GTEST_SKIP() << kNoAddressLimit;
#else
    SKIP_UNDER_ADDRESS_SANITIZER();
    std::string text(std::size_t{1} << 28, '\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        text[i] = static_cast<char>(i);
    }
    HuffUnit::TFrequencies counts{};
    HuffUnit::CountFrequencies(text, counts);
    const std::int64_t bits = HuffUnit::TotalBits(HuffUnit::BuildCodes(counts), counts);
    ASSERT_EQ(bits, std::int64_t{1} << 31);
    const std::string input = Make("big.bin", text);
    text = std::string();

    const TRun encode =
        RunWithAddressLimit({"encode", "-o", PathOf("big.dat"), input}, 1024 * kMegabyte, Dir);
    EXPECT_EQ(encode.Status, 1);
    EXPECT_EQ(encode.Err, "huffkod-cli: the text codes to 2147483648 bits, more than the "
                          "2147483647 an encoded file holds\n");
    EXPECT_FALSE(std::filesystem::exists(PathOf("big.dat")));

    const TRun stats = RunWithAddressLimit({"stats", input}, 1024 * kMegabyte, Dir);
    EXPECT_EQ(stats.Status, 0) << stats.Err;
    EXPECT_EQ(StatsRow(stats.Out, "bits"), "2147483648");
    EXPECT_EQ(StatsRow(stats.Out, "encoded file bytes"),
              "- (more bits than an encoded file holds)");
    EXPECT_EQ(StatsRow(stats.Out, "ratio to the text"), "-");
    const TRun json = RunWithAddressLimit({"stats", "--json", input}, 1024 * kMegabyte, Dir);
    EXPECT_NE(json.Out.find("\"encoded_bytes\": null,"), std::string::npos) << json.Out;
    EXPECT_NE(json.Out.find("\"ratio\": null,"), std::string::npos) << json.Out;
#endif
}

// An encoded file of 2^28 + 3 bits, its data a sparse run of zeros: codes and tree read only
// the table, stats decodes the data bytes as they come; none of them holds the bit string,
// which alone would take four times the limit.
TEST_F(CliFixture, CommandsThatNeedNoBitStringRunInLittleMemory) {
#ifdef _WIN32
    GTEST_SKIP() << kNoAddressLimit;
#else
    SKIP_UNDER_ADDRESS_SANITIZER();
    constexpr std::int32_t kBits = (1 << 28) + 3;
    const std::string head = Int32(2) +
                             "a\x01"
                             "0"
                             "b\x01"
                             "1" +
                             Int32(kBits);
    const std::string path = Make("huge.dat", head);
    std::filesystem::resize_file(path, head.size() + (kBits + 7) / 8);

    const TRun codes = RunWithAddressLimit({"codes", "--dat", path}, 64 * kMegabyte, Dir);
    EXPECT_EQ(codes.Status, 0) << codes.Err;
    EXPECT_EQ(codes.Out, "'a': 0\r\n'b': 1");
    const TRun tree = RunWithAddressLimit({"tree", "--dat", path}, 64 * kMegabyte, Dir);
    EXPECT_EQ(tree.Status, 0) << tree.Err;
    EXPECT_NE(tree.Out.find("digraph"), std::string::npos);
    const TRun stats = RunWithAddressLimit({"stats", "--dat", path}, 64 * kMegabyte, Dir);
    EXPECT_EQ(stats.Status, 0) << stats.Err;
    EXPECT_EQ(StatsRow(stats.Out, "text bytes"), std::to_string(kBits));
    EXPECT_EQ(StatsRow(stats.Out, "distinct byte values"), "1");
    EXPECT_EQ(StatsRow(stats.Out, "encoded file bytes"),
              std::to_string(head.size() + (kBits + 7) / 8));
    EXPECT_EQ(RunWithAddressLimit({"bits", "--dat", path}, 64 * kMegabyte, Dir).Err,
              "huffkod-cli: out of memory\n")
        << "the limit holds back the bit string";
#endif
}

// Bits that complete no code: the text is empty, and stats says so instead of comparing it.
TEST_F(CliFixture, StatsOfATableThatDecodesNothingSaySo) {
    const std::string path = Make("none.dat", Int32(1) + "a\x01x" + Int32(16) + "\xff\xff");
    const TRun text = Run({"stats", "--dat", path});
    EXPECT_EQ(text.Status, 0);
    EXPECT_EQ(text.Out, "text bytes            0\n"
                        "distinct byte values  0\n"
                        "bits                  16\n"
                        "encoded file bytes    13\n"
                        "ratio to the text     -\n"
                        "average code length   -\n"
                        "decoded text          none: the bits complete no code of the table\n");
    const TRun json = Run({"stats", "--json", "--dat", "-"}, CliTest::ReadFile(path));
    EXPECT_EQ(json.Status, 0);
    EXPECT_EQ(json.Out, "{\n"
                        "  \"text_bytes\": 0,\n"
                        "  \"distinct_bytes\": 0,\n"
                        "  \"bits\": 16,\n"
                        "  \"encoded_bytes\": 13,\n"
                        "  \"ratio\": null,\n"
                        "  \"average_code_length\": null,\n"
                        "  \"entropy_bits_per_byte\": null,\n"
                        "  \"entropy_bits\": null,\n"
                        "  \"textbook_bits\": null,\n"
                        "  \"longer_than_textbook_bits\": null,\n"
                        "  \"decodes_nothing\": true\n"
                        "}\n");
    // Codes of '0' and '1' whose bits stop short of completing one decode nothing either.
    const std::string cut = Make("cut.dat", Int32(1) +
                                                "a\x02"
                                                "00" +
                                                Int32(1) + std::string(1, '\0'));
    EXPECT_NE(Run({"stats", "--dat", cut}).Out.find("decoded text          none"),
              std::string::npos);
}

// A text of 24 MB under an address limit of 64 MB: encode counts it and codes it in pieces,
// decode decodes its data bytes as they come, and both write as they go. Holding the text
// and its bit string (five times the text) would take several times the limit.
TEST_F(CliFixture, EncodeAndDecodeOfABookRunInLittleMemory) {
#ifdef _WIN32
    GTEST_SKIP() << kNoAddressLimit;
#else
    SKIP_UNDER_ADDRESS_SANITIZER();
    std::mt19937 random(20);
    const std::string words[] = {"Huffman ",         "kód ", "strom ", "the ", "of ", "list\r\n",
                                 "\xc4\x8d\x61sto ", "e",    "0",      "~"};
    std::string text;
    text.reserve(24 << 20);
    while (text.size() < (24u << 20)) {
        text += words[random() % 10 < 7 ? random() % 4 : random() % 10];
    }
    const std::string input = Make("book.txt", text);
    const std::string encoded = PathOf("book.dat");
    const TRun encode = RunWithAddressLimit({"encode", "-o", encoded, input}, 64 * kMegabyte, Dir);
    ASSERT_EQ(encode.Status, 0) << encode.Err;
    EXPECT_TRUE(CliTest::ReadFile(encoded) == HuffUnit::HuffmanEncodePacked(text));
    const std::string output = PathOf("back.txt");
    const TRun decode = RunWithAddressLimit({"decode", "-o", output, encoded}, 64 * kMegabyte, Dir);
    ASSERT_EQ(decode.Status, 0) << decode.Err;
    EXPECT_TRUE(CliTest::ReadFile(output) == text);
#endif
}

// A named text is read in views of 2 MiB and coded in pieces of 256 KiB; a piped one is held
// whole. Texts ending on either side of those boundaries give the bytes of the text coded at
// once, both ways in.
TEST_F(CliFixture, EncodeGivesTheSameBytesForTextsEndingAtItsReadingBoundaries) {
    std::mt19937 random(31);
    const std::size_t view = std::size_t(1) << 21;
    const std::size_t piece = std::size_t(1) << 18;
    for (const std::size_t size :
         {piece - 1, piece, piece + 1, view - 1, view, view + 1, 2 * view + piece + 3}) {
        std::string text(size, '\0');
        for (char& c : text) {
            // Skewed, with a few bytes rare enough for codes of 20 bits and more.
            const unsigned r = random() % 1000000;
            c = static_cast<char>(r < 999000 ? 'a' + r % 7 * (r % 3) : r % 256);
        }
        const std::string expected = HuffUnit::HuffmanEncodePacked(text);
        const std::string input = Make("text.txt", text);
        const TRun named = Run({"encode", "-o", "-", input});
        ASSERT_EQ(named.Status, 0) << named.Err;
        EXPECT_TRUE(named.Out == expected) << size << " bytes, named";
        const TRun piped = Run({"encode", "-o", "-"}, text);
        ASSERT_EQ(piped.Status, 0) << piped.Err;
        EXPECT_TRUE(piped.Out == expected) << size << " bytes, piped";
    }
}
