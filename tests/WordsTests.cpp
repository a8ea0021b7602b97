// The words: plural forms, grouped numbers, the translation hook, the built-in catalogue
// against its .ts, and every sentence made from the engine's facts.

#include "Language.h"
#include "Sentences.h"
#include "Words.h"

#include "BuildSteps.h"
#include "CodeTree.h"
#include "DecodeSteps.h"
#include "FileAnatomy.h"
#include "HuffUnit.h"
#include "Statistics.h"
#include "Weights.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace HuffUnit;

namespace {

// The no-break space that groups digits.
const std::string kSp = "\u00A0";

// Starts from a value-initialised table, so a byte that does not occur in text counts as zero. The
// tests pass short words here and then feed the counts to RecordBuild, RecordTextbookBuild or
// ComputeStatistics; "abracadabra" gives a 5, b 2, r 2, c 1 and d 1.
TFrequencies CountsOf(const std::string& text) {
    TFrequencies counts{};
    CountFrequencies(text, counts);
    return counts;
}

// Builds a code table by hand, so a test can use tables that no Huffman build would give, with
// prefix clashes, equal codes or characters other than 0 and 1. A byte missing from codes keeps
// its default entry.
TAString Table(const std::map<char, std::string>& codes) {
    TAString table;
    for (const auto& [symbol, code] : codes) {
        // The cast matters where char is signed: a symbol of 0x80 or more would otherwise become a
        // negative index.
        table[static_cast<std::uint8_t>(symbol)] = code;
    }
    return table;
}

// ---------------------------------------------------------------------------------------------
// Counted nouns and numbers

TEST(Words, CountedNounsTakeTheSlovakPluralForms) {
    // The counting functions are held as std::function values so that one table can run them all
    // through the same loop. N is 64 bits wide because the last row, 3000000002, does not fit in
    // an int; its final 2 must not pull it into the form of the few, just as 22 and 1002 stay with
    // the many.
    struct {
        const char* Name;
        std::function<std::string(std::int64_t)> Noun;
        std::int64_t N;
        const char* Expected;
    } const rows[] = {
        {"zero takes the form of five", Words::Bits, 0, "0 bitov"},
        {"one", Words::Bits, 1, "1 bit"},
        {"two", Words::Bits, 2, "2 bity"},
        {"four, the last of the few", Words::Bits, 4, "4 bity"},
        {"five", Words::Bits, 5, "5 bitov"},
        {"twenty-one is many, not one", Words::Bits, 21, "21 bitov"},
        {"twenty-two is many, not few", Words::Bits, 22, "22 bitov"},
        {"bytes, one", Words::Bytes, 1, "1 bajt"},
        {"bytes, three", Words::Bytes, 3, "3 bajty"},
        {"bytes, grouped", Words::Bytes, 6972623, "6\u00A0972\u00A0623 bajtov"},
        {"characters, one", Words::Characters, 1, "1 znak"},
        {"characters, two", Words::Characters, 2, "2 znaky"},
        {"codes, four", Words::Codes, 4, "4 kódy"},
        {"codes, zero", Words::Codes, 0, "0 kódov"},
        {"occurrences, one", Words::Occurrences, 1, "1 výskyt"},
        {"occurrences, 1002 is many", Words::Occurrences, 1002, "1\u00A0002 výskytov"},
        {"past the range of int, ending in 2", Words::Bits, 3000000002LL,
         "3\u00A0000\u00A0000\u00A0002 bitov"},
    };
    // EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the streamed
    // name tells which row failed. The other table tests follow the same pattern.
    for (const auto& row : rows) {
        EXPECT_EQ(row.Noun(row.N), row.Expected) << row.Name;
    }
}

// A number with decimals takes the form "bitu" whatever its value, even 1,000, so no plural rule
// is applied to it. The second argument is the number of decimals kept, with rounding:
// 2.0909090909 at three gives 2,091. The whole part is grouped like an integer, so 12345.5 starts
// with 12 and a no-break space.
TEST(Words, ADecimalCountTakesItsOwnForm) {
    EXPECT_EQ(Words::DecimalBits(2.0909090909, 3), "2,091 bitu");
    EXPECT_EQ(Words::DecimalBits(1.0, 3), "1,000 bitu");
    EXPECT_EQ(Words::DecimalBits(22.44, 2), "22,44 bitu");
    EXPECT_EQ(Words::DecimalBits(12345.5, 1), "12" + kSp + "345,5 bitu");
}

// The sign stays outside the groups, so -1234 has its space after the 1 and not after the minus.
// INT64_MIN is here because its magnitude, 9223372036854775808, is one more than an int64_t can
// hold: code that simply negated the number before grouping would overflow.
TEST(Words, NumbersAreGroupedAsQLocaleSlovakGroupsThem) {
    // The texts QLocale(QLocale::Slovak, QLocale::Slovakia).toString gives.
    const std::pair<std::int64_t, std::string> rows[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {1000, "1" + kSp + "000"},
        {12345, "12" + kSp + "345"},
        {6972623, "6" + kSp + "972" + kSp + "623"},
        {-5, "-5"},
        {-1234, "-1" + kSp + "234"},
        {INT64_MAX,
         "9" + kSp + "223" + kSp + "372" + kSp + "036" + kSp + "854" + kSp + "775" + kSp + "807"},
        {INT64_MIN,
         "-9" + kSp + "223" + kSp + "372" + kSp + "036" + kSp + "854" + kSp + "775" + kSp + "808"},
    };
    for (const auto& [n, text] : rows) {
        EXPECT_EQ(Words::Number(n), text) << n;
    }
    // These rows fix rounding and sign. 12345.678 at two decimals rounds up to ,68 while 2.0405
    // rounds down to 2,04; -0.0001 rounds to zero but keeps its minus; and 3.0 with no decimals
    // shows no comma at all.
    const struct {
        double Value;
        int Digits;
        std::string Text;
    } decimals[] = {
        {2.0909, 3, "2,091"},    {2.0405, 2, "2,04"},
        {100 * 0.5, 2, "50,00"}, {12345.678, 2, "12" + kSp + "345,68"},
        {-0.0001, 2, "-0,00"},   {-1234.5, 1, "-1" + kSp + "234,5"},
        {3.0, 0, "3"},
    };
    for (const auto& d : decimals) {
        EXPECT_EQ(Words::Decimal(d.Value, d.Digits), d.Text) << d.Value;
    }
}

// One pass means that text put in for a marker is not searched again. With the pattern "%1 %2" and
// the arguments "%2" and "y", replacing the markers one after the other would first give "%2 %2"
// and then "y y"; the expected text is "%2 y". This matters because arguments can be text from the
// user's own data, which may hold a percent sign.
TEST(Words, ArgFillsTheMarkersInOnePass) {
    const struct {
        const char* Name;
        std::string Pattern;
        std::vector<std::string> Args;
        std::string Expected;
    } rows[] = {
        {"in order", "%1 a %2", {"x", "y"}, "x a y"},
        {"reordered", "%2 pred %1", {"x", "y"}, "y pred x"},
        {"repeated", "%1, %1", {"x"}, "x, x"},
        {"an argument holding a marker stays", "%1 %2", {"%2", "y"}, "%2 y"},
        {"a marker without its argument stays", "%1 %3", {"x"}, "x %3"},
        {"a lone percent and %n stay", "50 % %n", {"x"}, "50 % %n"},
        {"a percent at the end", "%1%", {"x"}, "x%"},
    };
    for (const auto& row : rows) {
        std::string got;
        // The arguments go to Arg as a braced list, whose length is fixed when the code is
        // compiled, so each length needs its own call. A row must therefore hold one or two
        // arguments: the default branch reads Args[1] and would ignore a third.
        switch (row.Args.size()) {
        case 1:
            got = Words::Arg(row.Pattern, {row.Args[0]});
            break;
        default:
            got = Words::Arg(row.Pattern, {row.Args[0], row.Args[1]});
            break;
        }
        EXPECT_EQ(got, row.Expected) << row.Name;
    }
}

// ---------------------------------------------------------------------------------------------
// The translation hook and the catalogue

// A pseudo-translation: every text in brackets, the form it was asked for marked.
std::string Bracketed(const char* context, const char* source, const char*, int n) {
    // The source arrives with its %n still in place, and Words puts in the grouped number
    // afterwards; that is why the expected texts below show "1 234" before the bracket closes but
    // a plain #1234 as the form. A negative n means a text without a count and adds no mark.
    return std::string("[") + context + ":" + source + (n >= 0 ? "#" + std::to_string(n) : "") +
           "]";
}

// The translator is state shared by the whole program, so it has to be taken out again even when a
// failed ASSERT leaves the test early; otherwise later tests would see bracketed texts. The
// destructor sets nullptr, which brings back the built-in catalogue, and not the translator that
// was there before, so guards should not be nested.
struct TTranslatorGuard {
    explicit TTranslatorGuard(Words::TTranslate t) { Words::SetTranslator(t); }
    ~TTranslatorGuard() { Words::SetTranslator(nullptr); }
};

TEST(Words, EveryTextGoesThroughTheTranslator) {
    // The guard must live to the end of the test, hence a named object: an unnamed temporary would
    // be destroyed at the end of this statement, and the checks below would run against the
    // built-in catalogue.
    const TTranslatorGuard guard(Bracketed);
    EXPECT_EQ(Words::Bits(1234), "[Words:1" + kSp + "234 bitov#1234]");
    // A count past the range of int asks for a form by a number of the same last digits.
    EXPECT_EQ(Words::Bits(5000000007LL),
              "[Words:5" + kSp + "000" + kSp + "000" + kSp + "007 bitov#1000007]");
    EXPECT_EQ(Words::FieldLabel(TFieldKind::Padding), "[FileAnatomy:výplň]");
    // In "aab" the two byte values get one-bit codes, so the bit string has 2 + 1 = 3 bits, the
    // count looked for in the summary below.
    const THuffK huff = HuffmanEncode("aab");
    const std::string bytes = SerializeEncoded(huff.Bits, huff.Codes);
    const TFileAnatomy a = AnatomyOf(bytes.data(), bytes.size(), "");
    const std::string summary = Words::AnatomySummary(a);
    // With a start position of 0, rfind can only match at the very beginning, so this asks whether
    // the summary starts with the text. Together with the next check it shows nesting: the
    // sentence is translated under FileAnatomy, and the counts inside it separately under Words.
    EXPECT_EQ(summary.rfind("[FileAnatomy:Hlavička ", 0), 0u) << summary;
    EXPECT_NE(summary.find("[Words:3 bitov#3]"), std::string::npos) << summary;
}

// The messages of a .ts file: context, source and forms (one for a plain message), those
// with a translation only.
struct TTsMessage {
    std::string Context;
    std::string Source;
    // The forms keep the order of the numerusform elements, and the tests index them by it. In the
    // Slovak file 0 is the form of one, 1 of two to four and 2 of the rest; in the English file 0
    // is the singular and 1 the plural.
    std::vector<std::string> Forms;
};

// Turns the five predefined XML entities back into their characters, so that a text read from the
// .ts can be compared with the one the program uses. Numeric character references are left as they
// are.
std::string Unescaped(std::string s) {
    // &amp; has to come last. The escaped text "&amp;lt;" stands for the literal "&lt;"; if the
    // ampersand were decoded first, the &lt; it leaves behind would be decoded a second time into
    // "<".
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, c] : entities) {
        for (std::size_t at = s.find(entity); at != std::string::npos; at = s.find(entity, at)) {
            s.replace(at, std::string(entity).size(), c);
            // Steps over the character just put in, which is one byte for each entity. Without it
            // "&amp;amp;" would turn into "&amp;" and then, found again at the same place, into
            // "&", instead of stopping at "&amp;".
            ++at;
        }
    }
    return s;
}

// A small scanner whose position at is both input and output. It returns what lies between the
// next open and the close after it, and leaves at just behind that close, so repeated calls walk
// through the elements in order.
std::string Between(const std::string& s, const std::string& open, const std::string& close,
                    std::size_t& at) {
    const std::size_t begin = s.find(open, at);
    if (begin == std::string::npos) {
        // An empty element and a missing one both return an empty string, so npos in at is the
        // only sign that nothing was found. The loops in ReadTs test at for this and not the
        // returned text.
        at = std::string::npos;
        return "";
    }
    const std::size_t end = s.find(close, begin + open.size());
    at = end + close.size();
    return s.substr(begin + open.size(), end - begin - open.size());
}

// Reads the .ts by plain text search with nested positions: at walks through the contexts of the
// file, c through the messages of one context, and m and f through the parts of one message.
// Searching inside the cut-out context or message keeps a search from running on into the next
// one.
std::vector<TTsMessage> ReadTs(const std::string& path) {
    // Binary mode keeps the bytes as they are in the file, so line ends inside a text are not
    // converted on any platform. If the file cannot be opened the text stays empty and the result
    // has no messages; the callers check for that themselves.
    std::ifstream in(path, std::ios::binary);
    std::stringstream whole;
    whole << in.rdbuf();
    const std::string ts = whole.str();
    std::vector<TTsMessage> messages;
    for (std::size_t at = 0; at != std::string::npos;) {
        const std::string context = Between(ts, "<context>", "</context>", at);
        if (at == std::string::npos) {
            break;
        }
        std::size_t c = 0;
        const std::string name = Between(context, "<name>", "</name>", c);
        while (true) {
            // The tag is searched without its closing bracket because it may carry attributes. The
            // returned text therefore begins with the rest of the opening tag, which is where the
            // search for numerus="yes" below finds it.
            const std::string message = Between(context, "<message", "</message>", c);
            if (c == std::string::npos) {
                break;
            }
            std::size_t m = 0;
            // m is left behind the source element, so the search for a plain translation further
            // down continues from there. The forms start empty, and a message that gets none is
            // not kept.
            TTsMessage one{
                Unescaped(name), Unescaped(Between(message, "<source>", "</source>", m)), {}};
            if (message.find("numerus=\"yes\"") != std::string::npos) {
                for (std::size_t f = 0;;) {
                    // The search starts at the beginning of the message and f moves from form to
                    // form. The npos test comes before the push, because the call that finds no
                    // further form also returns an empty string, which would be stored as an extra
                    // form.
                    const std::string form = Between(message, "<numerusform>", "</numerusform>", f);
                    if (f == std::string::npos) {
                        break;
                    }
                    one.Forms.push_back(Unescaped(form));
                }
            } else if (message.find("<translation>") != std::string::npos) {
                one.Forms.push_back(
                    Unescaped(Between(message, "<translation>", "</translation>", m)));
            }
            if (!one.Forms.empty()) {
                messages.push_back(std::move(one));
            }
        }
    }
    return messages;
}

// Holds the catalogue compiled into the program against the .ts it should agree with, so that a
// change made to only one of them fails here. BuiltIn is called directly, past any translator, and
// answers in the language in force, so this test needs Slovak to be set, as TLanguageScope leaves
// it.
TEST(Words, TheBuiltInCatalogueHoldsTheFormsOfTheTs) {
    const std::vector<TTsMessage> messages = ReadTs(HUFFKOD_WORDS_TS);
    // The counted nouns at least, each with three forms.
    ASSERT_GE(messages.size(), 5u);
    for (const TTsMessage& m : messages) {
        SCOPED_TRACE(m.Source);
        // One form marks a text without a count, and it is looked up with n = -1, the value that
        // means no number is given.
        if (m.Forms.size() == 1) {
            EXPECT_EQ(Words::BuiltIn(m.Context.c_str(), m.Source.c_str(), nullptr, -1), m.Forms[0]);
            continue;
        }
        // An ASSERT, because the pairs below index the forms up to 2. It ends the whole test at
        // the first counted message with another number of forms.
        ASSERT_EQ(m.Forms.size(), 3u);
        // Each pair is a count and the index of the form it must get. Both ends of the few, 2 and
        // 4, are there, then the neighbours 0 and 5, and 21, which belongs to the many although it
        // ends in 1.
        const std::pair<int, int> formOf[] = {{1, 0}, {2, 1}, {4, 1}, {0, 2}, {5, 2}, {21, 2}};
        for (const auto& [n, form] : formOf) {
            EXPECT_EQ(Words::BuiltIn(m.Context.c_str(), m.Source.c_str(), nullptr, n),
                      m.Forms[static_cast<std::size_t>(form)])
                << n;
        }
    }
    // A text the catalogue does not hold is its own translation.
    EXPECT_EQ(Words::BuiltIn("Words", "nič také", nullptr, 3), "nič také");
}

// ---------------------------------------------------------------------------------------------
// The language and English

// The built-in catalogue and the conventions of language while it lives, Slovak again after.
class TLanguageScope {
public:
    explicit TLanguageScope(const Words::TLanguage& language) { Words::SetLanguage(language); }
    // Returns to Slovak and not to the language that was set before, so these scopes cannot be
    // nested. The other tests in the program expect Slovak, which is why the reset must happen on
    // every way out of a test.
    ~TLanguageScope() { Words::SetLanguage(Words::kSlovak); }
    // A copy would run the destructor a second time and switch back to Slovak while the first
    // scope was still in use.
    TLanguageScope(const TLanguageScope&) = delete;
    TLanguageScope& operator=(const TLanguageScope&) = delete;
};

// The rows together fix the order of the decision. An override that names a catalogue wins; with
// an empty, C or POSIX locale the answer is Slovak and LANGUAGE is not looked at; otherwise a
// non-empty first entry of LANGUAGE stands in for the locale; and then sk and cs give Slovak and
// any other language tested gives English. The three settings are passed in as strings, so the
// test does not depend on the environment it runs in.
TEST(Language, TheOverrideRulesThenTheInterfaceLanguage) {
    const struct {
        const char* Name;
        // An unknown language is treated differently by its place: "de" as the override is ignored
        // and the Slovak locale decides, while de_DE as the locale gives English.
        const char* Override;
        const char* Locale;
        // Only the first entry counts. With ":sk" that entry is empty, so the en_US locale decides
        // and the answer is English; the sk behind the colon is not tried.
        const char* Languages;
        const char* Expected;
    } rows[] = {
        {"no locale at all", "", "", "", "sk"},
        {"the C locale", "", "C", "", "sk"},
        {"C with UTF-8", "", "C.UTF-8", "", "sk"},
        {"POSIX", "", "POSIX", "", "sk"},
        {"Slovak", "", "sk_SK.UTF-8", "", "sk"},
        {"Czech reads Slovak", "", "cs_CZ.UTF-8", "", "sk"},
        {"American English", "", "en_US.UTF-8", "", "en"},
        {"German, which has no catalogue", "", "de_DE.UTF-8", "", "en"},
        {"a bare language code", "", "fr", "", "en"},
        {"the override to English over Slovak", "en", "sk_SK.UTF-8", "", "en"},
        {"the override to Slovak over English", "sk", "en_US.UTF-8", "", "sk"},
        {"the override over no locale", "en", "", "", "en"},
        {"an override with a region and in capitals", "EN_gb", "sk_SK.UTF-8", "", "en"},
        {"an override naming no catalogue is no override", "de", "sk_SK.UTF-8", "", "sk"},
        {"LANGUAGE's first entry rules", "", "sk_SK.UTF-8", "en_GB:sk", "en"},
        {"LANGUAGE in Czech", "", "en_US.UTF-8", "cs:en", "sk"},
        {"LANGUAGE does not count under C", "", "C", "en", "sk"},
        {"an empty first entry of LANGUAGE leaves the locale", "", "en_US.UTF-8", ":sk", "en"},
    };
    for (const auto& row : rows) {
        // EXPECT_STREQ compares the characters of the two C strings; EXPECT_EQ would compare their
        // addresses.
        EXPECT_STREQ(Words::LanguageFor(row.Override, row.Locale, row.Languages).Code, row.Expected)
            << row.Name;
    }
}

TEST(Language, EnglishCountsAndNumbers) {
    // Has to come before the table: the Got texts are made while the array is being initialised,
    // so a scope opened after it would find them already worded in Slovak.
    const TLanguageScope english(Words::kEnglish);
    const struct {
        const char* Name;
        std::string Got;
        const char* Expected;
    } rows[] = {
        {"one bit", Words::Bits(1), "1 bit"},
        {"two bits", Words::Bits(2), "2 bits"},
        {"zero takes the plural", Words::Bits(0), "0 bits"},
        {"twenty-one is no one", Words::Bits(21), "21 bits"},
        {"bytes grouped by commas", Words::Bytes(6972623), "6,972,623 bytes"},
        {"one character", Words::Characters(1), "1 character"},
        {"codes", Words::Codes(4), "4 codes"},
        {"one occurrence", Words::Occurrences(1), "1 occurrence"},
        {"past the range of int", Words::Bits(3000000001LL), "3,000,000,001 bits"},
        {"a negative number", Words::Number(-1234), "-1,234"},
        {"INT64_MIN", Words::Number(INT64_MIN), "-9,223,372,036,854,775,808"},
        {"a decimal point", Words::Decimal(2.0909, 3), "2.091"},
        {"a grouped decimal", Words::Decimal(12345.678, 2), "12,345.68"},
        {"a decimal count of bits", Words::DecimalBits(2.0909090909, 3), "2.091 bits"},
        {"bits per byte", Words::BitsPerByte(1.5, 2), "1.50 bits per byte"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(row.Got, row.Expected) << row.Name;
    }
}

// The two forms differ in more than the noun. A list of one has no order to speak of, so its
// sentence leaves out the rule of ordering, while the plural states it. The count of 1,000 also
// shows that the number inside a sentence follows the English grouping.
TEST(Language, SentencesSpeakEnglish) {
    const TLanguageScope english(Words::kEnglish);
    EXPECT_EQ(Words::StartSentence(1),
              "At the start the frequency list holds 1 character; the forest is still empty.");
    EXPECT_EQ(Words::StartSentence(1000),
              "At the start the frequency list holds 1,000 characters in ascending order of "
              "frequency (of equal frequencies, the higher byte value first); the forest is "
              "still empty.");
}

// The built-in English catalogue gives every text of its .ts, each plural in its two forms, and
// the .ts leaves no text unfinished: a text the catalogue lacks would be shown in Slovak.
TEST(Language, TheEnglishCatalogueWordsEveryText) {
    std::ifstream in(HUFFKOD_WORDS_EN_TS, std::ios::binary);
    std::stringstream whole;
    whole << in.rdbuf();
    const std::string ts = whole.str();
    // Stops at a missing or empty file. Without this, both counts below would be zero, the loop
    // would not run, and the test would pass without having compared anything.
    ASSERT_FALSE(ts.empty()) << HUFFKOD_WORDS_EN_TS;
    EXPECT_EQ(ts.find("type=\"unfinished\""), std::string::npos);
    // Counts the opening tags in the raw text, with or without a translation. ReadTs drops
    // messages that have none, so a difference between the two numbers means that some text lacks
    // its translation.
    std::size_t messageCount = 0;
    for (std::size_t at = ts.find("<message"); at != std::string::npos;
         at = ts.find("<message", at + 1)) {
        ++messageCount;
    }
    const std::vector<TTsMessage> messages = ReadTs(HUFFKOD_WORDS_EN_TS);
    EXPECT_EQ(messages.size(), messageCount) << "a text without its translation";
    // BuiltIn answers in the language in force, so without this scope the lookups below would
    // return the Slovak texts.
    const TLanguageScope english(Words::kEnglish);
    for (const TTsMessage& m : messages) {
        SCOPED_TRACE(m.Source);
        // An empty form has to be looked for separately: ReadTs keeps it as a form, so the number
        // of messages would still agree.
        for (const std::string& form : m.Forms) {
            EXPECT_FALSE(form.empty());
        }
        if (m.Forms.size() == 1) {
            EXPECT_EQ(Words::BuiltIn(m.Context.c_str(), m.Source.c_str(), nullptr, -1), m.Forms[0]);
            continue;
        }
        ASSERT_EQ(m.Forms.size(), 2u);
        // The singular is for exactly 1. Zero and 21 take the plural like 2 and 5, unlike a rule
        // that goes by the last digit.
        const std::pair<int, int> formOf[] = {{1, 0}, {0, 1}, {2, 1}, {5, 1}, {21, 1}};
        for (const auto& [n, form] : formOf) {
            EXPECT_EQ(Words::BuiltIn(m.Context.c_str(), m.Source.c_str(), nullptr, n),
                      m.Forms[static_cast<std::size_t>(form)])
                << n;
        }
    }
}

// The whole sentence changes with the form, not just the noun: 3 gives "znaky zoradené", 256 gives
// "znakov zoradených", and 1 drops the ordering rule altogether. That is why the catalogue holds
// complete sentences. 256 is also the largest count possible, one for each byte value.
TEST(Words, ASentenceWithACountHasTheThreeForms) {
    // The forms come from the catalogue, not from the source text, which is the form of five.
    EXPECT_EQ(Words::StartSentence(1), "Na začiatku obsahuje zoznam početností 1 znak; les je "
                                       "zatiaľ prázdny.");
    EXPECT_EQ(Words::StartSentence(3),
              "Na začiatku obsahuje zoznam početností 3 znaky zoradené vzostupne podľa "
              "početnosti (pri rovnakej početnosti je skôr znak s vyššou hodnotou bajtu); les je "
              "zatiaľ prázdny.");
    EXPECT_EQ(Words::StartSentence(256),
              "Na začiatku obsahuje zoznam početností 256 znakov zoradených vzostupne podľa "
              "početnosti (pri rovnakej početnosti je skôr znak s vyššou hodnotou bajtu); les je "
              "zatiaľ prázdny.");
}

// ---------------------------------------------------------------------------------------------
// The build steps

TEST(StepSentence, GivesTheRuleTheReasonAndTheNumbers) {
    // Each case is a text and the index of one step of its build, picked so that a different
    // branch of the rules gives the reason. The list is ascending by count, with the higher byte
    // first among equals: "abracadabra" gives d 1, c 1, r 2, b 2, a 5. Its steps make 1 + 1 = 2,
    // then 2 + 2 = 4 with r, 2 + 4 = 6 with b, and last 5 + 6 = 11 with a.
    const struct {
        const char* Name;
        const char* Text;
        // Counted from zero. In "cdggfbgga" steps 0 to 2 leave trees of 2 and 3 and only g with 4
        // in the list; since 3 is less than 4, step 3 merges the two trees before g is used. In
        // "aabdafc" both trees weigh 2, there is no second weight to compare, and a joins one of
        // them at step 2.
        std::size_t Step;
        const char* Sentence;
    } cases[] = {
        {"a pair of equal counts puts the later leaf on the '0' side", "abracadabra", 0,
         "Les je prázdny, preto sa spoja dva listy 'd' (1) a 'c' (1) do stromu s váhou 2; pri "
         "rovnakých početnostiach ide neskorší 'c' na stranu 0."},
        {"a join when the lightest root is not heavier than the next element", "abracadabra", 1,
         "Najľahší strom s váhou 2 nie je ťažší ako nasledujúci prvok zoznamu 'b' s "
         "početnosťou 2, preto sa list 'r' pripojí k najľahšiemu stromu s váhou 2 a vznikne "
         "strom s váhou 4; pri rovnakej váhe ide strom na stranu 0."},
        {"a join of the last element, lighter than the tree", "abracadabra", 3,
         "Hlava zoznamu 'a' s početnosťou 5 je jeho posledný prvok, preto sa list 'a' pripojí "
         "k najľahšiemu stromu s váhou 6 a vznikne strom s váhou 11; list ide na stranu 0, "
         "lebo je ľahší."},
        {"a pair because the lightest root is heavier than the next element", "abcd", 1,
         "Najľahší strom má váhu 2, viac ako nasledujúci prvok zoznamu 'a' s početnosťou 1, "
         "preto sa spoja dva listy 'b' (1) a 'a' (1) do stromu s váhou 2; pri rovnakých "
         "početnostiach ide neskorší 'a' na stranu 0."},
        {"merge first", "cdggfbgga", 3,
         "Druhý najľahší strom má váhu 3, menej ako hlava zoznamu 'g' s početnosťou 4, preto sa "
         "najprv spoja dva najľahšie stromy: 2 a 3 dajú strom s váhou 5; ľahší strom (2) ide na "
         "stranu 0."},
        {"no merge first: every root weighs the same", "aabdafc", 2,
         "Hlava zoznamu 'a' s početnosťou 3 je jeho posledný prvok, druhý najľahší strom "
         "neexistuje, "
         "lebo všetky stromy vážia 2, preto sa list 'a' pripojí k najľahšiemu stromu s váhou 2 "
         "a vznikne strom s váhou 5; strom ide na stranu 0, lebo je ľahší."},
        {"no merge first: the second lightest equals the head", "aadfabec", 3,
         "Hlava zoznamu 'a' s početnosťou 3 je jeho posledný prvok, druhý najľahší strom s "
         "váhou 3 nie je ľahší ako hlava zoznamu, preto sa list 'a' pripojí k najľahšiemu "
         "stromu s váhou 2 a vznikne strom s váhou 5; strom ide na stranu 0, lebo je ľahší."},
        {"a final merge of equal weights puts the later root on the '0' side", "abcd", 2,
         "Zoznam je prázdny a v lese zostávajú 2 stromy, preto sa spoja dva najľahšie: 2 a 2 "
         "dajú strom s váhou 4; pri rovnakých váhach ide neskorší z nich na stranu 0."},
        {"one byte value", "\n\n\n", 0,
         "V zozname je jediná hodnota bajtu, LF s početnosťou 3, preto jej list dostane vlastný "
         "koreň a kód 0 (kód nesmie byť prázdny)."},
    };
    for (const auto& c : cases) {
        const TBuildRecord r = RecordBuild(CountsOf(c.Text));
        // at() throws when a build has fewer steps than the case expects, so such a change shows
        // up as a failed test and not as a read past the end.
        EXPECT_EQ(Words::StepSentence(r, r.Steps.at(c.Step)), c.Sentence) << c.Name;
    }
}

// The two procedures break ties in opposite ways: here the earlier of two equal trees goes to the
// 0 side, while RecordBuild puts the later one there. The wording has to follow the record it is
// given, so the same function is tried with both kinds.
TEST(StepSentence, TheTextbookProcedureKeepsTheFirstOfEqualWeightsOnTheZeroSide) {
    const TBuildRecord r = RecordTextbookBuild(CountsOf("aabdafc"));
    // Five byte values need four merges: 1 + 1, 1 + 1, 2 + 2 and finally 3 + 4 = 7. The check also
    // protects the index 3 used below.
    ASSERT_EQ(r.Steps.size(), 4u);
    EXPECT_EQ(Words::StepSentence(r, r.Steps[3]),
              "Spoja sa dva najľahšie stromy: 3 a 4 dajú strom s váhou 7; ľahší strom (3) ide na "
              "stranu 0.");
    EXPECT_EQ(Words::StepSentence(r, r.Steps[0]),
              "Spoja sa dva najľahšie stromy: 1 a 1 dajú strom s váhou 2; pri rovnakých váhach ide "
              "skorší z nich na stranu 0.");
    TFrequencies lone{};
    // The count is set directly because byte 200 is not an ASCII character. It has no printable
    // form of its own, so the sentence must name it by its hexadecimal value, 0xC8.
    lone[200] = 9;
    const TBuildRecord single = RecordTextbookBuild(lone);
    EXPECT_EQ(Words::StepSentence(single, single.Steps.at(0)),
              "V zozname je jediná hodnota bajtu, 0xC8 s početnosťou 9, preto jej list dostane "
              "vlastný koreň a kód 0 (kód nesmie byť prázdny).");
}

TEST(StepSentence, EveryStepOfEveryRuleHasASentenceWithGroupedWeights) {
    // Counts in the millions: every weight in the sentences has its digits grouped.
    TFrequencies counts{};
    // The weights mix equal and different values so that several kinds of step occur. They are
    // large enough that each sentence has to show a weight with six zeros at its end, which the
    // search for "000", a no-break space and "000" looks for.
    const std::int32_t weights[] = {1000000, 1000000, 3000000, 4000000, 2500000, 9000000};
    for (std::size_t i = 0; i < std::size(weights); ++i) {
        counts['a' + i] = weights[i];
    }
    // The same sentence function must serve both procedures, so the steps of both records go
    // through the same checks.
    for (const TBuildRecord& r : {RecordBuild(counts), RecordTextbookBuild(counts)}) {
        for (const TBuildStep& s : r.Steps) {
            const std::string sentence = Words::StepSentence(r, s);
            SCOPED_TRACE(sentence);
            EXPECT_EQ(sentence.back(), '.');
            EXPECT_NE(sentence.find("000" + kSp + "000"), std::string::npos);
            // No digit run of four or more: none left ungrouped.
            int run = 0;
            // run is the length of the digit run that ends at the current byte; any other byte,
            // including the two of the no-break space in UTF-8, sets it back to 0. "1 000 000"
            // never gets past 3, while an ungrouped 1000000 would reach 7.
            for (const char c : sentence) {
                run = c >= '0' && c <= '9' ? run + 1 : 0;
                EXPECT_LT(run, 4);
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The decoding's prefix clash

TEST(PrefixSentence, SaysWhichOfClashingCodesWins) {
    // Decoding gives out a character as soon as the bits read form a code, so the shorter of two
    // clashing codes wins whatever its byte value: with a = 10 and b = 1, b is complete after one
    // bit. Only for equal codes does byte order decide, and there LF (10) comes before z (122).
    struct {
        const char* Name;
        TAString Codes;
        std::string Sentence;
    } const rows[] = {
        {"a prefix of a later code", Table({{'a', "0"}, {'b', "01"}, {'c', "1"}}),
         "Kód 0 znaku 'a' je predponou kódu 01 znaku 'b': dekódovanie vydá 'a' hneď, ako "
         "prečíta 0, preto sa znak 'b' nedekóduje nikdy."},
        {"a prefix of an earlier code", Table({{'a', "10"}, {'b', "1"}}),
         "Kód 1 znaku 'b' je predponou kódu 10 znaku 'a': dekódovanie vydá 'b' hneď, ako "
         "prečíta 1, preto sa znak 'a' nedekóduje nikdy."},
        {"equal codes", Table({{'\n', "11"}, {'z', "11"}, {'y', "0"}}),
         "Znaky LF a 'z' majú rovnaký kód 11: dekódovanie vydá vždy LF, lebo kódy porovnáva v "
         "poradí hodnôt bajtov a berie prvý zhodný."},
        {"a foreign character escaped", Table({{'a', "0\xff"}, {'b', "0\xff"}}),
         "Znaky 'a' a 'b' majú rovnaký kód 0\\xff: dekódovanie vydá vždy 'a', lebo kódy "
         "porovnáva v poradí hodnôt bajtov a berie prvý zhodný."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        // The bit string can be empty because the clash is a property of the table alone.
        const TDecodeSteps steps("", row.Codes);
        // An ASSERT, since the clash is dereferenced in the next line.
        ASSERT_TRUE(steps.PrefixClash());
        EXPECT_EQ(Words::PrefixSentence(row.Codes, *steps.PrefixClash()), row.Sentence);
    }
}

// ---------------------------------------------------------------------------------------------
// The decoding's steps

TEST(DecodeStepSentence, SaysWhatTheBitReadDidInTheFormOfItsBits) {
    const TAString abra = HuffmanEncode("abracadabra").Codes; // a 0, b 10, r 111, c 1100
    // With a = 0 and b = 11, the 1500 zeros decode to 1500 characters. The last two bits, 10,
    // begin like b but match nothing, so the fault lies at position 1501, counted from one, far
    // enough to need grouping.
    const std::string many = std::string(1500, '0') + "10";
    const struct {
        const char* Name;
        TAString Codes;
        std::string Bits;
        // How many bits have been read when the sentence is made. The same bits can mean different
        // things: after two bits of "010" the reading goes on, while after the two bits of "01"
        // the string is at its end and the lone 1 is a remainder to be dropped.
        std::size_t Read;
        std::string Sentence;
    } rows[] = {
        {"the start", abra, "0", 0,
         "Čítanie začína v koreni stromu; každý bit vedie po hrane 0 doľava alebo 1 doprava."},
        {"a code completed", abra, "010", 1,
         "Prečítaný bit 0 dokončil kód 0: znak a sa pripíše k dekódovanému textu a čítanie sa "
         "vráti ku koreňu."},
        {"one bit of a code read", abra, "010", 2,
         "Prečítaný bit 1: bit 1 ešte netvorí celý kód, čítanie pokračuje."},
        {"two bits of a code read", abra, "01110", 3,
         "Prečítaný bit 1: bity 11 ešte netvoria celý kód, čítanie pokračuje."},
        {"one bit left at the end", abra, "01", 2,
         "Koniec: bit 1 nedokončil žiaden kód, tento zvyšok sa zahodí."},
        {"two bits left at the end", abra, "011", 3,
         "Koniec: bity 11 nedokončili žiaden kód, tento zvyšok sa zahodí."},
        {"one bit that begins no code", Table({{'a', "00"}, {'b', "01"}}), "00110", 5,
         "Bit 1 od pozície 3 nezačína žiaden kód: už sa nič nezhoduje, preto sa zvyšok "
         "bitového reťazca (3 bity) zahodí."},
        {"three bits that begin no code", Table({{'a', "00"}, {'b', "011"}}), "00010", 5,
         "Bity 010 od pozície 3 nezačínajú žiaden kód: už sa nič nezhoduje, preto sa zvyšok "
         "bitového reťazca (3 bity) zahodí."},
        {"a far position grouped", Table({{'a', "0"}, {'b', "11"}}), many, many.size(),
         "Bity 10 od pozície 1" + kSp +
             "501 nezačínajú žiaden kód: už sa nič nezhoduje, preto sa zvyšok bitového reťazca "
             "(2 bity) zahodí."},
        {"a character other than 0 and 1 by its name", Table({{'a', "0"}}), "0 ", 2,
         "Bit [SP] od pozície 2 nezačína žiaden kód: už sa nič nezhoduje, preto sa zvyšok "
         "bitového reťazca (1 bit) zahodí."},
    };
    for (const auto& row : rows) {
        // The steps are built from the whole string and then asked for one state, because the
        // sentence depends on what follows too. For "00110" with the codes 00 and 01, the first
        // two bits give a; the 1 at position 3 begins no code, so all three bits left, 110, are
        // dropped.
        const TDecodeSteps steps(row.Bits, row.Codes);
        EXPECT_EQ(Words::DecodeStepSentence(steps, steps.StateAfter(row.Read)), row.Sentence)
            << row.Name;
    }
}

// ---------------------------------------------------------------------------------------------
// The fields of an encoded file

TEST(FieldMeaning, NamesEveryFieldOfAbracadabra) {
    const THuffK huff = HuffmanEncode("abracadabra");
    const std::string bytes = SerializeEncoded(huff.Bits, huff.Codes);
    const TFileAnatomy a = AnatomyOf(bytes.data(), bytes.size(), "abra.dat");
    // One field for the number of codes, three for each of the five codes (symbol, length, code),
    // then bit count, data and padding: 1 + 15 + 3 = 19. The rows below depend on this layout; the
    // symbol of the fifth code, for example, is at 1 + 3 * 4 = 13.
    ASSERT_EQ(a.Fields.size(), 19u);
    const std::pair<std::size_t, const char*> rows[] = {
        {0, "Počet kódov: tabuľka kódov má 5 kódov, každý ako znak, dĺžka kódu a znaky kódu."},
        {1, "Znak 1. kódu: bajt 'a' s hodnotou 97."},
        {2, "Dĺžka kódu znaku 'a': kód má 1 znak."},
        {3, "Kód znaku 'a': 0, každý znak kódu v jednom bajte ('0' ako 0x30, '1' ako 0x31)."},
        {13, "Znak 5. kódu: bajt 'r' s hodnotou 114."},
        {14, "Dĺžka kódu znaku 'r': kód má 3 znaky."},
        {16, "Počet bitov: bitový reťazec má 23 bitov, v dátach po osem v bajte."},
        {17, "Dáta: 23 bitov bitového reťazca po osem v bajte (3 bajty), prvý bit v najvyššom "
             "ráde bajtu."},
        {18, "Výplň: 1 bit na konci posledného bajtu dát za koncom bitového reťazca, zapísané "
             "ako nuly; čítanie ich odreže."},
    };
    for (const auto& [field, meaning] : rows) {
        EXPECT_EQ(Words::FieldMeaning(a.Fields[field]), meaning) << field;
    }
    // The rows above check the exact words of some fields; this loop makes sure that the others
    // have a meaning and a label as well.
    for (const TFileField& field : a.Fields) {
        EXPECT_FALSE(Words::FieldMeaning(field).empty());
        EXPECT_FALSE(Words::FieldLabel(field.Kind).empty());
    }
    // 23 bits fill three bytes but for one bit, hence the padding of 1, and 32 + 3 = 35 bytes in
    // all. There is no surplus here and the text size is unknown, so neither is mentioned.
    EXPECT_EQ(Words::AnatomySummary(a),
              "Hlavička 32 bajtov, dáta 3 bajty (23 bitov), výplň 1 bit; súbor má spolu 35 "
              "bajtov.");
}

// Makes the fields by hand, since values such as 2147483647 bits or 256 codes would otherwise need
// large encoded inputs. Only the members that the wording uses are set. For data, Value is the
// number of bits and Length the number of bytes: 55780984 = 8 * 6972623.
TEST(FieldMeaning, EdgeFields) {
    const auto field = [](TFieldKind kind, std::int64_t value, std::uint64_t length = 1) {
        TFileField f;
        f.Kind = kind;
        f.Value = value;
        f.Length = length;
        f.Symbol = 'x';
        return f;
    };
    // Eight bits of padding cannot follow a last byte that holds data. They stand for the single
    // zero byte that ends a file with no bits, and WholeByte selects the sentence for that case.
    TFileField whole = field(TFieldKind::Padding, 8);
    whole.WholeByte = true;
    TFileField code = field(TFieldKind::EntryCode, 2, 2);
    // A control character inside a code must appear as the escape \x01, because written out raw it
    // would be invisible in the sentence.
    code.Bytes = "0\x01";
    const struct {
        const char* Name;
        TFileField Field;
        std::string Meaning;
    } rows[] = {
        {"no codes", field(TFieldKind::EntryCount, 0), "Počet kódov je 0: nenasleduje žiaden kód."},
        {"one code", field(TFieldKind::EntryCount, 1),
         "Počet kódov: tabuľka kódov má 1 kód, každý ako znak, dĺžka kódu a znaky kódu."},
        {"256 codes", field(TFieldKind::EntryCount, 256),
         "Počet kódov: tabuľka kódov má 256 kódov, každý ako znak, dĺžka kódu a znaky kódu."},
        {"no bits", field(TFieldKind::BitCount, 0), "Počet bitov je 0: bitový reťazec je prázdny."},
        {"one bit", field(TFieldKind::BitCount, 1),
         "Počet bitov: bitový reťazec má 1 bit, v dátach po osem v bajte."},
        {"a large bit count, grouped", field(TFieldKind::BitCount, 2147483647),
         "Počet bitov: bitový reťazec má 2" + kSp + "147" + kSp + "483" + kSp +
             "647 bitov, v dátach po osem v bajte."},
        {"large data, grouped", field(TFieldKind::DataBytes, 55780984, 6972623),
         "Dáta: 55" + kSp + "780" + kSp + "984 bitov bitového reťazca po osem v bajte (6" + kSp +
             "972" + kSp + "623 bajtov), prvý bit v najvyššom ráde bajtu."},
        {"three bits of padding", field(TFieldKind::Padding, 3),
         "Výplň: 3 bity na konci posledného bajtu dát za koncom bitového reťazca, zapísané ako "
         "nuly; čítanie ich odreže."},
        {"the padding byte of no bits", whole,
         "Výplň: súbor bez bitov končí jedným bajtom 0x00, celý je výplň."},
        {"a surplus, grouped", field(TFieldKind::Surplus, 1234, 1234),
         "Prebytok: 1" + kSp +
             "234 bajtov za dátami, ktoré počet bitov nepotrebuje; čítanie ich "
             "odreže."},
        {"a code's control character escaped", code,
         "Kód znaku 'x': 0\\x01, každý znak kódu v jednom bajte ('0' ako 0x30, '1' ako 0x31)."},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Words::FieldMeaning(row.Field), row.Meaning) << row.Name;
    }
}

// The numbers agree with each other: 55780981 bits and 3 of padding are 8 * 6972623, and header,
// data and surplus add up to 1034 + 6972623 + 2 = 6973659 bytes. Setting the surplus and the text
// size brings in the two parts of the sentence that the summary of "abracadabra" leaves out.
TEST(AnatomySummary, GroupsItsDigitsAndNamesSurplusAndText) {
    TFileAnatomy a;
    a.HeaderBytes = 1034;
    a.DataBytes = 6972623;
    a.BitCount = 55780981;
    a.PaddingBits = 3;
    a.SurplusBytes = 2;
    a.FileSize = 6973659;
    a.TextBytes = 10000001;
    EXPECT_EQ(Words::AnatomySummary(a), "Hlavička 1" + kSp + "034 bajtov, dáta 6" + kSp + "972" +
                                            kSp + "623 bajtov (55" + kSp + "780" + kSp +
                                            "981 bitov), výplň 3 bity, prebytok 2 bajty; súbor má "
                                            "spolu 6" +
                                            kSp + "973" + kSp + "659 bajtov, text 10" + kSp +
                                            "000" + kSp + "001 bajtov.");
}

// The exact label of each kind, including the surplus, which does not occur in the "abracadabra"
// file. A new kind of field needs a row here.
TEST(FieldLabel, NamesEachKind) {
    const std::pair<TFieldKind, const char*> rows[] = {
        {TFieldKind::EntryCount, "počet kódov"}, {TFieldKind::EntrySymbol, "znak"},
        {TFieldKind::EntryLength, "dĺžka kódu"}, {TFieldKind::EntryCode, "kód"},
        {TFieldKind::BitCount, "počet bitov"},   {TFieldKind::DataBytes, "dáta"},
        {TFieldKind::Padding, "výplň"},          {TFieldKind::Surplus, "prebytok"},
    };
    for (const auto& [kind, label] : rows) {
        EXPECT_EQ(Words::FieldLabel(kind), label);
    }
}

// ---------------------------------------------------------------------------------------------
// The textbook comparison

TEST(TextbookNote, SaysWhereTheRulesPartFromTheTextbook) {
    TFrequencies two{};
    two['a'] = 1;
    two['b'] = 1;
    // Two-bit codes for two characters that need only one bit each: 4 bits against 2. Such a table
    // comes with no record of steps, so the note can give the difference but not the step at which
    // the rules part.
    const TAString foreign = Table({{'a', "00"}, {'b', "01"}});
    // An empty note means that the textbook code is no shorter. For "aabdafc" the tree weights add
    // up to 2 + 2 + 5 + 7 = 16 bits here and to 2 + 2 + 4 + 7 = 15 in the textbook. For "ccbacfce"
    // the sums are 2 + 2 + 6 + 8 = 18 and 2 + 2 + 4 + 8 = 16. Both part at the third step, which
    // the note counts from one.
    const struct {
        const char* Name;
        TStatistics Stats;
        std::string Note;
    } rows[] = {
        {"as short as the textbook code", ComputeStatistics(CountsOf("abracadabra")), ""},
        {"one bit more", ComputeStatistics(CountsOf("aabdafc")),
         "Učebnicový Huffmanov kód, ktorý vždy spojí dva najľahšie stromy, potrebuje 15 bitov, o "
         "1 bit menej: v kroku 3 by spojil najmenšie váhy 2 a 2, kým pravidlá tohto programu "
         "spojili 3 a 2."},
        {"two bits more, parting at the final merges", ComputeStatistics(CountsOf("ccbacfce")),
         "Učebnicový Huffmanov kód, ktorý vždy spojí dva najľahšie stromy, potrebuje 16 bitov, o "
         "2 bity menej: v kroku 3 by spojil najmenšie váhy 2 a 2, kým pravidlá tohto programu "
         "spojili 4 a 2."},
        {"a foreign table: no step to point at", ComputeStatistics(two, foreign, 4),
         "Učebnicový Huffmanov kód, ktorý vždy spojí dva najľahšie stromy, potrebuje 2 bity, o 2 "
         "bity menej ako tento kód (4 bity)."},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Words::TextbookNote(row.Stats), row.Note) << row.Name;
    }
    // Large counts: every figure grouped.
    TFrequencies big{};
    const std::string text = "aabdafc";
    for (const char c : text) {
        // The shape of "aabdafc" at a million times the size: the build takes the same steps, so
        // the expected note is the one above with each weight and bit count multiplied. The cast
        // keeps the index from being negative where char is signed.
        big[static_cast<std::uint8_t>(c)] += 1000000;
    }
    EXPECT_EQ(Words::TextbookNote(ComputeStatistics(big)),
              "Učebnicový Huffmanov kód, ktorý vždy spojí dva najľahšie stromy, potrebuje 15" +
                  kSp + "000" + kSp + "000 bitov, o 1" + kSp + "000" + kSp +
                  "000 bitov menej: v kroku 3 by spojil najmenšie váhy 2" + kSp + "000" + kSp +
                  "000 a 2" + kSp + "000" + kSp + "000, kým pravidlá tohto programu spojili 3" +
                  kSp + "000" + kSp + "000 a 2" + kSp + "000" + kSp + "000.");
}

// Unlike TextbookNote, which is empty when both codes are equally long, this function says so in a
// sentence. When the code is longer, the two must give the same text.
TEST(TextbookComparison, SaysSoWhenTheCodeIsAsShort) {
    EXPECT_EQ(Words::TextbookComparison(ComputeStatistics(CountsOf("abracadabra"))),
              "Tento kód potrebuje rovnako veľa bitov ako učebnicový Huffmanov kód.");
    const TStatistics longer = ComputeStatistics(CountsOf("aabdafc"));
    EXPECT_EQ(Words::TextbookComparison(longer), Words::TextbookNote(longer));
    // Codes that are no tree may need fewer bits than any tree: nothing to say then.
    TFrequencies two{};
    two['a'] = 1;
    two['b'] = 1;
    // Both characters share the code 0, and the bit count passed is 1, less than the 2 bits of the
    // textbook code. Neither "just as many" nor "fewer by" would be true, so the result is empty.
    EXPECT_EQ(Words::TextbookComparison(ComputeStatistics(two, Table({{'a', "0"}, {'b', "0"}}), 1)),
              "");
}

// ---------------------------------------------------------------------------------------------
// The codes that form no tree

TEST(CodeProblemSentence, SaysWhyACodeHasNoPlaceInTheTree) {
    using K = TCodeProblemKind;
    // A problem holds its kind, then the character and its code, then the other character and its
    // code; the last two stay 0 and empty for kinds that concern one code only. Characters that
    // cannot be shown are named, SP or LF as a symbol and in brackets inside a code, so "0 1"
    // reads 0[SP]1.
    const struct {
        const char* Name;
        TCodeProblem Problem;
        const char* Sentence;
    } rows[] = {
        {"no codes", {K::NoCodes, 0, "", 0, ""}, "Tabuľka kódov je prázdna."},
        {"a code begins a later one",
         {K::BegunByOther, 'b', "01", 'a', "0"},
         "Kód znaku a (0) je predponou kódu znaku b (01): cesta by viedla cez list, a list nemá "
         "potomkov."},
        {"a later code begins an earlier one",
         {K::BeginsOther, 'c', "1", 'b', "100"},
         "Kód znaku c (1) je predponou kódu znaku b (100): na jeho mieste je vnútorný uzol, nie "
         "list."},
        {"two equal codes, a control byte by its name",
         {K::SameCode, 'z', "11", '\n', "11"},
         "Kód znaku z (11) je rovnaký ako kód znaku LF; dva listy nemôžu mať tú istú cestu."},
        {"a character other than 0 and 1, shown by its name",
         {K::NotBinary, 'a', "0\xff", 0, ""},
         "Kód znaku a (0[0xFF]) obsahuje iný znak ako 0 a 1, preto nie je cestou v strome."},
        {"a space in a code",
         {K::NotBinary, ' ', "0 1", 0, ""},
         "Kód znaku SP (0[SP]1) obsahuje iný znak ako 0 a 1, preto nie je cestou v strome."},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(Words::CodeProblemSentence(row.Problem), row.Sentence) << row.Name;
    }
    // The problem BuildCodeTree reports is the one worded.
    const TCodeTree tree = BuildCodeTree(Table({{'a', "0"}, {'b', "01"}, {'c', "1"}}), nullptr);
    ASSERT_EQ(tree.Problems.size(), 1u);
    // Compares with the second row of the table above, which must stay the case of b begun by a if
    // rows are added or moved.
    EXPECT_EQ(Words::CodeProblemSentence(tree.Problems[0]), rows[1].Sentence);
}

// ---------------------------------------------------------------------------------------------
// Typed weights

// The sentence of the fault ParseWeights finds in text.
std::string FaultSentence(const std::string& text) {
    // Turns the exception into a text that the table can compare. If the input is taken without a
    // fault the result is "accepted", so a missing exception shows up as a plain mismatch with the
    // row's name. The parsed weights themselves are not used.
    try {
        ParseWeights(text);
    } catch (const EWeightsError& e) {
        return Words::WeightsFaultSentence(e);
    }
    return "accepted";
}

TEST(WeightsFaultSentence, NamesThePositionAndWhatWasExpected) {
    const struct {
        const char* Name;
        std::string Text;
        std::string Sentence;
    } rows[] = {
        {"nothing typed", " \n ",
         "Riadok 1, stĺpec 1: očakáva sa aspoň jedna váha, napríklad „a 5, b 2“."},
        {"a count missing", "a 5, b",
         "Riadok 1, stĺpec 7: očakáva sa medzera a početnosť hodnoty bajtu 'b' (kladné celé "
         "číslo)."},
        {"a count that is not a number", "a 5\nb x",
         "Riadok 2, stĺpec 3: očakáva sa medzera a početnosť hodnoty bajtu 'b' (kladné celé "
         "číslo)."},
        {"a negative count", "a -5",
         "Riadok 1, stĺpec 3: očakáva sa medzera a početnosť hodnoty bajtu 'a' (kladné celé "
         "číslo)."},
        {"a count missing after a control byte, named", "TAB",
         "Riadok 1, stĺpec 4: očakáva sa medzera a početnosť hodnoty bajtu TAB (kladné celé "
         "číslo)."},
        {"a zero count", "a 0", "Riadok 1, stĺpec 3: očakáva sa kladná početnosť, nie 0."},
        {"a count past 32 bits", "a 2147483648",
         "Riadok 1, stĺpec 3: početnosť je väčšia ako 2147483647."},
        {"a sum past 32 bits", "a 2147483647\nb 1",
         "Riadok 2, stĺpec 3: súčet početností presahuje 2147483647, najväčšiu váhu stromu."},
        {"a byte given twice", "a 5, b 2, a 1",
         "Riadok 1, stĺpec 11: hodnota bajtu 'a' je už zadaná; každá smie byť raz."},
        {"a word that names no byte", "ab 5",
         "Riadok 1, stĺpec 1: očakáva sa hodnota bajtu: jeden znak, NUL, TAB, LF, CR, SP, DEL "
         "alebo 0x00 až 0xFF, nie „ab“."},
        {"a character of two bytes", "a 1, á 2",
         "Riadok 1, stĺpec 6: očakáva sa hodnota bajtu: jeden znak, NUL, TAB, LF, CR, SP, DEL "
         "alebo 0x00 až 0xFF; znak 'á' má v UTF-8 2 bajty (0xC3 0xA1), každý treba zadať "
         "zvlášť."},
        {"a character of four bytes", "\xf0\x9f\x98\x80 1",
         "Riadok 1, stĺpec 1: očakáva sa hodnota bajtu: jeden znak, NUL, TAB, LF, CR, SP, DEL "
         "alebo 0x00 až 0xFF; znak '\xf0\x9f\x98\x80' má v UTF-8 4 bajty (0xF0 0x9F 0x98 "
         "0x80), každý treba zadať zvlášť."},
        {"something after the count", "a 5 b 2",
         "Riadok 1, stĺpec 5: za početnosťou sa očakáva čiarka alebo nový riadok."},
        {"letters glued to the count", "a 5x",
         "Riadok 1, stĺpec 4: za početnosťou sa očakáva čiarka alebo nový riadok."},
        {"a line number grouped", std::string(1233, '\n') + "a 0",
         "Riadok 1" + kSp + "234, stĺpec 3: očakáva sa kladná početnosť, nie 0."},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(FaultSentence(row.Text), row.Sentence) << row.Name;
    }
}

// The bytes of a character are counted in the language's plural form: a character cannot
// have one byte or five, but the catalogue words every count.
TEST(WeightsFaultSentence, CountsTheBytesOfACharacterInTheirPluralForm) {
    const struct {
        const char* Name;
        std::string Character;
        const char* Counted;
    } rows[] = {
        {"one", "\xc3", "má v UTF-8 1 bajt (0xC3)"},
        {"three", "\xe2\x82\xac", "má v UTF-8 3 bajty (0xE2 0x82 0xAC)"},
        {"five", "\xf8\x88\x80\x80\x80", "má v UTF-8 5 bajtov (0xF8 0x88 0x80 0x80 0x80)"},
    };
    for (const auto& row : rows) {
        // The fault is made directly and not through ParseWeights, with 1 and 1 as its line and
        // column, so that byte counts which no valid UTF-8 character has can be worded too.
        const EWeightsError fault(TWeightsFault::MultiByteCharacter, 1, 1, row.Character);
        const std::string sentence = Words::WeightsFaultSentence(fault);
        // Looks only for the counted part, as the full sentence is already checked in the test
        // above. On a failure the whole sentence is printed, because a search result of npos alone
        // would not show what was said.
        EXPECT_NE(sentence.find(row.Counted), std::string::npos) << row.Name << ": " << sentence;
    }
}

} // namespace
