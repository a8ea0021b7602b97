#include "TextFile.h"

#include "FileStore.h"
#include "Utf8.h"

std::string LoadTextFile(const std::string& fileName) {
    std::string content = HuffUnit::ReadWholeFile(fileName);
    if (!HuffUnit::IsValidUtf8(content)) {
        throw HuffUnit::FileError(kNotUtf8Text, fileName);
    }
    return content;
}

void SaveTextFile(const std::string& text, const std::string& fileName) {
    HuffUnit::ReplaceWholeFile(fileName, text);
}
