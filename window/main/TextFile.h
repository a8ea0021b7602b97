// TextFile: the plain text files of the window, read into and written from the text box
// MemoText. A text file holds the box's text as UTF-8 bytes, nothing more: no byte-order mark
// is added and none is taken away, no final line break is added.
#pragma once

#include "FileStore.h"

#include <string>

// The texts the user is shown, the engine's own for its files; the file name goes between the
// double quotes.
inline constexpr const char* kTextOpenText = HuffUnit::kOpenFileText;
inline constexpr const char* kTextReadText = HuffUnit::kReadFileText;
inline constexpr const char* kTextCreateText = HuffUnit::kCreateFileText;
inline constexpr const char* kTextWriteText = HuffUnit::kWriteFileText;

// The whole content of the regular file fileName, exactly as stored, read under the file
// layer's shared lock like an encoded file. Bytes that are no valid UTF-8 (a text saved in
// Windows-1250, say) are returned as they are: the text box shows them as replacement
// characters but keeps the bytes, so that a save writes them back unchanged. Throws
// HuffUnit::EFileError with kTextOpenText when it cannot be opened, is no regular file or
// another instance holds it, and kTextReadText when reading fails.
std::string LoadTextFile(const std::string& fileName);

// Replaces fileName by exactly the bytes of text (an empty text gives an empty file), under the
// rules of an encoded file: the new content goes to a temporary file beside it, which takes the
// place of the old file only once it is completely written and flushed; a replaced file keeps
// its permissions, a link stays a link, and a file another instance holds is refused. On any
// failure the old file stays as it was and HuffUnit::EFileError is thrown: kTextCreateText when
// the new file cannot be made (a missing or write-protected folder, a write-protected file, a
// folder of that name), kTextWriteText when writing it fails (a full disk, say).
void SaveTextFile(const std::string& text, const std::string& fileName);
