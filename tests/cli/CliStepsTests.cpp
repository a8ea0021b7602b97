// huffkod-cli steps: the build loop's steps in lines and in JSON, and the calls it refuses.

#include "CliRunner.h"

#include "BuildSteps.h"
#include "HuffUnit.h"
#include "Sentences.h"

#include <sstream>

using CliTest::CliFixture;
using CliTest::TRun;

namespace {

// Builds the record inside the test process, from the same text the program is given. Expected
// sentences are derived from it, so these tests pin where a sentence stands and which step it
// belongs to, while its wording is whatever Words::StepSentence gives.
HuffUnit::TBuildRecord RecordOf(const std::string& text) {
    HuffUnit::TFrequencies counts{};
    HuffUnit::CountFrequencies(text, counts);
    return HuffUnit::RecordBuild(counts);
}

// lines (one a step) with each step's sentence after its line, indented, as steps writes them.
std::string WithSentences(const std::string& text, const std::string& lines) {
    const HuffUnit::TBuildRecord record = RecordOf(text);
    std::istringstream in(lines);
    std::string out;
    std::string line;
    // Line i belongs to step i. A table with more lines than the build has steps makes at() throw;
    // one with fewer gives a shorter expected text, which then differs from the program's output.
    for (std::size_t i = 0; std::getline(in, line); ++i) {
        out += line + "\n    " + Words::StepSentence(record, record.Steps.at(i)) + "\n";
    }
    return out;
}

// json (an object a step, each on a line) with each step's sentence as its last field.
std::string WithSentenceFields(const std::string& text, const std::string& json) {
    const HuffUnit::TBuildRecord record = RecordOf(text);
    std::istringstream in(json);
    std::string out;
    std::string line;
    std::size_t step = 0;
    while (std::getline(in, line)) {
        // A step's line closes two objects at its end, "used" and the step itself, perhaps with a
        // comma after them. The lines holding only brackets have no such pair, so they are copied
        // as they are and do not advance step.
        const std::size_t end = line.rfind("}}");
        if (end != std::string::npos) {
            // Inserting at end + 1 lands between the two braces: "roots": []}} becomes "roots":
            // []}, "sentence": "..."}. The sentence goes in without JSON escaping, so the cases
            // need texts whose sentences hold nothing to escape.
            line.insert(end + 1, ", \"sentence\": \"" +
                                     Words::StepSentence(record, record.Steps.at(step++)) + "\"");
        }
        out += line + "\n";
    }
    return out;
}

} // namespace

// Among equal weights the higher byte value goes first: in "abracadabra" 'd' comes before 'c' and
// 'r' before 'b'. A root's index refers to the forest before the step, while the weights after
// "forest:" are those it leaves. So in "cdggfbgga" the forest 3 2 makes step 4 take root 1 (2),
// then root 0 (3), leaving 5.
TEST_F(CliFixture, StepsInLinesGiveTheRuleAndTheWeights) {
    const struct {
        const char* Name;
        std::string Text;
        const char* Lines;
    } cases[] = {
        {"abracadabra: a pair and three joins", "abracadabra",
         "1   pair         'd' 1 + 'c' 1 = 2; forest: 2\n"
         "2   join         'r' 2 + root 0 (2) = 4; forest: 4\n"
         "3   join         'b' 2 + root 0 (4) = 6; forest: 6\n"
         "4   join         'a' 5 + root 0 (6) = 11; forest: 11\n"},
        {"cdggfbgga: merge first takes the lighter root at index 1 first", "cdggfbgga",
         "1   pair         'f' 1 + 'd' 1 = 2; forest: 2\n"
         "2   pair         'c' 1 + 'b' 1 = 2; forest: 2 2\n"
         "3   join         'a' 1 + root 0 (2) = 3; forest: 3 2\n"
         "4   merge-first  root 1 (2) + root 0 (3) = 5; forest: 5\n"
         "5   join         'g' 4 + root 0 (5) = 9; forest: 9\n"},
        {"aabdafc: a final merge", "aabdafc",
         "1   pair         'f' 1 + 'd' 1 = 2; forest: 2\n"
         "2   pair         'c' 1 + 'b' 1 = 2; forest: 2 2\n"
         "3   join         'a' 3 + root 0 (2) = 5; forest: 5 2\n"
         "4   final-merge  root 1 (2) + root 0 (5) = 7; forest: 7\n"},
        {"one byte value, written as the listing escapes it", "\n\n",
         "1   single       '\\n' 2 = 2; forest: 2\n"},
        {"an empty text has no step", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string lines = WithSentences(c.Text, c.Lines);
        const TRun run = Run({"steps", Make("t.txt", c.Text)});
        EXPECT_EQ(run.Status, 0) << run.Err;
        EXPECT_EQ(run.Err, "");
        EXPECT_EQ(run.Out, lines);
        // The same bytes without a file name must give the same output, so the source of the text
        // may not show in it.
        EXPECT_EQ(Run({"steps"}, c.Text).Out, lines) << "from standard input";
    }
}

// In each object "list" is the state before the step, still holding the bytes it uses, and
// "forest" the state after it. The first step of "cdggfbgga" thus lists all six values, 102 and
// 100 among them, beside a forest that already has their sum 2.
TEST_F(CliFixture, StepsInJsonGiveRuleListForestAndUsed) {
    const struct {
        const char* Name;
        std::string Text;
        const char* Json;
    } cases[] = {
        {"cdggfbgga", "cdggfbgga",
         "[\n"
         "  {\"rule\": \"pair\", \"list\": [[102, 1], [100, 1], [99, 1], [98, 1], [97, 1], "
         "[103, 4]], \"forest\": [2], \"used\": {\"bytes\": [102, 100], \"roots\": []}},\n"
         "  {\"rule\": \"pair\", \"list\": [[99, 1], [98, 1], [97, 1], [103, 4]], \"forest\": "
         "[2, 2], \"used\": {\"bytes\": [99, 98], \"roots\": []}},\n"
         "  {\"rule\": \"join\", \"list\": [[97, 1], [103, 4]], \"forest\": [3, 2], \"used\": "
         "{\"bytes\": [97], \"roots\": [0]}},\n"
         "  {\"rule\": \"merge-first\", \"list\": [[103, 4]], \"forest\": [5], \"used\": "
         "{\"bytes\": [], \"roots\": [1, 0]}},\n"
         "  {\"rule\": \"join\", \"list\": [[103, 4]], \"forest\": [9], \"used\": {\"bytes\": "
         "[103], \"roots\": [0]}}\n"
         "]\n"},
        {"abcd ends with a final merge", "abcd",
         "[\n"
         "  {\"rule\": \"pair\", \"list\": [[100, 1], [99, 1], [98, 1], [97, 1]], \"forest\": [2], "
         "\"used\": {\"bytes\": [100, 99], \"roots\": []}},\n"
         "  {\"rule\": \"pair\", \"list\": [[98, 1], [97, 1]], \"forest\": [2, 2], \"used\": "
         "{\"bytes\": [98, 97], \"roots\": []}},\n"
         "  {\"rule\": \"final-merge\", \"list\": [], \"forest\": [4], \"used\": {\"bytes\": [], "
         "\"roots\": [0, 1]}}\n"
         "]\n"},
        {"a lone NUL byte", std::string(1, '\0'),
         "[\n"
         "  {\"rule\": \"single\", \"list\": [[0, 1]], \"forest\": [1], \"used\": {\"bytes\": [0], "
         "\"roots\": []}}\n"
         "]\n"},
        {"an empty text", "", "[]\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TRun run = Run({"steps", "--json", Make("t.txt", c.Text)});
        EXPECT_EQ(run.Status, 0) << run.Err;
        EXPECT_EQ(run.Out, WithSentenceFields(c.Text, c.Json));
    }
}

// A binary file of every byte value: one step per inner node, the last one leaving one root
// of the whole file's weight.
TEST_F(CliFixture, StepsOfEveryByteValue) {
    std::string text;
    for (int v = 0; v < 256; ++v) {
        // Value v occurs 1 + v % 7 times, so every value is present, with weights from 1 to 7 and
        // many ties. The whole text has 1018 bytes.
        text += std::string(static_cast<std::size_t>(1 + v % 7), static_cast<char>(v));
    }
    const TRun run = Run({"steps", Make("all.bin", text)});
    EXPECT_EQ(run.Status, 0) << run.Err;
    std::size_t lines = 0;
    for (const char c : run.Out) {
        lines += c == '\n';
    }
    // 256 leaves take 255 joinings, each written as two lines. The byte 10 is among the values, so
    // a line feed written raw instead of escaped would raise the count.
    EXPECT_EQ(lines, 2 * 255u) << "a line and a sentence a step";
    const HuffUnit::TBuildRecord record = RecordOf(text);
    // The line feed straight after the total shows that a single root is left: the last step must
    // read "; forest: 1018" with no second weight.
    const std::string last = "; forest: " + std::to_string(text.size()) + "\n    " +
                             Words::StepSentence(record, record.Steps.back()) + "\n";
    EXPECT_EQ(run.Out.compare(run.Out.size() - last.size(), last.size(), last), 0) << run.Out;
    const TRun json = Run({"steps", "--json", Make("all.bin", text)});
    // The brackets close around the one number, so this matches only a forest of a single root
    // with the full weight.
    EXPECT_NE(json.Out.find("\"forest\": [" + std::to_string(text.size()) + "]"),
              std::string::npos);
}

// A wrong call ends with status 2 and the usage on standard error; a right call whose input cannot
// be read ends with status 1 and a message alone.
TEST_F(CliFixture, StepsRefusesWhatItDoesNotTake) {
    const struct {
        const char* Name;
        std::vector<std::string> Args;
    } wrong[] = {
        {"an encoded file has no counts to build from", {"steps", "--dat", "x"}},
        {"an option of another command", {"steps", "--escape", "x"}},
        {"two inputs", {"steps", "x", "y"}},
        {"a value for a flag", {"steps", "--json=yes", "x"}},
        {"an output", {"steps", "-o", "y", "x"}},
    };
    for (const auto& c : wrong) {
        SCOPED_TRACE(c.Name);
        // Nothing here creates x or y. Status 2 rather than 1 therefore also shows that the
        // arguments are refused before a missing input is reported.
        const TRun run = Run(c.Args, "abc");
        EXPECT_EQ(run.Status, 2);
        EXPECT_EQ(run.Out, "");
        EXPECT_NE(run.Err.find("Usage: huffkod-cli steps [--json] [--format tikz] [IN]"),
                  std::string::npos)
            << run.Err;
    }
    const std::string missing = PathOf("missing.txt");
    const TRun run = Run({"steps", "--json", missing});
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Out, "");
    // The expected message comes from the library's own failure on the same missing path, so the
    // test does not repeat its wording. If nothing were thrown, expected would stay empty and the
    // comparison below would fail.
    std::string expected;
    try {
        HuffUnit::LoadEncoded(missing);
    } catch (const HuffUnit::EHuffError& e) {
        expected = e.what();
    }
    EXPECT_EQ(run.Err, "huffkod-cli: " + expected + "\n");
    const TRun help = Run({"steps", "--help"});
    EXPECT_EQ(help.Status, 0);
    // rfind with position 0 can match only at the very start, so the usage must open the output.
    // Help that was asked for goes to standard output, unlike the usage shown after a wrong call.
    EXPECT_EQ(help.Out.rfind("Usage: huffkod-cli steps [--json] [--format tikz] [IN]\n", 0), 0u)
        << help.Out;
}
