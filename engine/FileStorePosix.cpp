// FileStore on POSIX systems: open(2), flock(2), fsync(2) and rename(2).

#include "FileStore.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <random>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace HuffUnit {

namespace {

constexpr std::size_t kChunk = 1 << 16;

[[noreturn]] void ThrowFile(const char* format, const std::string& name) {
    throw FileError(format, name);
}

// Owns one file descriptor; the standard streams' are borrowed and never closed.
class TFd {
public:
    explicit TFd(int fd = -1, bool owned = true) : FFd(fd), FOwned(owned) {}
    ~TFd() { Reset(); }
    TFd(const TFd&) = delete;
    TFd& operator=(const TFd&) = delete;

    int Get() const { return FFd; }
    explicit operator bool() const { return FFd >= 0; }
    void Reset(int fd = -1, bool owned = true) {
        if (FFd >= 0 && FOwned) {
            ::close(FFd);
        }
        FFd = fd;
        FOwned = owned;
    }
    // Closes and reports whether the close succeeded: for a written file a late write error
    // can surface only here.
    bool Close() {
        const int fd = std::exchange(FFd, -1);
        return fd < 0 || !FOwned || ::close(fd) == 0;
    }

private:
    int FFd;
    bool FOwned;
};

bool Lock(int fd, int how) {
    // Non-blocking: another instance holding the file refuses this one at once instead of
    // freezing the window until it lets go.
    return ::flock(fd, how | LOCK_NB) == 0;
}

bool WriteAll(int fd, const char* data, std::size_t count) {
    while (count > 0) {
        const ssize_t written = ::write(fd, data, count);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        count -= static_cast<std::size_t>(written);
    }
    return true;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

} // namespace

EFileError FileError(const char* format, const std::string& fileName) {
    const std::string text(format);
    const std::size_t at = text.find("%s");
    return EFileError(text.substr(0, at) + fileName + text.substr(at + 2));
}

bool FileExists(const std::string& fileName) {
    struct stat info;
    return ::stat(fileName.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

// ---------------------------------------------------------------------------------------------
// Reading

struct TInputFile::TImpl {
    TFd File;
    std::string Name;
    bool HasSize = false;
    std::uint64_t Size = 0;
    std::uint64_t Position = 0;
};

TInputFile::TInputFile(std::unique_ptr<TImpl> impl) : FImpl(std::move(impl)) {}

TInputFile::TInputFile(const std::string& fileName, TInputKind kind)
    : FImpl(std::make_unique<TImpl>()) {
    FImpl->Name = fileName;
    // O_NONBLOCK so that a pipe under the name of a file that must be regular cannot stall
    // the opening waiting for a writer.
    const int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY |
                      (kind == TInputKind::RegularFile ? O_NONBLOCK : 0);
    FImpl->File.Reset(::open(fileName.c_str(), flags));
    struct stat info;
    if (!FImpl->File || ::fstat(FImpl->File.Get(), &info) != 0) {
        ThrowFile(kOpenFileText, fileName);
    }
    const bool regular = S_ISREG(info.st_mode);
    if (kind == TInputKind::RegularFile && !regular) {
        ThrowFile(kOpenFileText, fileName);
    }
    if (regular) {
        if (!Lock(FImpl->File.Get(), LOCK_SH)) {
            ThrowFile(kOpenFileText, fileName);
        }
        FImpl->HasSize = true;
        FImpl->Size = static_cast<std::uint64_t>(info.st_size);
    }
}

TInputFile TInputFile::StandardInput(const std::string& shownName) {
    auto impl = std::make_unique<TImpl>();
    impl->File.Reset(STDIN_FILENO, false);
    impl->Name = shownName;
    return TInputFile(std::move(impl));
}

TInputFile::~TInputFile() = default;
TInputFile::TInputFile(TInputFile&& other) noexcept = default;
TInputFile& TInputFile::operator=(TInputFile&& other) noexcept = default;

const std::string& TInputFile::Name() const {
    return FImpl->Name;
}

bool TInputFile::HasSize() const {
    return FImpl->HasSize;
}

std::uint64_t TInputFile::Size() const {
    return FImpl->Size;
}

std::uint64_t TInputFile::Position() const {
    return FImpl->Position;
}

std::size_t TInputFile::Read(char* buffer, std::size_t count) {
    std::size_t done = 0;
    while (done < count) {
        const ssize_t got = ::read(FImpl->File.Get(), buffer + done, count - done);
        if (got == 0) {
            break;
        }
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            ThrowFile(kReadFileText, FImpl->Name);
        }
        done += static_cast<std::size_t>(got);
        FImpl->Position += static_cast<std::uint64_t>(got);
    }
    return done;
}

std::size_t TInputFile::ReadAt(std::uint64_t offset, char* buffer, std::size_t count) {
    std::size_t done = 0;
    while (done < count) {
        const ssize_t got = ::pread(FImpl->File.Get(), buffer + done, count - done,
                                    static_cast<off_t>(offset + done));
        if (got == 0) {
            break;
        }
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            ThrowFile(kReadFileText, FImpl->Name);
        }
        done += static_cast<std::size_t>(got);
    }
    return done;
}

std::string TInputFile::ReadRest() {
    std::string bytes;
    if (FImpl->HasSize) {
        bytes.reserve(static_cast<std::size_t>(FImpl->Size)); // the file system's number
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

// ---------------------------------------------------------------------------------------------
// Replacing

struct TOutputFile::TImpl {
    ~TImpl() {
        if (!TempPath.empty()) {
            Out.Reset();
            ::unlink(TempPath.c_str());
        }
    }

    // Creates the temporary file beside Target exclusively, under a random name. The mode 0666
    // goes with the request so that the umask decides, as for any new file of the program.
    bool CreateTemp(const std::string& prefix) {
        static const char kTail[] = "abcdefghijklmnopqrstuvwxyz0123456789";
        static std::minstd_rand random(static_cast<std::minstd_rand::result_type>(
            std::chrono::steady_clock::now().time_since_epoch().count() ^ ::getpid()));
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::string path = prefix;
            for (int i = 0; i < 6; ++i) {
                path.push_back(kTail[random() % (sizeof kTail - 1)]);
            }
            const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd >= 0) {
                Out.Reset(fd);
                TempPath = std::move(path);
                return true;
            }
            if (errno != EEXIST) {
                return false;
            }
        }
        return false;
    }

    // The temporary file, made at the first bytes (or at the commit of an empty content), so
    // that nothing appears beside the target before there is something to write.
    void EnsureOut() {
        if (Out || Committed) {
            return;
        }
        if (!CreateTemp(Target + ".") &&
            !(errno == ENAMETOOLONG && CreateTemp(FolderOf(Target) + "/.huffkod."))) {
            ThrowFile(kCreateFileText, Name);
        }
        if (!Lock(Out.Get(), LOCK_EX)) {
            ThrowFile(kCreateFileText, Name);
        }
        if (Existing) {
            if (::fchmod(Out.Get(), ExistingInfo.st_mode & 07777) != 0) {
                ThrowFile(kCreateFileText, Name);
            }
            if (::fchown(Out.Get(), ExistingInfo.st_uid, ExistingInfo.st_gid) != 0) {
                // Only root may give a file away; anyone else's replacement is simply theirs.
            }
        }
    }

    std::string Name;   // as the caller gave it, for the error texts
    std::string Target; // the file replaced: Name, or the file a link of that name points to
    bool Direct = false; // written in place: a device, a pipe, the standard output
    bool Committed = false;
    TFd Existing; // the old file, held under the lock until it is replaced
    struct stat ExistingInfo {};
    TFd Out;
    std::string TempPath;
};

TOutputFile::TOutputFile(std::unique_ptr<TImpl> impl) : FImpl(std::move(impl)) {}

TOutputFile::TOutputFile(const std::string& fileName) : FImpl(std::make_unique<TImpl>()) {
    TImpl& f = *FImpl;
    f.Name = fileName;
    f.Target = fileName;
    if (fileName.empty()) {
        ThrowFile(kCreateFileText, fileName);
    }

    // What is no regular file cannot be replaced by renaming; it is written as the shell's ">"
    // writes it: a device, a pipe.
    struct stat info;
    if (::stat(fileName.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        if (S_ISDIR(info.st_mode)) {
            ThrowFile(kCreateFileText, fileName);
        }
        f.Direct = true;
        f.Out.Reset(::open(fileName.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY));
        if (!f.Out) {
            ThrowFile(kCreateFileText, fileName);
        }
        return;
    }

    // A symbolic link stays a link: the file it points to is the one replaced.
    struct stat linkInfo;
    if (::lstat(fileName.c_str(), &linkInfo) == 0 && S_ISLNK(linkInfo.st_mode)) {
        char* resolved = ::realpath(fileName.c_str(), nullptr);
        if (resolved == nullptr) {
            ThrowFile(kCreateFileText, fileName);
        }
        f.Target = resolved;
        std::free(resolved);
    }

    // The existing file is opened for writing although it is only replaced: a write-protected
    // file must refuse the save as it would refuse being emptied, and the lock on it keeps
    // another instance from reading or saving it meanwhile.
    f.Existing.Reset(::open(f.Target.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (f.Existing) {
        if (::fstat(f.Existing.Get(), &f.ExistingInfo) != 0 || !S_ISREG(f.ExistingInfo.st_mode) ||
            !Lock(f.Existing.Get(), LOCK_EX)) {
            ThrowFile(kCreateFileText, fileName);
        }
    } else if (errno != ENOENT) {
        ThrowFile(kCreateFileText, fileName);
    }
}

TOutputFile TOutputFile::StandardOutput(const std::string& shownName) {
    auto impl = std::make_unique<TImpl>();
    impl->Name = shownName;
    impl->Direct = true;
    impl->Out.Reset(STDOUT_FILENO, false);
    return TOutputFile(std::move(impl));
}

TOutputFile::~TOutputFile() = default;
TOutputFile::TOutputFile(TOutputFile&& other) noexcept = default;
TOutputFile& TOutputFile::operator=(TOutputFile&& other) noexcept = default;

void TOutputFile::Write(const char* data, std::size_t count) {
    TImpl& f = *FImpl;
    f.EnsureOut();
    if (!WriteAll(f.Out.Get(), data, count)) {
        ThrowFile(kWriteFileText, f.Name);
    }
}

void TOutputFile::Commit() {
    TImpl& f = *FImpl;
    if (f.Committed) {
        return;
    }
    if (f.Direct) {
        f.Committed = true;
        if (!f.Out.Close()) {
            ThrowFile(kWriteFileText, f.Name);
        }
        return;
    }
    f.EnsureOut();
    if (::fsync(f.Out.Get()) != 0 || !f.Out.Close() ||
        ::rename(f.TempPath.c_str(), f.Target.c_str()) != 0) {
        ThrowFile(kWriteFileText, f.Name);
    }
    f.TempPath.clear();
    f.Committed = true;
    f.Existing.Reset();

    // Makes the new name durable too; the content already is, so a failure here loses nothing.
    TFd folder(::open(FolderOf(f.Target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder) {
        ::fsync(folder.Get());
    }
}

void ReplaceWholeFile(const std::string& fileName, const std::string& bytes) {
    TOutputFile out(fileName);
    out.Write(bytes);
    out.Commit();
}

} // namespace HuffUnit
