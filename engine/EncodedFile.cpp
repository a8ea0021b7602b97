// The encoded ".dat" file: the byte layout (SerializeEncoded, ParseEncoded) and the POSIX file
// layer around it (SaveEncoded, LoadEncoded).

#include "BitPacking.h"
#include "HuffUnit.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <limits>
#include <random>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace HuffUnit {

namespace {

// The texts the user is shown; the file name goes between the double quotes.
constexpr const char* kDamagedText = "Súbor \"%s\" je poškodený: ";
constexpr const char* kNoEntryCount = "chýba počet kódov";
constexpr const char* kNoEntry = "chýba %d. kód z %d";
constexpr const char* kShortEntry = "kód znaku %d je neúplný";
constexpr const char* kEmptyCode = "dĺžka kódu znaku %d je 0";
constexpr const char* kNoBitCount = "chýba počet bitov";
constexpr const char* kBitsPastData = "počet bitov %d presahuje dáta";

constexpr std::size_t kMaxCodeLength = 255;

// format with its one "%s" replaced by name.
std::string WithName(const char* format, const std::string& name) {
    std::string text(format);
    text.replace(text.find("%s"), 2, name);
    return text;
}

// format with its "%d" fields replaced by the numbers, in order.
std::string WithNumbers(const char* format, std::int64_t first, std::int64_t second = 0) {
    std::string text(format);
    for (const std::int64_t number : {first, second}) {
        const std::size_t at = text.find("%d");
        if (at == std::string::npos) {
            break;
        }
        text.replace(at, 2, std::to_string(number));
    }
    return text;
}

[[noreturn]] void ThrowFile(const char* format, const std::string& name) {
    throw FileError(format, name);
}

[[noreturn]] void ThrowDamaged(const std::string& name, const std::string& what) {
    throw EFileError(WithName(kDamagedText, name) + what);
}

void AppendInt32(std::string& out, std::int32_t value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<char>((bits >> shift) & 0xffu));
    }
}

// Walks the bytes of a file; every take checks first that the bytes are there.
class TByteReader {
public:
    TByteReader(const char* data, std::size_t size)
        : Data(reinterpret_cast<const unsigned char*>(data)), Size(size) {}

    bool Has(std::size_t count) const { return Size - Pos >= count; }
    std::size_t Left() const { return Size - Pos; }
    const unsigned char* Here() const { return Data + Pos; }
    void Skip(std::size_t count) { Pos += count; }

    std::uint8_t TakeByte() { return Data[Pos++]; }
    std::int32_t TakeInt32() {
        std::uint32_t bits = 0;
        for (int shift = 0; shift < 32; shift += 8) {
            bits |= static_cast<std::uint32_t>(Data[Pos++]) << shift;
        }
        // Two's complement by definition of the format; the conversion is exact from C++20 and
        // what every supported compiler does before it.
        return static_cast<std::int32_t>(bits);
    }

private:
    const unsigned char* Data;
    std::size_t Size;
    std::size_t Pos = 0;
};

// Owns one file descriptor.
class TFd {
public:
    explicit TFd(int fd = -1) : Fd(fd) {}
    ~TFd() { Reset(); }
    TFd(const TFd&) = delete;
    TFd& operator=(const TFd&) = delete;

    int Get() const { return Fd; }
    explicit operator bool() const { return Fd >= 0; }
    void Reset(int fd = -1) {
        if (Fd >= 0) {
            ::close(Fd);
        }
        Fd = fd;
    }
    // Closes and reports whether the close succeeded: for a written file a late write error
    // can surface only here.
    bool Close() {
        const int fd = std::exchange(Fd, -1);
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int Fd;
};

// A new file beside the target that becomes the target only through Commit; until then it is
// removed again when it goes out of scope.
class TTempFile {
public:
    ~TTempFile() {
        if (!Path.empty()) {
            File.Reset();
            ::unlink(Path.c_str());
        }
    }
    TTempFile() = default;
    TTempFile(const TTempFile&) = delete;
    TTempFile& operator=(const TTempFile&) = delete;

    // Creates the file exclusively under prefix plus a random tail. The mode 0666 goes with
    // the request so that the umask decides, as for any new file of the program.
    bool Create(const std::string& prefix) {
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
                File.Reset(fd);
                Path = std::move(path);
                return true;
            }
            if (errno != EEXIST) {
                return false;
            }
        }
        return false;
    }

    int Fd() const { return File.Get(); }
    bool Close() { return File.Close(); }
    bool Commit(const std::string& target) {
        if (::rename(Path.c_str(), target.c_str()) != 0) {
            return false;
        }
        Path.clear();
        return true;
    }

private:
    TFd File;
    std::string Path;
};

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool LockExclusive(int fd) {
    // Non-blocking: another instance holding the file refuses this one at once instead of
    // freezing the window until it lets go.
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0;
}

bool WriteAll(int fd, const std::string& bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, p, left);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        p += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

bool ReadAll(int fd, std::size_t expected, std::string& bytes) {
    bytes.reserve(expected); // the size the file system reports, not a number from the file
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) {
            return true;
        }
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
}

} // namespace

EFileError FileError(const char* format, const std::string& fileName) {
    return EFileError(WithName(format, fileName));
}

std::int32_t CountCodes(const TAString& table) {
    std::int32_t count = 0;
    for (const std::string& code : table) {
        if (!code.empty()) {
            count = CheckedAdd(count, 1);
        }
    }
    return count;
}

std::string Zeros(std::int32_t n) {
    return n > 0 ? std::string(static_cast<std::size_t>(n), '0') : std::string();
}

std::uint8_t Power(std::uint8_t base, std::uint8_t exponent) {
    if (exponent == 0) {
        return 1;
    }
    const unsigned product = base * unsigned{Power(base, static_cast<std::uint8_t>(exponent - 1))};
    if (product > std::numeric_limits<std::uint8_t>::max()) {
        throw ERangeError();
    }
    return static_cast<std::uint8_t>(product);
}

std::uint8_t BitsToByte(const std::string& s) {
    if (s.size() < 8) {
        throw ERangeError();
    }
    unsigned byte = 0;
    for (int i = 1; i <= 8; ++i) {
        if (s[static_cast<std::size_t>(i - 1)] == '1') {
            byte += Power(2, static_cast<std::uint8_t>(8 - i));
        }
    }
    return static_cast<std::uint8_t>(byte);
}

std::string ByteToBits(std::uint8_t b) {
    std::string bits;
    for (unsigned rest = b; rest > 0; rest /= 2) {
        bits.insert(bits.begin(), rest % 2 != 0 ? '1' : '0');
    }
    return Zeros(8 - static_cast<std::int32_t>(bits.size())) + bits;
}

std::string SerializeEncoded(const std::string& bits, const TAString& codes) {
    // Every length is checked before the first byte is made, so a refused table leaves
    // nothing half-built behind.
    std::size_t entryBytes = 0;
    for (const std::string& code : codes) {
        if (code.size() > kMaxCodeLength) {
            throw ERangeError();
        }
        entryBytes += code.empty() ? 0 : 2 + code.size();
    }
    if (bits.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw ERangeError();
    }

    std::string out;
    out.reserve(8 + entryBytes + bits.size() / 8 + 1);
    AppendInt32(out, CountCodes(codes));
    for (std::size_t value = 0; value < codes.size(); ++value) {
        const std::string& code = codes[value];
        if (!code.empty()) {
            out.push_back(static_cast<char>(value));
            out.push_back(static_cast<char>(code.size()));
            out += code;
        }
    }
    AppendInt32(out, static_cast<std::int32_t>(bits.size()));
    BitPacking::AppendPacked(bits.data(), bits.size(), out);
    return out;
}

THuffK ParseEncoded(const char* data, std::size_t size, const std::string& fileName) {
    TByteReader in(data, size);
    THuffK result;

    if (!in.Has(4)) {
        ThrowDamaged(fileName, kNoEntryCount);
    }
    const std::int32_t entries = in.TakeInt32();
    // The count only bounds the loop; each entry is at least two bytes, so a count far above
    // what the file holds runs out of bytes after size / 2 rounds at the latest.
    for (std::int32_t k = 0; k < entries; ++k) {
        if (!in.Has(1)) {
            ThrowDamaged(fileName, WithNumbers(kNoEntry, std::int64_t{k} + 1, entries));
        }
        const std::uint8_t symbol = in.TakeByte();
        if (!in.Has(1)) {
            ThrowDamaged(fileName, WithNumbers(kShortEntry, symbol));
        }
        const std::uint8_t length = in.TakeByte();
        if (length == 0) {
            ThrowDamaged(fileName, WithNumbers(kEmptyCode, symbol));
        }
        if (!in.Has(length)) {
            ThrowDamaged(fileName, WithNumbers(kShortEntry, symbol));
        }
        // Stored as they are: the reader does not insist on '0' and '1'.
        result.Codes[symbol].assign(reinterpret_cast<const char*>(in.Here()), length);
        in.Skip(length);
    }

    if (!in.Has(4)) {
        ThrowDamaged(fileName, kNoBitCount);
    }
    const std::int32_t bitCount = in.TakeInt32();
    if (bitCount > 0) {
        const auto wanted = static_cast<std::size_t>(bitCount);
        // Bytes beyond the bit count are read and cut off; only the bytes that supply kept
        // characters need unpacking.
        if (wanted / 8 + (wanted % 8 != 0 ? 1 : 0) > in.Left()) {
            ThrowDamaged(fileName, WithNumbers(kBitsPastData, bitCount));
        }
        const std::size_t bytes = (wanted + 7) / 8;
        std::string& bitsOut = result.Bits;
#if defined(__cpp_lib_string_resize_and_overwrite)
        bitsOut.resize_and_overwrite(8 * bytes, [&](char* p, std::size_t n) {
            BitPacking::Unpack(in.Here(), bytes, p);
            return n;
        });
#else
        bitsOut.resize(8 * bytes);
        BitPacking::Unpack(in.Here(), bytes, &bitsOut[0]);
#endif
        bitsOut.resize(wanted);
    }
    return result;
}

namespace {

// Puts the bytes content() gives in place of fileName, through a temporary file beside it that
// replaces the old file only once it is complete and flushed. content is asked for once the
// temporary file exists, so that a target that cannot be created is reported first.
template <class Content> void ReplaceFile(const std::string& fileName, Content content) {
    // A symbolic link stays a link: the file it points to is the one replaced.
    if (fileName.empty()) {
        ThrowFile(kCreateFileText, fileName);
    }
    std::string target = fileName;
    struct stat linkInfo;
    if (::lstat(fileName.c_str(), &linkInfo) == 0 && S_ISLNK(linkInfo.st_mode)) {
        char* resolved = ::realpath(fileName.c_str(), nullptr);
        if (resolved == nullptr) {
            ThrowFile(kCreateFileText, fileName);
        }
        target = resolved;
        std::free(resolved);
    }

    // The existing file is opened for writing although it is only replaced: a write-protected
    // file must refuse the save as it would refuse being emptied, and the lock on it keeps
    // another instance from reading or saving it meanwhile.
    TFd existing(::open(target.c_str(), O_RDWR | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    struct stat existingInfo;
    if (existing) {
        if (::fstat(existing.Get(), &existingInfo) != 0 || !S_ISREG(existingInfo.st_mode) ||
            !LockExclusive(existing.Get())) {
            ThrowFile(kCreateFileText, fileName);
        }
    } else if (errno != ENOENT) {
        ThrowFile(kCreateFileText, fileName);
    }

    TTempFile temp;
    if (!temp.Create(target + ".") &&
        !(errno == ENAMETOOLONG && temp.Create(FolderOf(target) + "/.huffkod."))) {
        ThrowFile(kCreateFileText, fileName);
    }
    if (!LockExclusive(temp.Fd())) {
        ThrowFile(kCreateFileText, fileName);
    }
    if (existing) {
        if (::fchmod(temp.Fd(), existingInfo.st_mode & 07777) != 0) {
            ThrowFile(kCreateFileText, fileName);
        }
        if (::fchown(temp.Fd(), existingInfo.st_uid, existingInfo.st_gid) != 0) {
            // Only root may give a file away; anyone else's replacement is simply their own.
        }
    }

    const std::string& bytes = content();
    if (!WriteAll(temp.Fd(), bytes) || ::fsync(temp.Fd()) != 0 || !temp.Close() ||
        !temp.Commit(target)) {
        ThrowFile(kWriteFileText, fileName);
    }

    // Makes the new name durable too; the content already is, so a failure here loses nothing.
    TFd folder(::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder) {
        ::fsync(folder.Get());
    }
}

} // namespace

void SaveEncoded(const std::string& bits, const TAString& codes, const std::string& fileName) {
    ReplaceFile(fileName, [&] { return SerializeEncoded(bits, codes); });
}

void SaveBytes(const std::string& bytes, const std::string& fileName) {
    ReplaceFile(fileName, [&]() -> const std::string& { return bytes; });
}

THuffK LoadEncoded(const std::string& fileName) {
    // O_NONBLOCK so that a pipe or device under this name cannot stall the open.
    TFd file(::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    struct stat info;
    if (!file || ::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode) ||
        !LockExclusive(file.Get())) {
        ThrowFile(kOpenFileText, fileName);
    }
    std::string content;
    if (!ReadAll(file.Get(), static_cast<std::size_t>(info.st_size), content)) {
        ThrowFile(kReadFileText, fileName);
    }
    return ParseEncoded(content.data(), content.size(), fileName);
}

} // namespace HuffUnit
