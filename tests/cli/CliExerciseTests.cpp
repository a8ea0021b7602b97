// huffkod-cli exercise and check: an exercise made from its number, the same bytes on every
// run, the verdict on an answer with its exit status, and the calls refused.

#include "CliRunner.h"

using CliTest::CliFixture;
using CliTest::TRun;

// Each call is run twice and the outputs compared, so anything that varies between runs, such as a
// time or an unseeded random number, would fail it. What the text says is left to the next test.
// The rows reach both ends of the allowed symbol counts, 4 and 12.
TEST_F(CliFixture, AnExerciseIsTheSameBytesOnEveryRun) {
    const std::vector<std::vector<std::string>> calls = {
        {"exercise", "build", "--seed", "4711"},
        {"exercise", "codes", "--seed", "12", "--symbols", "12", "--ties", "5", "--rules",
         "textbook", "--answer"},
        {"exercise", "decode", "--seed", "7", "--words", "--json", "--answer"},
        {"exercise", "encode", "--seed", "999999999", "--symbols", "4", "--ties", "0"},
        {"exercise", "size", "--seed", "0", "--json"},
    };
    for (const auto& call : calls) {
        // call[3] is the value of --seed, so each row has to give the kind first and --seed right
        // after it.
        SCOPED_TRACE(call[1] + " " + call[3]);
        const TRun first = Run(call);
        EXPECT_EQ(first.Status, 0) << first.Err;
        EXPECT_EQ(first.Err, "");
        EXPECT_FALSE(first.Out.empty());
        EXPECT_EQ(Run(call).Out, first.Out);
    }
}

// All three rows use seed 4711 and show the same weights whatever the kind, so they can be checked
// against each other. With d 100, k 000 and e 101, dkdek is 100 000 100 101 000: the answer of the
// first row and the bits of the second. The last build step joins 10 and 14 into 24, the sum of
// all the weights.
TEST_F(CliFixture, AnExerciseIsWrittenAsTheWindowShowsIt) {
    const struct {
        const char* Name;
        std::vector<std::string> Args;
        const char* Out;
    } cases[] = {
        {"4711 as lines, with its model answer",
         {"exercise", "encode", "--seed", "4711", "--answer"},
         "Zadanie č. 4711: Kódovanie, pravidlá tohto programu\n"
         "Zakódujte slovo „dkdek“ podľa tabuľky kódov.\n"
         "Váhy: d 3, e 3, k 2, u 8, y 2, z 6\n"
         "Kódy: d 100, e 101, k 000, u 11, y 001, z 01\n"
         "\n"
         "100000100101000\n"},
        {"4711 in JSON",
         {"exercise", "decode", "--seed", "4711", "--json"},
         "{\"title\": \"Zadanie č. 4711\", \"kind\": \"decode\", \"rules\": \"program\", "
         "\"seed\": 4711,\n"
         " \"task\": \"Dekódujte bitový reťazec podľa tabuľky kódov.\",\n"
         " \"symbols\": [{\"byte\": 100, \"count\": 3}, {\"byte\": 101, \"count\": 3}, "
         "{\"byte\": 107, \"count\": 2}, {\"byte\": 117, \"count\": 8}, {\"byte\": 121, "
         "\"count\": 2}, {\"byte\": 122, \"count\": 6}],\n"
         " \"word\": \"dkdek\",\n"
         " \"codes\": [{\"byte\": 100, \"code\": \"100\"}, {\"byte\": 101, \"code\": \"101\"}, "
         "{\"byte\": 107, \"code\": \"000\"}, {\"byte\": 117, \"code\": \"11\"}, {\"byte\": 121, "
         "\"code\": \"001\"}, {\"byte\": 122, \"code\": \"01\"}],\n"
         " \"bits\": \"100000100101000\", \"ending\": \"exact\", \"end_bits\": 0}\n"},
        {"the build's model answer, one step a line",
         {"exercise", "build", "--seed", "4711", "--answer"},
         "Zadanie č. 4711: Stavba stromu, pravidlá tohto programu\n"
         "Postavte Huffmanov strom podľa pravidiel tohto programu: v každom kroku vyberte dva "
         "prvky, ktoré sa spoja, a ich súčet.\n"
         "Váhy: d 3, e 3, k 2, u 8, y 2, z 6\n"
         "\n"
         "2 y + 2 k = 4\n"
         "3 e + 3 d = 6\n"
         "6 z + 4 ky = 10\n"
         "8 u + 6 de = 14\n"
         "10 kyz + 14 deu = 24\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TRun run = Run(c.Args);
        EXPECT_EQ(run.Status, 0) << run.Err;
        EXPECT_EQ(run.Out, c.Out);
    }
}

// The size row follows from the weights and codes of seed 4711: 3·3 + 3·3 + 2·3 + 8·2 + 2·3 + 6·2
// = 58 bits, so 8 data bytes with 6 bits of padding; 4 + 6·2 + 16 + 4 = 36 header bytes; 44
// together. In a build, the sum after a step may be given or left out: the first row does both.
TEST_F(CliFixture, CheckGradesAnAnswerWithTheWindowsSentence) {
    // The program's rules fix which two items join, so taking 3 e while k 2 still waits is wrong.
    // The textbook row passes although it joins 4 ky with 6 de while 6 z weighs the same. The
    // flipped bit is the 11th: three codes of three bits fill bits 1 to 9, so it falls in the
    // fourth character, bits 10 to 12.
    const struct {
        const char* Name;
        std::vector<std::string> Options;
        std::string Answer;
        int Status;
        const char* Out;
    } cases[] = {
        {"a right build",
         {"build", "--seed", "4711"},
         "2 y + 2 k = 4\n3 e + 3 d\n6 z + 4 ky\n8 u + 6 de\n10 kyz + 14 deu\n",
         0,
         "Správne: strom je hotový.\n"},
        {"a build that pairs the head with a leaf behind the next",
         {"build", "--seed", "4711"},
         "2 y + 3 e\n",
         1,
         "Riadok 1 „2 y + 3 e“: Zo zoznamu sa berie vždy jeho hlava (pri spojení dvoch listov "
         "aj prvok za ňou): list 'e' (3) ešte nie je na rade, namiesto neho patrí do kroku "
         "list 'k' (2).\n"},
        {"a textbook build with the ties broken the other way",
         {"build", "--seed", "4711", "--rules", "textbook"},
         "2 k + 2 y\n3 e + 3 d\n4 ky + 6 de\n6 z + 8 u\n10 dkey + 14 zu\n",
         0,
         "Správne: strom je hotový.\n"},
        {"codes with a clash",
         {"codes", "--seed", "4711"},
         "d 10\ne 101\nk 000\nu 11\ny 001\nz 01\n",
         1,
         "Kód znaku 'd' je predponou kódu znaku 'e': bity by sa nedali jednoznačne dekódovať.\n"},
        {"a decoding", {"decode", "--seed", "4711"}, "dkdek\n", 0, "Správne.\n"},
        {"an encoding with a flipped bit",
         {"encode", "--seed", "4711"},
         "100000100111000",
         1,
         "Kód znaku č. 4, 'e', je nesprávny: na bitoch 10 až 12 má byť 101, nie 111.\n"},
        {"the size",
         {"size", "--seed", "4711"},
         "44 36 8 6\n",
         0,
         "Správne. Súbor má 44 bajtov: hlavičku 36 bajtov (počet kódov 4 bajty, 6 kódov po 2 "
         "bajtoch na znak a dĺžku, 16 znakov kódov, počet bitov 4 bajty) a dáta 8 bajtov, ktoré "
         "nesú 58 bitov a 6 bitov výplne.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<std::string> args = {"check"};
        args.insert(args.end(), c.Options.begin(), c.Options.end());
        // The answer's path goes last, as the operand. The name is the same in each round, so the
        // file has to be rewritten before the run for a case to be graded on its own answer.
        args.push_back(Make("answer.txt", c.Answer));
        const TRun run = Run(args);
        EXPECT_EQ(run.Status, c.Status) << run.Err;
        // A wrong answer is a result and no error, so standard error stays empty even with status
        // 1.
        EXPECT_EQ(run.Err, "");
        EXPECT_EQ(run.Out, c.Out);
    }
}

// These are faults in the call, so they end with status 2, apart from the 1 of a wrong answer, and
// print nothing to standard output. The upper bound of --ties follows --symbols: with 5 symbols it
// is 4.
TEST_F(CliFixture, ExerciseAndCheckRefuseWrongCalls) {
    // The file exists, so the rows that name it are refused for their operands or options and not
    // for a missing file.
    const std::string answer = Make("answer.txt", "x");
    const struct {
        const char* Name;
        std::vector<std::string> Args;
        const char* Says;
    } cases[] = {
        {"no kind", {"exercise", "--seed", "1"}, "the kind of exercise is needed"},
        {"an unknown kind", {"exercise", "tree", "--seed", "1"}, "the kind must be build"},
        {"no number", {"exercise", "build"}, "--seed is needed"},
        {"a number that is no number",
         {"exercise", "build", "--seed", "4a"},
         "--seed must be a whole number"},
        {"too few symbols",
         {"exercise", "build", "--seed", "1", "--symbols", "3"},
         "--symbols must be a whole number from 4 to 12"},
        {"as many ties as symbols",
         {"exercise", "build", "--seed", "1", "--symbols", "5", "--ties", "5"},
         "--ties must be a whole number from 0 to 4"},
        {"unknown rules",
         {"exercise", "build", "--seed", "1", "--rules", "mine"},
         "--rules must be program or textbook"},
        {"check without an answer", {"check", "build", "--seed", "1"}, "the answer file is needed"},
        {"check with two answers",
         {"check", "build", "--seed", "1", answer, answer},
         "too many operands"},
        {"check takes no --answer",
         {"check", "build", "--seed", "1", "--answer", answer},
         "check does not take --answer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TRun run = Run(c.Args);
        EXPECT_EQ(run.Status, 2);
        EXPECT_EQ(run.Out, "");
        EXPECT_NE(run.Err.find(c.Says), std::string::npos) << run.Err;
    }
}
