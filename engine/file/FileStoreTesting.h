// What the file layer's tests may change in it to reach a path the system would not take by
// itself. Never called by the program.
#pragma once

namespace HuffUnit::Testing {

// POSIX: whether a save writes into an unnamed file where the system offers one (the default)
// or always into a named temporary file beside the target, as where it offers none.
void UseUnnamedTemporaryFiles(bool use);

// Saves with named temporary files for as long as it lives.
struct TNamedTemporaryFiles {
    TNamedTemporaryFiles() { UseUnnamedTemporaryFiles(false); }
    ~TNamedTemporaryFiles() { UseUnnamedTemporaryFiles(true); }
    TNamedTemporaryFiles(const TNamedTemporaryFiles&) = delete;
    TNamedTemporaryFiles& operator=(const TNamedTemporaryFiles&) = delete;
};

} // namespace HuffUnit::Testing
