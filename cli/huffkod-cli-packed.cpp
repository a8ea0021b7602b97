// huffkod-cli: the packed path between files.

#include "huffkod-cli-packed.h"

#include "huffkod-cli-io.h"

#include "PackedCoding.h"

#include <algorithm>
#include <csignal>
#include <memory>
#include <vector>

#ifndef _WIN32
#include <setjmp.h>
#include <signal.h>
#endif

namespace HuffkodCli {

namespace {

// Pieces small enough to stay in the cache between reading and coding them.
constexpr std::size_t kTextPiece = std::size_t(1) << 18;
constexpr std::size_t kDataPiece = std::size_t(1) << 16;
// A regular file is read through mapped views of this size, in place rather than copied
// into a buffer, twice (counting and coding): the copies took a third of the encoding's
// time. Its pages count in the memory held while a view is mapped.
constexpr std::size_t kViewBytes = std::size_t(1) << 21;

constexpr const char* kChangedReason = "File changed while it was read";

[[noreturn]] void ThrowChanged(const std::string& name) {
    throw HuffUnit::FileError(HuffUnit::kReadFileText, name, kChangedReason);
}

#ifndef _WIN32
// A file cut short while mapped raises SIGBUS at the first read of a page it lost. While a
// guard stands, that signal returns to the reading's start, which reports the file changed as
// a shorter read would; any other SIGBUS ends the program as it always did.
sigjmp_buf gFaultReturn;
volatile std::sig_atomic_t gReading = 0;

extern "C" void OnBusFault(int signal) {
    if (gReading == 0) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    gReading = 0;
    siglongjmp(gFaultReturn, 1);
}

class TBusFaultGuard {
public:
    TBusFaultGuard() {
        struct sigaction action {};
        action.sa_handler = OnBusFault;
        sigemptyset(&action.sa_mask);
        // Not blocked in the handler, which leaves by a jump that keeps the signal mask: a
        // later fault must reach the handler again.
        action.sa_flags = SA_NODEFER;
        sigaction(SIGBUS, &action, &FBefore);
    }
    ~TBusFaultGuard() {
        // A use that threw (a failed write) left the flag standing.
        gReading = 0;
        sigaction(SIGBUS, &FBefore, nullptr);
    }
    TBusFaultGuard(const TBusFaultGuard&) = delete;
    TBusFaultGuard& operator=(const TBusFaultGuard&) = delete;

private:
    struct sigaction FBefore {};
};

// use over mapped bytes; false when the file lost them on the way. Between the jump's start
// and the fault lie only use's frames, which hold no object to destroy: the counter's Add and
// the encoder's Code, and the lambdas that call them.
bool UseMapped(const TPieceUse& use, const char* piece, std::size_t size) {
    if (sigsetjmp(gFaultReturn, 0) != 0) {
        return false;
    }
    gReading = 1;
    use(piece, size);
    gReading = 0;
    return true;
}
#else
bool UseMapped(const TPieceUse& use, const char* piece, std::size_t size) {
    use(piece, size);
    return true;
}
#endif

} // namespace

TTextSource::TTextSource(const std::string& name) : FName(name) {
    HuffUnit::TInputFile file = name == kStdName
                                    ? HuffUnit::TInputFile::StandardInput(kStdinName)
                                    : HuffUnit::TInputFile(name, HuffUnit::TInputKind::AnyFile);
    if (name != kStdName && file.HasSize()) {
        FSize = file.Size();
        FFile.emplace(std::move(file));
    } else {
        FHeld = file.ReadRest();
        FSize = FHeld.size();
    }
}

void TTextSource::Scan(std::size_t pieceSize, const TPieceUse& use) {
    if (!FFile) {
        for (std::size_t at = 0; at < FHeld.size(); at += pieceSize) {
            use(FHeld.data() + at, std::min(pieceSize, FHeld.size() - at));
        }
        return;
    }
#ifndef _WIN32
    const TBusFaultGuard guard;
#endif
    std::vector<char> buffer; // only for pieces the system would not map
    for (std::uint64_t at = 0; at < FSize;) {
        const auto want =
            static_cast<std::size_t>(std::min<std::uint64_t>(kViewBytes, FSize - at));
        const HuffUnit::TFileView view = FFile->ViewAt(at, want);
        if (view) {
            for (std::size_t done = 0; done < want;) {
                const std::size_t n = std::min(pieceSize, want - done);
                if (!UseMapped(use, view.Data() + done, n)) {
                    ThrowChanged(FFile->Name());
                }
                done += n;
            }
            at += want;
            continue;
        }
        const std::size_t n = std::min<std::size_t>(std::min(pieceSize, want), kTextPiece);
        buffer.resize(std::max(buffer.size(), n));
        if (FFile->ReadAt(at, buffer.data(), n) < n) {
            ThrowChanged(FFile->Name());
        }
        use(buffer.data(), n);
        at += n;
    }
    // A mapping reads a lost part of its last page as zeros, without a fault: a file that
    // has become shorter shows here.
    char last;
    if (FSize > 0 && FFile->ReadAt(FSize - 1, &last, 1) < 1) {
        ThrowChanged(FFile->Name());
    }
}

HuffUnit::TFrequencies TTextSource::Count() {
    HuffUnit::TByteCounter counter;
    Scan(kViewBytes, [&](const char* piece, std::size_t size) { counter.Add(piece, size); });
    return counter.Counts();
}

void TTextSource::ForEachPiece(std::size_t pieceSize, const TPieceUse& use) {
    Scan(pieceSize, use);
}

void WriteEncoded(TTextSource& source, const HuffUnit::TAString& codes, std::int64_t bitCount,
                  HuffUnit::TOutputFile& out) {
    out.Write(HuffUnit::EncodedHead(codes, static_cast<std::uint64_t>(bitCount)));
    HuffUnit::TPackedEncoder encoder(codes);
    std::size_t longest = 1;
    for (const std::string& code : codes) {
        longest = std::max(longest, code.size());
    }
    // About a megabyte of data bytes a piece, however long the codes.
    const std::size_t piece = std::max<std::size_t>(
        1, std::min(kTextPiece, (std::size_t(1) << 23) / longest));
    // Left uncleared: the encoder writes every byte it hands on.
    const std::unique_ptr<char[]> data(new char[encoder.Room(piece)]);
    source.ForEachPiece(piece, [&](const char* text, std::size_t size) {
        out.Write(data.get(), encoder.Code(text, size, data.get()));
    });
    out.Write(data.get(), encoder.Finish(data.get()));
    // The text changed between counting and coding: the header would not fit the data.
    if (encoder.BitCount() != static_cast<std::uint64_t>(bitCount)) {
        throw HuffUnit::FileError(HuffUnit::kReadFileText, source.Name(), kChangedReason);
    }
}

HuffUnit::TInputFile OpenEncoded(const std::string& name) {
    return name == kStdName ? HuffUnit::TInputFile::StandardInput(kStdinName)
                            : HuffUnit::TInputFile(name);
}

HuffUnit::TEncodedHead DecodeEncoded(const std::string& name, const TPieceUse& use,
                                     const std::function<void()>& ready,
                                     std::int64_t* fileBytes) {
    HuffUnit::TInputFile in = OpenEncoded(name);
    HuffUnit::TEncodedReader reader(in);
    const HuffUnit::TEncodedHead head = reader.Head();
    if (ready) {
        ready();
    }
    HuffUnit::TPackedDecoder decoder(head.Codes, head.BitCount);
    std::vector<unsigned char> data(kDataPiece);
    std::vector<char> text(decoder.Room(8 * std::uint64_t{kDataPiece}));
    std::uint64_t left = head.BitCount;
    for (std::size_t got; (got = reader.ReadData(data.data(), data.size())) > 0;) {
        const std::uint64_t bits = std::min<std::uint64_t>(left, 8 * std::uint64_t{got});
        left -= bits;
        // Once nothing can match any more the rest is only checked to be there, which a file
        // of known size already was.
        if (decoder.Dead()) {
            if (!in.HasSize()) {
                reader.SkipData();
            }
            break;
        }
        if (const std::size_t n = decoder.Put(data.data(), bits, text.data())) {
            use(text.data(), n);
        }
    }
    if (const std::size_t n = decoder.Finish(text.data())) {
        use(text.data(), n);
    }
    if (fileBytes != nullptr) {
        // The size of the file that was read, not of one that may have taken its name since;
        // the rest of a pipe is counted, not kept.
        if (!in.HasSize()) {
            char chunk[1 << 16];
            while (in.Read(chunk, sizeof chunk) == sizeof chunk) {
            }
        }
        *fileBytes = static_cast<std::int64_t>(in.HasSize() ? in.Size() : in.Position());
    }
    return head;
}

} // namespace HuffkodCli
