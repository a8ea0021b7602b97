// FileStore: the program's one door to the operating system's files. The encoded files, the
// window's text files and the command-line tool read and replace files only through it, so
// they all follow the same rules:
//   - a file is read under a shared advisory lock, and refused while another instance of the
//     program holds it exclusively (saving it);
//   - a file is replaced atomically: the new content goes to a temporary file in the same
//     folder, is flushed to the disk and then renamed over the old one, whose permissions it
//     takes; a symbolic link stays a link and the file it points to is replaced; the old file
//     and the new one are locked exclusively meanwhile;
//   - the temporary file is made only once there are bytes for it; on Linux it is an unnamed
//     file (O_TMPFILE) that gets a name only at the commit, so that even a save killed by
//     SIGKILL leaves nothing; elsewhere, and where the file system has no unnamed files, it is
//     named after the target with a leading dot (".a.dat.x1y2z3" beside "a.dat"), is removed on
//     every way out that does not replace the target, and on SIGINT, SIGTERM and SIGHUP where a
//     program asks, and what a killed save left of that pattern, held locked by no process, is
//     removed by the next save of the same target;
//   - where a temporary file cannot be made because the folder refuses it but the file itself
//     may be written, the file is written in place, as the shell's ">" would, but safely: room
//     for each piece is reserved before a byte of the old content changes, and the old bytes
//     overwritten are kept, so that a full disk, a file size limit or a failed write puts the
//     old content back; a target that is no regular file (a device, a pipe) is written
//     directly; a symbolic link whose target does not exist yet creates that target;
//   - a failure is an EFileError whose text is one of the texts below with the file's name (its
//     control characters escaped, see EscapeControls), then the reason where it helps: the
//     system's words for a failed save, read or opening, that the file is in use, that an
//     input file is no regular file.
// Qt-free. FileStorePosix.cpp implements it on POSIX systems; another platform's source sits
// beside it behind this same header, and the build picks the one that fits.
#pragma once

#include "Coding.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace HuffUnit {

// The texts of the file errors that every part of the program reports alike; the file name
// stands in place of %s, between the double quotes.
inline constexpr const char* kCreateFileText = "Unable to create file \"%s\"";
inline constexpr const char* kOpenFileText = "Unable to open file \"%s\"";
inline constexpr const char* kReadFileText = "Unable to read file \"%s\"";
inline constexpr const char* kWriteFileText = "Unable to write file \"%s\"";

// The reasons that follow a text when the system's own words would not say it.
inline constexpr const char* kInUseReason = "File is in use by another program";
inline constexpr const char* kNotRegularReason = "Not a regular file";

// The file error of format with fileName in place of its %s, followed by ": " and reason
// when there is one: "Unable to write file "a.dat": No space left on device".
EFileError FileError(const char* format, const std::string& fileName,
                     const std::string& reason = std::string());

// True when an entry of that name exists, after following symbolic links, and is no folder:
// the file commands' test before they open or replace a file.
bool FileExists(const std::string& fileName);

// Which files an input file may be.
enum class TInputKind {
    // Only a regular file; anything else is refused at opening, and the opening never waits
    // (a pipe without a writer cannot stall it).
    RegularFile,
    // Whatever the name opens: a pipe or a device is read as a stream, as cat would.
    AnyFile,
};

// A piece of a regular file mapped into memory, to be read where it lies rather than copied
// into a buffer; unmapped when the object goes. Empty where the system maps no such piece.
class TFileView {
public:
    TFileView() = default;
    ~TFileView();
    TFileView(TFileView&& other) noexcept;
    TFileView& operator=(TFileView&& other) noexcept;
    TFileView(const TFileView&) = delete;
    TFileView& operator=(const TFileView&) = delete;

    const char* Data() const { return FData; }
    std::size_t Size() const { return FSize; }
    explicit operator bool() const { return FData != nullptr; }

private:
    friend class TInputFile;
    void* FMapping = nullptr; // what the system mapped, from a page boundary
    std::size_t FMapped = 0;
    const char* FData = nullptr;
    std::size_t FSize = 0;
};

// A file open for reading, sequentially or at given positions. A regular file is held under a
// shared lock for as long as the object lives.
class TInputFile {
public:
    // Opens fileName. EFileError with kOpenFileText when it cannot be opened, is of a kind
    // that kind refuses (kNotRegularReason; a folder always is), or another instance holds it
    // exclusively (kInUseReason).
    explicit TInputFile(const std::string& fileName, TInputKind kind = TInputKind::RegularFile);
    // The standard input, named shownName in error texts. Not locked. A regular file there
    // (a shell's "< book.txt") has a size and is read at positions, and mapped, like a named
    // one, its offsets counted from where the input stood.
    static TInputFile StandardInput(const std::string& shownName);
    ~TInputFile();
    TInputFile(TInputFile&& other) noexcept;
    TInputFile& operator=(TInputFile&& other) noexcept;
    TInputFile(const TInputFile&) = delete;
    TInputFile& operator=(const TInputFile&) = delete;

    // The name the error texts give.
    const std::string& Name() const;
    // Whether the size is known: for a regular file it is, for a pipe or a terminal not.
    bool HasSize() const;
    // The size in bytes a regular file had when it was opened; 0 when HasSize() is false.
    std::uint64_t Size() const;
    // How many bytes Read has given so far.
    std::uint64_t Position() const;
    // Reads up to count bytes from the current position on into buffer and moves on by as
    // many. Gives fewer than count only at the end of the file. EFileError with kReadFileText
    // when reading fails.
    std::size_t Read(char* buffer, std::size_t count);
    // Reads up to count bytes at offset, leaving the current position where it is; fewer than
    // count only at the end. Only where HasSize() holds. EFileError with kReadFileText.
    std::size_t ReadAt(std::uint64_t offset, char* buffer, std::size_t count);
    // The count bytes at offset mapped for reading once from start to end, or an empty view
    // where the system cannot map them (then ReadAt reads them). Only where HasSize() holds,
    // and within the size the file has now. On POSIX systems a file cut short by another
    // program while mapped raises SIGBUS at the first read of a page it lost: a caller must
    // catch that signal or accept being ended by it.
    TFileView ViewAt(std::uint64_t offset, std::size_t count);
    // Everything from the current position to the end, read in chunks, so a file that grows
    // while being read is read to its new end.
    std::string ReadRest();

    struct TImpl;

private:
    explicit TInputFile(std::unique_ptr<TImpl> impl);
    std::unique_ptr<TImpl> FImpl;
};

// The new content of a file, written in chunks, that replaces the file only through Commit.
// Until then the old file stays as it was; an object destroyed without Commit (an error, an
// exception on the way) leaves nothing behind.
class TOutputFile {
public:
    // Prepares the replacement of fileName: resolves a symbolic link, checks and locks the
    // existing file; a device or a pipe is opened for writing directly. EFileError with
    // kCreateFileText when fileName cannot be replaced (no such folder, a folder of that name,
    // a write-protected file, a file another instance holds).
    explicit TOutputFile(const std::string& fileName);
    // The standard output, written directly, named shownName in error texts.
    static TOutputFile StandardOutput(const std::string& shownName);
    ~TOutputFile();
    TOutputFile(TOutputFile&& other) noexcept;
    TOutputFile& operator=(TOutputFile&& other) noexcept;
    TOutputFile(const TOutputFile&) = delete;
    TOutputFile& operator=(const TOutputFile&) = delete;

    // Appends count bytes at data to the new content; the first call makes the temporary file.
    // EFileError with kCreateFileText when it cannot be made (nor the file written in place),
    // kWriteFileText when writing fails (a full disk).
    void Write(const char* data, std::size_t count);
    void Write(const std::string& bytes) { Write(bytes.data(), bytes.size()); }
    // Flushes the new content to the disk and puts it in place of the old file. EFileError
    // with kWriteFileText when that fails; the old file then stays as it was. Once only.
    void Commit();

    struct TImpl;

private:
    explicit TOutputFile(std::unique_ptr<TImpl> impl);
    std::unique_ptr<TImpl> FImpl;
};

// Lets a command-line program's SIGINT, SIGTERM and SIGHUP remove the temporary files of the
// saves under way before the signal ends the program as it would have. A signal the program
// was started with ignored (nohup) stays ignored. The window leaves its signals alone.
void RemoveTemporaryFilesOnSignals();

// The whole content of the regular file fileName, read under a shared lock.
std::string ReadWholeFile(const std::string& fileName);

// Replaces fileName by exactly bytes, atomically, under the rules of TOutputFile.
void ReplaceWholeFile(const std::string& fileName, const std::string& bytes);

} // namespace HuffUnit
