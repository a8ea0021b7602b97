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
inline constexpr const char* kNotUtf8Text = "Súbor \"%s\" nie je textový súbor v kódovaní UTF-8.";

// The whole content of the regular file fileName, exactly as stored, read under the file
// layer's shared lock like an encoded file. Throws HuffUnit::EFileError with kTextOpenText when
// it cannot be opened, is no regular file or another instance holds it, kTextReadText when
// reading fails, and kNotUtf8Text when its bytes are no valid UTF-8: such a file is refused
// rather than shown with substitute characters, which a later save would write over the
// original.
std::string LoadTextFile(const std::string& fileName);

// Replaces fileName by exactly the bytes of text (an empty text gives an empty file), under the
// rules of an encoded file: the new content goes to a temporary file beside it, which takes the
// place of the old file only once it is completely written and flushed; a replaced file keeps
// its permissions, a link stays a link, and a file another instance holds is refused. On any
// failure the old file stays as it was and HuffUnit::EFileError is thrown: kTextCreateText when
// the new file cannot be made (a missing or write-protected folder, a write-protected file, a
// folder of that name), kTextWriteText when writing it fails (a full disk, say).
void SaveTextFile(const std::string& text, const std::string& fileName);
