// huffkod-cli codes --method and the constructions in stats --json: the codes of each
// construction from the text's counts, and the figures of every one of them.

#include "CliRunner.h"

#include "BuildSteps.h"
#include "HuffUnit.h"

#include <regex>

using CliTest::CliFixture;
using CliTest::TRun;

namespace {

// The object of the constructions array whose "method" is method, or an empty string.
std::string ConstructionJson(const std::string& json, const std::string& method) {
    // The method name goes into the pattern unescaped, so it must hold no regex metacharacters;
    // letters and hyphens are plain there. The quote after it keeps "canonical" from matching
    // "canonical-textbook", and [^}]* stops at the first closing brace, so the search works only
    // while an object holds no nested one.
    std::smatch m;
    if (!std::regex_search(json, m, std::regex("\\{\"method\": \"" + method + "\"[^}]*\\}"))) {
        return {};
    }
    return m[0];
}

} // namespace

// Each row fixes a whole listing, so a changed tie rule shows as changed bits. In the Shannon-Fano
// row, splitting b 2, r 2, c 1, d 1 after b or after r is equally uneven (2 and 4, or 4 and 2);
// the listing requires the earlier split, hence b 10 and r 110. The program's and the textbook's
// lengths both cost 23 bits, so the total alone would not tell them apart.
TEST_F(CliFixture, CodesOfEveryMethod) {
    struct Case {
        const char* Name;
        const char* Method;
        std::string Listing; // --escape
    };
    // abracadabra: a 5, b 2, r 2, c 1, d 1; this program's lengths 1, 2, 4, 4, 3, the
    // textbook's 1, 3, 3, 3, 3.
    const Case cases[] = {
        {"this program's code, as without the option", "program",
         "'a': 0\n'b': 10\n'c': 1100\n'd': 1101\n'r': 111\n"},
        {"canonical: by length, then byte value", "canonical",
         "'a': 0\n'b': 10\n'c': 1110\n'd': 1111\n'r': 110\n"},
        {"canonical with the textbook's lengths", "canonical-textbook",
         "'a': 0\n'b': 100\n'c': 101\n'd': 110\n'r': 111\n"},
        {"three bits hold only the textbook's lengths", "limited=3",
         "'a': 0\n'b': 100\n'c': 101\n'd': 110\n'r': 111\n"},
        {"limited alone: the textbook code's largest length", "limited",
         "'a': 0\n'b': 100\n'c': 101\n'd': 110\n'r': 111\n"},
        {"a limit past the need changes nothing", "limited=40",
         "'a': 0\n'b': 100\n'c': 101\n'd': 110\n'r': 111\n"},
        {"Shannon-Fano: a | b r c d, then b | r c d, then r | c d", "shannon-fano",
         "'a': 0\n'b': 10\n'c': 1110\n'd': 1111\n'r': 110\n"},
        {"fixed: three bits in byte order", "fixed",
         "'a': 000\n'b': 001\n'c': 010\n'd': 011\n'r': 100\n"},
    };
    const std::string file = Make("t.txt", "abracadabra");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TRun run = Run({"codes", "--escape", "--method", c.Method, file});
        EXPECT_EQ(run.Status, 0) << run.Err;
        EXPECT_EQ(run.Out, c.Listing);
    }
    EXPECT_EQ(Run({"codes", "--method", "program", file}).Out, Run({"codes", file}).Out);
    // The textbook code as the engine builds it, in the raw listing.
    HuffUnit::TFrequencies counts{};
    HuffUnit::CountFrequencies("abracadabra", counts);
    // The expected codes come from the engine's own build, so this checks that the command agrees
    // with the engine, not what the codes are.
    EXPECT_EQ(Run({"codes", "--method=textbook", file}).Out,
              HuffUnit::CodesToText(HuffUnit::RecordTextbookBuild(counts).Codes));
    // An encoded file's method codes are made from the counts of its decoding.
    const std::string dat = Make("t.dat", "");
    // Make has put an empty file there to have a path, and the encoding replaces its content. A
    // failure stops the test here, since the comparison below means nothing without the encoded
    // file.
    ASSERT_EQ(Run({"encode", "-o", dat, file}).Status, 0);
    EXPECT_EQ(Run({"codes", "--dat", "--method", "fixed", dat}).Out,
              Run({"codes", "--method", "fixed", file}).Out);
}

// The status tells two failures apart: 1 for a well-formed limit that this text cannot meet, 2 for
// a method name that is not understood. Two bits give at most four codes and abracadabra has five
// byte values, so three is the least limit.
TEST_F(CliFixture, MethodsThatCannotBeMade) {
    struct Case {
        const char* Name;
        const char* Method;
        int Status;
        const char* Error;
    };
    const Case cases[] = {
        {"five byte values need three bits", "limited=2", 1,
         "a limit of 2 bits is too small: 3 bits are needed for the text's byte values"},
        {"a limit of 0 is a limit too", "limited=0", 1,
         "a limit of 0 bits is too small: 3 bits are needed for the text's byte values"},
        {"no such method", "huffman", 2, "unknown method \"huffman\""},
        {"a limit that is no number", "limited=x", 2, "unknown method \"limited=x\""},
        {"a limit without digits", "limited=", 2, "unknown method \"limited=\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TRun run = Run({"codes", "--method", c.Method}, "abracadabra");
        EXPECT_EQ(run.Status, c.Status);
        EXPECT_NE(run.Err.find(c.Error), std::string::npos) << run.Err;
        EXPECT_EQ(run.Out, "");
    }
}

// The figures hang together. For abracadabra, 23 bits over 11 characters give 2.090909. The header
// is 4 bytes of count, 2 bytes a code, the codes' characters and 4 bytes of bit count: 4 + 10 + 14
// + 4 = 32 for the program's code, and 31 where the lengths add up to 13. In ccbacfce, c occurs
// four times and the other four values once, so lengths 1, 3, 3, 3, 3 would cost 16 bits against
// the 18 here, which is why shortest is false.
TEST_F(CliFixture, StatsJsonGivesEveryConstruction) {
    struct Case {
        const char* Name;
        std::string Text;
        const char* Method;
        std::string Object;
    };
    const Case cases[] = {
        {"abracadabra: this program's code is a shortest one", "abracadabra", "program",
         "{\"method\": \"program\", \"bits\": 23, \"average_code_length\": 2.090909, "
         "\"largest_code_length\": 4, \"kraft_sum\": \"1/1\", \"kraft_sum_decimal\": 1.000000, "
         "\"shortest\": true, \"header_bytes\": 32, \"lengths_header_bytes\": 18}"},
        {"abracadabra: fixed length leaves three codes of three bits free", "abracadabra", "fixed",
         "{\"method\": \"fixed\", \"bits\": 33, \"average_code_length\": 3.000000, "
         "\"largest_code_length\": 3, \"kraft_sum\": \"5/8\", \"kraft_sum_decimal\": 0.625000, "
         "\"shortest\": false, \"header_bytes\": 33, \"lengths_header_bytes\": 18}"},
        {"the limit is the textbook code's largest length", "abracadabra", "limited",
         "{\"method\": \"limited\", \"limit\": 3, \"bits\": 23, \"average_code_length\": "
         "2.090909, \"largest_code_length\": 3, \"kraft_sum\": \"1/1\", \"kraft_sum_decimal\": "
         "1.000000, \"shortest\": true, \"header_bytes\": 31, \"lengths_header_bytes\": 18}"},
        {"ccbacfce: this program's rules cost two bits", "ccbacfce", "program",
         "{\"method\": \"program\", \"bits\": 18, \"average_code_length\": 2.250000, "
         "\"largest_code_length\": 3, \"kraft_sum\": \"1/1\", \"kraft_sum_decimal\": 1.000000, "
         "\"shortest\": false, \"header_bytes\": 30, \"lengths_header_bytes\": 18}"},
        {"an empty text has no averages", "", "shannon-fano",
         "{\"method\": \"shannon-fano\", \"bits\": 0, \"average_code_length\": null, "
         "\"largest_code_length\": 0, \"kraft_sum\": \"0/1\", \"kraft_sum_decimal\": 0.000000, "
         "\"shortest\": true, \"header_bytes\": 8, \"lengths_header_bytes\": 8}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TRun run = Run({"stats", "--json"}, c.Text);
        EXPECT_EQ(run.Status, 0) << run.Err;
        EXPECT_EQ(ConstructionJson(run.Out, c.Method), c.Object) << run.Out;
    }
    // The coding's own table, and every method in the order codes --method names them.
    const std::string json = Run({"stats", "--json"}, "abracadabra").Out;
    // The line break and indent between the two keys belong to the coding's own table; a
    // construction's object has a comma and a space there, so it cannot satisfy this search.
    EXPECT_NE(json.find("\"kraft_sum\": \"1/1\",\n  \"kraft_sum_decimal\": 1.000000,\n"),
              std::string::npos)
        << json;
    const std::regex method("\"method\": \"([a-z-]+)\"");
    std::string methods;
    // The iterator keeps a pointer to the regex, so the regex must outlive the loop; a
    // default-constructed iterator marks the end.
    for (auto it = std::sregex_iterator(json.begin(), json.end(), method);
         it != std::sregex_iterator(); ++it) {
        methods += (*it)[1].str() + " ";
    }
    EXPECT_EQ(methods, "program textbook canonical canonical-textbook limited shannon-fano fixed ");
}
