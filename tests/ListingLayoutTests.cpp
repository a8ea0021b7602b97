// The listing's layout against CodesToText's own text, cut into lines as the main window's code
// box cuts it: at CR LF, at a lone CR and at a lone LF.

#include "HuffUnit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace HuffUnit;

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    if (text.empty()) {
        return lines;
    }
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            lines.push_back(line);
            line.clear();
        } else {
            line += text[i];
        }
    }
    lines.push_back(line);
    return lines;
}

// The byte value of each line, read from the text: a line ends with its entry's code, which is
// the code of exactly one byte value in these tables; a line without one is the first half of
// an entry whose byte broke it.
std::vector<std::int32_t> SymbolsOfLines(const std::vector<std::string>& lines,
                                         const TAString& codes) {
    std::vector<std::int32_t> symbols(lines.size(), -1);
    for (std::size_t i = lines.size(); i-- > 0;) {
        for (int v = 0; v < 256; ++v) {
            const std::string tail = "': " + codes[std::size_t(v)];
            const std::string& line = lines[i];
            if (!codes[std::size_t(v)].empty() && line.size() >= tail.size() &&
                line.compare(line.size() - tail.size(), tail.size(), tail) == 0 &&
                (line.size() == tail.size() || line.size() == tail.size() + 2)) {
                symbols[i] = v;
            }
        }
        if (symbols[i] < 0 && i + 1 < lines.size()) {
            symbols[i] = symbols[i + 1];
        }
    }
    return symbols;
}

} // namespace

TEST(CodeListingLayout, PlacesEveryEntryOnTheLinesTheCodeBoxShows) {
    std::string everyByte;
    for (int v = 0; v < 256; ++v) {
        everyByte.append(std::size_t(v % 7 + 1), static_cast<char>(v));
    }
    const struct {
        const char* Row;
        std::string Text;
    } cases[] = {
        {"no line breaks", "abracadabra"},
        {"LF: its entry spans two lines", "a\nbb\n\n"},
        {"CR: its entry spans two lines", "a\rbb\r"},
        {"CR and LF, one after the other", "line one\r\nline two\r\n"},
        {"CR and LF with a lone value before and after", "\t\r\n\x0b\x0e"},
        {"every byte value", everyByte},
        {"no text: no lines", ""},
    };
    for (const auto& c : cases) {
        const TAString codes = HuffmanEncode(c.Text).Codes;
        const std::vector<std::string> lines = Lines(CodesToText(codes));
        const std::vector<std::int32_t> symbols = SymbolsOfLines(lines, codes);
        const TListingLayout layout = CodeListingLayout(codes);
        EXPECT_EQ(layout.SymbolOfLine, symbols) << c.Row;
        for (int v = 0; v < 256; ++v) {
            std::int32_t first = -1;
            for (std::size_t i = 0; i < symbols.size() && first < 0; ++i) {
                if (symbols[i] == v) {
                    first = static_cast<std::int32_t>(i);
                }
            }
            EXPECT_EQ(layout.FirstLine[std::size_t(v)], first) << c.Row << ": byte " << v;
        }
    }
}

TEST(CodeListingLayout, GivesLfAndCrTwoLinesAndTheOthersOne) {
    TAString codes;
    codes['\n'] = "00";
    codes['\r'] = "01";
    codes['a'] = "1";
    const TListingLayout layout = CodeListingLayout(codes);
    EXPECT_EQ(layout.SymbolOfLine, (std::vector<std::int32_t>{10, 10, 13, 13, 'a'}));
    EXPECT_EQ(layout.FirstLine['\n'], 0);
    EXPECT_EQ(layout.FirstLine['\r'], 2);
    EXPECT_EQ(layout.FirstLine['a'], 4);
    EXPECT_EQ(layout.FirstLine['b'], -1);
}

// A code read from a file may hold any characters: each line break in it, a CR LF once, a lone
// CR or LF once, gives its entry one more line, a CR at its end too (the CR LF after it is the
// next entry's break).
TEST(CodeListingLayout, CountsTheLineBreaksOfACodeReadFromAFile) {
    const struct {
        const char* Row;
        std::string Code;
        std::int32_t Lines;
    } cases[] = {
        {"a lone LF", "1\n0", 2},      {"a CR LF", "1\r\n0", 2},       {"a lone CR", "1\r0", 2},
        {"a CR at the end", "1\r", 2}, {"an LF at the end", "1\n", 2}, {"two breaks", "\n1\r", 3},
    };
    for (const auto& c : cases) {
        TAString codes;
        codes['a'] = "0";
        codes['c'] = c.Code;
        codes['d'] = "11";
        const TListingLayout layout = CodeListingLayout(codes);
        std::vector<std::int32_t> expected{'a'};
        expected.insert(expected.end(), std::size_t(c.Lines), 'c');
        expected.push_back('d');
        EXPECT_EQ(layout.SymbolOfLine, expected) << c.Row;
        EXPECT_EQ(layout.FirstLine['d'], 1 + c.Lines) << c.Row;
        // As many lines as the listing has when cut as the code box cuts it.
        EXPECT_EQ(layout.SymbolOfLine.size(), Lines(CodesToText(codes)).size()) << c.Row;
    }
}
