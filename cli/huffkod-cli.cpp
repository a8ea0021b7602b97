// huffkod-cli: the command-line companion of the huffkod window. It codes, decodes and inspects
// texts and ".dat" files through the same engine routines the window calls, so every code,
// bit string, listing and encoded file is the window's, byte for byte.

#include "huffkod-cli-io.h"
#include "huffkod-cli-stats.h"
#include "huffkod-cli-tree.h"

#include "FileStore.h"
#include "HuffUnit.h"

#include <csignal>
#include <cstdio>
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#ifndef HUFFKOD_VERSION
#error "HUFFKOD_VERSION must be defined by the build"
#endif

namespace HuffkodCli {
namespace {

constexpr const char* kProgram = "huffkod-cli";

enum TOption : unsigned {
    kOut = 1u << 0,
    kEscape = 1u << 1,
    kDat = 1u << 2,
    kJson = 1u << 3,
    kFormat = 1u << 4,
};

// One parsed call. In is kStdName when no input was named.
struct TCall {
    std::string In = kStdName;
    bool HasOut = false;
    std::string Out;
    bool Escape = false;
    bool Dat = false;
    bool Json = false;
    bool Svg = false;
};

struct TCommand {
    const char* Name;
    unsigned Options;
    const char* Help;
    int (*Run)(const TCall&);
};

// A call the tool cannot make sense of: reported with the usage, exit status 2.
class EUsage : public std::exception {
public:
    EUsage(std::string message, const TCommand* command)
        : Message(std::move(message)), Command(command) {}
    const char* what() const noexcept override { return Message.c_str(); }

    std::string Message;
    const TCommand* Command;
};

constexpr const char* kToolHelp =
    "Usage: huffkod-cli COMMAND [OPTION]... [IN]\n"
    "Huffman-codes files with huffkod's own code and reads and writes its \".dat\" files.\n"
    "\n"
    "Commands:\n"
    "  encode [-o OUT] [IN]           code IN into an encoded file (OUT: IN.dat)\n"
    "  decode [-o OUT] [IN]           decode an encoded file into the text's bytes\n"
    "  codes [--escape] [--dat] [IN]  write the code listing\n"
    "  bits [--dat] [IN]              write the bit string\n"
    "  stats [--json] [--dat] [IN]    sizes, code lengths, entropy, textbook comparison\n"
    "  tree [--format dot|svg] [--dat] [IN]\n"
    "                                 draw the code tree\n"
    "\n"
    "IN is read as a text unless --dat says it is an encoded file. Without IN, or with IN\n"
    "or OUT given as \"-\", standard input or output is used.\n"
    "Run \"huffkod-cli COMMAND --help\" for a command's options.\n"
    "\n"
    "  -h, --help     show this help\n"
    "      --version  show the version\n"
    "\n"
    "Exit status: 0 done, 1 an error (reported on standard error), 2 a wrong call.\n";

// ---------------------------------------------------------------------------------------------
// The commands

// The coding of IN: the encoded file read as it is with --dat, the text coded otherwise. The
// text, when there is one, is kept for the counts.
struct TInput {
    HuffUnit::THuffK Coding;
    std::string Text;
    bool FromText = false;
    std::int64_t FileBytes = 0;
    std::int64_t BitCount = 0; // the file's, even where its bits were not needed
};

using HuffUnit::TEncodedRead;

HuffUnit::THuffK LoadCoding(const std::string& name, TEncodedRead what = TEncodedRead::Everything,
                            std::int64_t* fileBytes = nullptr, std::int64_t* bitCount = nullptr) {
    HuffUnit::TInputFile in = name == kStdName ? HuffUnit::TInputFile::StandardInput(kStdinName)
                                               : HuffUnit::TInputFile(name);
    std::int32_t count = 0;
    HuffUnit::THuffK coding = HuffUnit::ReadEncoded(in, what, &count);
    if (bitCount != nullptr) {
        *bitCount = count;
    }
    if (fileBytes != nullptr) {
        // The size of the file that was read, not of one that may have taken its name since;
        // the rest of a pipe is counted, not kept.
        if (!in.HasSize()) {
            char chunk[1 << 16];
            while (in.Read(chunk, sizeof chunk) == sizeof chunk) {
            }
        }
        *fileBytes = static_cast<std::int64_t>(in.HasSize() ? in.Size() : in.Position());
    }
    return coding;
}

TInput ReadInput(const TCall& call, TEncodedRead what = TEncodedRead::Everything,
                 bool wantFileBytes = false) {
    TInput input;
    if (call.Dat) {
        input.Coding = LoadCoding(call.In, what, wantFileBytes ? &input.FileBytes : nullptr,
                                  &input.BitCount);
        return input;
    }
    input.Text = ReadWhole(call.In);
    input.Coding = HuffUnit::HuffmanEncode(input.Text);
    input.FromText = true;
    input.BitCount = static_cast<std::int64_t>(input.Coding.Bits.size());
    return input;
}

int RunEncode(const TCall& call) {
    const std::string text = ReadWhole(call.In);
    const HuffUnit::THuffK coding = HuffUnit::HuffmanEncode(text);
    std::string out = call.HasOut ? call.Out : call.In;
    if (!call.HasOut && call.In != kStdName) {
        out += ".dat";
    }
    // Unlike the window, an empty text is written too, so that every file, the empty one
    // included, survives the trip through encode and decode.
    if (out == kStdName) {
        WriteWhole(out, HuffUnit::SerializeEncoded(coding.Bits, coding.Codes));
    } else {
        HuffUnit::SaveEncoded(coding.Bits, coding.Codes, out);
    }
    return 0;
}

int RunDecode(const TCall& call) {
    const HuffUnit::THuffK coding = LoadCoding(call.In);
    WriteWhole(call.HasOut ? call.Out : kStdName,
               HuffUnit::HuffmanDecode(coding.Bits, coding.Codes));
    return 0;
}

int RunCodes(const TCall& call) {
    const HuffUnit::TAString codes = ReadInput(call, TEncodedRead::CodesOnly).Coding.Codes;
    if (!call.Escape) {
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
    WriteWhole(kStdName, ReadInput(call).Coding.Bits);
    return 0;
}

int RunStats(const TCall& call) {
    // The bits are unpacked only when some code could match them.
    const TInput input = ReadInput(call, TEncodedRead::BitsIfDecodable, true);
    // An encoded file's text is its decoding, and its size is the file's own.
    const std::string text = input.FromText
                                 ? input.Text
                                 : HuffUnit::HuffmanDecode(input.Coding.Bits, input.Coding.Codes);
    HuffUnit::TFrequencies counts{};
    HuffUnit::CountFrequencies(text, counts);
    const HuffUnit::TStatistics stats = HuffUnit::ComputeStatistics(
        counts, input.Coding.Codes, input.BitCount,
        input.FromText ? std::nullopt : std::optional<std::int64_t>(input.FileBytes));
    WriteWhole(kStdName, call.Json ? StatsJson(stats) : StatsText(stats));
    return 0;
}

int RunTree(const TCall& call) {
    const TInput input = ReadInput(call, TEncodedRead::CodesOnly);
    HuffUnit::TFrequencies counts{};
    if (input.FromText) {
        HuffUnit::CountFrequencies(input.Text, counts);
    }
    const HuffUnit::TCodeTree tree =
        HuffUnit::BuildWholeCodeTree(input.Coding.Codes, input.FromText ? &counts : nullptr);
    WriteWhole(kStdName, call.Svg ? TreeSvg(tree, input.FromText) : TreeDot(tree, input.FromText));
    return 0;
}

const TCommand kCommands[] = {
    {"encode", kOut,
     "Usage: huffkod-cli encode [-o OUT] [IN]\n"
     "Codes the bytes of IN, whatever they are, and writes the encoded file the window writes.\n"
     "\n"
     "  -o, --output OUT  the encoded file; IN with \".dat\" appended when not given, standard\n"
     "                    output when IN is standard input or OUT is \"-\"\n",
     RunEncode},
    {"decode", kOut,
     "Usage: huffkod-cli decode [-o OUT] [IN]\n"
     "Decodes the encoded file IN and writes the text's bytes exactly.\n"
     "\n"
     "  -o, --output OUT  the text file; standard output when not given or \"-\"\n",
     RunDecode},
    {"codes", kEscape | kDat,
     "Usage: huffkod-cli codes [--escape] [--dat] [IN]\n"
     "Writes the code listing as the window's code box holds it: \"'\", the raw byte, \"': \",\n"
     "the code, with CR LF between entries and nothing after the last.\n"
     "\n"
     "      --escape  one entry per line, control and non-ASCII bytes written as '\\n', '\\xc3'\n"
     "      --dat     IN is an encoded file: list the codes stored in it\n",
     RunCodes},
    {"bits", kDat,
     "Usage: huffkod-cli bits [--dat] [IN]\n"
     "Writes the bit string, one '0' or '1' per bit, with no line break after it.\n"
     "\n"
     "      --dat     IN is an encoded file: write the bit string stored in it\n",
     RunBits},
    {"stats", kJson | kDat,
     "Usage: huffkod-cli stats [--json] [--dat] [IN]\n"
     "Writes the text's size, its distinct byte values, the bits, the encoded file's size and\n"
     "its ratio to the text, the average code length, the entropy bound, and the bits a\n"
     "textbook Huffman code (always merging the two lightest trees) needs, with the difference\n"
     "when this program's code is longer.\n"
     "\n"
     "      --json    one JSON object instead of aligned lines\n"
     "      --dat     IN is an encoded file: its text is its decoding\n",
     RunStats},
    {"tree", kFormat | kDat,
     "Usage: huffkod-cli tree [--format dot|svg] [--dat] [IN]\n"
     "Draws the tree the codes describe, '0' edges to the left, leaves labelled with their\n"
     "byte as --escape writes it and, when coded from a text, with their counts.\n"
     "\n"
     "      --format dot  a Graphviz digraph (the default)\n"
     "      --format svg  an SVG picture, no Graphviz needed\n"
     "      --dat         IN is an encoded file: draw the tree of its stored codes\n",
     RunTree},
};

const TCommand* FindCommand(const std::string& name) {
    for (const TCommand& command : kCommands) {
        if (name == command.Name) {
            return &command;
        }
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// The command line

// Splits "--name=value" into its two halves; value is empty and hasValue false without '='.
struct TArgument {
    std::string Name;
    std::string Value;
    bool HasValue = false;
};

TArgument Split(const std::string& arg) {
    TArgument a;
    const std::size_t eq = arg.find('=');
    if (arg.rfind("--", 0) == 0 && eq != std::string::npos) {
        a.Name = arg.substr(0, eq);
        a.Value = arg.substr(eq + 1);
        a.HasValue = true;
    } else if (arg.size() > 2 && arg[0] == '-' && arg[1] != '-') {
        // "-oOUT", as getopt allows.
        a.Name = arg.substr(0, 2);
        a.Value = arg.substr(2);
        a.HasValue = true;
    } else {
        a.Name = arg;
    }
    return a;
}

// Fills call from the arguments after the command's name. Returns false when --help was asked
// for. Throws EUsage for anything the command does not take.
bool ParseArguments(const TCommand& command, const std::vector<std::string>& args, TCall& call) {
    bool haveIn = false;
    bool optionsEnd = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnd || arg == kStdName || arg.empty() || arg[0] != '-') {
            if (haveIn) {
                throw EUsage("only one input may be given: \"" + arg + "\"", &command);
            }
            call.In = arg;
            haveIn = true;
            continue;
        }
        if (arg == "--") {
            optionsEnd = true;
            continue;
        }
        TArgument a = Split(arg);
        auto takes = [&](unsigned option) {
            if ((command.Options & option) == 0) {
                throw EUsage(std::string(command.Name) + " does not take " + a.Name, &command);
            }
        };
        auto value = [&]() {
            if (a.HasValue) {
                return a.Value;
            }
            if (i + 1 >= args.size()) {
                throw EUsage(a.Name + " needs a value", &command);
            }
            return args[++i];
        };
        auto flag = [&](unsigned option, bool& target) {
            takes(option);
            if (a.HasValue) {
                throw EUsage(a.Name + " takes no value", &command);
            }
            target = true;
        };
        if (a.Name == "-h" || a.Name == "--help") {
            return false;
        } else if (a.Name == "-o" || a.Name == "--output") {
            takes(kOut);
            call.Out = value();
            call.HasOut = true;
        } else if (a.Name == "--escape") {
            flag(kEscape, call.Escape);
        } else if (a.Name == "--dat") {
            flag(kDat, call.Dat);
        } else if (a.Name == "--json") {
            flag(kJson, call.Json);
        } else if (a.Name == "--format") {
            takes(kFormat);
            const std::string format = value();
            if (format != "dot" && format != "svg") {
                throw EUsage("--format must be dot or svg, not \"" + format + "\"", &command);
            }
            call.Svg = format == "svg";
        } else {
            throw EUsage("unknown option " + a.Name, &command);
        }
    }
    if (call.HasOut && call.Out.empty()) {
        throw EUsage("the output name is empty", &command);
    }
    return true;
}

void Report(const char* message) {
    std::fprintf(stderr, "%s: %s\n", kProgram, message);
}

int Main(const std::vector<std::string>& args) {
    const TCommand* command = nullptr;
    try {
        if (args.empty()) {
            throw EUsage("a command is needed", nullptr);
        }
        if (args[0] == "-h" || args[0] == "--help") {
            std::fputs(kToolHelp, stdout);
            return 0;
        }
        if (args[0] == "--version") {
            std::printf("%s %s\n", kProgram, HUFFKOD_VERSION);
            return 0;
        }
        command = FindCommand(args[0]);
        if (command == nullptr) {
            throw EUsage("unknown command \"" + args[0] + "\"", nullptr);
        }
        TCall call;
        if (!ParseArguments(*command, {args.begin() + 1, args.end()}, call)) {
            std::fputs(command->Help, stdout);
            return 0;
        }
        return command->Run(call);
    } catch (const EUsage& e) {
        Report(e.what());
        std::fputs(e.Command != nullptr ? e.Command->Help : kToolHelp, stderr);
        return 2;
    } catch (const std::bad_alloc&) {
        Report("out of memory");
        return 1;
    } catch (const std::exception& e) {
        // The engine's errors carry the very text the window shows; they go out unchanged.
        Report(e.what());
        return 1;
    }
}

} // namespace
} // namespace HuffkodCli

int main(int argc, char** argv) {
    // Past a file size limit the kernel would end the tool with SIGXFSZ, silently and with a
    // temporary file left behind; ignored, the write fails with EFBIG and is reported as an
    // error like a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    // Ended by Ctrl+C, a kill or a closed terminal in the middle of a save, the tool takes its
    // temporary file with it.
    HuffUnit::RemoveTemporaryFilesOnSignals();
    return HuffkodCli::Main(std::vector<std::string>(argv + 1, argv + argc));
}
