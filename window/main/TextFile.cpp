/*
 * Hands whole texts to the file layer and lets its exceptions pass through.
 */
#include "TextFile.h"

#include "FileStore.h"

std::string LoadTextFile(const std::string& fileName) {
    return HuffUnit::ReadWholeFile(fileName);
}

void SaveTextFile(const std::string& text, const std::string& fileName) {
    HuffUnit::ReplaceWholeFile(fileName, text);
}
