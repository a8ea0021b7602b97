// huffkod-cli: the command-line companion of the huffkod window. It codes, decodes and inspects
// texts and ".dat" files through the same engine routines the window calls, so every code,
// bit string, listing and encoded file is the window's, byte for byte.

#include "huffkod-cli-completion.h"
#include "huffkod-cli-exercise.h"
#include "huffkod-cli-inspect.h"
#include "huffkod-cli-io.h"
#include "huffkod-cli-packed.h"
#include "huffkod-cli-progress.h"
#include "huffkod-cli-stats.h"
#include "huffkod-cli-steps.h"
#include "huffkod-cli-table.h"
#include "huffkod-cli-tikz.h"
#include "huffkod-cli-tree.h"

#include "BuildSteps.h"
#include "ByteNames.h"
#include "Constructions.h"
#include "ErrorTexts.h"
#include "ExerciseCheck.h"
#include "FileStore.h"
#include "HuffUnit.h"
#include "Language.h"
#include "PracticeSentences.h"
#include "Sentences.h"

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <exception>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

#include <windows.h>
#endif

#ifndef HUFFKOD_VERSION
#error "HUFFKOD_VERSION must be defined by the build"
#endif

namespace HuffkodCli {
namespace {

// The options, as every command that takes one spells it.
const TOption kOutput{"-o", "--output", "OUT", {}, "the output name is empty"};
const TOption kEscape{nullptr, "--escape", nullptr, {}, nullptr};
const TOption kDat{nullptr, "--dat", nullptr, {}, nullptr, true};
const TOption kJson{nullptr, "--json", nullptr, {}, nullptr};
const TOption kMethod{nullptr,
                      "--method",
                      "METHOD",
                      {},
                      "the method is empty",
                      false,
                      {"program", "textbook", "canonical", "canonical-textbook", "limited",
                       "limited=", "shannon-fano", "fixed"}};
const TOption kFormat{nullptr, "--format", nullptr, {"dot", "svg", "tikz"}, nullptr};
// The steps have no picture but TikZ's: one picture a step.
const TOption kStepsFormat{nullptr, "--format", nullptr, {"tikz"}, nullptr};
const TOption kSeed{nullptr, "--seed", "N", {}, "the exercise's number is empty"};
const TOption kSymbols{nullptr, "--symbols", "K", {}, "the number of symbols is empty"};
const TOption kTies{nullptr, "--ties", "T", {}, "the number of ties is empty"};
const TOption kWords{nullptr, "--words", nullptr, {}, nullptr};
const TOption kRules{nullptr, "--rules", nullptr, {"program", "textbook"}, nullptr};
const TOption kAnswer{nullptr, "--answer", nullptr, {}, nullptr};
const TOption kThreads{"-T", "--threads", "N", {}, "the thread count is empty", false, {}, true};
const TOption kQuiet{"-q", "--quiet", nullptr, {}, nullptr};
// The tool's own.
const TOption kHelp{"-h", "--help", nullptr, {}, nullptr};
const TOption kVersion{nullptr, "--version", nullptr, {}, nullptr};

// ---------------------------------------------------------------------------------------------
// The commands

// The coding of IN: the encoded file read as it is with --dat, the text coded otherwise. The
// text, when there is one, is kept for the counts.
struct TInput {
    HuffUnit::THuffK Coding;
    std::string Text;
    bool FromText = false;
};

using HuffUnit::TEncodedRead;

// The largest bit count an encoded file can hold.
constexpr std::int64_t kMaxBits = 2147483647;

// A text whose bits the encoded file could not hold, refused before any coding.
class ETooManyBits : public std::runtime_error {
public:
    explicit ETooManyBits(std::int64_t bits)
        : std::runtime_error("the text codes to " + std::to_string(bits) +
                             " bits, more than the 2147483647 an encoded file holds") {}
};

HuffUnit::THuffK LoadCoding(const std::string& name, TEncodedRead what = TEncodedRead::Everything) {
    HuffUnit::TInputFile in = OpenEncoded(name);
    return HuffUnit::ReadEncoded(in, what);
}

// With bits false only the codes are delivered: from a text they are built from its counts,
// without the bit string.
TInput ReadInput(const TCall& call, bool bits) {
    TInput input;
    if (call.Has(kDat)) {
        input.Coding =
            LoadCoding(call.In, bits ? TEncodedRead::Everything : TEncodedRead::CodesOnly);
        return input;
    }
    input.Text = ReadWhole(call.In);
    input.FromText = true;
    if (bits) {
        input.Coding = HuffUnit::HuffmanEncode(input.Text);
    } else {
        HuffUnit::TFrequencies counts{};
        HuffUnit::CountFrequencies(input.Text, counts);
        input.Coding.Codes = HuffUnit::BuildCodes(counts);
    }
    return input;
}

// The threads a call asks for: -T N, the cores for 0 or when not given; at most kMostThreads,
// as zstd caps its own, since each thread's buffers are made before any work starts.
constexpr unsigned kMostThreads = 256;
unsigned Threads(const TCall& call) {
    const std::string value = call.Value(kThreads);
    const unsigned asked = value.empty() ? 0u : static_cast<unsigned>(std::stoul(value));
    return std::min(asked == 0 ? HuffUnit::CoreCount() : asked, kMostThreads);
}

int RunEncode(const TCall& call) {
    // Counted first, then coded straight into the data bytes as they are written.
    TTextSource source(call.In);
    HuffUnit::TCrew crew(Threads(call));
    TProgress progress("encode", 2 * source.Size(), !call.Has(kQuiet), 2);
    const HuffUnit::TFrequencies counts = source.Count(crew, &progress);
    const HuffUnit::TAString codes = HuffUnit::BuildCodes(counts);
    const std::int64_t bits = HuffUnit::TotalBits(codes, counts);
    if (bits > kMaxBits) {
        throw ETooManyBits(bits);
    }
    std::string name = call.Has(kOutput) ? call.Value(kOutput) : call.In;
    if (!call.Has(kOutput) && call.In != kStdName) {
        name += ".dat";
    }
    // Unlike the window, an empty text is written too, so that every file, the empty one
    // included, survives the trip through encode and decode.
    HuffUnit::TOutputFile out = name == kStdName
                                    ? HuffUnit::TOutputFile::StandardOutput(kStdoutName)
                                    : HuffUnit::TOutputFile(name);
    WriteEncoded(source, codes, bits, out, crew, &progress);
    out.Commit();
    return 0;
}

int RunDecode(const TCall& call) {
    // The output is prepared once the header has proved sound, and takes the text as it is
    // decoded; a file that ends too soon leaves no output behind.
    std::optional<HuffUnit::TOutputFile> out;
    const std::string name = call.Has(kOutput) ? call.Value(kOutput) : kStdName;
    HuffUnit::TCrew crew(Threads(call));
    DecodeEncoded(
        call.In, [&](const char* text, std::size_t size) { out->Write(text, size); }, crew,
        [&] {
            out.emplace(name == kStdName ? HuffUnit::TOutputFile::StandardOutput(kStdoutName)
                                         : HuffUnit::TOutputFile(name));
        },
        nullptr, !call.Has(kQuiet));
    out->Commit();
    return 0;
}

extern const TTool kTool;
HuffUnit::TAString CountDecoded(const TCall& call, HuffUnit::TFrequencies& counts,
                                std::int64_t& bits, std::int64_t& fileBytes);

// The code table --method names, made from the counts of IN's text (for an encoded file, of
// its decoding). "limited" alone limits the codes to the textbook code's largest length.
HuffUnit::TAString CodesByMethod(const TCall& call, const TCommand* command) {
    const std::string method = call.Value(kMethod);
    const std::string limitedPrefix = "limited=";
    std::optional<HuffUnit::TConstructionKind> kind;
    std::int32_t limit = -1; // none given: the textbook code's largest length
    for (const HuffUnit::TConstructionKind k : HuffUnit::kConstructionKinds) {
        if (method == HuffUnit::ConstructionName(k)) {
            kind = k;
        }
    }
    if (!kind && method.compare(0, limitedPrefix.size(), limitedPrefix) == 0) {
        const std::string digits = method.substr(limitedPrefix.size());
        if (!digits.empty() && digits.size() <= 3 &&
            std::all_of(digits.begin(), digits.end(),
                        [](char c) { return c >= '0' && c <= '9'; })) {
            kind = HuffUnit::TConstructionKind::Limited;
            limit = std::stoi(digits);
        }
    }
    if (!kind) {
        throw EUsage("unknown method \"" + method + "\"", command);
    }
    HuffUnit::TFrequencies counts{};
    if (call.Has(kDat)) {
        std::int64_t bits = 0;
        std::int64_t fileBytes = 0;
        CountDecoded(call, counts, bits, fileBytes);
    } else {
        HuffUnit::TCrew crew(Threads(call));
        counts = TTextSource(call.In).Count(crew);
    }
    if (*kind == HuffUnit::TConstructionKind::Limited) {
        const std::int32_t smallest = HuffUnit::SmallestLimit(counts);
        if (limit < 0) {
            limit = HuffUnit::MakeConstruction(HuffUnit::TConstructionKind::Textbook, counts)
                        .LargestLength;
        } else if (limit < smallest) {
            throw std::runtime_error("a limit of " + std::to_string(limit) +
                                     " bits is too small: " + std::to_string(smallest) +
                                     " bits are needed for the text's byte values");
        }
    }
    return HuffUnit::MakeConstruction(*kind, counts, limit).Codes;
}

int RunCodes(const TCall& call) {
    const HuffUnit::TAString codes = call.Has(kMethod)
                                         ? CodesByMethod(call, FindCommand(kTool, "codes"))
                                         : ReadInput(call, false).Coding.Codes;
    if (!call.Has(kEscape)) {
        WriteWhole(kStdName, HuffUnit::CodesToText(codes));
        return 0;
    }
    // Readable lines for a terminal: the same entries, each on a line of its own.
    std::string out;
    for (int v = 0; v < 256; ++v) {
        if (!codes[v].empty()) {
            out += "'" + HuffUnit::EscapeByte(static_cast<std::uint8_t>(v)) +
                   "': " + HuffUnit::EscapeBytes(codes[v]) + "\n";
        }
    }
    WriteWhole(kStdName, out);
    return 0;
}

int RunBits(const TCall& call) {
    WriteWhole(kStdName, ReadInput(call, true).Coding.Bits);
    return 0;
}

// The counts of the text an encoded file decodes to, decoded from its data bytes as they are
// read: neither the bit string nor the text is ever held whole. Gives the file's codes.
HuffUnit::TAString CountDecoded(const TCall& call, HuffUnit::TFrequencies& counts,
                                std::int64_t& bits, std::int64_t& fileBytes) {
    HuffUnit::TCrew crew(Threads(call));
    std::array<std::uint64_t, 256> tally{};
    const HuffUnit::TEncodedHead head = DecodeEncoded(
        call.In,
        [&](const char* text, std::size_t size) {
            for (std::size_t i = 0; i < size; ++i) {
                ++tally[static_cast<unsigned char>(text[i])];
            }
        },
        crew, nullptr, &fileBytes, !call.Has(kQuiet));
    bits = static_cast<std::int64_t>(head.BitCount);
    // Every byte of the text takes at least one of the at most 2147483647 bits.
    for (int v = 0; v < 256; ++v) {
        counts[v] = static_cast<std::int32_t>(tally[v]);
    }
    return head.Codes;
}

int RunStats(const TCall& call) {
    HuffUnit::TFrequencies counts{};
    HuffUnit::TAString codes;
    std::int64_t bits = 0;
    std::int64_t fileBytes = 0;
    TStatsRemarks remarks;
    if (call.Has(kDat)) {
        // An encoded file's text is its decoding, and its size is the file's own.
        codes = CountDecoded(call, counts, bits, fileBytes);
    } else {
        TTextSource source(call.In);
        HuffUnit::TCrew crew(Threads(call));
        TProgress progress("stats", source.Size(), !call.Has(kQuiet));
        counts = source.Count(crew, &progress);
        codes = HuffUnit::BuildCodes(counts);
        bits = HuffUnit::TotalBits(codes, counts);
        // No size for a file that encode would refuse to write.
        remarks.NoFile = bits > kMaxBits;
    }
    const HuffUnit::TStatistics stats = HuffUnit::ComputeStatistics(
        counts, codes, bits,
        call.Has(kDat) ? std::optional<std::int64_t>(fileBytes) : std::nullopt);
    remarks.DecodesNothing = call.Has(kDat) && stats.TextBytes == 0 && bits > 0;
    WriteWhole(kStdName, call.Has(kJson) ? StatsJson(stats, remarks) : StatsText(stats, remarks));
    return 0;
}

int RunSteps(const TCall& call) {
    HuffUnit::TFrequencies counts{};
    HuffUnit::CountFrequencies(ReadWhole(call.In), counts);
    const HuffUnit::TBuildRecord record = HuffUnit::RecordBuild(counts);
    if (call.Has(kStepsFormat)) {
        WriteWhole(kStdName, StepsTikz(record));
        return 0;
    }
    WriteWhole(kStdName, call.Has(kJson) ? StepsJson(record) : StepsText(record));
    return 0;
}

int RunTree(const TCall& call) {
    const TInput input = ReadInput(call, false);
    HuffUnit::TFrequencies counts{};
    if (input.FromText) {
        HuffUnit::CountFrequencies(input.Text, counts);
    }
    HuffUnit::TCodeTree tree;
    try {
        tree = HuffUnit::BuildWholeCodeTree(input.Coding.Codes, input.FromText ? &counts : nullptr);
    } catch (const HuffUnit::ECodeTreeError& e) {
        // The fault in the window's own sentence.
        throw HuffUnit::EHuffError(Words::CodeProblemSentence(e.Problem()));
    }
    const std::string format = call.Value(kFormat);
    WriteWhole(kStdName, format == "svg"    ? TreeSvg(tree, input.FromText)
                         : format == "tikz" ? TreeTikz(tree, input.FromText)
                                            : TreeDot(tree, input.FromText));
    return 0;
}

int RunInspect(const TCall& call) {
    // The reader takes the header and then the data bytes in pieces, decoding them only to
    // count the text: a book-sized file is never held in memory.
    HuffUnit::TInputFile in = OpenEncoded(call.In);
    const HuffUnit::TFileAnatomy anatomy = HuffUnit::ReadAnatomy(in);
    WriteWhole(kStdName, call.Has(kJson) ? AnatomyJson(anatomy) : AnatomyText(anatomy));
    if (anatomy.Damaged()) {
        throw HuffUnit::EFileError(anatomy.Damage);
    }
    return 0;
}

// The exercise a call names: its kind (the first operand), number, level and rules.
HuffUnit::TExercise CalledExercise(const TCall& call, const TCommand& command) {
    HuffUnit::TExerciseKind kind{};
    if (call.Operands.empty()) {
        throw EUsage("the kind of exercise is needed", &command);
    }
    if (!HuffUnit::ParseExerciseKind(call.Operands[0], kind)) {
        throw EUsage("the kind must be build, codes, decode, encode or size, not \"" +
                         call.Operands[0] + "\"",
                     &command);
    }
    auto number = [&](const TOption& option, std::uint64_t low, std::uint64_t high) {
        const std::string text = call.Value(option);
        std::uint64_t n = 0;
        bool ok = !text.empty() && text.size() <= 19;
        for (const char c : text) {
            ok = ok && c >= '0' && c <= '9';
            n = ok ? n * 10 + static_cast<std::uint64_t>(c - '0') : 0;
        }
        if (!ok || n < low || n > high) {
            throw EUsage(std::string(option.Long) + " must be a whole number from " +
                             std::to_string(low) + " to " + std::to_string(high) + ", not \"" +
                             text + "\"",
                         &command);
        }
        return n;
    };
    if (!call.Has(kSeed)) {
        throw EUsage("--seed is needed", &command);
    }
    const std::uint64_t seed = number(kSeed, 0, 999999999999999999ULL);
    HuffUnit::TExerciseLevel level;
    level.FromWords = call.Has(kWords);
    if (call.Has(kSymbols)) {
        level.Symbols = static_cast<std::int32_t>(
            number(kSymbols, HuffUnit::kMinExerciseSymbols, HuffUnit::kMaxExerciseSymbols));
    }
    if (call.Has(kTies)) {
        level.Ties = static_cast<std::int32_t>(
            number(kTies, 0, static_cast<std::uint64_t>(level.Symbols) - 1));
    }
    HuffUnit::TExerciseRules rules = HuffUnit::TExerciseRules::Program;
    if (call.Has(kRules)) {
        HuffUnit::ParseExerciseRules(call.Value(kRules), rules);
    }
    return HuffUnit::MakeExercise(kind, rules, seed, level);
}

const TCommand& CommandNamed(const char* name);

int RunExercise(const TCall& call) {
    const HuffUnit::TExercise e = CalledExercise(call, CommandNamed("exercise"));
    std::string out;
    if (call.Has(kJson)) {
        out = ExerciseJson(e, call.Has(kAnswer));
    } else {
        out = Words::ExerciseText(e);
        if (call.Has(kAnswer)) {
            out += "\n" + HuffUnit::ModelAnswer(e);
        }
    }
    WriteWhole(kStdName, out);
    return 0;
}

int RunCheck(const TCall& call) {
    const TCommand& command = CommandNamed("check");
    const HuffUnit::TExercise e = CalledExercise(call, command);
    if (call.Operands.size() < 2) {
        throw EUsage("the answer file is needed", &command);
    }
    bool right = false;
    const std::string sentence = Words::CheckSentence(e, ReadWhole(call.Operands[1]), right);
    WriteWhole(kStdName, sentence + "\n");
    return right ? 0 : 1;
}

// ---------------------------------------------------------------------------------------------
// The table

const char* const kThreadsText =
    "code on N threads (0: one a core, the default; at most 256); a text or\n"
    "data under a megabyte takes one, the output is the same for every N";
const char* const kQuietText = "no progress line on a terminal for work over a second";

// Adding a command takes a row here and its Run function above; the help, the parsing and the
// bash completion follow from the row. A command whose IN is always an encoded file ends its
// row with true (EncodedIn), so that completion offers ".dat" files for it.
const std::vector<TCommand> kCommands = {
    {"encode",
     "code IN into an encoded file (OUT: IN.dat)",
     "Codes the bytes of IN, whatever they are, and writes the encoded file the window writes.\n",
     {{&kOutput, nullptr,
       "the encoded file; IN with \".dat\" appended when not given, standard\n"
       "output when IN is standard input or OUT is \"-\""},
      {&kThreads, nullptr, kThreadsText},
      {&kQuiet, nullptr, kQuietText}},
     RunEncode},
    {"decode",
     "decode an encoded file into the text's bytes",
     "Decodes the encoded file IN and writes the text's bytes exactly.\n",
     {{&kOutput, nullptr, "the text file; standard output when not given or \"-\""},
      {&kThreads, nullptr, kThreadsText},
      {&kQuiet, nullptr, kQuietText}},
     RunDecode,
     true},
    {"codes",
     "write the code listing",
     "Writes the code listing as the window's code box holds it: \"'\", the raw byte, \"': \",\n"
     "the code, with CR LF between entries and nothing after the last.\n",
     {{&kEscape, nullptr,
       "one entry per line, control and non-ASCII bytes written as '\\n', '\\xc3'"},
      {&kDat, nullptr,
       "IN is an encoded file: list the codes stored in it (with --method, the\n"
       "method's codes for its decoded text)"},
      {&kMethod, nullptr,
       "the codes another method makes from the text's counts: program (this\n"
       "program's, the default), textbook (the two lightest trees merged each\n"
       "time), canonical or canonical-textbook (the lengths of either, codes\n"
       "assigned in order of length, then byte value), limited=L (the shortest\n"
       "code with no code longer than L bits; \"limited\" alone: as long as the\n"
       "textbook code's longest), shannon-fano (the sorted counts split top-down)\n"
       "or fixed (every byte value the same number of bits)"}},
     RunCodes},
    {"bits",
     "write the bit string",
     "Writes the bit string, one '0' or '1' per bit, with no line break after it.\n",
     {{&kDat, nullptr, "IN is an encoded file: write the bit string stored in it"}},
     RunBits},
    {"stats",
     "sizes, code lengths, entropy, textbook comparison",
     "Writes the text's size, its distinct byte values, the bits, the encoded file's size and\n"
     "its ratio to the text, the average code length, the entropy bound, and the bits a\n"
     "textbook Huffman code (always merging the two lightest trees) needs, with the difference\n"
     "when this program's code is longer.\n",
     {{&kJson, nullptr, "one JSON object instead of aligned lines"},
      {&kDat, nullptr, "IN is an encoded file: its text is its decoding"},
      {&kThreads, nullptr, kThreadsText},
      {&kQuiet, nullptr, kQuietText}},
     RunStats},
    {"steps",
     "the steps of the loop that builds the tree",
     "Writes each step of the loop that builds the tree from the text's counts: pairing two\n"
     "leaves (pair), joining a leaf to the lightest tree (join), merging the two lightest trees\n"
     "before taking the head of the list (merge-first), the merges once the list is empty\n"
     "(final-merge), or the lone leaf of a text of one byte value (single). A line gives the\n"
     "step's number, its rule, what it joined (list elements as byte and count, roots by their\n"
     "index before the step and their weight), the new weight and the forest's weights after;\n"
     "the next line, indented, the step's sentence as the window words it.\n",
     {{&kJson, nullptr,
       "a JSON array of one object a step: \"rule\", \"list\" (the list before the\n"
       "step as [byte, count] pairs from the head), \"forest\" (the roots' weights\n"
       "after it), \"used\" ({\"bytes\": the list elements taken, \"roots\": the\n"
       "indexes of the roots used, as they stood before the step}), \"sentence\"\n"
       "(the step in the window's words)"},
      {&kStepsFormat, "tikz",
       "a LaTeX document for pdflatex, one TikZ picture a step as the window\n"
       "draws it, the step's sentence below"}},
     RunSteps},
    {"tree",
     "draw the code tree",
     "Draws the tree the codes describe, '0' edges to the left, leaves labelled with their\n"
     "byte as --escape writes it and, when coded from a text, with their counts.\n",
     {{&kFormat, "dot", "a Graphviz digraph (the default)"},
      {&kFormat, "svg", "an SVG picture, no Graphviz needed"},
      {&kFormat, "tikz",
       "a LaTeX document for pdflatex with a TikZ picture, as the window draws it"},
      {&kDat, nullptr, "IN is an encoded file: draw the tree of its stored codes"}},
     RunTree},
    {"inspect",
     "the fields of an encoded file and what makes its size",
     "Writes the fields of the encoded file IN, one a line: its offset, its bytes in\n"
     "hexadecimal (at most eight, then \"...\") and what it means there, in Slovak as the\n"
     "window says it: the number of codes, each entry's byte, code length and code, the number\n"
     "of bits, the data bytes, the padding bits in the last of them and any bytes past the\n"
     "data; then how many bytes are header, data and padding against the file and the text.\n"
     "A damaged file is written as far as it is sound, then its fault is reported as opening\n"
     "it reports it, with exit status 1.\n",
     {{&kJson, nullptr,
       "one JSON object: \"fields\", an array of {\"offset\", \"length\", \"field\",\n"
       "\"value\", \"meaning\"}, \"totals\" and \"damage\" (null for a sound file)"}},
     RunInspect,
     true},
    {"exercise",
     "a practice exercise made from its number",
     "Writes the practice exercise of KIND (build, codes, decode, encode or size) numbered N,\n"
     "as the window's page \"Precvičovanie\" gives it: the same number gives the same exercise\n"
     "everywhere. Its task and its data are in Slovak, as the window says them.\n",
     {{&kSeed, nullptr, "the exercise's number"},
      {&kSymbols, nullptr, "the number of symbols, 4 to 12 (6 when not given)"},
      {&kTies, nullptr, "how many symbols repeat a weight another one has (2 when not given)"},
      {&kWords, nullptr, "the counts of a text of a few words instead of drawn weights"},
      {&kRules, "program", "this program's build loop, one right step each time (the default)"},
      {&kRules, "textbook", "any two lightest trees; every tie choice is right"},
      {&kJson, nullptr,
       "one JSON object: \"symbols\" as {\"byte\": 97, \"count\": 5}, and \"codes\" and\n"
       "\"bits\" where the exercise gives them"},
      {&kAnswer, nullptr, "the model answer too, in the form check reads"}},
     RunExercise,
     false,
     "KIND",
     1,
     {"build", "codes", "decode", "encode", "size"}},
    {"check",
     "grade an answer to a practice exercise",
     "Checks the answer in ANSWER to the exercise that the same KIND and options give, and\n"
     "writes the verdict as the window says it; exit status 0 when right, 1 when wrong.\n"
     "build: one line a step, two elements by weight and symbols (\"1 d + 1 c = 2\");\n"
     "codes: one line a symbol and its code (\"a 0\", \"SP 110\"); decode: the text;\n"
     "encode: the bits; size: the file's bytes, then header, data and padding bits.\n",
     {{&kSeed, nullptr, "the exercise's number"},
      {&kSymbols, nullptr, "the number of symbols, as the exercise had it"},
      {&kTies, nullptr, "the number of ties, as the exercise had it"},
      {&kWords, nullptr, "the exercise was made from words"},
      {&kRules, "program", "this program's build loop (the default)"},
      {&kRules, "textbook", "any two lightest trees; every tie choice is right"}},
     RunCheck,
     false,
     "KIND ANSWER",
     2,
     {"build", "codes", "decode", "encode", "size"}},
};

const TTool kTool{
    "huffkod-cli",
    "Huffman-codes files with huffkod's own code and reads and writes its \".dat\" files.\n",
    kCommands,
    "IN is read as a text unless --dat says it is an encoded file. Without IN, or with IN\n"
    "or OUT given as \"-\", standard input or output is used.\n"
    "Run \"huffkod-cli COMMAND --help\" for a command's options.\n",
    {{&kHelp, nullptr, "show this help"}, {&kVersion, nullptr, "show the version"}},
    "Exit status: 0 done, 1 an error (reported on standard error), 2 a wrong call.\n",
};

const TCommand& CommandNamed(const char* name) {
    return *FindCommand(kTool, name);
}

// ---------------------------------------------------------------------------------------------
// The call

// A message may echo a file name or an argument, which may hold anything: its control
// characters reach the terminal escaped.
void Report(const char* message) {
    std::fprintf(stderr, "%s: %s\n", kTool.Program, HuffUnit::EscapeControls(message).c_str());
}

int Main(const std::vector<std::string>& args) {
    // The sentences and the errors in the language chosen for the program, as the window's.
    Words::SetLanguage(Words::ChosenLanguage());
    try {
        if (args.empty()) {
            throw EUsage("a command is needed", nullptr);
        }
        // Through the file layer like every command's output, so that a write that fails (a
        // full device, a closed pipe) is an error with exit status 1 here too.
        if (Names(kHelp, args[0])) {
            WriteWhole(kStdName, ToolHelp(kTool));
            return 0;
        }
        if (Names(kVersion, args[0])) {
            WriteWhole(kStdName, std::string(kTool.Program) + " " + HUFFKOD_VERSION + "\n");
            return 0;
        }
        if (args[0] == kBashCompletionOption) {
            WriteWhole(kStdName, BashCompletion(kTool, kHelp));
            return 0;
        }
        const TCommand* command = FindCommand(kTool, args[0]);
        if (command == nullptr) {
            throw EUsage("unknown command \"" + args[0] + "\"", nullptr);
        }
        TCall call;
        if (!ParseArguments(kTool, *command, kHelp, {args.begin() + 1, args.end()}, call)) {
            WriteWhole(kStdName, CommandHelp(kTool, *command));
            return 0;
        }
        return command->Run(call);
    } catch (const EUsage& e) {
        Report(e.what());
        const std::string usage =
            e.Command() != nullptr ? CommandHelp(kTool, *e.Command()) : ToolHelp(kTool);
        std::fputs(usage.c_str(), stderr);
        return 2;
    } catch (const std::bad_alloc&) {
        Report("out of memory");
        return 1;
    } catch (const std::exception& e) {
        // The engine's errors in the very words the window shows them in.
        Report(Words::ErrorText(e.what()).c_str());
        return 1;
    }
}

} // namespace
} // namespace HuffkodCli

#ifdef _WIN32
namespace {

// The arguments as Windows has them, in UTF-16, turned into UTF-8: the char arguments of main
// would be in the ANSI code page, which cannot hold every file name.
std::vector<std::string> Utf8Arguments(int argc, wchar_t** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        const int size =
            ::WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, nullptr, 0, nullptr, nullptr);
        std::string arg(size > 0 ? static_cast<std::size_t>(size) : 1, '\0');
        ::WideCharToMultiByte(CP_UTF8, 0, argv[i], -1, &arg[0], size, nullptr, nullptr);
        arg.pop_back(); // the terminating NUL
        args.push_back(std::move(arg));
    }
    return args;
}

// A console shows the tool's UTF-8 texts as the characters they are while the tool runs, and
// gets its own code page back afterwards.
class TUtf8Console {
public:
    TUtf8Console() : FOld(::GetConsoleOutputCP()) { ::SetConsoleOutputCP(CP_UTF8); }
    ~TUtf8Console() {
        if (FOld != 0) {
            ::SetConsoleOutputCP(FOld);
        }
    }
    TUtf8Console(const TUtf8Console&) = delete;
    TUtf8Console& operator=(const TUtf8Console&) = delete;

private:
    UINT FOld;
};

} // namespace

// wmain (MinGW: linked with -municode) rather than CommandLineToArgvW, which would load
// shell32 and its dependencies into every run of the tool.
int wmain(int argc, wchar_t** argv) {
    // Every byte goes in and out as it is: no CR LF made of LF, no end at a Ctrl+Z byte.
    ::_setmode(::_fileno(stdin), _O_BINARY);
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
    const TUtf8Console console;
    return HuffkodCli::Main(Utf8Arguments(argc, argv));
}
#else
int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // The crew's threads allocate seldom, a buffer as a round first needs it; each would open
    // an arena of its own for that, 64 MB of address space a thread, which a limit on the
    // address space (ulimit -v) feels long before the memory in use. They share one.
    mallopt(M_ARENA_MAX, 1);
#endif
    // Past a file size limit the kernel would end the tool with SIGXFSZ, silently and with a
    // temporary file left behind; ignored, the write fails with EFBIG and is reported as an
    // error like a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    // Ended by Ctrl+C, a kill or a closed terminal in the middle of a save, the tool takes its
    // temporary file with it.
    HuffUnit::RemoveTemporaryFilesOnSignals();
    return HuffkodCli::Main(std::vector<std::string>(argv + 1, argv + argc));
}
#endif
