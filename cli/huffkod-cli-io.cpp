// huffkod-cli: whole-file input and output.

#include "huffkod-cli-io.h"

#include "FileStore.h"

namespace HuffkodCli {

// A named file is read as cat reads it: a pipe or a device too. A regular file is read under
// the file layer's shared lock, like the window's files.
std::string ReadWhole(const std::string& name) {
    if (name == kStdName) {
        return HuffUnit::TInputFile::StandardInput(kStdinName).ReadRest();
    }
    return HuffUnit::TInputFile(name, HuffUnit::TInputKind::AnyFile).ReadRest();
}

// A file is replaced only by its complete new content, so a failed write (a full disk) never
// costs the user the old one; a device or pipe named as output is written directly.
void WriteWhole(const std::string& name, const std::string& bytes) {
    HuffUnit::TOutputFile out = name == kStdName
                                    ? HuffUnit::TOutputFile::StandardOutput(kStdoutName)
                                    : HuffUnit::TOutputFile(name);
    out.Write(bytes);
    out.Commit();
}

} // namespace HuffkodCli
