// huffkod-cli: the progress line.

#include "huffkod-cli-progress.h"

#include <cstdio>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace HuffkodCli {

namespace {

// Work shorter than this shows no line at all; a line is redrawn at most this often.
constexpr auto kQuietFor = std::chrono::milliseconds(1000);
constexpr auto kRedraw = std::chrono::milliseconds(200);

} // namespace

bool ErrorIsTerminal() {
#ifdef _WIN32
    return ::_isatty(::_fileno(stderr)) != 0;
#else
    return ::isatty(STDERR_FILENO) != 0;
#endif
}

TProgress::TProgress(std::string what, std::uint64_t total, bool shown, unsigned passes)
    : FWhat(std::move(what)), FTotal(total), FShown(shown && ErrorIsTerminal()),
      FPasses(passes == 0 ? 1 : passes), FStart(std::chrono::steady_clock::now()), FLast(FStart) {}

TProgress::~TProgress() {
    if (FWritten) {
        // The line goes, so that what follows on the terminal starts clean.
        std::fputs("\r\033[K", stderr);
        std::fflush(stderr);
    }
}

void TProgress::At(std::uint64_t done) {
    if (!FShown) {
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    if (now - FStart < kQuietFor || (FWritten && now - FLast < kRedraw)) {
        return;
    }
    FLast = now;
    FWritten = true;
    const unsigned percent = FTotal == 0 ? 100u : unsigned(done * 100 / FTotal);
    std::fprintf(stderr, "\r\033[K%s: %u %% (%llu of %llu MiB)", FWhat.c_str(), percent,
                 static_cast<unsigned long long>(done / FPasses >> 20),
                 static_cast<unsigned long long>(FTotal / FPasses >> 20));
    std::fflush(stderr);
}

} // namespace HuffkodCli
