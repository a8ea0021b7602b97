// huffkod-cli: whole-file input and output, and the readable form of bytes.

#include "huffkod-cli-io.h"

#include "HuffUnit.h"

#include <cstdio>
#include <memory>

#include <sys/stat.h>

namespace HuffkodCli {

namespace {

// The engine's own texts, so that the tool reports a file the way the window does.
using HuffUnit::kCreateFileText;
using HuffUnit::kOpenFileText;
using HuffUnit::kReadFileText;
using HuffUnit::kWriteFileText;

[[noreturn]] void ThrowFile(const char* format, const std::string& name) {
    throw HuffUnit::FileError(format, name);
}

struct TFileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using TFilePtr = std::unique_ptr<std::FILE, TFileCloser>;

// Reads to the end in chunks rather than asking for the size first, so pipes, terminals and
// files that grow while being read all work the same.
std::string ReadStream(std::FILE* in, const std::string& name) {
    std::string bytes;
    char chunk[1 << 16];
    for (;;) {
        const std::size_t got = std::fread(chunk, 1, sizeof chunk, in);
        bytes.append(chunk, got);
        if (got < sizeof chunk) {
            break;
        }
    }
    if (std::ferror(in)) {
        ThrowFile(kReadFileText, name);
    }
    return bytes;
}

void WriteStream(std::FILE* out, const std::string& bytes, const std::string& name) {
    if (std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size() || std::fflush(out) != 0) {
        ThrowFile(kWriteFileText, name);
    }
}

} // namespace

std::string ReadWhole(const std::string& name) {
    if (name == kStdName) {
        return ReadStream(stdin, kStdinName);
    }
    TFilePtr in(std::fopen(name.c_str(), "rb"));
    if (!in) {
        ThrowFile(kOpenFileText, name);
    }
    return ReadStream(in.get(), name);
}

void WriteWhole(const std::string& name, const std::string& bytes) {
    if (name == kStdName) {
        WriteStream(stdout, bytes, kStdoutName);
        return;
    }
    // A file is replaced only by its complete new content, so a failed write (a full disk)
    // never costs the user the old one. A device or pipe named as output is written directly.
    struct stat info;
    if (::stat(name.c_str(), &info) != 0 || S_ISREG(info.st_mode)) {
        HuffUnit::SaveBytes(bytes, name);
        return;
    }
    TFilePtr out(std::fopen(name.c_str(), "wb"));
    if (!out) {
        ThrowFile(kCreateFileText, name);
    }
    WriteStream(out.get(), bytes, name);
    // A full disk may show only when the last buffer is written out on closing.
    if (std::fclose(out.release()) != 0) {
        ThrowFile(kWriteFileText, name);
    }
}

std::string EscapeByte(std::uint8_t byte) {
    switch (byte) {
    case '\t':
        return "\\t";
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\'':
        return "\\'";
    case '\\':
        return "\\\\";
    default:
        break;
    }
    if (byte >= 0x20 && byte < 0x7f) {
        return std::string(1, static_cast<char>(byte));
    }
    static const char kHex[] = "0123456789abcdef";
    return {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xf]};
}

std::string EscapeBytes(const std::string& s) {
    std::string out;
    for (const char c : s) {
        out += EscapeByte(static_cast<std::uint8_t>(c));
    }
    return out;
}

} // namespace HuffkodCli
