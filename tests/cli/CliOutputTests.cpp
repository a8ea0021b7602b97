// What huffkod-cli writes: the listing, bits and encoded files of the window byte for byte, the
// readable listing, the statistics with the textbook comparison, and the drawn tree.

#include "CliRunner.h"

#include "HuffUnit.h"

#include <cmath>
#include <map>
#include <random>
#include <regex>

using CliTest::CliFixture;
using CliTest::Int32;
using CliTest::TRun;
using namespace std::string_literals;

namespace {

// The result holds 256 different bytes once each, NUL among them, so it is appended byte by byte
// and not written as a literal. With equal counts each byte gets a code of 8 bits, 256 * 8 = 2048
// bits in all, the figure the statistics test expects.
std::string EveryByteValue() {
    std::string s;
    // The counter is an int because one byte wide it could never reach 256, and the loop would not
    // end.
    for (int v = 0; v < 256; ++v) {
        s += static_cast<char>(v);
    }
    return s;
}

// The number standing after "key": in the tool's JSON; NaN when the key is missing.
double JsonNumber(const std::string& json, const std::string& key) {
    std::smatch m;
    // The key is matched with its quotes, so "bits" does not find "textbook_bits" or
    // "entropy_bits". The value must be plain decimal digits ended by a comma or a line break: a
    // null matches nothing, which is why tests that expect null search the text themselves.
    if (!std::regex_search(json, m, std::regex("\"" + key + "\": (-?[0-9.]+)[,\n]"))) {
        ADD_FAILURE() << "no number for " << key << " in\n" << json;
        // ADD_FAILURE does not leave the function, so a value is still needed. NaN equals nothing,
        // itself included, so the caller's own comparison fails as well.
        return std::nan("");
    }
    return std::stod(m[1]);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Listing, bits and encoded file

TEST_F(CliFixture, WorkedExamplesGiveTheirListingAndBits) {
    struct Case {
        const char* Name;
        std::string Text;
        std::string Listing;
        std::string Bits;
    };
    // Listings run in order of byte value, with CR LF between the rows and none after the last.
    // The bits are the codes strung together in text order: abracadabra is 0 10 111 0 1100 0 1101
    // 0 10 111 0, which makes 23 bits. An empty text gives an empty listing and no bits.
    const Case cases[] = {
        {"abracadabra", "abracadabra", "'a': 0\r\n'b': 10\r\n'c': 1100\r\n'd': 1101\r\n'r': 111",
         "01011101100011010101110"},
        {"equal counts, merged at the end", "abcd", "'a': 00\r\n'b': 01\r\n'c': 10\r\n'd': 11",
         "00011011"},
        {"merge first", "cdggfbgga",
         "'a': 110\r\n'b': 100\r\n'c': 101\r\n'd': 1110\r\n'f': 1111\r\n'g': 0",
         "101111000111110000110"},
        {"one-leaf step on a later root", "afhfedg",
         "'a': 00\r\n'd': 100\r\n'e': 101\r\n'f': 11\r\n'g': 010\r\n'h': 011",
         "001101111101100010"},
        {"longer than the textbook code", "aabdafc",
         "'a': 11\r\n'b': 00\r\n'c': 01\r\n'd': 100\r\n'f': 101", "1111001001110101"},
        {"raw LF and CR inside the quotes", "ab\r\nba",
         "'\n': 100\r\n'\r': 101\r\n'a': 0\r\n'b': 11", "011101100110"},
        {"one value", "aaaa", "'a': 0", "0000"},
        {"empty text", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Both commands read the same file, so the listing and the bits of a case come from the
        // same bytes.
        const std::string file = Make("t.txt", c.Text);
        const TRun codes = Run({"codes", file});
        EXPECT_EQ(codes.Status, 0) << codes.Err;
        EXPECT_EQ(codes.Out, c.Listing);
        const TRun bits = Run({"bits", file});
        EXPECT_EQ(bits.Status, 0) << bits.Err;
        EXPECT_EQ(bits.Out, c.Bits);
    }
}

TEST_F(CliFixture, EncodedAbracadabraHasItsThirtyFiveBytes) {
    // The size adds up as 4 bytes of entry count, entries of 3 + 4 + 6 + 6 + 5 = 24 bytes (symbol,
    // length and one character per code bit), 4 bytes of bit count and 3 of data: 35. The literals
    // are split after each length because a hex escape takes in all hex digits that follow;
    // "\x010" would be read as one character. Data bits fill a byte from its highest bit down.
    const std::string expected = Int32(5) + // five entries
                                 "a\x01"
                                 "0" + // 'a', length 1, "0"
                                 "b\x02"
                                 "10" + // 'b', length 2, "10"
                                 "c\x04"
                                 "1100" + // 'c', length 4, "1100"
                                 "d\x04"
                                 "1101" + // 'd', length 4, "1101"
                                 "r\x03"
                                 "111" +         // 'r', length 3, "111"
                                 Int32(23) +     // 23 bits
                                 "\x5d\x8d\x5c"; // 01011101 10001101 0101110(0)
    // With "-" after -o the encoded bytes go to standard output, where run.Out catches them.
    const TRun run = Run({"encode", "-o", "-", Make("t.txt", "abracadabra")});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, expected);
}

// The window calls HuffmanEncode, CodesToText and SaveEncoded; the tool must give the same
// bytes for the same byte string.
TEST_F(CliFixture, OutputsEqualTheEnginesForTheSameBytes) {
    // A fixed seed gives the same random texts in every run, so a failure can be repeated.
    std::mt19937 random(8);
    // The generator is captured by reference, so each call continues its sequence. The calls stand
    // in a braced list, which is evaluated from left to right; adding or moving a random case
    // changes the texts of those after it.
    auto randomText = [&](std::size_t n, int values) {
        std::string s;
        for (std::size_t i = 0; i < n; ++i) {
            s += static_cast<char>(random() % values);
        }
        return s;
    };
    struct Case {
        const char* Name;
        std::string Text;
    };
    // The s suffix on the NUL case keeps its three bytes. A plain literal turned into a
    // std::string would end at the first NUL and repeat the empty case.
    const Case cases[] = {
        {"empty", ""},
        {"one byte", "x"},
        {"NUL bytes only", "\0\0\0"s},
        {"window text with CR LF", "Dobr\xc3\xbd de\xc5\x88!\r\nAhoj\r\n"},
        {"every byte value", EveryByteValue()},
        {"skewed counts", std::string(1000, 'e') + std::string(100, 't') + "aoinshrdlu"},
        {"random bytes", randomText(50000, 256)},
        {"random bytes of few values", randomText(3000, 5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The engine's coding is the reference for all the checks below: Codes for the listing,
        // Bits for the bit string, and both together for the encoded file.
        const HuffUnit::THuffK coding = HuffUnit::HuffmanEncode(c.Text);
        const std::string text = Make("t.txt", c.Text);
        const std::string windowFile = PathOf("window.dat");
        // This has to come before the --dat runs, which read the file it writes.
        HuffUnit::SaveEncoded(coding.Bits, coding.Codes, windowFile);

        EXPECT_EQ(Run({"codes", text}).Out, HuffUnit::CodesToText(coding.Codes));
        EXPECT_EQ(Run({"bits", text}).Out, coding.Bits);
        EXPECT_EQ(Run({"encode", "-o", "-", text}).Out,
                  HuffUnit::SerializeEncoded(coding.Bits, coding.Codes));
        // Without -o, encode writes next to its input and adds ".dat" to the whole name, so t.txt
        // gives t.txt.dat. The run must succeed before that file is read back and compared.
        ASSERT_EQ(Run({"encode", text}).Status, 0);
        EXPECT_EQ(CliTest::ReadFile(text + ".dat"), CliTest::ReadFile(windowFile));

        // And the other way: what the window saved, the tool reads as the window does.
        const HuffUnit::THuffK loaded = HuffUnit::LoadEncoded(windowFile);
        EXPECT_EQ(Run({"codes", "--dat", windowFile}).Out, HuffUnit::CodesToText(loaded.Codes));
        EXPECT_EQ(Run({"bits", "--dat", windowFile}).Out, loaded.Bits);
        // The expected text is the engine's decoding of the same loaded file, so this checks that
        // the two decoders agree.
        EXPECT_EQ(Run({"decode", windowFile}).Out,
                  HuffUnit::HuffmanDecode(loaded.Bits, loaded.Codes));
    }
}

TEST_F(CliFixture, EscapedListingShowsEveryByteReadably) {
    struct Case {
        const char* Name;
        std::string Text;
        std::string Expected;
    };
    // Unlike the plain listing, the escaped one ends each row, the last included, with a single
    // LF. Bytes outside printable ASCII appear as \x and two hex digits unless they have a short
    // form such as \n, \r or \t. Rows keep the order of byte values: \xa9 comes before \xc3
    // although the text has them the other way round.
    const Case cases[] = {
        {"line breaks", "ab\r\nba", "'\\n': 100\n'\\r': 101\n'a': 0\n'b': 11\n"},
        {"UTF-8 bytes in hex", "\xc3\xa9\xc3\xa9", "'\\xa9': 0\n'\\xc3': 1\n"},
        {"quote and backslash escaped", "'\\", "'\\'': 0\n'\\\\': 1\n"},
        {"tab, NUL and DEL", "\t\0\x7f"s, "'\\x00': 0\n'\\t': 10\n'\\x7f': 11\n"},
        {"space stays itself", "  x", "' ': 1\n'x': 0\n"},
        {"empty text", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TRun run = Run({"codes", "--escape", Make("t.txt", c.Text)});
        EXPECT_EQ(run.Status, 0) << run.Err;
        EXPECT_EQ(run.Out, c.Expected);
    }
}

// ---------------------------------------------------------------------------------------------
// Statistics

TEST_F(CliFixture, StatsOfAabdafcShowTheTextbookCodeOneBitShorter) {
    // The codes are 2 bits long for a, b and c and 3 for d and f, so the text takes 3*2 + 2 + 2 +
    // 3 + 3 = 16 bits. Textbook merging of the counts 1, 1, 1, 1, 3 makes nodes of 2, 2, 4 and 7,
    // whose sum is 15. The file takes 4 + 22 + 4 + 2 = 32 bytes, and 32 / 7 is the ratio 4.571.
    const std::string file = Make("t.txt", "aabdafc");
    const TRun text = Run({"stats", file});
    EXPECT_EQ(text.Status, 0) << text.Err;
    EXPECT_EQ(text.Out, "text bytes            7\n"
                        "distinct byte values  5\n"
                        "bits                  16\n"
                        "encoded file bytes    32\n"
                        "ratio to the text     4.571\n"
                        "average code length   2.286 bits per byte\n"
                        "entropy bound         2.128 bits per byte, 14.90 bits in all\n"
                        "textbook Huffman      15 bits\n"
                        "longer than textbook  1 bit\n");

    // The JSON is checked as numbers and not as text: whole numbers exactly, since a double holds
    // them exactly, and fractions within a tolerance that leaves the number of printed digits
    // free.
    const TRun json = Run({"stats", "--json", file});
    EXPECT_EQ(json.Status, 0) << json.Err;
    // a 3 times, b c d f once each, in 7 bytes.
    const double entropy = -(3.0 / 7) * std::log2(3.0 / 7) - 4 * (1.0 / 7) * std::log2(1.0 / 7);
    EXPECT_EQ(JsonNumber(json.Out, "text_bytes"), 7);
    EXPECT_EQ(JsonNumber(json.Out, "distinct_bytes"), 5);
    EXPECT_EQ(JsonNumber(json.Out, "bits"), 16);
    EXPECT_EQ(JsonNumber(json.Out, "encoded_bytes"), 32);
    EXPECT_NEAR(JsonNumber(json.Out, "ratio"), 32.0 / 7, 1e-6);
    EXPECT_NEAR(JsonNumber(json.Out, "average_code_length"), 16.0 / 7, 1e-6);
    EXPECT_NEAR(JsonNumber(json.Out, "entropy_bits_per_byte"), entropy, 1e-6);
    // The total is seven times the entropy per byte, and so is any error in it, hence the wider
    // tolerance.
    EXPECT_NEAR(JsonNumber(json.Out, "entropy_bits"), 7 * entropy, 1e-5);
    EXPECT_EQ(JsonNumber(json.Out, "textbook_bits"), 15);
    EXPECT_EQ(JsonNumber(json.Out, "longer_than_textbook_bits"), 1);
}

TEST_F(CliFixture, TextbookTotalsOfTellingTexts) {
    struct Case {
        const char* Name;
        std::string Text;
        int Bits;
        int Textbook;
    };
    // The textbook total is the sum of the weights of all merged nodes. In ccbacfce the counts are
    // 4, 1, 1, 1, 1, giving 2 + 2 + 4 + 8 = 16 bits against the tool's 18. A lone value has
    // nothing to merge and is counted as one bit per occurrence, so aaaa takes 4.
    const Case cases[] = {
        {"abracadabra is optimal", "abracadabra", 23, 23},
        {"merge first is optimal", "cdggfbgga", 21, 21},
        {"no merge at an equal weight", "aadfabec", 20, 20},
        {"two bits longer", "ccbacfce", 18, 16},
        {"a lone value needs a bit per byte", "aaaa", 4, 4},
        {"empty text", "", 0, 0},
        {"every value once", EveryByteValue(), 2048, 2048},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // With no file named, stats reads the text from standard input.
        const TRun run = Run({"stats", "--json"}, c.Text);
        EXPECT_EQ(run.Status, 0) << run.Err;
        EXPECT_EQ(JsonNumber(run.Out, "bits"), c.Bits);
        EXPECT_EQ(JsonNumber(run.Out, "textbook_bits"), c.Textbook);
        EXPECT_EQ(JsonNumber(run.Out, "longer_than_textbook_bits"), c.Bits - c.Textbook);
        const TRun plain = Run({"stats"}, c.Text);
        // The JSON carries the difference even when it is 0, while the readable text has the row
        // only when the tool's code is longer.
        const bool longerLine = plain.Out.find("longer than textbook") != std::string::npos;
        EXPECT_EQ(longerLine, c.Bits > c.Textbook) << plain.Out;
    }
    // The row says "bits" for 2, where the aabdafc test expects the singular "1 bit".
    EXPECT_NE(Run({"stats"}, "ccbacfce").Out.find("longer than textbook  2 bits\n"),
              std::string::npos);
}

// The one code is 1 bit long; of the file's 4 bits the decoding takes "0" and drops "111",
// which the average and the comparison with the textbook code leave out.
TEST_F(CliFixture, StatsOfAFileKeepItsDroppedRemainderApart) {
    // The bit count is 4, so only the high half of 0x70 counts. Its first 0 is a complete code and
    // gives one a; no code starts with 1, so the other three bits decode to nothing. The file
    // takes 4 + 3 + 4 + 1 = 12 bytes.
    const std::string path = Make("rest.dat", Int32(1) +
                                                  "a\x01"
                                                  "0" +
                                                  Int32(4) + "\x70"); // 0111, padding 0000
    const TRun text = Run({"stats", "--dat", path});
    EXPECT_EQ(text.Status, 0) << text.Err;
    EXPECT_EQ(text.Out, "text bytes            1\n"
                        "distinct byte values  1\n"
                        "bits                  4\n"
                        "dropped remainder     3 bits, not in the average\n"
                        "encoded file bytes    12\n"
                        "ratio to the text     12.000\n"
                        "average code length   1.000 bits per byte\n"
                        "entropy bound         0.000 bits per byte, 0.00 bits in all\n"
                        "textbook Huffman      1 bit\n");
    const TRun json = Run({"stats", "--json", "--dat", path});
    EXPECT_EQ(json.Status, 0) << json.Err;
    EXPECT_EQ(JsonNumber(json.Out, "bits"), 4);
    EXPECT_EQ(JsonNumber(json.Out, "remainder_bits"), 3);
    EXPECT_NEAR(JsonNumber(json.Out, "average_code_length"), 1.0, 1e-9);
    // The dropped bits are taken off before the comparison: 4 - 3 = 1 bit, the same as the
    // textbook total. Counting all 4 would give a difference of 3.
    EXPECT_EQ(JsonNumber(json.Out, "longer_than_textbook_bits"), 0);
    // A file that its decoding takes whole says nothing of a remainder.
    const std::string whole = Make("whole.dat", Int32(1) +
                                                    "a\x01"
                                                    "0" +
                                                    Int32(4) + std::string(1, '\0'));
    // The bits 0000 decode to four a's with nothing left over. The word searched for is part of
    // both the readable row's label and the JSON key, so one search serves each form.
    EXPECT_EQ(Run({"stats", "--dat", whole}).Out.find("remainder"), std::string::npos);
    EXPECT_EQ(Run({"stats", "--json", "--dat", whole}).Out.find("remainder"), std::string::npos);
}

TEST_F(CliFixture, StatsOfAnEmptyTextLeaveTheRatiosOpen) {
    const TRun json = Run({"stats", "--json"}, "");
    EXPECT_EQ(json.Status, 0) << json.Err;
    // Both figures divide by the length of the text, which is 0 here, so they are null and not a
    // number.
    EXPECT_NE(json.Out.find("\"ratio\": null,"), std::string::npos) << json.Out;
    EXPECT_NE(json.Out.find("\"average_code_length\": null,"), std::string::npos) << json.Out;
    EXPECT_EQ(JsonNumber(json.Out, "encoded_bytes"), 9); // two counts of 0 and one data byte
    const TRun text = Run({"stats"}, "");
    EXPECT_NE(text.Out.find("ratio to the text     -\n"), std::string::npos) << text.Out;
}

// Stats of an encoded file describe its decoded text and the file's real size; they must match
// the stats of the text it was made from, which only estimate the size.
TEST_F(CliFixture, StatsOfTheEncodedFileEqualThoseOfItsText) {
    // The suffixes make each element a std::string, which the loop's reference binds to without a
    // conversion.
    for (const std::string& text :
         {"abracadabra"s, "aabdafc"s, "\r\n\r\nx"s, EveryByteValue() + "zzzz", ""s}) {
        SCOPED_TRACE(text.size());
        const std::string file = Make("t.txt", text);
        ASSERT_EQ(Run({"encode", file}).Status, 0);
        // The two outputs must be equal as whole strings, so any key or digit that differs between
        // the ways in fails the test.
        const TRun fromText = Run({"stats", "--json", file});
        const TRun fromDat = Run({"stats", "--json", "--dat", file + ".dat"});
        EXPECT_EQ(fromDat.Status, 0) << fromDat.Err;
        EXPECT_EQ(fromDat.Out, fromText.Out);
        // With --dat and no file name, the encoded file itself is read from standard input.
        EXPECT_EQ(Run({"stats", "--json", "--dat"}, CliTest::ReadFile(file + ".dat")).Out,
                  fromText.Out);
        // The size worked out from the text alone already equals fromDat's, so this one check ties
        // both to the file on disk.
        EXPECT_EQ(JsonNumber(fromDat.Out, "encoded_bytes"),
                  static_cast<double>(std::filesystem::file_size(file + ".dat")));
    }
}

// ---------------------------------------------------------------------------------------------
// Tree

TEST_F(CliFixture, DotOfAbracadabraIsTheWorkedExamplesTree) {
    // Nodes are numbered as the tree is walked, a node first, then its whole '0' side, then its
    // '1' side, and each edge is written before the child it leads to. An inner node's label is
    // the sum of its children's: 11 = 5 + 6, 6 = 2 + 4, 4 = 2 + 2. The edge labels on the way to a
    // leaf spell its code: n0, n2, n4, n5, n6 gives 1100 for c. ordering=out makes Graphviz keep
    // the '0' child on the left.
    const TRun run = Run({"tree", "--format", "dot", Make("t.txt", "abracadabra")});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Out, "digraph huffman {\n"
                       "    graph [ordering=out];\n"
                       "    node [fontname=\"monospace\"];\n"
                       "    n0 [shape=ellipse, label=\"11\"];\n"
                       "    n0 -> n1 [label=\"0\"];\n"
                       "    n1 [shape=box, label=\"'a'\\n5\"];\n"
                       "    n0 -> n2 [label=\"1\"];\n"
                       "    n2 [shape=ellipse, label=\"6\"];\n"
                       "    n2 -> n3 [label=\"0\"];\n"
                       "    n3 [shape=box, label=\"'b'\\n2\"];\n"
                       "    n2 -> n4 [label=\"1\"];\n"
                       "    n4 [shape=ellipse, label=\"4\"];\n"
                       "    n4 -> n5 [label=\"0\"];\n"
                       "    n5 [shape=ellipse, label=\"2\"];\n"
                       "    n5 -> n6 [label=\"0\"];\n"
                       "    n6 [shape=box, label=\"'c'\\n1\"];\n"
                       "    n5 -> n7 [label=\"1\"];\n"
                       "    n7 [shape=box, label=\"'d'\\n1\"];\n"
                       "    n4 -> n8 [label=\"1\"];\n"
                       "    n8 [shape=box, label=\"'r'\\n2\"];\n"
                       "}\n");
}

TEST_F(CliFixture, DotLabelsEscapeBytesAndOmitCountsForEncodedFiles) {
    // Three different bytes, once each: a quotation mark, a backslash and an LF.
    const std::string file = Make("t.txt", "\"\\\n");
    ASSERT_EQ(Run({"encode", file}).Status, 0);
    // '"' and '\' doubly escaped: once as a listing byte, once as a DOT string.
    const TRun fromText = Run({"tree", file});
    // Without the C++ escaping, the LF label reads '\\n'\n1: the first part is drawn as the
    // characters \n, the second is DOT's line break before the count. The quotation mark gets one
    // backslash, from DOT alone. The backslash is doubled by the listing and again by DOT, which
    // makes four.
    EXPECT_NE(fromText.Out.find("label=\"'\\\\n'\\n1\""), std::string::npos) << fromText.Out;
    EXPECT_NE(fromText.Out.find("label=\"'\\\"'\\n1\""), std::string::npos) << fromText.Out;
    EXPECT_NE(fromText.Out.find("label=\"'\\\\\\\\'\\n1\""), std::string::npos) << fromText.Out;
    const TRun fromDat = Run({"tree", "--dat", file + ".dat"});
    // An encoded file stores codes but no counts, so the label ends right after the symbol.
    EXPECT_NE(fromDat.Out.find("label=\"'\\\\n'\"]"), std::string::npos) << fromDat.Out;
    // Inner nodes have no count to show either, and are not drawn as the labelled ellipses of a
    // text's tree.
    EXPECT_EQ(fromDat.Out.find("ellipse"), std::string::npos) << fromDat.Out;
}

namespace {

// One node as read back from the drawing. Its place in the tree is not stored here: the code that
// keys it in the map gives that, since a child's code is its parent's plus one digit.
struct TSvgNode {
    bool Leaf;
    double X, Y, Left, Right; // centre and horizontal extent of its box
    std::string Label;        // the lines of its label, joined by '|'
};

// The nodes of the tool's SVG by their code ("" for the root).
std::map<std::string, TSvgNode> SvgNodes(const std::string& svg) {
    std::map<std::string, TSvgNode> nodes;
    // The pattern fixes the order of elements and attributes, so a node written in another way is
    // left out without an error. Callers therefore count the nodes or look them up by code. Group
    // 7 takes in all the text elements, because the repeated group inside it keeps only its last
    // match.
    const std::regex node("<g class=\"(leaf|inner)\" data-code=\"([01]*)\"><title>[^<]*</title>"
                          "<rect x=\"([0-9.]+)\" y=\"([0-9.]+)\" width=\"([0-9.]+)\" "
                          "height=\"([0-9.]+)\"[^>]*/>((<text[^>]*>[^<]*</text>)*)</g>");
    const std::regex text("<text[^>]*>([^<]*)</text>");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), node); it != std::sregex_iterator();
         ++it) {
        const std::smatch& m = *it;
        TSvgNode n;
        n.Leaf = m[1] == "leaf";
        const double x = std::stod(m[3]);
        const double w = std::stod(m[5]);
        // The rectangle gives its top left corner; the checks compare centres, so half the width
        // and half the height are added.
        n.X = x + w / 2;
        n.Y = std::stod(m[4]) + std::stod(m[6]) / 2;
        n.Left = x;
        n.Right = x + w;
        // The iterators below point into this string, so it needs a name: a temporary would be
        // gone after the iterator was made.
        const std::string lines = m[7];
        for (auto t = std::sregex_iterator(lines.begin(), lines.end(), text);
             t != std::sregex_iterator(); ++t) {
            // The lines are joined as they stand in the SVG, with entities left undecoded. The
            // leaf for a with count 5 becomes 'a'|5.
            n.Label += (n.Label.empty() ? "" : "|") + (*t)[1].str();
        }
        // A code drawn twice would keep only its later node and so show up as a missing node in a
        // count.
        nodes[m[2]] = n;
    }
    return nodes;
}

// Every inner node stands midway over its children, '0' child left of '1' child, one level
// higher; nothing at one level overlaps.
void ExpectTidy(const std::map<std::string, TSvgNode>& nodes) {
    // Heights serve as exact keys. That works because nodes on one level must have the very same
    // centre, as the comparison of the two children below also demands.
    std::map<double, std::vector<std::pair<double, double>>> levels;
    for (const auto& [code, n] : nodes) {
        levels[n.Y].push_back({n.Left, n.Right});
        if (n.Leaf) {
            continue;
        }
        const auto zero = nodes.find(code + "0");
        const auto one = nodes.find(code + "1");
        // A missing child ends this function here, before the iterators are dereferenced; the
        // calling test goes on with its failure recorded. This also fails for an inner node with
        // one child, so the tree of a single value does not fit this check.
        ASSERT_TRUE(zero != nodes.end() && one != nodes.end()) << code;
        EXPECT_LT(zero->second.X, one->second.X) << code;
        EXPECT_NEAR(n.X, (zero->second.X + one->second.X) / 2, 0.11) << code;
        // Y grows downwards in SVG, so the child, being lower in the picture, has the greater
        // value.
        EXPECT_GT(zero->second.Y, n.Y) << code;
        EXPECT_EQ(zero->second.Y, one->second.Y) << code;
    }
    for (auto& [y, spans] : levels) {
        // Once the spans are sorted by left edge, comparing neighbours is enough: if each ends
        // before the next begins, no two further apart can meet. The comparison is strict, so
        // boxes that touch count as overlapping.
        std::sort(spans.begin(), spans.end());
        for (std::size_t i = 1; i < spans.size(); ++i) {
            EXPECT_LT(spans[i - 1].second, spans[i].first) << "overlap at height " << y;
        }
    }
}

} // namespace

TEST_F(CliFixture, SvgOfAbracadabraShowsItsFiveLeavesInCodeOrder) {
    const TRun run = Run({"tree", "--format=svg", Make("t.txt", "abracadabra")});
    EXPECT_EQ(run.Status, 0) << run.Err;
    const auto nodes = SvgNodes(run.Out);
    const std::map<std::string, std::string> leaves = {
        {"0", "'a'|5"}, {"10", "'b'|2"}, {"1100", "'c'|1"}, {"1101", "'d'|1"}, {"111", "'r'|2"}};
    std::vector<std::pair<double, std::string>> byX;
    int inner = 0;
    for (const auto& [code, n] : nodes) {
        if (n.Leaf) {
            // This guards the lookup on the next line, which would throw for a code that is not
            // expected.
            ASSERT_EQ(leaves.count(code), 1u) << code;
            EXPECT_EQ(n.Label, leaves.at(code));
            // The label starts with a quote, so the character at index 1 is the symbol itself.
            byX.push_back({n.X, n.Label.substr(1, 1)});
        } else {
            ++inner;
        }
    }
    EXPECT_EQ(byX.size(), 5u);
    // A tree in which each inner node has two children has one inner node fewer than leaves: 5
    // leaves, 4 inner nodes.
    EXPECT_EQ(inner, 4);
    // Pairs sort by their first member, so the symbols come out from left to right as drawn,
    // independently of the map's order by code.
    std::sort(byX.begin(), byX.end());
    std::string order;
    for (const auto& [x, symbol] : byX) {
        order += symbol;
    }
    EXPECT_EQ(order, "abcdr");
    EXPECT_EQ(nodes.at("").Label, "11");
    ExpectTidy(nodes);
}

TEST_F(CliFixture, SvgOfEveryByteValueStaysTidyAndWellFormed) {
    std::mt19937 random(256);
    std::string text;
    for (int v = 0; v < 256; ++v) {
        // Adding 1 gives each byte value at least one occurrence; with a count of 0 it would have
        // no leaf, and the totals below would not hold.
        text += std::string(1 + random() % 900, static_cast<char>(v));
    }
    // Shuffling moves the bytes but leaves the counts as they were drawn.
    std::shuffle(text.begin(), text.end(), random);
    const TRun run = Run({"tree", "--format", "svg", Make("t.bin", text)});
    EXPECT_EQ(run.Status, 0) << run.Err;
    const auto nodes = SvgNodes(run.Out);
    int leaves = 0;
    for (const auto& [code, n] : nodes) {
        // Leaf is a bool and adds 1 or 0.
        leaves += n.Leaf;
    }
    EXPECT_EQ(leaves, 256);
    // 256 leaves and 255 inner nodes. As the map has one entry per code, this also shows that no
    // code was drawn twice.
    EXPECT_EQ(nodes.size(), 511u);
    ExpectTidy(nodes);
    // The bytes XML gives a meaning to are written as entities, never raw inside a label.
    for (const char* entity : {"'&lt;'", "'&amp;'", "'&quot;'", "'&gt;'", "'\\x00'", "'\\xff'"}) {
        // The closing text tag ties the match to a visible label; the same characters in a node's
        // title would not satisfy it.
        EXPECT_NE(run.Out.find(std::string(">") + entity + "</text>"), std::string::npos) << entity;
    }
    EXPECT_EQ(run.Out.find(">'<'<"), std::string::npos);
    EXPECT_EQ(run.Out.find(">'&'<"), std::string::npos);
}

TEST_F(CliFixture, TreeOfOneValueHasItsLoneLeafOnTheZeroSide) {
    // A lone value has the code 0, so the root has just that one child. The closing brace in the
    // expected text shows that the leaf is the last thing written.
    const TRun run = Run({"tree"}, "aaaa");
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_NE(run.Out.find("n0 -> n1 [label=\"0\"];\n    n1 [shape=box, label=\"'a'\\n4\"];\n}"),
              std::string::npos)
        << run.Out;
    // Numbers are given in sequence, so the absence of n2 means there is no third node and nothing
    // on the '1' side.
    EXPECT_EQ(run.Out.find("n2"), std::string::npos) << run.Out;
}

TEST_F(CliFixture, CodesThatFormNoTreeAreReportedNotDrawn) {
    struct Case {
        const char* Name;
        std::string Bytes;
        const char* Message;
    };
    // Each file: entry count, entries of (symbol, length, code), bit count 0, one data byte.
    const std::string noBits = Int32(0) + "\x00"s;
    // Codes are placed in the order of the entries, and that decides the message. With 0 before
    // 01, the second path would run through a leaf. With 10 before 1, the first has already made
    // an inner node where the second wants its leaf. The messages are the engine's Slovak ones, so
    // they depend on the language the run uses, and they name LF and show 0xFF in brackets instead
    // of printing them raw.
    const Case cases[] = {
        {"a code begins a later one",
         Int32(2) +
             "a\x01"
             "0" +
             "b\x02"
             "01" +
             noBits,
         "Kód znaku a (0) je predponou kódu znaku b (01): cesta by viedla cez list, a list nemá "
         "potomkov."},
        {"a later code begins an earlier one",
         Int32(2) +
             "a\x02"
             "10" +
             "b\x01"
             "1" +
             noBits,
         "Kód znaku b (1) je predponou kódu znaku a (10): na jeho mieste je vnútorný uzol, nie "
         "list."},
        {"two equal codes",
         Int32(2) +
             "\n\x02"
             "11" +
             "z\x02"
             "11" +
             noBits,
         "Kód znaku z (11) je rovnaký ako kód znaku LF; dva listy nemôžu mať tú istú cestu."},
        {"a character other than 0 and 1",
         Int32(1) +
             "a\x02"
             "0\xff" +
             noBits,
         "Kód znaku a (0[0xFF]) obsahuje iný znak ako 0 a 1, preto nie je cestou v strome."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string file = Make("odd.dat", c.Bytes);
        for (const char* format : {"dot", "svg"}) {
            // --dat takes no value of its own here; the file is the last argument, after the
            // format.
            const TRun run = Run({"tree", "--dat", "--format", format, file});
            EXPECT_EQ(run.Status, 1);
            // Nothing may reach standard output, not even the opening of a drawing, so the codes
            // have to be checked before the first byte is written.
            EXPECT_EQ(run.Out, "");
            EXPECT_EQ(run.Err, "huffkod-cli: "s + c.Message + "\n");
        }
        // Such a file is still an encoded file the window opens: listing it works.
        EXPECT_EQ(Run({"codes", "--dat", file}).Status, 0);
    }
}

TEST_F(CliFixture, TreeOfAnEmptyTextIsEmpty) {
    // No root is written for an empty text: the frame of the graph stands alone, without n0.
    EXPECT_EQ(Run({"tree"}, "").Out, "digraph huffman {\n    graph [ordering=out];\n"
                                     "    node [fontname=\"monospace\"];\n}\n");
    // The map owns copies of what it read, so it stays valid after the run's result is gone at the
    // end of this statement.
    const auto nodes = SvgNodes(Run({"tree", "--format", "svg"}, "").Out);
    EXPECT_TRUE(nodes.empty());
}
