// huffkod-cli: the table of commands and options, and what is made from it: the usage lines,
// the help texts and the parsing of a call. The rows themselves stand in huffkod-cli.cpp.
#pragma once

#include "huffkod-cli-io.h"

#include <exception>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace HuffkodCli {

// An option as the command line spells it.
struct TOption {
    // "-o", or nullptr for an option with a long form only.
    const char* Short;
    const char* Long;
    // The value's name in the usage ("OUT"); nullptr for a flag or an option with Choices.
    const char* Value;
    // The values an option takes when only some are allowed; the usage shows them as "dot|svg".
    std::vector<const char*> Choices;
    // The wrong-call text for an empty value; nullptr when an empty value is fine.
    const char* EmptyText;
    // Given, it makes IN an encoded file (--dat); shell completion then offers ".dat" files.
    bool EncodedIn = false;
    // For an option with a Value: the words shell completion offers for it, any value being
    // allowed ("limited=" stands for "limited=L").
    std::vector<const char*> Suggestions = {};
    // The value is a whole number of decimal digits (--threads).
    bool Number = false;
};

// One line of a command's help: the option, or one of its choices, and what it does there.
// Text may run over several lines, joined by '\n'.
struct TOptionLine {
    const TOption* Option;
    // One of Option->Choices, for a line per choice; nullptr for the option as a whole.
    const char* Choice;
    const char* Text;
};

// One parsed call. In is kStdName when no input was named; Options holds the options given,
// by their long names, with their values (empty for a flag).
struct TCall {
    std::string In = kStdName;
    // Every operand given, In the first of them.
    std::vector<std::string> Operands;
    std::map<std::string, std::string> Options;

    bool Has(const TOption& option) const { return Options.count(option.Long) != 0; }
    // The value given, or the empty string.
    std::string Value(const TOption& option) const;
};

struct TCommand {
    const char* Name;
    // Its line in the tool's overview.
    const char* Summary;
    // The paragraph of its help, every line ended by '\n'.
    const char* Description;
    // Its options in the order of the usage line; an option with choices may have a line for
    // each of them.
    std::vector<TOptionLine> Options;
    int (*Run)(const TCall&);
    // IN is always an encoded file (decode); shell completion then offers ".dat" files.
    bool EncodedIn = false;
    // The operands as the usage shows them, instead of "[IN]", and how many may be given.
    const char* Operands = nullptr;
    std::size_t MaxOperands = 1;
    // The words the first operand may be; shell completion offers them.
    std::vector<const char*> Kinds = {};
};

// The whole tool: its commands and the texts of its overview around them.
struct TTool {
    const char* Program;
    const char* Intro;
    std::vector<TCommand> Commands;
    // The paragraph after the commands, about inputs and outputs.
    const char* Notes;
    // The options of the tool itself (help and version), shown after the notes.
    std::vector<TOptionLine> Options;
    const char* ExitStatus;
};

// "encode [-o OUT] [IN]": the command with its options, as the usage and the overview show it.
std::string Synopsis(const TCommand& command);
// The help of a command: its usage line, its description and a line for each option.
std::string CommandHelp(const TTool& tool, const TCommand& command);
// The overview: the usage, the intro, a line for each command, the notes, the tool's options
// and the exit statuses.
std::string ToolHelp(const TTool& tool);

// The command called name, or nullptr.
const TCommand* FindCommand(const TTool& tool, const std::string& name);
// Whether the argument names option, in its short or its long form.
bool Names(const TOption& option, const std::string& argument);

// A call the tool cannot make sense of: reported with the usage of Command (the overview when
// null), exit status 2.
class EUsage : public std::exception {
public:
    EUsage(std::string message, const TCommand* command)
        : FMessage(std::move(message)), FCommand(command) {}
    const char* what() const noexcept override { return FMessage.c_str(); }
    const TCommand* Command() const { return FCommand; }

private:
    std::string FMessage;
    const TCommand* FCommand;
};

// Fills call from the arguments after the command's name: one input at most, "--" ending the
// options, values given as "--name=value", "--name value", "-xVALUE" or "-x VALUE". Returns
// false when help was asked for (help names the option that asks). Throws EUsage for an
// option of another command ("does not take"), one of no command, a missing, surplus, empty
// or unknown value, a value that is no whole number where one is asked, or a second input.
bool ParseArguments(const TTool& tool, const TCommand& command, const TOption& help,
                    const std::vector<std::string>& args, TCall& call);

} // namespace HuffkodCli
