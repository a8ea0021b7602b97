// FileStore on POSIX systems: open(2), flock(2), fsync(2) and rename(2); on Linux the new
// content is written into an unnamed file (O_TMPFILE) that gets its name only at the commit.

#include "FileStore.h"
#include "FileStoreTesting.h"
#include "TempFileSlots.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <random>
#include <utility>

#include <dirent.h>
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

// Hands the count bytes at data to put (a write(2) or pwrite(2) of some of them) until it has
// taken all; false with errno set when it fails.
template <class Put> bool PutAll(const char* data, std::size_t count, Put put) {
    while (count > 0) {
        const ssize_t written = put(data, count);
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

bool WriteAll(int fd, const char* data, std::size_t count) {
    return PutAll(data, count, [fd](const char* d, std::size_t n) { return ::write(fd, d, n); });
}

bool WriteAllAt(int fd, const char* data, std::size_t count, off_t offset) {
    return PutAll(data, count, [fd, &offset](const char* d, std::size_t n) {
        const ssize_t written = ::pwrite(fd, d, n, offset);
        offset += written > 0 ? written : 0;
        return written;
    });
}

// Reads exactly count bytes at offset; false with errno set otherwise.
bool ReadAllAt(int fd, char* buffer, std::size_t count, off_t offset) {
    while (count > 0) {
        const ssize_t got = ::pread(fd, buffer, count, offset);
        if (got <= 0) {
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got == 0) {
                errno = EIO;
            }
            return false;
        }
        buffer += got;
        count -= static_cast<std::size_t>(got);
        offset += got;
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

// Whether a save may write into an unnamed file; tests turn it off to reach the named one.
bool gUnnamedTemps = true;

// The six characters that end a temporary file's name.
constexpr char kTempTail[] = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kTempTailLength = 6;

std::string RandomTempName(const std::string& prefix) {
    static std::minstd_rand random(static_cast<std::minstd_rand::result_type>(
        std::chrono::steady_clock::now().time_since_epoch().count() ^ ::getpid()));
    std::string path = prefix;
    for (std::size_t i = 0; i < kTempTailLength; ++i) {
        path.push_back(kTempTail[random() % (sizeof kTempTail - 1)]);
    }
    return path;
}

bool IsTempOfPrefix(const std::string& name, const std::string& prefix) {
    return name.size() == prefix.size() + kTempTailLength &&
           name.compare(0, prefix.size(), prefix) == 0 &&
           name.find_first_not_of(kTempTail, prefix.size()) == std::string::npos;
}

// Removes the temporary files under folder named prefix plus a tail that no process holds
// locked: what a save ended by SIGKILL or a power cut left behind. A save under way holds its
// temporary file locked from the moment it made it (it gives the name up otherwise, see
// CreateTemp), so taking the lock proves that none owns it.
void RemoveStaleTemps(const std::string& folder, const std::string& basePrefix) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) {
        return;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (!IsTempOfPrefix(name, basePrefix)) {
            continue;
        }
        const std::string path = folder + "/" + name;
        TFd file(::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
        struct stat held;
        struct stat named;
        if (file && ::fstat(file.Get(), &held) == 0 && S_ISREG(held.st_mode) &&
            ::flock(file.Get(), LOCK_EX | LOCK_NB) == 0 && ::lstat(path.c_str(), &named) == 0 &&
            named.st_dev == held.st_dev && named.st_ino == held.st_ino) {
            ::unlink(path.c_str());
        }
    }
    ::closedir(dir);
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

void Testing::UseUnnamedTemporaryFiles(bool use) {
    gUnnamedTemps = use;
}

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
        ThrowSystem(kOpenFileText, fileName, errno);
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
#ifdef MADV_HUGEPAGE
    // A file not yet in the system's cache is read into it in pieces of 2 MiB, each then mapped
    // by one entry: read in small pieces, a book's every 4 KiB took an entry, mapped a fault at
    // a time, and counting 100 MB on eight threads took 18 ms where it takes 13. A file already
    // cached stays as it is. Without huge pages the system refuses the advice, which is no
    // error.
    ::madvise(mapping, length, MADV_HUGEPAGE);
#endif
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
    ~TImpl() {
        if (InPlace && !Committed) {
            RestoreInPlace();
        }
        DropTemp();
    }

    // Removes the temporary file unless it has become the target. An unnamed one goes with
    // its descriptor.
    void DropTemp() {
        if (TempPath.empty()) {
            if (Unnamed) {
                Out.Reset();
            }
            return;
        }
        Out.Reset();
        UnregisterTemp(TempPath.c_str());
        ::unlink(TempPath.c_str());
        TempPath.clear();
    }

    // Gives TempPath a name under prefix plus a random tail by calling make(path) until it
    // succeeds or fails for another reason than a taken name. The path is registered for the
    // signal handler before make, so that no moment is left in which a signal would leave it
    // behind. Gives false with errno set when no name could be made.
    template <class Make> bool NameTemp(const std::string& prefix, Make make) {
        for (int attempt = 0; attempt < 100; ++attempt) {
            TempPath = RandomTempName(prefix);
            RegisterTemp(TempPath.c_str());
            if (make(TempPath)) {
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

    // Creates the named temporary file under prefix, exclusively, and locks it. The mode 0666
    // goes with the request so that the umask decides, as for any new file of the program.
    // Between the creation and the lock another save's RemoveStaleTemps may take the file for
    // an abandoned one: then it is given up and another name is tried.
    bool CreateTemp(const std::string& prefix) {
        return NameTemp(prefix, [this](const std::string& path) {
            const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd < 0) {
                return false;
            }
            Out.Reset(fd);
            struct stat info;
            if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &info) != 0 ||
                info.st_nlink == 0) {
                Out.Reset();
                errno = EEXIST;
                return false;
            }
            return true;
        });
    }

    // Opens an unnamed file in folder where the system has them. Gives false with errno set;
    // EOPNOTSUPP when this system or file system has none.
    bool CreateUnnamed(const std::string& folder) {
#ifdef O_TMPFILE
        if (gUnnamedTemps) {
            const int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
            if (fd >= 0) {
                Out.Reset(fd);
                Unnamed = true;
                return true;
            }
            // Kernels and file systems without unnamed files answer in several ways.
            if (errno != EISDIR && errno != EINVAL && errno != EOPNOTSUPP) {
                return false;
            }
        }
#else
        (void)folder;
#endif
        errno = EOPNOTSUPP;
        return false;
    }

    // Gives the unnamed file its temporary name beside the target, just before the rename.
    bool LinkUnnamed() {
        const std::string procPath = "/proc/self/fd/" + std::to_string(Out.Get());
        return NameTemp(TempPrefix, [&](const std::string& path) {
            if (::linkat(AT_FDCWD, procPath.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) ==
                0) {
                return true;
            }
#ifdef AT_EMPTY_PATH
            // Without /proc; this form needs a privilege that a plain user lacks.
            if (errno == ENOENT &&
                ::linkat(Out.Get(), "", AT_FDCWD, path.c_str(), AT_EMPTY_PATH) == 0) {
                return true;
            }
#endif
            return false;
        });
    }

    // The temporary file, made at the first bytes (or at the commit of an empty content), so
    // that nothing appears beside the target before there is something to write.
    void EnsureOut() {
        if (Out || Committed) {
            return;
        }
        const std::string folder = FolderOf(Target);
        TempPrefix = BaseNameOf(Target);
        TempPrefix.insert(TempPrefix.begin(), '.');
        TempPrefix.push_back('.');
        RemoveStaleTemps(folder, TempPrefix);
        bool made = CreateUnnamed(folder);
        if (!made && errno == EOPNOTSUPP) {
            made = CreateTemp(folder + "/" + TempPrefix);
            if (!made && errno == ENAMETOOLONG) {
                TempPrefix = ".huffkod.";
                RemoveStaleTemps(folder, TempPrefix);
                made = CreateTemp(folder + "/" + TempPrefix);
            }
        }
        TempPrefix = folder + "/" + TempPrefix;
        if (!made) {
            const int error = errno;
            // A folder that refuses a new name while the file itself may be written: the file
            // is written in place, as the shell's ">" would, but so that a failure puts the old
            // content back (see WriteInPlace).
            if (Existing && (error == EACCES || error == EPERM || error == EROFS)) {
                OldSize = static_cast<std::uint64_t>(ExistingInfo.st_size);
                Out.Reset(Existing.Release());
                Direct = true;
                InPlace = true;
                return;
            }
            ThrowSystem(kCreateFileText, Name, error);
        }
        if (Unnamed) {
            Lock(Out.Get(), LOCK_EX, kCreateFileText, Name);
        }
        if (Existing) {
            if (::fchmod(Out.Get(), ExistingInfo.st_mode & 07777) != 0) {
                ThrowSystem(kCreateFileText, Name, errno);
            }
            if (::fchown(Out.Get(), ExistingInfo.st_uid, ExistingInfo.st_gid) != 0) {
                // Only root may give a file away; anyone else's replacement is simply theirs.
            }
        }
    }

    // Writes count bytes at data over the old file at Written. Before a byte of the old
    // content changes, the room for the new bytes is reserved, so that a full disk or a file
    // size limit fails while the old content is still whole, and the old bytes about to be
    // overwritten are kept, so that a write that still fails can put them back. Gives false
    // with errno set after putting the old content back.
    bool WriteInPlace(const char* data, std::size_t count) {
        const int fd = Out.Get();
        const auto offset = static_cast<off_t>(Written);
        Touched = true;
        const int reserved = ::posix_fallocate(fd, offset, static_cast<off_t>(count));
        // A file system that reserves nothing still lets the writes try.
        if (count > 0 && reserved != 0 && reserved != EOPNOTSUPP && reserved != EINVAL &&
            reserved != ENOSYS) {
            RestoreInPlace();
            errno = reserved;
            return false;
        }
        if (Written < OldSize) {
            const auto kept =
                static_cast<std::size_t>(std::min<std::uint64_t>(count, OldSize - Written));
            const std::size_t at = Backup.size();
            Backup.resize(at + kept);
            if (!ReadAllAt(fd, &Backup[at], kept, offset)) {
                const int error = errno;
                Backup.resize(at);
                RestoreInPlace();
                errno = error;
                return false;
            }
        }
        if (!WriteAllAt(fd, data, count, offset)) {
            const int error = errno;
            Written += count; // the bytes that may have changed, for the restore
            RestoreInPlace();
            errno = error;
            return false;
        }
        Written += count;
        return true;
    }

    // Puts the old content of a file written in place back, as far as the system lets it.
    void RestoreInPlace() {
        if (!Out || !Touched) {
            return;
        }
        const int fd = Out.Get();
        WriteAllAt(fd, Backup.data(), Backup.size(), 0);
        if (::ftruncate(fd, static_cast<off_t>(OldSize)) == 0) {
            ::fsync(fd);
        }
        Written = 0;
        Backup.clear();
        Backup.shrink_to_fit();
        Touched = false;
    }

    std::string Name;      // as the caller gave it, for the error texts
    std::string Target;    // the file replaced: Name, or the file a link of that name points to
    bool Direct = false;   // written in place: a device, a pipe, the standard output
    bool Standard = false; // the standard output, whatever the shell connected it to
    bool Committed = false;
    TFd Existing; // the old file, held under the lock until it is replaced
    struct stat ExistingInfo {};
    TFd Out;
    bool Unnamed = false;   // Out has no name until the commit
    std::string TempPrefix; // the folder and the start of the temporary file's name
    std::string TempPath;
    // Written in place: the old file's size, the old bytes overwritten so far, from its start,
    // and how many new bytes stand in it.
    bool InPlace = false;
    bool Touched = false; // the old file may differ from its old content
    std::uint64_t OldSize = 0;
    std::string Backup;
    std::uint64_t Written = 0;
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
    if (f.InPlace) {
        if (!f.WriteInPlace(data, count)) {
            ThrowSystem(kWriteFileText, f.Name, errno);
        }
        return;
    }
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
    if (f.InPlace) {
        if ((f.Written < f.OldSize &&
             ::ftruncate(f.Out.Get(), static_cast<off_t>(f.Written)) != 0) ||
            ::fsync(f.Out.Get()) != 0) {
            const int error = errno;
            f.RestoreInPlace();
            ThrowSystem(kWriteFileText, f.Name, error);
        }
        f.Committed = true;
        f.Backup.clear();
        if (!f.Out.Close()) {
            ThrowSystem(kWriteFileText, f.Name, errno);
        }
        return;
    }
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
    if (::fsync(f.Out.Get()) != 0 || (f.Unnamed && !f.LinkUnnamed()) || !f.Out.Close() ||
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
