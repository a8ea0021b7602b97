// huffkod-cli: reading and writing whole files and the standard streams.
#pragma once

#include <string>

namespace HuffkodCli {

// The name that stands for standard input or output on the command line.
inline constexpr const char* kStdName = "-";
// How standard input and output are named in error texts, as grep does.
inline constexpr const char* kStdinName = "(standard input)";
inline constexpr const char* kStdoutName = "(standard output)";

// Every byte of the file name (kStdName: standard input), unchanged. Throws
// HuffUnit::EFileError with the engine's open or read text naming the file.
std::string ReadWhole(const std::string& name);

// Writes bytes to the file name (kStdName: standard output), creating or emptying it. Throws
// HuffUnit::EFileError with the engine's create or write text naming the file.
void WriteWhole(const std::string& name, const std::string& bytes);

} // namespace HuffkodCli
