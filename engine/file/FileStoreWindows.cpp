// FileStore on Windows: CreateFileW with share modes, LockFileEx, FlushFileBuffers, and
// ReplaceFileW or MoveFileExW. Names are UTF-8 everywhere in the program and become UTF-16
// only here, at the API; the system's reasons come from FormatMessageW.

#include "FileStore.h"
#include "TempFileSlots.h"

#include <climits>
#include <cstdint>
#include <utility>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

namespace HuffUnit {

namespace {

constexpr std::size_t kChunk = 1 << 16;
// ReadFile and WriteFile count in DWORDs; larger requests go in pieces of this size.
constexpr std::size_t kLargestTransfer = std::size_t{1} << 30;
// What a replaced file keeps of its attributes. Read-only never comes to that: such a file is
// not replaced.
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM |
                                  FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

[[noreturn]] void ThrowFile(const char* format, const std::string& name,
                            const std::string& reason = std::string()) {
    throw FileError(format, name, reason);
}

std::string Narrow(const wchar_t* wide, int length) {
    const int size = ::WideCharToMultiByte(CP_UTF8, 0, wide, length, nullptr, 0, nullptr, nullptr);
    if (size <= 0) {
        return {};
    }
    std::string utf8(static_cast<std::size_t>(size), '\0');
    ::WideCharToMultiByte(CP_UTF8, 0, wide, length, &utf8[0], size, nullptr, nullptr);
    return utf8;
}

// The system's words for error, in the user's language, without the full stop and line break
// that FormatMessageW ends them with, so that they read like the POSIX layer's strerror.
std::string SystemReason(DWORD error) {
    wchar_t* text = nullptr;
    const DWORD length = ::FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string reason = length > 0 ? Narrow(text, static_cast<int>(length)) : std::string();
    ::LocalFree(text);
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r' ||
                               reason.back() == ' ' || reason.back() == '.')) {
        reason.pop_back();
    }
    return reason.empty() ? "Windows error " + std::to_string(error) : reason;
}

// The file error for error: another program's share mode or lock says that the file is in
// use, as the POSIX layer says it of another instance's lock; anything else in the system's
// words.
[[noreturn]] void ThrowSystem(const char* format, const std::string& name, DWORD error) {
    if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION) {
        ThrowFile(format, name, kInUseReason);
    }
    ThrowFile(format, name, SystemReason(error));
}

// Owns one handle; the standard streams' are borrowed and never closed.
class THandle {
public:
    explicit THandle(HANDLE handle = INVALID_HANDLE_VALUE, bool owned = true)
        : FHandle(handle), FOwned(owned) {}
    ~THandle() { Reset(); }
    THandle(const THandle&) = delete;
    THandle& operator=(const THandle&) = delete;

    HANDLE Get() const { return FHandle; }
    explicit operator bool() const { return FHandle != INVALID_HANDLE_VALUE && FHandle != nullptr; }
    void Reset(HANDLE handle = INVALID_HANDLE_VALUE, bool owned = true) {
        if (*this && FOwned) {
            ::CloseHandle(FHandle);
        }
        FHandle = handle;
        FOwned = owned;
    }
    // Hands the handle over to the caller.
    HANDLE Release() { return std::exchange(FHandle, INVALID_HANDLE_VALUE); }
    // Closes and reports whether the close succeeded.
    bool Close() {
        const HANDLE handle = std::exchange(FHandle, INVALID_HANDLE_VALUE);
        return handle == INVALID_HANDLE_VALUE || handle == nullptr || !FOwned ||
               ::CloseHandle(handle) != 0;
    }

private:
    HANDLE FHandle;
    bool FOwned;
};

// The UTF-16 form of a UTF-8 name. False for bytes that are not UTF-8 and for a NUL inside the
// name: no file on Windows can have such a name, and the API would read a shorter one.
bool Widen(const std::string& utf8, std::wstring& wide) {
    wide.clear();
    if (utf8.empty()) {
        return true;
    }
    if (utf8.size() > static_cast<std::size_t>(INT_MAX)) {
        return false;
    }
    const int size = static_cast<int>(utf8.size());
    const int length =
        ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0);
    if (length <= 0) {
        return false;
    }
    wide.resize(static_cast<std::size_t>(length));
    ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, &wide[0], length);
    return wide.find(L'\0') == std::wstring::npos;
}

// The UTF-16 name of fileName, or the file error of format: no such name exists there.
std::wstring WideName(const char* format, const std::string& fileName) {
    std::wstring wide;
    if (fileName.empty()) {
        ThrowSystem(format, fileName, ERROR_PATH_NOT_FOUND);
    }
    if (!Widen(fileName, wide)) {
        ThrowSystem(format, fileName, ERROR_INVALID_NAME);
    }
    return wide;
}

// The name as the API takes it: beyond the classic length limit of 260 characters, the
// absolute form with the \\?\ prefix, which has no such limit.
std::wstring ApiName(const std::wstring& name) {
    if (name.size() < MAX_PATH - 12 || name.rfind(L"\\\\?\\", 0) == 0) {
        return name;
    }
    const DWORD needed = ::GetFullPathNameW(name.c_str(), 0, nullptr, nullptr);
    if (needed == 0) {
        return name;
    }
    std::wstring full(needed, L'\0');
    const DWORD length = ::GetFullPathNameW(name.c_str(), needed, &full[0], nullptr);
    if (length == 0 || length >= needed) {
        return name;
    }
    full.resize(length);
    if (full.rfind(L"\\\\", 0) == 0) {
        return L"\\\\?\\UNC\\" + full.substr(2);
    }
    return L"\\\\?\\" + full;
}

HANDLE Open(const std::wstring& name, DWORD access, DWORD share, DWORD disposition,
            DWORD flags = FILE_ATTRIBUTE_NORMAL) {
    return ::CreateFileW(ApiName(name).c_str(), access, share, nullptr, disposition, flags,
                         nullptr);
}

bool IsFolder(const std::wstring& name) {
    const DWORD attributes = ::GetFileAttributesW(ApiName(name).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Takes the lock over the whole file (shared, or LOCKFILE_EXCLUSIVE_LOCK) or throws the file
// error of format. Non-blocking: another instance holding the file refuses this one at once
// instead of freezing the window until it lets go.
void Lock(HANDLE handle, DWORD how, const char* format, const std::string& name) {
    OVERLAPPED from{};
    if (::LockFileEx(handle, how | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD, MAXDWORD, &from) == 0) {
        ThrowSystem(format, name, ::GetLastError());
    }
}

// Reads up to count bytes at the handle's position, or at *offset when offset is given.
// Gives false when the read fails; the end of a file or of a pipe is no failure.
bool ReadSome(HANDLE handle, char* buffer, std::size_t count, const std::uint64_t* offset,
              std::size_t& got) {
    const DWORD ask = static_cast<DWORD>(count < kLargestTransfer ? count : kLargestTransfer);
    DWORD read = 0;
    OVERLAPPED at{};
    if (offset != nullptr) {
        at.Offset = static_cast<DWORD>(*offset & 0xffffffffu);
        at.OffsetHigh = static_cast<DWORD>(*offset >> 32);
    }
    got = 0;
    if (::ReadFile(handle, buffer, ask, &read, offset != nullptr ? &at : nullptr) == 0) {
        const DWORD error = ::GetLastError();
        return error == ERROR_HANDLE_EOF || error == ERROR_BROKEN_PIPE;
    }
    got = read;
    return true;
}

bool WriteAll(HANDLE handle, const char* data, std::size_t count) {
    while (count > 0) {
        const DWORD ask = static_cast<DWORD>(count < kLargestTransfer ? count : kLargestTransfer);
        DWORD written = 0;
        if (::WriteFile(handle, data, ask, &written, nullptr) == 0) {
            return false;
        }
        data += written;
        count -= written;
    }
    return true;
}

// The folder part of name with its trailing separator ("" for a name in the current folder,
// "C:" for one in the current folder of drive C), and the name within it.
std::size_t FolderEnd(const std::wstring& name) {
    const std::size_t separator = name.find_last_of(L"\\/");
    if (separator != std::wstring::npos) {
        return separator + 1;
    }
    return name.size() >= 2 && name[1] == L':' ? 2 : 0;
}

// The file a symbolic link (or another name-surrogate reparse point) leads to; the name itself
// for anything else. Gives false with the system's error set when the link leads nowhere.
bool ResolveLink(const std::wstring& name, std::wstring& target) {
    target = name;
    const DWORD attributes = ::GetFileAttributesW(ApiName(name).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
        return true;
    }
    THandle file(Open(name, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS));
    if (!file) {
        return false;
    }
    const DWORD needed = ::GetFinalPathNameByHandleW(file.Get(), nullptr, 0, FILE_NAME_NORMALIZED);
    if (needed == 0) {
        return false;
    }
    std::wstring resolved(needed, L'\0');
    const DWORD length =
        ::GetFinalPathNameByHandleW(file.Get(), &resolved[0], needed, FILE_NAME_NORMALIZED);
    if (length == 0 || length >= needed) {
        return false;
    }
    resolved.resize(length);
    target = resolved;
    return true;
}

Internal::TTempFileSlots<wchar_t> gTempFiles;

void RegisterTemp(const wchar_t* name) {
    gTempFiles.Register(name);
}

void UnregisterTemp(const wchar_t* name) {
    gTempFiles.Unregister(name);
}

// Ctrl+C, Ctrl+Break and the console window closing: the temporary files go, then the default
// handling ends the program as it would have. They are opened with FILE_SHARE_DELETE, so that
// they can be deleted while the save still has them open.
BOOL WINAPI RemoveTempsOnControl(DWORD event) {
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT || event == CTRL_CLOSE_EVENT) {
        gTempFiles.RemoveAll([](const wchar_t* name) { ::DeleteFileW(name); });
    }
    return FALSE;
}

} // namespace

void RemoveTemporaryFilesOnSignals() {
    ::SetConsoleCtrlHandler(RemoveTempsOnControl, TRUE);
}

bool FileExists(const std::string& fileName) {
    std::wstring name;
    if (fileName.empty() || !Widen(fileName, name)) {
        return false;
    }
    const DWORD attributes = ::GetFileAttributesW(ApiName(name).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return false;
    }
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
        return (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
    }
    // A link: what it leads to decides. Opening with no access at all is never refused by
    // another program's share mode.
    THandle file(Open(name, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS));
    BY_HANDLE_FILE_INFORMATION info;
    return file && ::GetFileInformationByHandle(file.Get(), &info) != 0 &&
           (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// ---------------------------------------------------------------------------------------------
// Reading

struct TInputFile::TImpl {
    THandle File;
    std::string Name;
    bool HasSize = false;
    std::uint64_t Size = 0;
    std::uint64_t Position = 0;
};

TInputFile::TInputFile(std::unique_ptr<TImpl> impl) : FImpl(std::move(impl)) {}

TInputFile::TInputFile(const std::string& fileName, TInputKind kind)
    : FImpl(std::make_unique<TImpl>()) {
    FImpl->Name = fileName;
    const std::wstring name = WideName(kOpenFileText, fileName);
    // Others may go on reading the file, but no one may write it while it is read: the share
    // mode refuses writers.
    FImpl->File.Reset(Open(name, GENERIC_READ, FILE_SHARE_READ, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN));
    if (!FImpl->File) {
        const DWORD error = ::GetLastError();
        if (IsFolder(name)) {
            ThrowFile(kOpenFileText, fileName, kNotRegularReason);
        }
        ThrowSystem(kOpenFileText, fileName, error);
    }
    const bool regular = ::GetFileType(FImpl->File.Get()) == FILE_TYPE_DISK;
    if (kind == TInputKind::RegularFile && !regular) {
        ThrowFile(kOpenFileText, fileName, kNotRegularReason);
    }
    if (regular) {
        Lock(FImpl->File.Get(), 0, kOpenFileText, fileName);
        LARGE_INTEGER size;
        if (::GetFileSizeEx(FImpl->File.Get(), &size) == 0) {
            ThrowSystem(kOpenFileText, fileName, ::GetLastError());
        }
        FImpl->HasSize = true;
        FImpl->Size = static_cast<std::uint64_t>(size.QuadPart);
    }
}

TInputFile TInputFile::StandardInput(const std::string& shownName) {
    auto impl = std::make_unique<TImpl>();
    impl->File.Reset(::GetStdHandle(STD_INPUT_HANDLE), false);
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
    // No standard input at all (a program started without one) reads as an empty one.
    if (!FImpl->File) {
        return 0;
    }
    std::size_t done = 0;
    while (done < count) {
        std::size_t got = 0;
        if (!ReadSome(FImpl->File.Get(), buffer + done, count - done, nullptr, got)) {
            ThrowSystem(kReadFileText, FImpl->Name, ::GetLastError());
        }
        if (got == 0) {
            break;
        }
        done += got;
        FImpl->Position += got;
    }
    return done;
}

std::size_t TInputFile::ReadAt(std::uint64_t offset, char* buffer, std::size_t count) {
    // A read at an offset moves a synchronous handle's position too; it is put back afterwards
    // so that Read goes on where it was.
    const HANDLE file = FImpl->File.Get();
    LARGE_INTEGER zero{};
    LARGE_INTEGER position;
    if (::SetFilePointerEx(file, zero, &position, FILE_CURRENT) == 0) {
        ThrowSystem(kReadFileText, FImpl->Name, ::GetLastError());
    }
    std::size_t done = 0;
    DWORD error = ERROR_SUCCESS;
    while (done < count) {
        const std::uint64_t at = offset + done;
        std::size_t got = 0;
        if (!ReadSome(file, buffer + done, count - done, &at, got)) {
            error = ::GetLastError();
            break;
        }
        if (got == 0) {
            break;
        }
        done += got;
    }
    if (::SetFilePointerEx(file, position, nullptr, FILE_BEGIN) == 0 && error == ERROR_SUCCESS) {
        error = ::GetLastError();
    }
    if (error != ERROR_SUCCESS) {
        ThrowSystem(kReadFileText, FImpl->Name, error);
    }
    return done;
}

TFileView TInputFile::ViewAt(std::uint64_t, std::size_t) {
    // Windows reads its pieces with ReadAt: no mapping has been measured worth it there.
    return TFileView();
}

TFileView::~TFileView() = default;

// ---------------------------------------------------------------------------------------------
// Replacing

struct TOutputFile::TImpl {
    ~TImpl() { DropTemp(); }

    // Removes the temporary file unless it has become the target.
    void DropTemp() {
        if (TempName.empty()) {
            return;
        }
        Out.Reset();
        UnregisterTemp(TempName.c_str());
        ::DeleteFileW(TempName.c_str());
        TempName.clear();
    }

    // Creates the temporary file under prefix plus a random tail, new, shared with no one but
    // a deleter (the control handler). Gives false with the system's error set.
    bool CreateTemp(const std::wstring& prefix) {
        static const wchar_t kTail[] = L"abcdefghijklmnopqrstuvwxyz0123456789";
        static std::uint32_t seed = ::GetTickCount() ^ (::GetCurrentProcessId() << 16);
        for (int attempt = 0; attempt < 100; ++attempt) {
            std::wstring name = prefix;
            for (int i = 0; i < 6; ++i) {
                seed = seed * 1103515245u + 12345u;
                name.push_back(kTail[(seed >> 16) % (sizeof kTail / sizeof kTail[0] - 1)]);
            }
            // Named for the control handler before it exists, so that no moment is left in
            // which Ctrl+C would leave it behind.
            TempName = ApiName(name);
            RegisterTemp(TempName.c_str());
            const HANDLE file =
                Open(TempName, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_DELETE, CREATE_NEW);
            if (file != INVALID_HANDLE_VALUE) {
                Out.Reset(file);
                return true;
            }
            const DWORD error = ::GetLastError();
            UnregisterTemp(TempName.c_str());
            TempName.clear();
            if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) {
                ::SetLastError(error);
                return false;
            }
        }
        ::SetLastError(ERROR_FILE_EXISTS);
        return false;
    }

    // The temporary file, made at the first bytes (or at the commit of an empty content), so
    // that nothing appears beside the target before there is something to write.
    void EnsureOut() {
        if (Out || Committed) {
            return;
        }
        const std::wstring folder = Target.substr(0, FolderEnd(Target));
        bool made = CreateTemp(folder + L"." + Target.substr(folder.size()) + L".");
        if (!made && ::GetLastError() == ERROR_FILENAME_EXCED_RANGE) {
            made = CreateTemp(folder + L".huffkod.");
        }
        if (!made) {
            const DWORD error = ::GetLastError();
            // A folder whose access rights refuse a new name while the file itself may be
            // written: the file is emptied and written in place, as the shell's ">" would.
            if (Existing && error == ERROR_ACCESS_DENIED) {
                LARGE_INTEGER start{};
                if (::SetFilePointerEx(Existing.Get(), start, nullptr, FILE_BEGIN) == 0 ||
                    ::SetEndOfFile(Existing.Get()) == 0) {
                    ThrowSystem(kCreateFileText, Name, ::GetLastError());
                }
                Out.Reset(Existing.Release());
                Direct = true;
                return;
            }
            ThrowSystem(kCreateFileText, Name, error);
        }
        Lock(Out.Get(), LOCKFILE_EXCLUSIVE_LOCK, kCreateFileText, Name);
        // The new file takes the old one's attributes, as the POSIX layer gives it the old
        // permissions; ReplaceFileW is meant to carry them over, but Wine's does not.
        if (KeptAttributes != 0) {
            FILE_BASIC_INFO basic{};
            basic.FileAttributes = KeptAttributes;
            if (::SetFileInformationByHandle(Out.Get(), FileBasicInfo, &basic, sizeof basic) == 0) {
                ThrowSystem(kCreateFileText, Name, ::GetLastError());
            }
        }
    }

    std::string Name;    // as the caller gave it, for the error texts
    std::wstring Target; // the file replaced: Name, or the file a link of that name leads to
    bool Direct = false; // written in place: a device, a pipe, the standard output
    bool Committed = false;
    THandle Existing; // the old file, held unshared and locked until it is replaced
    DWORD KeptAttributes = 0;
    THandle Out;
    std::wstring TempName;
};

TOutputFile::TOutputFile(std::unique_ptr<TImpl> impl) : FImpl(std::move(impl)) {}

TOutputFile::TOutputFile(const std::string& fileName) : FImpl(std::make_unique<TImpl>()) {
    TImpl& f = *FImpl;
    f.Name = fileName;
    const std::wstring name = WideName(kCreateFileText, fileName);
    if (!ResolveLink(name, f.Target)) {
        ThrowSystem(kCreateFileText, fileName, ::GetLastError());
    }

    // The existing file is opened for writing although it is only replaced: a read-only file
    // must refuse the save as it would refuse being emptied, and holding it unshared and locked
    // keeps another instance, or any other program, from reading or writing it meanwhile. A
    // folder of that name refuses the opening.
    f.Existing.Reset(Open(f.Target, GENERIC_READ | GENERIC_WRITE, 0, OPEN_EXISTING));
    if (!f.Existing) {
        const DWORD error = ::GetLastError();
        // A missing folder shows when the temporary file cannot be made in it.
        if (error != ERROR_FILE_NOT_FOUND) {
            ThrowSystem(kCreateFileText, fileName, error);
        }
        return;
    }
    if (::GetFileType(f.Existing.Get()) != FILE_TYPE_DISK) {
        // What is no file on a disk cannot be replaced by renaming; it is written as the
        // shell's ">" writes it: a device such as NUL, a pipe.
        f.Direct = true;
        f.Out.Reset(f.Existing.Release());
        return;
    }
    // The attribute is checked as well as the open: an administrator's open for writing may
    // pass where the attribute still forbids changing the file.
    BY_HANDLE_FILE_INFORMATION info;
    if (::GetFileInformationByHandle(f.Existing.Get(), &info) == 0) {
        ThrowSystem(kCreateFileText, fileName, ::GetLastError());
    }
    if ((info.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0) {
        ThrowSystem(kCreateFileText, fileName, ERROR_ACCESS_DENIED);
    }
    Lock(f.Existing.Get(), LOCKFILE_EXCLUSIVE_LOCK, kCreateFileText, fileName);
    f.KeptAttributes = info.dwFileAttributes & kKeptAttributes;
}

TOutputFile TOutputFile::StandardOutput(const std::string& shownName) {
    auto impl = std::make_unique<TImpl>();
    impl->Name = shownName;
    impl->Direct = true;
    impl->Out.Reset(::GetStdHandle(STD_OUTPUT_HANDLE), false);
    return TOutputFile(std::move(impl));
}

TOutputFile::~TOutputFile() = default;
TOutputFile::TOutputFile(TOutputFile&& other) noexcept = default;
TOutputFile& TOutputFile::operator=(TOutputFile&& other) noexcept = default;

void TOutputFile::Write(const char* data, std::size_t count) {
    TImpl& f = *FImpl;
    f.EnsureOut();
    if (!WriteAll(f.Out.Get(), data, count)) {
        const DWORD error = ::GetLastError();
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
        // A device or a pipe may not take a flush; a file written in place must.
        const bool onDisk = ::GetFileType(f.Out.Get()) == FILE_TYPE_DISK;
        if ((onDisk && ::FlushFileBuffers(f.Out.Get()) == 0) || !f.Out.Close()) {
            ThrowSystem(kWriteFileText, f.Name, ::GetLastError());
        }
        return;
    }
    if (::FlushFileBuffers(f.Out.Get()) == 0 || !f.Out.Close()) {
        const DWORD error = ::GetLastError();
        f.DropTemp();
        ThrowSystem(kWriteFileText, f.Name, error);
    }
    // Neither call replaces a file that is open, not even by this program, so the old file is
    // let go just before. ReplaceFileW keeps the old file's access rights, as the POSIX layer
    // keeps the permissions; a failed replacement leaves the old file whole under its name, and
    // the temporary file is removed.
    const std::wstring target = ApiName(f.Target);
    bool replaced;
    if (f.Existing) {
        f.Existing.Reset();
        replaced = ::ReplaceFileW(target.c_str(), f.TempName.c_str(), nullptr,
                                  REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) != 0;
    } else {
        replaced = ::MoveFileExW(f.TempName.c_str(), target.c_str(),
                                 MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    }
    if (!replaced) {
        const DWORD error = ::GetLastError();
        f.DropTemp();
        ThrowSystem(kWriteFileText, f.Name, error);
    }
    UnregisterTemp(f.TempName.c_str());
    f.TempName.clear();
    f.Committed = true;
}

} // namespace HuffUnit
