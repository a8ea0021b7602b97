// huffkod-cli: a progress line on a terminal for work that takes more than about a second, as
// zstd shows one: never into a pipe or a file, and not at all with -q.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace HuffkodCli {

class TProgress {
public:
    // what names the work ("encode"); total is how many bytes it goes through, in passes
    // over the same bytes (encode reads its text twice), and the line counts the bytes of one.
    // shown false (-q) keeps it silent; so does a standard error that is no terminal.
    TProgress(std::string what, std::uint64_t total, bool shown, unsigned passes = 1);
    ~TProgress();
    TProgress(const TProgress&) = delete;
    TProgress& operator=(const TProgress&) = delete;

    // done of the total bytes are through.
    void At(std::uint64_t done);

private:
    std::string FWhat;
    std::uint64_t FTotal;
    bool FShown;
    unsigned FPasses;
    bool FWritten = false;
    std::chrono::steady_clock::time_point FStart;
    std::chrono::steady_clock::time_point FLast;
};

// Whether standard error is a terminal.
bool ErrorIsTerminal();

} // namespace HuffkodCli
