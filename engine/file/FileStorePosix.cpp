// FileStore on POSIX systems: open(2), flock(2), fsync(2) and rename(2).

#include "FileStore.h"
#include "TempFileSlots.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <random>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace HuffUnit {

namespace {

[[noreturn]] void ThrowFile(const char* format, const std::string& name,
                            const std::string& reason = std::string()) {
    throw FileError(format, name, reason);
}

// The file error with the system's words for error, an errno value.
[[noreturn]] void ThrowSystem(const char* format, const std::string& name, int error) {
    ThrowFile(format, name, std::strerror(error));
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
    // Hands the descriptor over to the caller.
    int Release() { return std::exchange(FFd, -1); }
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

// Takes the lock how (LOCK_SH or LOCK_EX) on fd or throws the file error of format, saying
// that the file is in use when another process holds it.
void Lock(int fd, int how, const char* format, const std::string& name) {
    // Non-blocking: another instance holding the file refuses this one at once instead of
    // freezing the window until it lets go.
    if (::flock(fd, how | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            ThrowFile(format, name, kInUseReason);
        }
        ThrowSystem(format, name, errno);
    }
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

std::string BaseNameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file path finally names once its symbolic links are followed, whether or not that file
// exists yet. Gives false with errno set for a loop or a link that cannot be read.
bool FollowLinks(const std::string& path, std::string& target) {
    target = path;
    for (int depth = 0; depth < 40; ++depth) {
        struct stat info;
        if (::lstat(target.c_str(), &info) != 0) {
            return errno == ENOENT; // the end of the chain, made by the save
        }
        if (!S_ISLNK(info.st_mode)) {
            return true;
        }
        std::string link(static_cast<std::size_t>(info.st_size) + 1, '\0');
        const ssize_t length = ::readlink(target.c_str(), &link[0], link.size());
        if (length < 0) {
            return false;
        }
        link.resize(static_cast<std::size_t>(length));
        target = !link.empty() && link[0] == '/' ? link : FolderOf(target) + "/" + link;
    }
    errno = ELOOP;
    return false;
}

Internal::TTempFileSlots<char> gTempFiles;

void RegisterTemp(const char* name) {
    gTempFiles.Register(name);
}

void UnregisterTemp(const char* name) {
    gTempFiles.Unregister(name);
}

extern "C" void RemoveTempsAndDie(int signal) {
    gTempFiles.RemoveAll([](const char* path) { ::unlink(path); });
    // Ends the program as the signal would have, so a shell still sees it killed by it.
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

} // namespace

void RemoveTemporaryFilesOnSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction action {};
        if (::sigaction(signal, nullptr, &action) == 0 && action.sa_handler == SIG_IGN) {
            continue;
        }
        action = {};
        action.sa_handler = RemoveTempsAndDie;
        sigemptyset(&action.sa_mask);
        ::sigaction(signal, &action, nullptr);
    }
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
    std::uint64_t Base = 0; // where offset 0 lies: standard input may stand inside its file
};

TInputFile::TInputFile(std::unique_ptr<TImpl> impl) : FImpl(std::move(impl)) {}

TInputFile::TInputFile(const std::string& fileName, TInputKind kind)
    : FImpl(std::make_unique<TImpl>()) {
    FImpl->Name = fileName;
    // O_NONBLOCK so that a pipe under the name of a file that must be regular cannot stall
    // the opening waiting for a writer.
    const int flags =
        O_RDONLY | O_CLOEXEC | O_NOCTTY | (kind == TInputKind::RegularFile ? O_NONBLOCK : 0);
    FImpl->File.Reset(::open(fileName.c_str(), flags));
    struct stat info;
    if (!FImpl->File || ::fstat(FImpl->File.Get(), &info) != 0) {
        ThrowFile(kOpenFileText, fileName);
    }
    const bool regular = S_ISREG(info.st_mode);
    if ((kind == TInputKind::RegularFile && !regular) || S_ISDIR(info.st_mode)) {
        ThrowFile(kOpenFileText, fileName, kNotRegularReason);
    }
    if (regular) {
        Lock(FImpl->File.Get(), LOCK_SH, kOpenFileText, fileName);
        FImpl->HasSize = true;
        FImpl->Size = static_cast<std::uint64_t>(info.st_size);
    }
}

TInputFile TInputFile::StandardInput(const std::string& shownName) {
    auto impl = std::make_unique<TImpl>();
    impl->File.Reset(STDIN_FILENO, false);
    impl->Name = shownName;
    // A regular file given as standard input ("< book.txt") is read like a named one, with its
    // size and at given positions, from where the shell left it standing.
    struct stat info;
    if (::fstat(STDIN_FILENO, &info) == 0 && S_ISREG(info.st_mode)) {
        const off_t at = ::lseek(STDIN_FILENO, 0, SEEK_CUR);
        if (at >= 0 && at <= info.st_size) {
            impl->HasSize = true;
            impl->Base = static_cast<std::uint64_t>(at);
            impl->Size = static_cast<std::uint64_t>(info.st_size - at);
        }
    }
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
            ThrowSystem(kReadFileText, FImpl->Name, errno);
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
                                    static_cast<off_t>(FImpl->Base + offset + done));
        if (got == 0) {
            break;
        }
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            ThrowSystem(kReadFileText, FImpl->Name, errno);
        }
        done += static_cast<std::size_t>(got);
    }
    return done;
}

TFileView TInputFile::ViewAt(std::uint64_t offset, std::size_t count) {
    TFileView view;
    if (count == 0) {
        return view;
    }
    static const auto page = static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
    offset += FImpl->Base;
    const std::uint64_t start = offset - offset % page;
    const auto length = static_cast<std::size_t>(offset - start) + count;
    void* mapping = ::mmap(nullptr, length, PROT_READ, MAP_SHARED, FImpl->File.Get(),
                           static_cast<off_t>(start));
    if (mapping == MAP_FAILED) {
        return view;
    }
    // Read ahead generously and drop the pages behind: the piece is read once, in order.
    ::madvise(mapping, length, MADV_SEQUENTIAL);
    view.FMapping = mapping;
    view.FMapped = length;
    view.FData = static_cast<const char*>(mapping) + (offset - start);
    view.FSize = count;
    return view;
}

TFileView::~TFileView() {
    if (FMapping != nullptr) {
        ::munmap(FMapping, FMapped);
    }
}

// ---------------------------------------------------------------------------------------------
// Replacing

struct TOutputFile::TImpl {
    ~TImpl() { DropTemp(); }

    // Removes the temporary file unless it has become the target.
    void DropTemp() {
        if (TempPath.empty()) {
            return;
        }
        Out.Reset();
        UnregisterTemp(TempPath.c_str());
        ::unlink(TempPath.c_str());
        TempPath.clear();
    }

    // Creates the temporary file under prefix plus a random tail, exclusively. The mode 0666
    // goes with the request so that the umask decides, as for any new file of the program.
    // Gives false with errno set when it cannot be made.
    bool CreateTemp(const std::string& prefix) {
        static const char kTail[] = "abcdefghijklmnopqrstuvwxyz0123456789";
        static std::minstd_rand random(static_cast<std::minstd_rand::result_type>(
            std::chrono::steady_clock::now().time_since_epoch().count() ^ ::getpid()));
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::string path = prefix;
            for (int i = 0; i < 6; ++i) {
                path.push_back(kTail[random() % (sizeof kTail - 1)]);
            }
            // Named for the signal handler before it exists, so that no moment is left in
            // which a signal would leave it behind.
            TempPath = std::move(path);
            RegisterTemp(TempPath.c_str());
            const int fd = ::open(TempPath.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd >= 0) {
                Out.Reset(fd);
                return true;
            }
            const int error = errno;
            UnregisterTemp(TempPath.c_str());
            TempPath.clear();
            if (error != EEXIST) {
                errno = error;
                return false;
            }
        }
        errno = EEXIST;
        return false;
    }

    // The temporary file, made at the first bytes (or at the commit of an empty content), so
    // that nothing appears beside the target before there is something to write.
    void EnsureOut() {
        if (Out || Committed) {
            return;
        }
        const std::string folder = FolderOf(Target);
        bool made = CreateTemp(folder + "/." + BaseNameOf(Target) + ".");
        if (!made && errno == ENAMETOOLONG) {
            made = CreateTemp(folder + "/.huffkod.");
        }
        if (!made) {
            const int error = errno;
            // A folder that refuses a new name while the file itself may be written: the file
            // is emptied and written in place, as the shell's ">" would.
            if (Existing && (error == EACCES || error == EPERM || error == EROFS)) {
                if (::ftruncate(Existing.Get(), 0) != 0) {
                    ThrowSystem(kCreateFileText, Name, errno);
                }
                Out.Reset(Existing.Release());
                Direct = true;
                return;
            }
            ThrowSystem(kCreateFileText, Name, error);
        }
        Lock(Out.Get(), LOCK_EX, kCreateFileText, Name);
        if (Existing) {
            if (::fchmod(Out.Get(), ExistingInfo.st_mode & 07777) != 0) {
                ThrowSystem(kCreateFileText, Name, errno);
            }
            if (::fchown(Out.Get(), ExistingInfo.st_uid, ExistingInfo.st_gid) != 0) {
                // Only root may give a file away; anyone else's replacement is simply theirs.
            }
        }
    }

    std::string Name;      // as the caller gave it, for the error texts
    std::string Target;    // the file replaced: Name, or the file a link of that name points to
    bool Direct = false;   // written in place: a device, a pipe, the standard output
    bool Standard = false; // the standard output, whatever the shell connected it to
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
    if (fileName.empty()) {
        ThrowSystem(kCreateFileText, fileName, ENOENT);
    }

    // What is no regular file cannot be replaced by renaming; it is written as the shell's ">"
    // writes it: a device, a pipe.
    struct stat info;
    if (::stat(fileName.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        if (S_ISDIR(info.st_mode)) {
            ThrowSystem(kCreateFileText, fileName, EISDIR);
        }
        f.Direct = true;
        f.Out.Reset(::open(fileName.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY));
        if (!f.Out) {
            ThrowSystem(kCreateFileText, fileName, errno);
        }
        return;
    }

    // A symbolic link stays a link: the file it points to is the one replaced, or made.
    if (!FollowLinks(fileName, f.Target)) {
        ThrowSystem(kCreateFileText, fileName, errno);
    }

    // The existing file is opened for writing although it is only replaced: a write-protected
    // file must refuse the save as it would refuse being emptied, and the lock on it keeps
    // another instance from reading or saving it meanwhile.
    f.Existing.Reset(::open(f.Target.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (f.Existing) {
        if (::fstat(f.Existing.Get(), &f.ExistingInfo) != 0) {
            ThrowSystem(kCreateFileText, fileName, errno);
        }
        if (!S_ISREG(f.ExistingInfo.st_mode)) {
            ThrowFile(kCreateFileText, fileName, kNotRegularReason);
        }
        Lock(f.Existing.Get(), LOCK_EX, kCreateFileText, fileName);
    } else if (errno != ENOENT) {
        ThrowSystem(kCreateFileText, fileName, errno);
    }
}

TOutputFile TOutputFile::StandardOutput(const std::string& shownName) {
    auto impl = std::make_unique<TImpl>();
    impl->Name = shownName;
    impl->Direct = true;
    impl->Standard = true;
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
        const int error = errno;
        // A half-written temporary file is no use to anyone: it goes at once, not only when
        // the object does.
        f.DropTemp();
        ThrowSystem(kWriteFileText, f.Name, error);
    }
}

void TOutputFile::Commit() {
    TImpl& f = *FImpl;
    if (f.Committed) {
        return;
    }
    f.EnsureOut();
    if (f.Direct) {
        f.Committed = true;
        // A device or a pipe may not take fsync; a file written in place must. The standard
        // output is not: the shell emptied its file before we started, so there is no old
        // content to keep, and like cat or gzip -c we leave the flush to the system.
        struct stat info;
        const bool regular =
            !f.Standard && ::fstat(f.Out.Get(), &info) == 0 && S_ISREG(info.st_mode);
        if ((regular && ::fsync(f.Out.Get()) != 0) || !f.Out.Close()) {
            ThrowSystem(kWriteFileText, f.Name, errno);
        }
        return;
    }
    if (::fsync(f.Out.Get()) != 0 || !f.Out.Close() ||
        ::rename(f.TempPath.c_str(), f.Target.c_str()) != 0) {
        const int error = errno;
        f.DropTemp();
        ThrowSystem(kWriteFileText, f.Name, error);
    }
    UnregisterTemp(f.TempPath.c_str());
    f.TempPath.clear();
    f.Committed = true;
    f.Existing.Reset();

    // Makes the new name durable too; the content already is, so a failure here loses nothing.
    TFd folder(::open(FolderOf(f.Target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder) {
        ::fsync(folder.Get());
    }
}

} // namespace HuffUnit
