// huffkod-cli: the bash completion script, written out of the table of commands.

#include "huffkod-cli-completion.h"

#include <algorithm>
#include <vector>

namespace HuffkodCli {

namespace {

// A word for the shell, in single quotes.
std::string Quoted(const std::string& word) {
    std::string quoted = "'";
    for (const char c : word) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

// A shell name made of the program's: "huffkod-cli" gives "_huffkod_cli".
std::string FunctionName(const std::string& program) {
    std::string name = "_";
    for (const char c : program) {
        const bool plain =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        name += plain ? c : '_';
    }
    return name;
}

// The spellings of the options, short before long, separated by spaces.
std::string Spellings(const std::vector<const TOption*>& options) {
    std::string words;
    for (const TOption* option : options) {
        for (const char* spelling : {option->Short, option->Long}) {
            if (spelling != nullptr) {
                words += (words.empty() ? "" : " ") + std::string(spelling);
            }
        }
    }
    return words;
}

// The case pattern of an option: "-o | --output".
std::string Pattern(const TOption& option) {
    return option.Short != nullptr ? Quoted(option.Short) + " | " + Quoted(option.Long)
                                   : Quoted(option.Long);
}

// The shell command that completes cur as a value of option: its choices, its suggestions or
// file names; empty for an option that takes no value.
std::string ValueCompletion(const TOption& option, const std::string& name) {
    auto words = [](const std::vector<const char*>& list) {
        std::string joined;
        for (const char* word : list) {
            joined += (joined.empty() ? "" : " ") + std::string(word);
        }
        return joined;
    };
    if (!option.Choices.empty()) {
        return name + "_words " + Quoted(words(option.Choices)) + " \"$cur\"";
    }
    if (!option.Suggestions.empty()) {
        return name + "_words " + Quoted(words(option.Suggestions)) + " \"$cur\"";
    }
    if (option.Value != nullptr) {
        return name + "_files \"$cur\"";
    }
    return {};
}

std::vector<const TOption*> CommandOptions(const TCommand& command, const TOption& help) {
    std::vector<const TOption*> options;
    for (const TOptionLine& line : command.Options) {
        if (std::find(options.begin(), options.end(), line.Option) == options.end()) {
            options.push_back(line.Option);
        }
    }
    options.push_back(&help);
    return options;
}

// Every option of any command, each once.
std::vector<const TOption*> AllOptions(const TTool& tool, const TOption& help) {
    std::vector<const TOption*> all;
    for (const TCommand& command : tool.Commands) {
        for (const TOption* option : CommandOptions(command, help)) {
            if (std::find(all.begin(), all.end(), option) == all.end()) {
                all.push_back(option);
            }
        }
    }
    return all;
}

} // namespace

std::string BashCompletion(const TTool& tool, const TOption& help) {
    const std::string name = FunctionName(tool.Program);
    const std::vector<const TOption*> all = AllOptions(tool, help);

    std::string commands;
    for (const TCommand& command : tool.Commands) {
        commands += std::string(commands.empty() ? "" : " ") + command.Name;
    }
    std::vector<const TOption*> own;
    for (const TOptionLine& line : tool.Options) {
        own.push_back(line.Option);
    }

    std::string out;
    out += "# bash completion for " + std::string(tool.Program) + ", written by \"" + tool.Program +
           " " + kBashCompletionOption + "\"\n";
    out += "# from the tool's table of commands: change the table, not this file.\n\n";

    // The words that match cur, one reply each. The functions hold even under "set -u".
    out += name + "_words()\n{\n";
    out += "    mapfile -t COMPREPLY < <(compgen -W \"$1\" -- \"$2\")\n}\n\n";
    // File names starting with cur; with a pattern, only the files it matches and the folders
    // that may hold them. Outside a completion compopt has nothing to set and says so.
    out += name + "_files()\n{\n";
    out += "    local file\n";
    out += "    COMPREPLY=()\n";
    out += "    compopt -o filenames 2>/dev/null\n";
    out += "    while IFS= read -r file; do\n";
    out += "        if [[ -z ${2-} || -d $file || $file == $2 ]]; then\n";
    out += "            COMPREPLY+=(\"$file\")\n";
    out += "        fi\n";
    out += "    done < <(compgen -f -- \"$1\")\n}\n\n";

    out += name + "()\n{\n";
    out +=
        "    local cur=${COMP_WORDS[COMP_CWORD]} word i options expect= encoded=0 ended=0 kinds=\n";
    out += "    COMPREPLY=()\n";
    out += "    if ((COMP_CWORD == 1)); then\n";
    out += "        if [[ $cur == -* ]]; then\n";
    out += "            " + name + "_words " + Quoted(Spellings(own)) + " \"$cur\"\n";
    out += "        else\n";
    out += "            " + name + "_words " + Quoted(commands) + " \"$cur\"\n";
    out += "        fi\n";
    out += "        return 0\n";
    out += "    fi\n";
    out += "    case ${COMP_WORDS[1]} in\n";
    for (const TCommand& command : tool.Commands) {
        out += "    " + Quoted(command.Name) + ")\n";
        out += "        options=" + Quoted(Spellings(CommandOptions(command, help))) + "\n";
        if (command.EncodedIn) {
            out += "        encoded=1\n";
        }
        if (!command.Kinds.empty()) {
            std::string kinds;
            for (const char* kind : command.Kinds) {
                kinds += (kinds.empty() ? "" : " ") + std::string(kind);
            }
            out += "        kinds=" + Quoted(kinds) + "\n";
        }
        out += "        ;;\n";
    }
    out += "    *) return 0 ;;\n";
    out += "    esac\n";

    // The words before cur, as the tool reads them. Bash makes the "=" of "--format=svg" a
    // word of its own, between the option and its value.
    out += "    for ((i = 2; i < COMP_CWORD; i++)); do\n";
    out += "        word=${COMP_WORDS[i]}\n";
    out += "        if ((ended)); then\n";
    out += "            continue\n";
    out += "        elif [[ -n $expect ]]; then\n";
    out += "            [[ $word == = && ${COMP_WORDS[i - 1]} == \"$expect\" ]] || expect=\n";
    out += "            continue\n";
    out += "        fi\n";
    out += "        case $word in\n";
    out += "        --) ended=1 ;;\n";
    std::vector<std::string> patterns;
    for (const TOption* option : all) {
        const std::string pattern = Pattern(*option);
        if (std::find(patterns.begin(), patterns.end(), pattern) != patterns.end()) {
            continue;
        }
        patterns.push_back(pattern);
        const bool takesValue = option->Value != nullptr || !option->Choices.empty();
        if (takesValue) {
            out += "        " + pattern + ") expect=$word ;;\n";
        } else if (option->EncodedIn) {
            out += "        " + pattern + ") encoded=1 ;;\n";
        }
    }
    out += "        esac\n";
    out += "    done\n";

    // cur as the value of an option.
    out += "    if [[ -n $expect ]]; then\n";
    out += "        [[ $cur == = ]] && cur=\n";
    out += "        case $expect in\n";
    // Options spelt alike in two commands (--format of the tree and of the steps) take the
    // values of the command on the line.
    for (const std::string& pattern : patterns) {
        std::vector<const TOption*> alike;
        for (const TOption* option : all) {
            if (Pattern(*option) == pattern && !ValueCompletion(*option, name).empty()) {
                alike.push_back(option);
            }
        }
        if (alike.size() == 1) {
            out += "        " + pattern + ") " + ValueCompletion(*alike.front(), name) + " ;;\n";
        } else if (alike.size() > 1) {
            out += "        " + pattern + ")\n";
            out += "            case ${COMP_WORDS[1]} in\n";
            for (const TOption* option : alike) {
                std::string commands;
                for (const TCommand& command : tool.Commands) {
                    const std::vector<const TOption*> its = CommandOptions(command, help);
                    if (std::find(its.begin(), its.end(), option) != its.end()) {
                        commands += (commands.empty() ? "" : " | ") + Quoted(command.Name);
                    }
                }
                out += "            " + commands + ") " + ValueCompletion(*option, name) +
                       " ;;\n";
            }
            out += "            esac\n";
            out += "            ;;\n";
        }
    }
    out += "        esac\n";
    out += "        return 0\n";
    out += "    fi\n";

    out += "    if ((!ended)) && [[ $cur == -* ]]; then\n";
    out += "        " + name + "_words \"$options\" \"$cur\"\n";
    out += "    elif [[ -n $kinds ]] && ((COMP_CWORD == 2)); then\n";
    out += "        " + name + "_words \"$kinds\" \"$cur\"\n";
    out += "    elif ((encoded)); then\n";
    out += "        " + name + "_files \"$cur\" '*.dat'\n";
    out += "    else\n";
    out += "        " + name + "_files \"$cur\"\n";
    out += "    fi\n";
    out += "    return 0\n";
    out += "}\n\n";
    out += "complete -F " + name + " " + tool.Program + "\n";
    return out;
}

} // namespace HuffkodCli
