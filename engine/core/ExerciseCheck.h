// HuffUnit: the checking of practice answers. Each check gives a fault: what was wrong (which
// rule a build step broke, which element should have been taken, which two codes clash, which
// symbol is coded otherwise, the first wrong symbol and the bits it came from), as facts for
// the words (PracticeSentences.h) to say. The window and huffkod-cli check through here alike.
//
// The answer forms, as a teacher's file holds them and the window builds them:
//   - build: one line a step, the two elements merged, each as its weight and the symbols below
//     it ("1 d + 1 c", "2 cd + 2 r = 4"; a symbol as the typed weights name it, SP for the
//     space; "= SUM" may be left out);
//   - codes: one line a symbol, its name and its code ("a 0", "SP 110");
//   - decode: the text; encode: the bits (blanks and line breaks between them are allowed);
//   - size: the file's size in bytes, then, if wanted, its header and data bytes and its
//     padding bits ("31" or "31 27 4 5").
#pragma once

#include "BuildSteps.h"
#include "Exercises.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace HuffUnit {

// ---------------------------------------------------------------------------------------------
// Build

// An element the learner can pick: an element of the frequency list (under this program's
// rules) or a tree of the forest, by its index in the build's List() or Roots().
struct TBuildPick {
    bool InList = false;
    std::int32_t Index = 0;
    bool operator==(const TBuildPick& o) const { return InList == o.InList && Index == o.Index; }
};

enum class TBuildMistake {
    None,
    SamePicked,      // the same element twice
    Finished,        // the tree is finished: nothing is left to merge
    NotLightest,     // textbook: an element heavier than one passed over
    WrongSum,        // the new weight given is not the sum
    NotFromHead,     // program: a list element behind the head (and, pairing, behind the next)
    TreesFirst,      // program: the two lightest trees are merged before the head is taken
    HeadNext,        // program: two trees merged while the head is due
    PairDue,         // program: the head is paired with the next element, not joined to a tree
    JoinDue,         // program: the head joins the lightest tree, not the next element
    NotLightestTree, // program: a tree that is not the lightest (or one of the two lightest)
};

// An element as it stood when picked, for the words: a list element is one leaf.
struct TBuildElement {
    bool InList = false;
    std::int32_t Weight = 0;
    std::vector<std::uint8_t> Leaves; // the symbols below it, '0' side first
};

struct TBuildFault {
    TBuildMistake Mistake = TBuildMistake::None;
    // The rule of the right step, and its elements (for the textbook, one right choice).
    TBuildRule Rule = TBuildRule::Pair;
    std::vector<TBuildPick> Right;
    std::vector<TBuildPick> Picked;
    // The element picked that is wrong and the one that should have been taken in its place.
    std::optional<TBuildPick> Wrong;
    std::optional<TBuildPick> Instead;
    std::int64_t GivenSum = 0;
    std::int64_t RightSum = 0;
    // The elements above as they stood, and the lighter of the two trees the loop's tests look
    // at (this program's rules: the lightest and the second lightest root; -1 for none).
    std::vector<TBuildElement> RightElements;
    std::vector<TBuildElement> PickedElements;
    std::optional<TBuildElement> WrongElement;
    std::optional<TBuildElement> InsteadElement;
    std::int32_t LightestWeight = -1;
    std::int32_t SecondLightestWeight = -1;
    bool Correct() const { return Mistake == TBuildMistake::None; }
};

// The learner's build of an exercise's counts: the steps made so far, as a record that the
// views draw like the engine's (the same pool of nodes, roots as indexes into it).
class TBuildPractice {
public:
    TBuildPractice(const TFrequencies& counts, TExerciseRules rules);

    TExerciseRules Rules() const { return FRules; }
    // The steps made so far (Steps), the nodes of every step (Nodes); Root and Codes once
    // finished.
    const TBuildRecord& Record() const { return FRecord; }
    // The frequency list now (always empty under the textbook rules, where every symbol starts
    // as a tree of one leaf) and the forest's roots now, as indexes into Record().Nodes.
    const std::vector<TListItem>& List() const { return FList; }
    const std::vector<std::int32_t>& Roots() const { return FRoots; }
    std::int32_t Weight(const TBuildPick& pick) const;
    // The symbols below an element, ascending by byte value.
    std::vector<std::uint8_t> Leaves(const TBuildPick& pick) const;
    TBuildElement Element(const TBuildPick& pick) const;
    bool Finished() const;
    // The steps the whole build takes.
    std::int32_t StepCount() const { return FTotal; }

    // Makes the step of a and b when it is right (sum, when given, the new weight the learner
    // says), and gives the fault otherwise, changing nothing.
    TBuildFault Try(const TBuildPick& a, const TBuildPick& b,
                    std::optional<std::int64_t> sum = std::nullopt);
    // The elements of a right next step (under the textbook rules the two lightest, the first
    // found among equals); empty when finished.
    std::vector<TBuildPick> RightPick() const;

private:
    TBuildFault Check(const TBuildPick& a, const TBuildPick& b) const;
    TBuildFault CheckProgram(const TBuildPick& a, const TBuildPick& b) const;
    TBuildFault CheckTextbook(const TBuildPick& a, const TBuildPick& b) const;
    void Take(const TBuildPick& a, const TBuildPick& b);

    TExerciseRules FRules;
    TBuildRecord FRecord;
    TBuildRecord FProgram; // this program's whole build, under its rules
    std::vector<TListItem> FList;
    std::vector<std::int32_t> FRoots;
    std::int32_t FTotal = 0;
};

// A build answer read from its lines and tried step by step. Line is the line (from 1) of the
// first step refused or unreadable, 0 when every line was right; Unreadable tells a line that
// names no element of the build as it stands from a refused step.
struct TBuildAnswerCheck {
    TBuildFault Fault;
    std::int32_t Line = 0;
    bool Unreadable = false;
    std::string LineText;
    // The build was right as far as it went, but stopped before the tree was finished.
    bool Unfinished = false;
    std::int32_t StepsDone = 0;
    bool Correct() const { return Line == 0 && !Unfinished; }
};
TBuildAnswerCheck CheckBuildAnswer(const TExercise& exercise, const std::string& answer);

// An element as a build answer names it: "2 cd".
std::string BuildElementText(const TBuildPractice& build, const TBuildPick& pick);
// The right build as its answer lines.
std::string BuildAnswerText(const TExercise& exercise);

// ---------------------------------------------------------------------------------------------
// Codes

enum class TCodesMistake {
    None,
    Unreadable,     // a line that is not a symbol and a code (Line, Text)
    UnknownSymbol,  // Symbol is no symbol of the exercise
    SymbolTwice,    // Symbol given a second time
    NotBinary,      // Symbol's code holds something other than '0' and '1', or nothing
    Missing,        // Symbol has no code
    Prefix,         // Symbol's code is a prefix of Other's (Same: the two are equal)
    FrequentLonger, // Symbol, more frequent than Other, has the longer code
    NotShortest,    // prefix-free, but Total bits against Best
    NotProgram,     // under this program's rules: the symbols in Differing are coded otherwise
};

struct TCodesFault {
    TCodesMistake Mistake = TCodesMistake::None;
    std::int32_t Line = 0;
    std::string Text;
    std::uint8_t Symbol = 0;
    std::uint8_t Other = 0;
    bool Same = false;
    std::int64_t Total = 0;
    std::int64_t Best = 0;
    std::vector<std::uint8_t> Differing;
    bool Correct() const { return Mistake == TCodesMistake::None; }
};

// Reads the code lines into codes, or gives the first line's fault (Unreadable, UnknownSymbol,
// SymbolTwice) with codes as far as read.
TCodesFault ReadCodesAnswer(const TExercise& exercise, const std::string& answer, TAString& codes);
// Checks a code table for the exercise's counts: every symbol coded in '0' and '1' only, no
// code a prefix of another, and then the shortest total (textbook) or the program's codes.
TCodesFault CheckCodes(const TExercise& exercise, const TAString& codes);
TCodesFault CheckCodesAnswer(const TExercise& exercise, const std::string& answer);
std::string CodesAnswerText(const TAString& codes);

// ---------------------------------------------------------------------------------------------
// Decode and encode

enum class TTextMistake {
    None,
    NotBinary,        // encode: a character other than '0', '1' or a blank (Position: which)
    WrongSymbol,      // the symbol at Position differs (decode: the bits it came from)
    Missing,          // the answer stops before the symbol at Position
    TooLong,          // the answer goes on past the end (Position: where)
    PaddingDecoded,   // decode: the padding bits were taken as symbols
    RemainderDecoded, // decode: the bits that complete no code were taken as a symbol
};

struct TTextFault {
    TTextMistake Mistake = TTextMistake::None;
    // The symbol (from 0) where the answer goes wrong, the right one there, and the bits that
    // code it [BitFrom, BitTo) in the exercise's bit string.
    std::int32_t Position = 0;
    std::uint8_t Expected = 0;
    std::int64_t BitFrom = 0;
    std::int64_t BitTo = 0;
    // Encode: the bits typed for that symbol (as many as its right code has, or fewer).
    std::string Typed;
    bool Correct() const { return Mistake == TTextMistake::None; }
};

// decode: the text decoded from the exercise's bits, padding and remainder dropped.
std::string DecodeAnswerText(const TExercise& exercise);
TTextFault CheckDecodeAnswer(const TExercise& exercise, const std::string& text);
TTextFault CheckEncodeAnswer(const TExercise& exercise, const std::string& bits);

// ---------------------------------------------------------------------------------------------
// Size

struct TSizeFacts {
    std::int64_t FileBytes = 0;
    std::int64_t HeaderBytes = 0;
    std::int64_t DataBytes = 0;
    std::int64_t PaddingBits = 0;
    std::int64_t Entries = 0;
    std::int64_t CodeCharacters = 0; // the code characters all entries hold
    std::int64_t BitCount = 0;
};
TSizeFacts SizeOf(const TExercise& exercise);

enum class TSizeMistake {
    None,
    Unreadable, // not one or four whole numbers
    File,       // the file's size
    Header,
    Data,
    Padding,
};
struct TSizeFault {
    TSizeMistake Mistake = TSizeMistake::None;
    TSizeFacts Right;
    std::int64_t Given = 0;
    bool Correct() const { return Mistake == TSizeMistake::None; }
};
TSizeFault CheckSizeAnswer(const TExercise& exercise, const std::string& answer);
std::string SizeAnswerText(const TExercise& exercise);

// The model answer of any exercise in its answer form.
std::string ModelAnswer(const TExercise& exercise);

} // namespace HuffUnit
