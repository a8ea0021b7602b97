// huffkod-cli tree and steps as TikZ: the documents compile with pdflatex and the standard TikZ
// package, whatever bytes the labels and sentences hold. Skipped where TeX is not installed
// (Debian: texlive-latex-base and texlive-pictures).

#include "CliRunner.h"

#include "BuildSteps.h"
#include "HuffUnit.h"
#include "Sentences.h"
#include "TikzPicture.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

using CliTest::CliFixture;
using CliTest::TRun;

namespace {

bool HasPdflatex() {
#ifdef _WIN32
    return false;
#else
    return std::system("command -v pdflatex >/dev/null 2>&1") == 0;
#endif
}

std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++n;
    }
    return n;
}

std::string EveryByteValue() {
    std::string text;
    for (int v = 0; v < 256; ++v) {
        text += std::string(static_cast<std::size_t>(1 + v % 7), static_cast<char>(v));
    }
    return text;
}

// The document with only its first and last pictures: pdflatex draws a TikZ node in a few
// milliseconds, and the 255 steps of 256 byte values hold some 100,000 of them, minutes of
// TeX; the first picture holds every leaf's label, the last every code.
std::string FirstAndLastPictures(const std::string& document) {
    const std::string begin = "\\begin{center}";
    const std::size_t first = document.find(begin);
    const std::size_t second = document.find(begin, first + 1);
    const std::size_t last = document.rfind(begin);
    if (first == std::string::npos || second == std::string::npos || last == first) {
        return document;
    }
    return document.substr(0, second) + document.substr(last);
}

} // namespace

class CliTikz : public CliFixture {
protected:
    void SetUp() override {
        CliFixture::SetUp();
        if (!HasPdflatex()) {
            GTEST_SKIP() << "pdflatex is not installed (Debian: texlive-latex-base, "
                            "texlive-pictures)";
        }
    }

    static HuffUnit::TBuildRecord RecordOf(const std::string& text) {
        HuffUnit::TFrequencies counts{};
        HuffUnit::CountFrequencies(text, counts);
        return HuffUnit::RecordBuild(counts);
    }

    // One picture, a leaf node for each byte value of text, one page.
    void CompileTree(const std::string& text) {
        const HuffUnit::TBuildRecord record = RecordOf(text);
        const TRun tree = Run({"tree", "--format", "tikz", Make("in.bin", text)});
        ASSERT_EQ(tree.Status, 0) << tree.Err;
        EXPECT_EQ(Occurrences(tree.Out, "\\begin{tikzpicture}"), 1u);
        EXPECT_EQ(Occurrences(tree.Out, "\\node[leaf"), record.Steps.size() + 1);
        std::string log;
        EXPECT_EQ(Compile("tree", tree.Out, log), 0) << log;
        EXPECT_NE(log.find("Output written on tree.pdf (1 page"), std::string::npos) << log;
    }

    // A picture a step, each with its sentence below.
    void CompileSteps(const std::string& text) {
        const HuffUnit::TBuildRecord record = RecordOf(text);
        const TRun steps = Run({"steps", "--format", "tikz", Make("in.bin", text)});
        ASSERT_EQ(steps.Status, 0) << steps.Err;
        EXPECT_EQ(Occurrences(steps.Out, "\\begin{tikzpicture}"), record.Steps.size());
        for (const HuffUnit::TBuildStep& step : record.Steps) {
            EXPECT_NE(steps.Out.find(HuffUnit::TexText(Words::StepSentence(record, step))),
                      std::string::npos);
        }
        std::string log;
        EXPECT_EQ(Compile("steps", FirstAndLastPictures(steps.Out), log), 0) << log;
        EXPECT_NE(log.find("Output written on steps.pdf"), std::string::npos) << log;
    }

    // pdflatex on the document named name, in the test's folder: its exit status, with the log
    // at hand for a failure.
    int Compile(const std::string& name, const std::string& document, std::string& log) {
        Make(name + ".tex", document);
        const std::string command = "cd '" + PathOf("") +
                                    "' && pdflatex -interaction=nonstopmode -halt-on-error '" +
                                    name + ".tex' >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        std::ifstream in(PathOf(name + ".log"));
        std::ostringstream text;
        text << in.rdbuf();
        log = text.str();
        return status;
    }
};

// Each on its own, so that the slow ones of every byte value run beside the others.
TEST_F(CliTikz, TreeOfAbracadabraCompiles) {
    CompileTree("abracadabra");
}
TEST_F(CliTikz, StepsOfAbracadabraCompile) {
    CompileSteps("abracadabra");
}
TEST_F(CliTikz, TreeOfEveryByteValueCompiles) {
    CompileTree(EveryByteValue());
}
TEST_F(CliTikz, StepsOfEveryByteValueCompile) {
    CompileSteps(EveryByteValue());
}

// Outside text as TeX text: every byte value alone, malformed UTF-8, characters T1 has no glyph
// for, and the commands a label could smuggle in, all typeset as text.
TEST_F(CliTikz, EveryByteAndCharacterIsTypesetAsText) {
    std::string body;
    for (int v = 0; v < 256; ++v) {
        body += HuffUnit::TikzPicture({}, std::string(1, static_cast<char>(v)) + "x");
    }
    for (const char* hostile :
         {"\\end{document}", "\\input{/etc/passwd}", "}{", "$x^2_1$ & # % ~ ^^M", "[opt]",
          "--- `` '' << >> ,, !` ?`", "\xC3\xA1\xC4\x8D\xC4\xBE\xC5\xA1 \xE2\x80\x9E\xE2\x80\x9C",
          "\xD0\x96\xE2\x82\xAC\xF0\x9F\x98\x80", "\xC3\x28\xE2\x82\xF0\x9F\x98",
          "\xC2\xA0\xC3\x97"}) {
        body += HuffUnit::TikzPicture({}, hostile);
    }
    std::string log;
    EXPECT_EQ(Compile("text", HuffUnit::TikzDocument("Title \\ { } $", body), log), 0) << log;
    EXPECT_EQ(log.find("/etc/passwd)"), std::string::npos) << "no file was read";
}
