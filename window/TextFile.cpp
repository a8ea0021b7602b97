#include "TextFile.h"

#include "HuffUnit.h"

#include <QSaveFile>
#include <QString>

#include <cerrno>
#include <cstddef>
#include <cstdint>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void ThrowFile(const char* format, const std::string& name) {
    throw HuffUnit::FileError(format, name);
}

// Closes the descriptor on every way out of LoadTextFile.
class TReadFd {
public:
    explicit TReadFd(int fd) : Fd(fd) {}
    ~TReadFd() {
        if (Fd >= 0) {
            ::close(Fd);
        }
    }
    TReadFd(const TReadFd&) = delete;
    TReadFd& operator=(const TReadFd&) = delete;

    int Get() const { return Fd; }

private:
    int Fd;
};

} // namespace

bool IsValidUtf8(const std::string& bytes) {
    const std::size_t size = bytes.size();
    std::size_t i = 0;
    while (i < size) {
        const auto lead = static_cast<std::uint8_t>(bytes[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        std::size_t length = 0;
        // The range of the second byte is narrower for some leads: that is what rules out the
        // overlong forms, the surrogates U+D800 to U+DFFF and everything above U+10FFFF.
        std::uint8_t low = 0x80;
        std::uint8_t high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            if (lead == 0xE0) {
                low = 0xA0;
            } else if (lead == 0xED) {
                high = 0x9F;
            }
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            if (lead == 0xF0) {
                low = 0x90;
            } else if (lead == 0xF4) {
                high = 0x8F;
            }
        } else {
            return false;
        }
        if (size - i < length) {
            return false;
        }
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<std::uint8_t>(bytes[i + k]);
            if (next < low || next > high) {
                return false;
            }
            low = 0x80;
            high = 0xBF;
        }
        i += length;
    }
    return true;
}

std::string LoadTextFile(const std::string& fileName) {
    // O_NONBLOCK so that a pipe under this name cannot stall the window waiting for a writer;
    // only a regular file is read.
    TReadFd file(::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    struct stat info;
    if (file.Get() < 0 || ::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        ThrowFile(kTextOpenText, fileName);
    }
    std::string content;
    content.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
        if (got == 0) {
            break;
        }
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            ThrowFile(kTextReadText, fileName);
        }
        content.append(buffer, static_cast<std::size_t>(got));
    }
    if (!IsValidUtf8(content)) {
        ThrowFile(kNotUtf8Text, fileName);
    }
    return content;
}

void SaveTextFile(const std::string& text, const std::string& fileName) {
    // QSaveFile writes beside the target and renames over it on commit, keeping the replaced
    // file's permissions; it refuses a write-protected file and a folder of that name.
    QSaveFile file(QString::fromUtf8(fileName.data(), static_cast<qsizetype>(fileName.size())));
    if (fileName.empty() || !file.open(QIODevice::WriteOnly)) {
        ThrowFile(kTextCreateText, fileName);
    }
    const auto size = static_cast<qint64>(text.size());
    if (file.write(text.data(), size) != size || !file.commit()) {
        ThrowFile(kTextWriteText, fileName);
    }
}
