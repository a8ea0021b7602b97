// huffkod-cli: the usage, the help texts and the parsing, made from the table of commands.

#include "huffkod-cli-table.h"

#include <algorithm>
#include <utility>

namespace HuffkodCli {

namespace {

// An option's labels are padded to one width within a help, but at least to this one, so that
// the texts of the commands with short labels all start in the same column.
constexpr std::size_t kMinLabelWidth = 12;
// Where a command's summary starts in the overview; a longer synopsis gets a line of its own.
constexpr std::size_t kSummaryColumn = 33;

// The value as the usage shows it: its name, or the choices.
std::string ShownValue(const TOption& option) {
    if (option.Value != nullptr) {
        return option.Value;
    }
    std::string shown;
    for (const char* choice : option.Choices) {
        shown += (shown.empty() ? "" : "|") + std::string(choice);
    }
    return shown;
}

bool TakesValue(const TOption& option) {
    return option.Value != nullptr || !option.Choices.empty();
}

std::string Label(const TOptionLine& line) {
    const TOption& option = *line.Option;
    if (line.Choice != nullptr) {
        return std::string("    ") + option.Long + " " + line.Choice;
    }
    std::string label = option.Short != nullptr ? std::string(option.Short) + ", " : "    ";
    label += option.Long;
    if (TakesValue(option)) {
        label += " " + ShownValue(option);
    }
    return label;
}

std::string OptionLines(const std::vector<TOptionLine>& lines) {
    std::size_t width = kMinLabelWidth;
    for (const TOptionLine& line : lines) {
        width = std::max(width, Label(line).size());
    }
    const std::string indent(2 + width + 2, ' ');
    std::string out;
    for (const TOptionLine& line : lines) {
        std::string label = Label(line);
        label.resize(width, ' ');
        out += "  " + label + "  ";
        for (const char* c = line.Text; *c != '\0'; ++c) {
            out += *c;
            if (*c == '\n') {
                out += indent;
            }
        }
        out += '\n';
    }
    return out;
}

// The options of the usage line: each once, in the order of the help's lines.
std::vector<const TOption*> UsageOptions(const TCommand& command) {
    std::vector<const TOption*> options;
    for (const TOptionLine& line : command.Options) {
        if (std::find(options.begin(), options.end(), line.Option) == options.end()) {
            options.push_back(line.Option);
        }
    }
    return options;
}

// The option of any command that the argument names, or nullptr.
const TOption* FindOption(const TTool& tool, const std::string& name) {
    for (const TCommand& command : tool.Commands) {
        for (const TOptionLine& line : command.Options) {
            if (Names(*line.Option, name)) {
                return line.Option;
            }
        }
    }
    return nullptr;
}

// "--name=value" split at '='; "-xVALUE" after its two characters, as getopt allows.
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
        a.Name = arg.substr(0, 2);
        a.Value = arg.substr(2);
        a.HasValue = true;
    } else {
        a.Name = arg;
    }
    return a;
}

// "dot or svg", "a, b or c".
std::string ChoiceList(const TOption& option) {
    std::string list;
    for (std::size_t i = 0; i < option.Choices.size(); ++i) {
        if (i > 0) {
            list += i + 1 == option.Choices.size() ? " or " : ", ";
        }
        list += option.Choices[i];
    }
    return list;
}

} // namespace

std::string TCall::Value(const TOption& option) const {
    const auto it = Options.find(option.Long);
    return it == Options.end() ? std::string() : it->second;
}

std::string Synopsis(const TCommand& command) {
    std::string synopsis = command.Name;
    for (const TOption* option : UsageOptions(command)) {
        synopsis += " [";
        synopsis += option->Short != nullptr ? option->Short : option->Long;
        if (TakesValue(*option)) {
            synopsis += " " + ShownValue(*option);
        }
        synopsis += "]";
    }
    return synopsis + " " + (command.Operands != nullptr ? command.Operands : "[IN]");
}

std::string CommandHelp(const TTool& tool, const TCommand& command) {
    return "Usage: " + std::string(tool.Program) + " " + Synopsis(command) + "\n" +
           command.Description + "\n" + OptionLines(command.Options);
}

std::string ToolHelp(const TTool& tool) {
    std::string out = "Usage: " + std::string(tool.Program) + " COMMAND [OPTION]... [IN]\n";
    out += tool.Intro;
    out += "\nCommands:\n";
    for (const TCommand& command : tool.Commands) {
        std::string line = "  " + Synopsis(command);
        if (line.size() + 2 > kSummaryColumn) {
            line += "\n";
            line.append(kSummaryColumn, ' ');
        } else {
            line.resize(kSummaryColumn, ' ');
        }
        out += line + command.Summary + "\n";
    }
    out += "\n";
    out += tool.Notes;
    out += "\n" + OptionLines(tool.Options) + "\n";
    return out + tool.ExitStatus;
}

const TCommand* FindCommand(const TTool& tool, const std::string& name) {
    for (const TCommand& command : tool.Commands) {
        if (name == command.Name) {
            return &command;
        }
    }
    return nullptr;
}

bool Names(const TOption& option, const std::string& argument) {
    return argument == option.Long || (option.Short != nullptr && argument == option.Short);
}

bool ParseArguments(const TTool& tool, const TCommand& command, const TOption& help,
                    const std::vector<std::string>& args, TCall& call) {
    bool optionsEnd = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnd || arg == kStdName || arg.empty() || arg[0] != '-') {
            if (call.Operands.size() >= command.MaxOperands) {
                throw EUsage(command.MaxOperands == 1
                                 ? "only one input may be given: \"" + arg + "\""
                                 : "too many operands: \"" + arg + "\"",
                             &command);
            }
            if (call.Operands.empty()) {
                call.In = arg;
            }
            call.Operands.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnd = true;
            continue;
        }
        const TArgument a = Split(arg);
        if (Names(help, a.Name)) {
            return false;
        }
        // The command's own option first: two commands may spell different options alike
        // (--format takes other pictures for the tree than for the steps).
        const std::vector<const TOption*> own = UsageOptions(command);
        const auto mine = std::find_if(own.begin(), own.end(),
                                       [&](const TOption* o) { return Names(*o, a.Name); });
        const TOption* option = mine != own.end() ? *mine : FindOption(tool, a.Name);
        if (option == nullptr) {
            throw EUsage("unknown option " + a.Name, &command);
        }
        if (mine == own.end()) {
            throw EUsage(std::string(command.Name) + " does not take " + a.Name, &command);
        }
        if (!TakesValue(*option)) {
            if (a.HasValue) {
                throw EUsage(a.Name + " takes no value", &command);
            }
            call.Options[option->Long].clear();
            continue;
        }
        std::string value = a.Value;
        if (!a.HasValue) {
            if (i + 1 >= args.size()) {
                throw EUsage(a.Name + " needs a value", &command);
            }
            value = args[++i];
        }
        if (!option->Choices.empty() &&
            std::none_of(option->Choices.begin(), option->Choices.end(),
                         [&](const char* choice) { return value == choice; })) {
            throw EUsage(a.Name + " must be " + ChoiceList(*option) + ", not \"" + value + "\"",
                         &command);
        }
        if (option->Number && !value.empty() &&
            (value.size() > 6 || value.find_first_not_of("0123456789") != std::string::npos)) {
            throw EUsage(a.Name + " must be a whole number, not \"" + value + "\"", &command);
        }
        call.Options[option->Long] = std::move(value);
    }
    // Checked once every option is read, so that a later option may still be the fault named.
    for (const auto& [name, value] : call.Options) {
        const TOption* option = FindOption(tool, name);
        if (value.empty() && option->EmptyText != nullptr) {
            throw EUsage(option->EmptyText, &command);
        }
    }
    return true;
}

} // namespace HuffkodCli
