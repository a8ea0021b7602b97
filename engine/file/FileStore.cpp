// FileStore: the parts of the file layer that are the same on every system, built on the
// platform's TInputFile and TOutputFile.
#include "FileStore.h"

#include "ByteNames.h"

#include <utility>

namespace HuffUnit {

namespace {

// Enough to keep a read's system calls few without a buffer worth noticing on the stack.
constexpr std::size_t kChunk = 1 << 16;

} // namespace

EFileError FileError(const char* format, const std::string& fileName, const std::string& reason) {
    const std::string text(format);
    const std::size_t at = text.find("%s");
    std::string message = text.substr(0, at) + EscapeControls(fileName) + text.substr(at + 2);
    if (!reason.empty()) {
        message += ": " + reason;
    }
    return EFileError(message);
}

// Only the destructor differs between the systems: what was mapped, and how it goes.
TFileView::TFileView(TFileView&& other) noexcept
    : FMapping(std::exchange(other.FMapping, nullptr)), FMapped(std::exchange(other.FMapped, 0)),
      FData(std::exchange(other.FData, nullptr)), FSize(std::exchange(other.FSize, 0)) {}

TFileView& TFileView::operator=(TFileView&& other) noexcept {
    if (this != &other) {
        // The view held until now goes with old.
        TFileView old(std::move(*this));
        FMapping = std::exchange(other.FMapping, nullptr);
        FMapped = std::exchange(other.FMapped, 0);
        FData = std::exchange(other.FData, nullptr);
        FSize = std::exchange(other.FSize, 0);
    }
    return *this;
}

std::string TInputFile::ReadRest() {
    std::string bytes;
    if (HasSize()) {
        bytes.reserve(static_cast<std::size_t>(Size())); // the file system's number
    }
    char chunk[kChunk];
    for (;;) {
        const std::size_t got = Read(chunk, sizeof chunk);
        bytes.append(chunk, got);
        if (got < sizeof chunk) {
            return bytes;
        }
    }
}

std::string ReadWholeFile(const std::string& fileName) {
    return TInputFile(fileName).ReadRest();
}

void ReplaceWholeFile(const std::string& fileName, const std::string& bytes) {
    TOutputFile out(fileName);
    out.Write(bytes);
    out.Commit();
}

} // namespace HuffUnit
