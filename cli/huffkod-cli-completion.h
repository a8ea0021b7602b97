// huffkod-cli: the bash completion of the tool, made from its table of commands so that a
// command or option added there is completed without a second list to keep in step.
#pragma once

#include "huffkod-cli-table.h"

#include <string>

namespace HuffkodCli {

// The option, hidden from the help, that writes the completion script; the build runs the tool
// with it and installs what it writes.
inline constexpr const char* kBashCompletionOption = "--bash-completion";

// The bash completion script of the tool: at the first word its commands, or its own options
// for a word that starts with "-"; after a command that command's options and help, the
// values an option takes (its choices, or file names), and for IN the files, only ".dat" files
// and folders when IN is an encoded file (an EncodedIn command, or an EncodedIn option given).
// Bash runs it as it is; it needs nothing of the bash-completion package.
std::string BashCompletion(const TTool& tool, const TOption& help);

} // namespace HuffkodCli
