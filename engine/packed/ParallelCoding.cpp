// The packed path on every core: pieces of text coded into place, sections of data bytes
// decoded apart and joined where their walks fall into step.

#include "ParallelCoding.h"

#include "BitStreamDecoder.h"
#include "BuildSteps.h"
#include "CodeTrie.h"
#include "EncodedFormat.h"
#include "EncodedFormatInternal.h"
#include "Internal.h"

#include <algorithm>
#include <cstring>
#include <functional>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace HuffUnit {

namespace {

// Lets go of the pages wholly within a piece of mapped text once it has been read, when the
// piece is a round of its own: no other thread then runs whose processor would have to be told
// of pages gone. In a round of several pieces each thread's letting go interrupted all the
// others (a seventh of the threads' time at eight), so the caller unmaps such a round's text
// as a whole while the next round runs. The file's pages stay in the system's cache.
void Release(const TTextPiece& piece) {
#if defined(__linux__) && defined(MADV_DONTNEED)
    if (!piece.Mapped) {
        return;
    }
    constexpr std::uintptr_t kPage = 4096;
    const auto begin = (reinterpret_cast<std::uintptr_t>(piece.Text) + kPage - 1) & ~(kPage - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(piece.Text) + piece.Size) & ~(kPage - 1);
    if (end > begin) {
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_DONTNEED);
    }
#else
    (void)piece;
#endif
}

// Does work while the crew's round runs, then waits for the round. Should work throw, the
// round's threads, which still use what the caller holds, end before the exception leaves.
void WhileRoundRuns(TCrew& crew, const std::function<void()>& work) {
    try {
        work();
    } catch (...) {
        try {
            crew.Wait();
        } catch (...) {
        }
        throw;
    }
    crew.Wait();
}

// A reading under the guard, when there is one. The reading is handed to the guard by
// reference: a function holding the lambda itself would take it to the heap at every piece.
template <typename Read> bool Guarded(const TReadGuard& guard, Read&& read) {
    if (guard) {
        return guard(std::function<void()>(std::ref(read)));
    }
    read();
    return true;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Counting

TParallelCounter::TParallelCounter(TCrew& crew)
    : FCrew(crew), FCounters(crew.Size()), FBefore(crew.Size()) {
    for (TFrequencies& before : FBefore) {
        before.fill(0);
    }
}

TParallelCounter::~TParallelCounter() = default;

bool TParallelCounter::Count(const std::vector<TTextPiece>& pieces, const TReadGuard& guard,
                             const std::function<void()>& meanwhile) {
    const auto n = static_cast<unsigned>(pieces.size());
    std::vector<TFrequencies> counts(n);
    std::vector<char> lost(n, 0);
    // Made when a round first needs them, here rather than on the crew's threads: one for a
    // round of one piece, all at once for a round of several.
    for (std::size_t k = 0; k < (n > 1 ? FCounters.size() : 1); ++k) {
        if (!FCounters[k]) {
            FCounters[k] = std::make_unique<TByteCounter>();
        }
    }

    FCrew.Start(n, [&](unsigned k) {
        TByteCounter& counter = *FCounters[k];
        if (!Guarded(guard, [&] { counter.Add(pieces[k].Text, pieces[k].Size); })) {
            lost[k] = 1;
            return;
        }
        if (n == 1) {
            Release(pieces[k]);
        }
        // A counter goes on from piece to piece; a piece's counts are what it added.
        const TFrequencies now = counter.Counts();
        for (std::size_t v = 0; v < 256; ++v) {
            counts[k][v] = now[v] - FBefore[k][v];
        }
        FBefore[k] = now;
    });
    WhileRoundRuns(FCrew, [&] {
        if (meanwhile) {
            meanwhile();
        }
    });
    if (std::find(lost.begin(), lost.end(), 1) != lost.end()) {
        return false;
    }
    FPieces.insert(FPieces.end(), counts.begin(), counts.end());
    return true;
}

TFrequencies TParallelCounter::Counts() const {
    std::array<std::int64_t, 256> total{};
    for (const TFrequencies& before : FBefore) {
        for (std::size_t v = 0; v < 256; ++v) {
            total[v] += before[v];
        }
    }
    TFrequencies counts;
    for (std::size_t v = 0; v < 256; ++v) {
        if (total[v] > INT32_MAX) {
            throw EIntOverflow();
        }
        counts[v] = static_cast<std::int32_t>(total[v]);
    }
    return counts;
}

// ---------------------------------------------------------------------------------------------
// Coding

namespace {

// The text a piece's coding takes at a time, between checks of its room.
constexpr std::size_t kCodeStep = std::size_t(1) << 16;

} // namespace

//
// A piece's codes start at the bit where the pieces before it end, which their counts give
// before any of them is coded. So each thread codes its piece into bytes of its own from that
// bit's place within its first byte on, the bits before it left clear, and only the byte at
// each border is joined: the last byte of one piece and the first of the next share it.

struct TParallelEncoder::TSlot {
    explicit TSlot(const TAString& codes) : Encoder(codes) {}

    TPackedEncoder Encoder;
    std::unique_ptr<char[]> Out; // left uncleared: the encoder writes every byte it hands on
    std::size_t Room = 0;
    std::size_t Size = 0;
    std::uint64_t Bits = 0;  // the bits the piece claims
    std::uint64_t Coded = 0; // the bits its text coded to
    unsigned Phase = 0;      // where in its first byte the piece's first bit lands
    bool Lost = false;
};

TParallelEncoder::TParallelEncoder(const TAString& codes, TCrew& crew)
    : FCrew(crew), FCodes(codes), FSlots(2 * std::size_t(crew.Size())) {}

// The slots are made when a round first needs them, on the caller's thread: a megabyte's
// text, coded in one piece, needs one, where a slot for each of the crew's threads took longer
// to make, and its pages to fault in, than the coding itself. A round of several pieces makes
// them all at once, side by side, before any of their buffers.
void TParallelEncoder::MakeSlots(std::size_t count) {
    for (std::size_t k = 0; k < count; ++k) {
        if (!FSlots[k]) {
            FSlots[k] = std::make_unique<TSlot>(FCodes);
        }
    }
}

TParallelEncoder::~TParallelEncoder() = default;

void TParallelEncoder::Code(const std::vector<TTextPiece>& pieces, const TBytesUse& write,
                            const TReadGuard& guard, const std::function<void()>& meanwhile) {
    const auto n = static_cast<unsigned>(std::min<std::size_t>(pieces.size(), FCrew.Size()));
    if (n == 1) {
        WriteWaiting(write);
        if (meanwhile) {
            meanwhile();
        }
        if (FIntact) {
            CodeStreaming(pieces[0], write, guard);
        }
        return;
    }
    MakeSlots(FSlots.size());
    std::uint64_t bits = FCodedBits;
    for (unsigned k = 0; k < n; ++k) {
        TSlot& slot = *FSlots[std::size_t(FRound) * FCrew.Size() + k];
        slot.Phase = unsigned(bits & 7u);
        slot.Bits = pieces[k].Bits;
        bits += pieces[k].Bits;
        // Room for the bits the piece claims and one step's worst more: the piece is coded a
        // step at a time, each checked to fit, so a text that changed since it was counted
        // cannot write past the end. Made here rather than on the crew's threads, which would
        // each open an allocator's arena.
        slot.Encoder.StartAt(slot.Phase);
        const std::size_t room = std::size_t((slot.Phase + slot.Bits) / 8) +
                                 slot.Encoder.Room(std::min(pieces[k].Size, kCodeStep)) + 8;
        // Grown with an eighth to spare: pieces of one text differ in their bits by a few
        // hundredths, and each buffer made anew is fresh pages to fault in again.
        if (slot.Room < room) {
            slot.Room = room + room / 8;
            slot.Out.reset(new char[slot.Room]);
        }
    }
    const unsigned round = FRound;
    FCrew.Start(n, [&, round](unsigned k) {
        TSlot& slot = *FSlots[std::size_t(round) * FCrew.Size() + k];
        const TTextPiece& piece = pieces[k];
        slot.Size = 0;
        slot.Lost = false;
        slot.Lost = !Guarded(guard, [&] {
            for (std::size_t at = 0; at < piece.Size && !slot.Lost; at += kCodeStep) {
                const std::size_t step = std::min(kCodeStep, piece.Size - at);
                if (slot.Size + slot.Encoder.Room(step) + 8 > slot.Room) {
                    slot.Lost = true; // more bits than claimed
                    break;
                }
                slot.Size += slot.Encoder.Code(piece.Text + at, step, slot.Out.get() + slot.Size);
            }
        }) || slot.Lost;
        if (slot.Lost) {
            return;
        }
        slot.Size += slot.Encoder.Finish(slot.Out.get() + slot.Size);
        slot.Coded = slot.Encoder.BitCount();
    });
    // The round's threads still use the text and the slots: should the writing fail, they end
    // first.
    WhileRoundRuns(FCrew, [&] {
        WriteWaiting(write);
        if (meanwhile) {
            meanwhile();
        }
    });
    FWaiting = n;
    FRound ^= 1u;
    FCodedBits = bits;
}

void TParallelEncoder::WriteWaiting(const TBytesUse& write) {
    const unsigned waiting = FWaiting;
    FWaiting = 0;
    const std::size_t base = std::size_t(FRound ^ 1u) * FCrew.Size();
    for (unsigned k = 0; k < waiting && FIntact; ++k) {
        TSlot& slot = *FSlots[base + k];
        if (slot.Lost || slot.Coded != slot.Bits) {
            FIntact = false;
            return;
        }
        if (slot.Bits == 0) {
            continue; // an empty piece: its one byte of nothing is no byte of the file
        }
        char* bytes = slot.Out.get();
        if (slot.Phase != 0) {
            bytes[0] = static_cast<char>(bytes[0] | FCarry);
        }
        std::size_t size = slot.Size;
        if (((slot.Phase + slot.Bits) & 7u) != 0) {
            FCarry = bytes[--size];
        } else {
            FCarry = 0;
        }
        write(bytes, size);
        FJoinedBits += slot.Bits;
    }
}

// A round of one piece has no other piece to wait for: coded step by step into one small
// buffer and written as it goes, rather than into a buffer of the whole piece's bytes. At a
// megabyte, faulting in the fresh pages of that buffer took longer than the coding itself.
void TParallelEncoder::CodeStreaming(const TTextPiece& piece, const TBytesUse& write,
                                     const TReadGuard& guard) {
    MakeSlots(1);
    TSlot& slot = *FSlots[0];
    slot.Phase = unsigned(FJoinedBits & 7u);
    slot.Bits = piece.Bits;
    // The bits the last piece left in its unfinished byte start the accumulator.
    slot.Encoder.StartAt(slot.Phase, FCarry);
    const std::size_t room = slot.Encoder.Room(std::min(piece.Size, kCodeStep)) + 8;
    if (slot.Room < room) {
        slot.Out.reset(new char[room]);
        slot.Room = room;
    }
    char* const out = slot.Out.get();
    // Each step is read under the guard and written outside it: a write that fails throws
    // past no jump. A step that would take the piece past the bits it claims is not written:
    // the text changed since it was counted.
    bool read = true;
    bool wrote = true;
    for (std::size_t at = 0; at < piece.Size && read && wrote; at += kCodeStep) {
        const std::size_t step = std::min(kCodeStep, piece.Size - at);
        std::size_t size = 0;
        read = Guarded(guard, [&] { size = slot.Encoder.Code(piece.Text + at, step, out); });
        wrote = read && slot.Encoder.BitCount() <= slot.Bits;
        if (wrote) {
            write(out, size);
        }
    }
    if (!read || !wrote || slot.Encoder.BitCount() != slot.Bits) {
        FIntact = false;
        return;
    }
    FCodedBits += slot.Bits;
    FJoinedBits += slot.Bits;
    if (slot.Bits == 0) {
        return; // an empty piece: its one byte of nothing is no byte of the file
    }
    // The last byte, when the piece leaves it unfinished, waits for the next piece's bits.
    FCarry = slot.Encoder.Finish(out) > 0 ? out[0] : char(0);
}

void TParallelEncoder::Finish(const TBytesUse& write) {
    WriteWaiting(write);
    if (!FIntact) {
        return;
    }
    if ((FJoinedBits & 7u) != 0) {
        write(&FCarry, 1);
    } else if (FJoinedBits == 0) {
        const char none = 0;
        write(&none, 1);
    }
}

// ---------------------------------------------------------------------------------------------
// Decoding
//
// Each thread decodes a section of the data bytes, the first from where the stream stands,
// the others from their first byte, most likely inside a code. A walk through a Huffman code
// from a wrong place falls into step with the true walk within a few codes: once both stand on
// the same code boundary they are the same walk. So each walk goes on a little past the start
// of the next section, and the first boundary the two share joins them. A table whose walks
// keep out of step (codes all of one length that a section's start does not divide, or a
// table some bits lead nowhere in) leaves no shared boundary within that overlap: the true
// walk then simply goes on alone over the rest of the stream, on one thread, rather than each
// round spending its threads' work only to throw it away.

namespace {

// How far a walk goes past the start of the next section: well beyond the bits a table step
// keeps back at the end of what it was given.
constexpr std::size_t kOverlapBytes = 512;

} // namespace

struct TParallelDecoder::TWalk {
    TWalk(const TCodeTrie& trie, bool table, std::uint64_t bits) : Decoder(trie, table, bits) {}

    Internal::TBitStreamDecoder Decoder;
    // Two buffers, one a round in turn: the text of the round before waits in the other to be
    // handed on while this one is decoded. Uncleared: the walk writes every byte it gives.
    std::unique_ptr<char[]> Out[2];
    std::size_t OutRoom[2] = {0, 0};
    std::uint64_t Origin = 0;  // the stream's bit where the decoder started
    std::uint64_t MarkPos = 0; // the boundary it stood on at its section's end
    std::size_t MarkOut = 0;   // the bytes it had given there
    std::size_t End = 0;       // the bytes it gave in all
    std::size_t FedTo = 0;     // the first byte of the stretch it was not given
    bool DeadAtMark = false;
    bool Lost = false;
};

TParallelDecoder::TParallelDecoder(const TAString& codes, std::uint64_t bitCount, TCrew& crew,
                                   std::size_t sectionBytes)
    : FCrew(crew), FTrie(std::make_unique<TCodeTrie>(codes)) {
    const std::size_t shortest = FTrie->ShortestBinary();
    FAlone = crew.Size() == 1 || shortest == 0 ||
             (sectionBytes == 0 && bitCount < 8 * std::uint64_t(kParallelFrom));
    // As TPackedDecoder: the table takes about as long to build as some ten thousand bits take
    // one at a time.
    const bool table = bitCount >= (1u << 16);
    // Sections that decode to about a megabyte at the most: a walk holds two of them, the one
    // handed on and the one decoded.
    FSectionBytes =
        sectionBytes != 0
            ? std::max(sectionBytes, kOverlapBytes)
            : std::clamp<std::size_t>(shortest << 17, std::size_t(1) << 16, std::size_t(1) << 19);
    // A walk of many goes through one section at a time.
    const std::uint64_t walkBits = FAlone ? bitCount : 8 * std::uint64_t(FSectionBytes);
    const unsigned walks = FAlone ? 1 : crew.Size();
    for (unsigned k = 0; k < walks; ++k) {
        FWalks.push_back(std::make_unique<TWalk>(*FTrie, table, walkBits));
    }
    // The alone walk's pieces are a fill of its stage each, so that their text stays about as
    // small as the stage, in memory the cache holds: pieces of 64 KB, whose text took 175 KB
    // of fresh pages, made decoding a megabyte take a seventh longer. No larger than the
    // stream needs (a short one of one-bit codes would otherwise take half a megabyte), and
    // left uncleared: the decoder writes every byte it gives.
    FPieceBits = (std::clamp<std::uint64_t>(bitCount, 64,
                                            8 * std::uint64_t(FWalks[0]->Decoder.StageBytes())) +
                  7) &
                 ~std::uint64_t(7);
    FChunk.reset(new char[std::max<std::size_t>(FWalks[0]->Decoder.Room(FPieceBits), 1)]);
}

TParallelDecoder::~TParallelDecoder() = default;

std::size_t TParallelDecoder::RoundBytes() const {
    return FAlone ? std::size_t(1) << 20 : FCrew.Size() * FSectionBytes;
}

bool TParallelDecoder::Dead() const {
    return FWalks[FTrue]->Decoder.Dead();
}

void TParallelDecoder::PutAlone(const unsigned char* data, std::uint64_t bits, const TBytesUse& use,
                                const TReadGuard& guard) {
    HandOn(use);
    Internal::TBitStreamDecoder& decoder = FWalks[FTrue]->Decoder;
    while (bits > 0 && !decoder.Dead() && !FLost) {
        const std::uint64_t take = std::min<std::uint64_t>(bits, FPieceBits);
        std::size_t n = 0;
        FLost = !Guarded(guard, [&] { n = decoder.Put(data, take, FChunk.get()); });
        if (FLost) {
            return;
        }
        if (n > 0) {
            use(FChunk.get(), n);
        }
        data += take / 8;
        bits -= take;
    }
}

void TParallelDecoder::Put(const unsigned char* data, std::size_t bytes, std::uint64_t bits,
                           const TBytesUse& use, const TReadGuard& guard) {
    bits = std::min<std::uint64_t>(bits, 8 * std::uint64_t(bytes));
    while (bits > 0 && !Dead() && !FLost) {
        if (FAlone) {
            PutAlone(data, bits, use, guard);
            return;
        }
        const std::size_t round = std::min(bytes, RoundBytes());
        const std::uint64_t roundBits = std::min<std::uint64_t>(bits, 8 * std::uint64_t(round));
        PutRound(data, round, roundBits, use, guard);
        data += round;
        bytes -= round;
        bits -= roundBits;
        FStreamBits += roundBits;
    }
}

void TParallelDecoder::HandOn(const TBytesUse& use) {
    for (const TPending& piece : FPending) {
        use(piece.Bytes, piece.Size);
    }
    FPending.clear();
}

void TParallelDecoder::PutRound(const unsigned char* data, std::size_t bytes, std::uint64_t bits,
                                const TBytesUse& use, const TReadGuard& guard) {
    const auto n = static_cast<unsigned>(
        std::min<std::size_t>(FCrew.Size(), (bytes + FSectionBytes - 1) / FSectionBytes));
    if (n <= 1) {
        HandOn(use);
        PutAlone(data, bits, use, guard);
        return;
    }
    std::vector<std::size_t> start(n + 1);
    for (unsigned k = 0; k <= n; ++k) {
        start[k] = bytes * k / n;
    }
    // The true walk takes the first section; the others take the rest in turn.
    std::vector<unsigned> walk(n);
    walk[0] = FTrue;
    for (unsigned k = 1, w = 0; k < n; ++w) {
        if (w != FTrue) {
            walk[k++] = w;
        }
    }
    const unsigned set = FSet;
    FSet ^= 1u;
    FCrew.Start(n, [&, set](unsigned k) {
        TWalk& w = *FWalks[walk[k]];
        if (k > 0) {
            w.Decoder.Reset();
            w.Origin = FStreamBits + 8 * std::uint64_t(start[k]);
        }
        const std::uint64_t first =
            k + 1 < n ? 8 * std::uint64_t(start[k + 1] - start[k]) : bits - 8 * start[k];
        const std::size_t overlapEnd =
            k + 1 < n ? std::min(bytes, start[k + 1] + kOverlapBytes) : start[k + 1];
        const std::uint64_t overlap =
            k + 1 < n ? std::min<std::uint64_t>(bits, 8 * std::uint64_t(overlapEnd)) -
                            8 * std::uint64_t(start[k + 1])
                      : 0;
        const std::size_t room = w.Decoder.Room(first) + w.Decoder.Room(overlap);
        if (w.OutRoom[set] < room) {
            w.Out[set].reset(new char[room]);
            w.OutRoom[set] = room;
        }
        char* const out = w.Out[set].get();
        w.End = 0;
        w.FedTo = overlapEnd;
        w.Lost = !Guarded(guard, [&] {
            w.MarkOut = w.Decoder.Put(data + start[k], first, out);
            w.MarkPos = w.Origin + w.Decoder.Position();
            w.DeadAtMark = w.Decoder.Dead();
            w.End = w.MarkOut;
            if (overlap > 0) {
                w.End += w.Decoder.Put(data + start[k + 1], overlap, out + w.End);
            }
        });
    });
    // The text of the round before is handed on while this round is decoded.
    WhileRoundRuns(FCrew, [&] { HandOn(use); });
    for (unsigned k = 0; k < n; ++k) {
        if (FWalks[walk[k]]->Lost) {
            FLost = true;
            return;
        }
    }
    // Join each walk to the true one before it: step along both, always the one behind, until
    // they stand on the same boundary. Every byte given took exactly its code's length.
    unsigned truth = walk[0];
    std::size_t from = 0; // the true walk's first byte not yet handed on
    for (unsigned k = 1; k < n; ++k) {
        TWalk& a = *FWalks[truth];
        TWalk& b = *FWalks[walk[k]];
        const char* const aOut = a.Out[set].get();
        const char* const bOut = b.Out[set].get();
        bool met = false;
        std::size_t ia = a.MarkOut;
        std::size_t ib = 0;
        if (!a.DeadAtMark) {
            std::uint64_t pa = a.MarkPos;
            std::uint64_t pb = b.Origin;
            for (;;) {
                if (pa == pb) {
                    met = true;
                    break;
                }
                if (pa < pb) {
                    if (ia == a.End) {
                        break;
                    }
                    pa += FTrie->Length(static_cast<unsigned char>(aOut[ia++]));
                } else {
                    if (ib == b.End) {
                        break;
                    }
                    pb += FTrie->Length(static_cast<unsigned char>(bOut[ib++]));
                }
            }
        }
        if (!met) {
            FPending.push_back({aOut + from, (a.DeadAtMark ? a.MarkOut : a.End) - from});
            FTrue = truth;
            if (!a.Decoder.Dead()) {
                // Out of step: the true walk goes on alone from where it was fed to.
                HandOn(use);
                FAlone = true;
                PutAlone(data + a.FedTo, bits - 8 * std::uint64_t(a.FedTo), use, guard);
            }
            return;
        }
        FPending.push_back({aOut + from, ia - from});
        truth = walk[k];
        from = ib;
    }
    TWalk& last = *FWalks[truth];
    FPending.push_back({last.Out[set].get() + from, last.End - from});
    FTrue = truth;
}

void TParallelDecoder::Finish(const TBytesUse& use) {
    if (FLost) {
        return;
    }
    HandOn(use);
    const std::size_t n = FWalks[FTrue]->Decoder.Finish(FChunk.get());
    if (n > 0) {
        use(FChunk.get(), n);
    }
}

// ---------------------------------------------------------------------------------------------
// Whole buffers

namespace {

// Counts text in rounds of pieces, a piece a thread, builds its codes, and codes the pieces as
// they were counted (their counts give their bits), handing the data bytes to write in order.
// begin gets the codes and the bit count before the first byte.
void CodeInPieces(const std::string& text, TCrew& crew, std::size_t pieceBytes,
                  const std::function<void(const TAString& codes, std::uint64_t bits)>& begin,
                  const TBytesUse& write) {
    const std::size_t threads = text.size() < kParallelFrom && pieceBytes == 0 ? 1 : crew.Size();
    const std::size_t piece = pieceBytes != 0 ? pieceBytes : kTextPieceBytes;
    auto round = [&](std::size_t at, std::size_t size) {
        std::vector<TTextPiece> pieces;
        for (std::size_t k = 0; k < threads && at < text.size(); ++k, at += size) {
            pieces.push_back({text.data() + at, std::min(size, text.size() - at), 0});
        }
        return pieces;
    };
    TParallelCounter counter(crew);
    for (std::size_t at = 0; at < text.size(); at += threads * piece) {
        counter.Count(round(at, piece));
    }
    const TFrequencies counts = counter.Counts();
    const TAString codes = BuildCodes(counts);
    begin(codes, static_cast<std::uint64_t>(TotalBits(codes, counts)));
    TParallelEncoder encoder(codes, crew);
    std::size_t index = 0;
    for (std::size_t at = 0; at < text.size(); at += threads * piece) {
        std::vector<TTextPiece> pieces = round(at, piece);
        for (TTextPiece& p : pieces) {
            p.Bits = static_cast<std::uint64_t>(TotalBits(codes, counter.Pieces()[index++]));
        }
        encoder.Code(pieces, write);
    }
    encoder.Finish(write);
}

} // namespace

TPackedCoding EncodePacked(const std::string& text, TCrew& crew) {
    TPackedCoding coding;
    CodeInPieces(
        text, crew, 0,
        [&](const TAString& codes, std::uint64_t bits) {
            coding.Codes = codes;
            coding.BitCount = bits;
            // The single byte a coding without bits is stored with is no data byte here.
            coding.Data.reserve(static_cast<std::size_t>((bits + 7) / 8) + 1);
        },
        [&](const char* bytes, std::size_t size) { coding.Data.append(bytes, size); });
    coding.Data.resize(static_cast<std::size_t>((coding.BitCount + 7) / 8));
    return coding;
}

std::string HuffmanEncodeParallel(const std::string& text, TCrew& crew, std::size_t pieceBytes) {
    std::string file;
    CodeInPieces(
        text, crew, pieceBytes,
        [&](const TAString& codes, std::uint64_t bits) {
            file = EncodedHead(codes, bits);
            file.reserve(static_cast<std::size_t>(
                Internal::EncodedSize(codes, static_cast<std::int64_t>(bits))));
        },
        [&](const char* bytes, std::size_t size) { file.append(bytes, size); });
    return file;
}

std::size_t TParallelDecoder::ShortestCode() const {
    return FTrie->ShortestBinary();
}

// The text is taken at once as long as it can be, the bits over the shortest code: only the
// part written is ever given memory by the system, where growing it step by step would copy
// the text made so far, and hold both, at every step.
std::string HuffmanDecodeParallel(const unsigned char* data, std::size_t size,
                                  std::uint64_t bitCount, const TAString& codes, TCrew& crew,
                                  std::size_t sectionBytes) {
    bitCount = std::min<std::uint64_t>(bitCount, 8 * std::uint64_t(size));
    TParallelDecoder decoder(codes, bitCount, crew, sectionBytes);
    std::string text;
    if (decoder.ShortestCode() > 0) {
        text.reserve(static_cast<std::size_t>(bitCount / decoder.ShortestCode()));
    }
    const TBytesUse use = [&](const char* bytes, std::size_t n) { text.append(bytes, n); };
    decoder.Put(data, std::size_t((bitCount + 7) / 8), bitCount, use);
    decoder.Finish(use);
    return text;
}

std::string DecodePacked(const TPackedCoding& coding, TCrew& crew) {
    return HuffmanDecodeParallel(reinterpret_cast<const unsigned char*>(coding.Data.data()),
                                 coding.Data.size(), coding.BitCount, coding.Codes, crew);
}

} // namespace HuffUnit
