// huffkod-cli in the language the environment chooses: the shared sentences and the engine's
// errors follow it, its own usage, its JSON and its aligned figures are the same in every one.

#include "AbacaFile.h"
#include "CliRunner.h"

#include "HuffUnit.h"

using CliTest::CliFixture;
using CliTest::TRun;

namespace {

// The last line of text.
std::string LastLine(const std::string& text) {
    const std::size_t end = text.empty() ? 0 : text.size() - 1;
    const std::size_t start = text.rfind('\n', end == 0 ? 0 : end - 1);
    return start == std::string::npos || end == 0 ? text : text.substr(start + 1);
}

const char* const kSlovakSummary = "Hlavička 19 bajtov, dáta 1 bajt (7 bitov), výplň 1 bit; súbor "
                                   "má spolu 20 bajtov, text 5 bajtov.\n";
const char* const kEnglishSummary =
    "Header 19 bytes, data 1 byte (7 bits), padding 1 bit; the file "
    "holds 20 bytes in all, text 5 bytes.\n";

const struct {
    const char* Name;
    std::vector<std::string> Locale;
    bool English;
} kLocales[] = {
#ifndef _WIN32
    // Windows has no such thing: the user's interface language decides there.
    {"no locale at all", {}, false},
#endif
    {"the C locale", {"LC_ALL=C"}, false},
    {"Slovak", {"LANG=sk_SK.UTF-8"}, false},
    {"Czech", {"LANG=cs_CZ.UTF-8"}, false},
    {"American English", {"LANG=en_US.UTF-8"}, true},
    {"German", {"LANG=de_DE.UTF-8"}, true},
    {"LC_ALL before LANG", {"LC_ALL=en_GB.UTF-8", "LANG=sk_SK.UTF-8"}, true},
    {"HUFFKOD_LANG=en over Slovak", {"LANG=sk_SK.UTF-8", "HUFFKOD_LANG=en"}, true},
    {"HUFFKOD_LANG=sk over English", {"LANG=en_US.UTF-8", "HUFFKOD_LANG=sk"}, false},
    {"HUFFKOD_LANG=en over the C locale", {"LC_ALL=C", "HUFFKOD_LANG=en"}, true},
};

} // namespace

TEST_F(CliFixture, SentencesAndErrorsFollowTheLanguage) {
    const std::string sound = Make("abaca.dat", AbacaFile());
    // The codes whole, the number of bits missing.
    const std::string cut = Make("cut.dat", AbacaFile().substr(0, 15));
    for (const auto& row : kLocales) {
        SCOPED_TRACE(row.Name);
        Locale = row.Locale;
        const TRun inspect = Run({"inspect", sound});
        EXPECT_EQ(inspect.Status, 0) << inspect.Err;
        EXPECT_EQ(LastLine(inspect.Out), row.English ? kEnglishSummary : kSlovakSummary);
        const TRun damaged = Run({"decode", "-o", PathOf("out.txt"), cut});
        EXPECT_EQ(damaged.Status, 1);
        EXPECT_EQ(damaged.Err,
                  "huffkod-cli: " +
                      std::string(row.English ? "File \"" + cut +
                                                    "\" is damaged: the number of bits is "
                                                    "missing (at position 15)"
                                              : "Súbor \"" + cut +
                                                    "\" je poškodený: chýba počet bitov (na "
                                                    "pozícii 15)") +
                      "\n");
    }
}

// json with the values of its "sentence" keys emptied: what is left is the same in every
// language. Counts the values it emptied in sentences.
static std::string WithoutSentences(std::string json, int& sentences) {
    const std::string key = "\"sentence\": \"";
    for (std::size_t at = json.find(key); at != std::string::npos; at = json.find(key, at)) {
        at += key.size();
        std::size_t end = at;
        while (end < json.size() && json[end] != '"') {
            end += json[end] == '\\' ? 2 : 1;
        }
        json.erase(at, end - at);
        ++sentences;
    }
    return json;
}

// What is the tool's own, and what programs read, is English and the same in every language;
// the steps' sentences alone speak the language.
TEST_F(CliFixture, UsageJsonAndFiguresAreTheSameInEveryLanguage) {
    const std::string text = Make("abra.txt", "abracadabra");
    const std::vector<std::vector<std::string>> calls = {
        {"stats", text}, {"stats", "--json", text}, {"steps", "--json", text},
        {"--help"},      {"inspect", "--help"},     {"no-such-command"},
    };
    for (const auto& args : calls) {
        SCOPED_TRACE(args[0] + (args.size() > 1 ? " " + args[1] : ""));
        Locale = {"LC_ALL=C"};
        const TRun slovak = Run(args);
        Locale = {"LANG=en_US.UTF-8"};
        const TRun english = Run(args);
        EXPECT_EQ(english.Status, slovak.Status);
        int sentences = 0;
        EXPECT_EQ(WithoutSentences(english.Out, sentences),
                  WithoutSentences(slovak.Out, sentences));
        if (sentences > 0) {
            EXPECT_NE(english.Out, slovak.Out) << "the sentences in each language";
        }
        EXPECT_EQ(english.Err, slovak.Err);
        EXPECT_FALSE(slovak.Out.empty() && slovak.Err.empty());
    }
}
