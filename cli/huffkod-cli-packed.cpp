// huffkod-cli: the packed path between files.

#include "huffkod-cli-packed.h"

#include "huffkod-cli-io.h"

#include "BuildSteps.h"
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

using HuffUnit::TTextPiece;

// The data bytes of a named encoded file are mapped in views of at least this size; a piped
// one is read in pieces of a round.
constexpr std::size_t kDataView = std::size_t(1) << 21;
// Views of a text hold this many pieces at least: fewer mappings for a single thread.
constexpr unsigned kViewPieces = 4;
// The largest text: its counts and sizes stay within 32 bits.
constexpr std::uint64_t kMaxTextBytes = 2147483647;

constexpr const char* kChangedReason = "File changed while it was read";

[[noreturn]] void ThrowChanged(const std::string& name) {
    throw HuffUnit::FileError(HuffUnit::kReadFileText, name, kChangedReason);
}

#ifndef _WIN32
// A file cut short while mapped raises SIGBUS at the first read of a page it lost, on the
// thread that read it. While a guard stands, that signal returns to the start of that thread's
// reading, which reports the file changed as a shorter read would; any other SIGBUS ends the
// program as it always did.
thread_local sigjmp_buf tFaultReturn;
thread_local volatile std::sig_atomic_t tReading = 0;

extern "C" void OnBusFault(int signal) {
    if (tReading == 0) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        return;
    }
    tReading = 0;
    siglongjmp(tFaultReturn, 1);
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
        // A reading that threw (a failed write) left the flag standing.
        tReading = 0;
        sigaction(SIGBUS, &FBefore, nullptr);
    }
    TBusFaultGuard(const TBusFaultGuard&) = delete;
    TBusFaultGuard& operator=(const TBusFaultGuard&) = delete;

private:
    struct sigaction FBefore {};
};

// read over mapped bytes; false when the file lost them on the way. Between the jump's start
// and the fault lie only read's frames, which hold no object to destroy: the counter's Add,
// the encoder's Code and the decoder's Put, and the lambdas that call them.
bool ReadMapped(const std::function<void()>& read) {
    if (sigsetjmp(tFaultReturn, 0) != 0) {
        return false;
    }
    tReading = 1;
    read();
    tReading = 0;
    return true;
}
#else
bool ReadMapped(const std::function<void()>& read) {
    read();
    return true;
}
#endif

const HuffUnit::TReadGuard kGuard = ReadMapped;

} // namespace

ETooLong::ETooLong(const std::string& name, std::uint64_t size)
    : std::runtime_error("the text \"" + name + "\" has " + std::to_string(size) +
                         " bytes, more than the 2147483647 a text may have") {}

TTextSource::TTextSource(const std::string& name) : FName(name) {
    HuffUnit::TInputFile file = name == kStdName
                                    ? HuffUnit::TInputFile::StandardInput(kStdinName)
                                    : HuffUnit::TInputFile(name, HuffUnit::TInputKind::AnyFile);
    if (file.HasSize()) {
        FSize = file.Size();
        if (FSize > kMaxTextBytes) {
            throw ETooLong(file.Name(), FSize);
        }
        FFile.emplace(std::move(file));
    } else {
        FHeld = file.ReadRest();
        FSize = FHeld.size();
        if (FSize > kMaxTextBytes) {
            throw ETooLong(file.Name(), FSize);
        }
    }
}

void TTextSource::Scan(unsigned threads, const TRoundUse& round) {
    const std::size_t piece = HuffUnit::kTextPieceBytes;
    std::vector<TTextPiece> pieces;
    // The view of the rounds before, unmapped while the next round runs: unmapped between
    // rounds it kept the threads waiting, and let go of piece by piece on the threads that
    // read them, each one interrupted all the others. A round of one piece lets go of its own.
    HuffUnit::TFileView before;
    const std::function<void()> release = [&] { before = HuffUnit::TFileView(); };
    // The pieces of bytes, handed on threads at a time.
    auto share = [&](const char* bytes, std::size_t size, bool mapped) {
        for (std::size_t at = 0; at < size;) {
            pieces.clear();
            for (unsigned k = 0; k < threads && at < size; ++k, at += piece) {
                pieces.push_back({bytes + at, std::min(piece, size - at), 0, mapped});
            }
            round(pieces, release);
        }
    };
    if (!FFile) {
        share(FHeld.data(), FHeld.size(), false);
        return;
    }
#ifndef _WIN32
    const TBusFaultGuard guard;
#endif
    const std::size_t viewBytes = std::size_t(std::max(threads, kViewPieces)) * piece;
    std::vector<char> buffer; // only for views the system would not map
    // A text of one view stays mapped from counting to coding, its pages with it: mapping and
    // faulting it in again took longer than keeping a megabyte's pages.
    if (FSize <= viewBytes && !FWhole) {
        FWhole = FFile->ViewAt(0, static_cast<std::size_t>(FSize));
    }
    for (std::uint64_t at = 0; at < FSize;) {
        const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(viewBytes, FSize - at));
        HuffUnit::TFileView view = FWhole ? HuffUnit::TFileView() : FFile->ViewAt(at, want);
        if (FWhole) {
            share(FWhole.Data(), want, false);
        } else if (view) {
            share(view.Data(), want, true);
        } else {
            buffer.resize(want);
            if (FFile->ReadAt(at, buffer.data(), want) < want) {
                ThrowChanged(FFile->Name());
            }
            share(buffer.data(), want, false);
        }
        if (threads > 1) {
            before = std::move(view);
        }
        at += want;
    }
    before = HuffUnit::TFileView();
    // A mapping reads a lost part of its last page as zeros, without a fault: a file that
    // has become shorter shows here.
    char last;
    if (FSize > 0 && FFile->ReadAt(FSize - 1, &last, 1) < 1) {
        ThrowChanged(FFile->Name());
    }
}

HuffUnit::TFrequencies TTextSource::Count(HuffUnit::TCrew& crew, TProgress* progress) {
    // Below a size where threads do not pay, one piece a round.
    FThreads = FSize < HuffUnit::kParallelFrom ? 1 : crew.Size();
    HuffUnit::TParallelCounter counter(crew);
    std::uint64_t done = 0;
    Scan(FThreads, [&](const std::vector<TTextPiece>& pieces,
                       const std::function<void()>& meanwhile) {
        if (!counter.Count(pieces, kGuard, meanwhile)) {
            ThrowChanged(FFile->Name());
        }
        for (const TTextPiece& piece : pieces) {
            done += piece.Size;
        }
        if (progress != nullptr) {
            progress->At(done);
        }
    });
    FPieces = counter.Pieces();
    return counter.Counts();
}

void TTextSource::ForEachRound(const HuffUnit::TAString& codes, const TRoundUse& round) {
    std::size_t index = 0;
    std::vector<TTextPiece> counted;
    Scan(FThreads, [&](const std::vector<TTextPiece>& pieces,
                       const std::function<void()>& meanwhile) {
        counted = pieces;
        for (TTextPiece& piece : counted) {
            if (index >= FPieces.size()) {
                ThrowChanged(FName);
            }
            piece.Bits = static_cast<std::uint64_t>(HuffUnit::TotalBits(codes, FPieces[index++]));
        }
        round(counted, meanwhile);
    });
}

void WriteEncoded(TTextSource& source, const HuffUnit::TAString& codes, std::int64_t bitCount,
                  HuffUnit::TOutputFile& out, HuffUnit::TCrew& crew, TProgress* progress) {
    out.Write(HuffUnit::EncodedHead(codes, static_cast<std::uint64_t>(bitCount)));
    HuffUnit::TParallelEncoder encoder(codes, crew);
    const HuffUnit::TBytesUse write = [&](const char* bytes, std::size_t size) {
        out.Write(bytes, size);
    };
    std::uint64_t done = 0;
    source.ForEachRound(codes, [&](const std::vector<TTextPiece>& pieces,
                                   const std::function<void()>& meanwhile) {
        encoder.Code(pieces, write, kGuard, meanwhile);
        // The text changed between counting and coding: the header would not fit the data.
        if (!encoder.Intact()) {
            throw HuffUnit::FileError(HuffUnit::kReadFileText, source.Name(), kChangedReason);
        }
        for (const TTextPiece& piece : pieces) {
            done += piece.Size;
        }
        if (progress != nullptr) {
            progress->At(source.Size() + done);
        }
    });
    encoder.Finish(write);
    if (!encoder.Intact() || encoder.BitCount() != static_cast<std::uint64_t>(bitCount)) {
        throw HuffUnit::FileError(HuffUnit::kReadFileText, source.Name(), kChangedReason);
    }
}

HuffUnit::TInputFile OpenEncoded(const std::string& name) {
    return name == kStdName ? HuffUnit::TInputFile::StandardInput(kStdinName)
                            : HuffUnit::TInputFile(name);
}

HuffUnit::TEncodedHead DecodeEncoded(const std::string& name, const TPieceUse& use,
                                     HuffUnit::TCrew& crew, const std::function<void()>& ready,
                                     std::int64_t* fileBytes, bool progress) {
    HuffUnit::TInputFile in = OpenEncoded(name);
    HuffUnit::TEncodedReader reader(in);
    const HuffUnit::TEncodedHead head = reader.Head();
    if (ready) {
        ready();
    }
    HuffUnit::TParallelDecoder decoder(head.Codes, head.BitCount, crew);
    TProgress shown("decode", (head.BitCount + 7) / 8, progress);
    const HuffUnit::TBytesUse give = [&](const char* text, std::size_t size) {
        if (size > 0) {
            use(text, size);
        }
    };
    const std::size_t round = decoder.RoundBytes();
    std::uint64_t left = head.BitCount;
    std::uint64_t done = 0;
    if (in.HasSize()) {
        // The data bytes read where they lie, in views: the reader has found them all there.
#ifndef _WIN32
        const TBusFaultGuard guard;
#endif
        const std::uint64_t dataBytes = (head.BitCount + 7) / 8;
        const std::size_t viewBytes = std::max(kDataView, round);
        std::vector<unsigned char> buffer; // only for views the system would not map
        for (std::uint64_t at = 0; at < dataBytes && !decoder.Dead();) {
            const auto n =
                static_cast<std::size_t>(std::min<std::uint64_t>(viewBytes, dataBytes - at));
            const std::uint64_t bits = std::min<std::uint64_t>(left, 8 * std::uint64_t(n));
            const HuffUnit::TFileView view = in.ViewAt(head.DataOffset + at, n);
            const unsigned char* data = reinterpret_cast<const unsigned char*>(view.Data());
            if (!view) {
                buffer.resize(n);
                if (in.ReadAt(head.DataOffset + at, reinterpret_cast<char*>(buffer.data()), n) <
                    n) {
                    ThrowChanged(in.Name());
                }
                data = buffer.data();
            }
            decoder.Put(data, n, bits, give, kGuard);
            if (decoder.Lost()) {
                ThrowChanged(in.Name());
            }
            left -= bits;
            at += n;
            shown.At(at);
        }
        char last;
        if (dataBytes > 0 && in.ReadAt(head.DataOffset + dataBytes - 1, &last, 1) < 1) {
            ThrowChanged(in.Name());
        }
    } else {
        std::vector<unsigned char> data(round);
        for (std::size_t got; (got = reader.ReadData(data.data(), data.size())) > 0;) {
            const std::uint64_t bits = std::min<std::uint64_t>(left, 8 * std::uint64_t{got});
            left -= bits;
            // Once nothing can match any more the rest is only checked to be there.
            if (decoder.Dead()) {
                reader.SkipData();
                break;
            }
            decoder.Put(data.data(), got, bits, give);
            done += got;
            shown.At(done);
        }
    }
    decoder.Finish(give);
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
