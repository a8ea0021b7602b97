// huffkod-cli inspect: the fields of an encoded file, a damaged one as far as it is sound with
// the text opening it gives, and the JSON form.

#include "AbacaFile.h"
#include "CliRunner.h"

#include "FileAnatomy.h"
#include "HuffUnit.h"

#include <sstream>

using CliTest::CliFixture;
using CliTest::TRun;

namespace {

// The expected message is taken from the library's own parser, so a test using it requires the
// command to pass that message on unchanged. The name must be the path given to the command, since
// the message quotes it. An empty result means that the bytes parsed; an exception of another type
// goes through and fails the test.
std::string DamageOf(const std::string& bytes, const std::string& name) {
    try {
        HuffUnit::ParseEncoded(bytes.data(), bytes.size(), name);
    } catch (const HuffUnit::EFileError& e) {
        return e.what();
    }
    return "";
}

// Counts line feeds, so a last line without one would be missed; the field listing ends each line
// with one.
std::size_t LinesOf(const std::string& text) {
    std::size_t lines = 0;
    for (const char c : text) {
        lines += c == '\n' ? 1 : 0;
    }
    return lines;
}

// Adds nothing to the fixture: it gives these tests a suite name of their own, as GoogleTest names
// a suite after its fixture class.
class CliInspect : public CliFixture {};

// The data byte can be followed by hand: with a 0, b 10 and c 11, abaca is 0 10 0 11 0, seven
// bits, and one zero after them makes 01001100, which is 4C. Data and padding share that byte, so
// both stand at offset 19. The header takes 4 bytes for the count, 3 + 4 + 4 for the entries and 4
// for the bit count, 19 in all.
TEST_F(CliInspect, WritesAFieldALineAndTheSummary) {
    const std::string name = Make("abaca.dat", AbacaFile());
    const TRun run = Run({"inspect", name});
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    const std::string codeNote = ", každý znak kódu v jednom bajte ('0' ako 0x30, '1' ako 0x31).\n";
    EXPECT_EQ(
        run.Out,
        "       0  03 00 00 00                  Počet kódov: tabuľka kódov má 3 kódy, každý "
        "ako znak, dĺžka kódu a znaky kódu.\n"
        "       4  61                           Znak 1. kódu: bajt 'a' s hodnotou 97.\n"
        "       5  01                           Dĺžka kódu znaku 'a': kód má 1 znak.\n"
        "       6  30                           Kód znaku 'a': 0" +
            codeNote +
            "       7  62                           Znak 2. kódu: bajt 'b' s hodnotou 98.\n"
            "       8  02                           Dĺžka kódu znaku 'b': kód má 2 znaky.\n"
            "       9  31 30                        Kód znaku 'b': 10" +
            codeNote +
            "      11  63                           Znak 3. kódu: bajt 'c' s hodnotou 99.\n"
            "      12  02                           Dĺžka kódu znaku 'c': kód má 2 znaky.\n"
            "      13  31 31                        Kód znaku 'c': 11" +
            codeNote +
            "      15  07 00 00 00                  Počet bitov: bitový reťazec má 7 bitov, v "
            "dátach po osem v bajte.\n"
            "      19  4C                           Dáta: 7 bitov bitového reťazca po osem v "
            "bajte (1 bajt), prvý bit v najvyššom ráde bajtu.\n"
            "      19  4C                           Výplň: 1 bit na konci posledného bajtu dát "
            "za koncom bitového reťazca, zapísané ako nuly; čítanie ich odreže.\n"
            "Hlavička 19 bajtov, dáta 1 bajt (7 bitov), výplň 1 bit; súbor má spolu 20 bajtov, "
            "text 5 bajtov.\n");
}

// Both symbols are awkward in JSON: a quotation mark must be escaped, and the byte C3 alone is not
// valid UTF-8. The entries are expected by byte value, 34 before C3, though they are set the other
// way round. Eighteen bits take two bytes and two bits of a third, leaving 6 of padding; header
// 14, data 3 and surplus 2 make 19. Surplus bytes are not damage, so the status is 0.
TEST_F(CliInspect, JsonHoldsTheFieldsAndTheTotals) {
    HuffUnit::TAString codes;
    codes[0xC3] = "0";
    codes['"'] = "1";
    // Eighteen bits, three data bytes, then two bytes past the data.
    const std::string name =
        Make("odd.dat", HuffUnit::SerializeEncoded("010101010101010101", codes) + "xy");
    const TRun run = Run({"inspect", "--json", name});
    EXPECT_EQ(run.Status, 0) << run.Err;
    const std::string out = run.Out;
    for (const char* part : {
             "{\"fields\": [\n  {\"offset\": 0, \"length\": 4, \"field\": \"entry count\", "
             "\"value\": 2, ",
             "\n  {\"offset\": 4, \"length\": 1, \"field\": \"symbol\", \"value\": 34, ",
             "\"meaning\": \"Znak 1. kódu: bajt '\\\"' s hodnotou 34.\"}",
             "\n  {\"offset\": 9, \"length\": 1, \"field\": \"code\", \"value\": \"0\", ",
             "\n  {\"offset\": 10, \"length\": 4, \"field\": \"bit count\", \"value\": 18, ",
             "\n  {\"offset\": 14, \"length\": 3, \"field\": \"data\", \"value\": 18, ",
             "\n  {\"offset\": 16, \"length\": 1, \"field\": \"padding\", \"value\": 6, ",
             "\n  {\"offset\": 17, \"length\": 2, \"field\": \"surplus\", \"value\": 2, ",
             "\n],\n \"totals\": {\"file\": 19, \"header\": 14, \"data\": 3, \"bits\": 18, "
             "\"padding_bits\": 6, \"surplus\": 2, \"text\": 18},\n \"damage\": null}\n",
         }) {
        EXPECT_NE(out.find(part), std::string::npos) << part << "\nnot in\n" << out;
    }
    // A code's characters of 128 or more are JSON characters, never raw bytes.
    codes['"'] = "1\xff";
    const TRun odd =
        Run({"inspect", "--json", Make("ff.dat", HuffUnit::SerializeEncoded("", codes))});
    EXPECT_NE(odd.Out.find("\"field\": \"code\", \"value\": \"1\\u00ff\""), std::string::npos)
        << odd.Out;
}

// Every cut of abracadabra's 35-byte file: as many lines as the sound fields, then the text
// opening the file gives, exit status 1.
TEST_F(CliInspect, TruncatedFileAsFarAsItIsSound) {
    const HuffUnit::THuffK huff = HuffUnit::HuffmanEncode("abracadabra");
    const std::string whole = HuffUnit::SerializeEncoded(huff.Bits, huff.Codes);
    // 32 header bytes and 3 for the 23 bits. The loop below starts at the empty file and stops one
    // byte short of this size, so the whole file is never among the cuts.
    ASSERT_EQ(whole.size(), 35u);
    for (std::size_t size = 0; size < whole.size(); ++size) {
        SCOPED_TRACE(size);
        const std::string bytes = whole.substr(0, size);
        const std::string name = Make("cut.dat", bytes);
        const TRun run = Run({"inspect", name});
        EXPECT_EQ(run.Status, 1);
        EXPECT_EQ(run.Err, "huffkod-cli: " + DamageOf(bytes, name) + "\n");
        // Command and library must agree on how many fields are still sound; with the summary left
        // out, the fields are the only lines.
        EXPECT_EQ(LinesOf(run.Out),
                  HuffUnit::AnatomyOf(bytes.data(), bytes.size(), name).Fields.size());
        EXPECT_EQ(run.Out.find("Hlavička"), std::string::npos);
    }
}

// Each row fixes where reading stops. A length of 0 is refused at offset 5, after the count and
// the symbol, so two lines. The bit count at offset 7 can be read, but 17 exceeds the 16 bits of
// two bytes: it is still listed, as the fifth line, and no data field follows.
TEST_F(CliInspect, DamagedFields) {
    const std::string zeroLength = std::string("\x01\x00\x00\x00", 4) + // one entry
                                   "a" + std::string(1, '\0') +         // a, length 0
                                   std::string(5, '\0');
    // The explicit length keeps the zero bytes, at which a string made from the literal alone
    // would end. The "0" is a literal of its own because a hex escape takes all the hex digits
    // after it, so "\x010" would be read as one character.
    const std::string pastData = std::string("\x01\x00\x00\x00", 4) +
                                 "a\x01"
                                 "0" +                                // a: 0
                                 std::string("\x11\x00\x00\x00", 4) + // 17 bits
                                 "\xff\xff";                          // 2 bytes
    struct {
        const char* Name;
        std::string Bytes;
        std::size_t Lines;
        const char* Fault;
    } const rows[] = {
        {"a code length of 0", zeroLength, 2, "dĺžka kódu znaku 97 je 0 (na pozícii 5)"},
        {"bits past the data", pastData, 5, "počet bitov 17 presahuje dáta (na pozícii 7)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        const std::string name = Make("bad.dat", row.Bytes);
        const TRun run = Run({"inspect", name});
        EXPECT_EQ(run.Status, 1);
        EXPECT_EQ(run.Err, "huffkod-cli: Súbor \"" + name + "\" je poškodený: " + row.Fault + "\n");
        EXPECT_EQ(LinesOf(run.Out), row.Lines) << run.Out;
        const TRun json = Run({"inspect", "--json", name});
        EXPECT_EQ(json.Status, 1);
        std::string jsonName; // a Windows name's backslashes escaped as JSON escapes them
        for (const char c : name) {
            jsonName += c == '\\' ? "\\\\" : std::string(1, c);
        }
        // The message sits inside a JSON string, so the quotation marks around the name are
        // escaped too. The brace at the end of the search requires damage to be the last key.
        EXPECT_NE(json.Out.find("\"damage\": \"Súbor \\\"" + jsonName +
                                "\\\" je poškodený: " + row.Fault + "\"}"),
                  std::string::npos)
            << json.Out;
    }
}

// Piped input and a named file must give the same output, so the listing may not depend on the
// name.
TEST_F(CliInspect, ReadsStandardInputAndReportsAMissingFile) {
    const TRun piped = Run({"inspect"}, AbacaFile());
    EXPECT_EQ(piped.Status, 0) << piped.Err;
    EXPECT_EQ(piped.Out, Run({"inspect", Make("abaca.dat", AbacaFile())}).Out);
    const TRun missing = Run({"inspect", PathOf("none.dat")});
    EXPECT_EQ(missing.Status, 1);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test; the reason that follows the name is left open.
    EXPECT_EQ(
        missing.Err.rfind("huffkod-cli: Unable to open file \"" + PathOf("none.dat") + "\"", 0), 0u)
        << missing.Err;
    EXPECT_EQ(missing.Out, "");
}

} // namespace
