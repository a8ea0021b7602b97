// The bit-stream decoder: table steps of several walks at once, a trie walk bit by bit where
// the table cannot go.

#include "BitStreamDecoder.h"

#include "BitPacking.h"

#include <algorithm>
#include <cstring>

namespace HuffUnit::Internal {

using BitPacking::BitAt;
using BitPacking::LoadBigEndian;

// ---------------------------------------------------------------------------------------------
// The bit-stream decoder
//
// A table entry, for the next kLookBits bits read from the root, in 32 bits so that the whole
// table stays in the first-level cache:
//   bits 0-23   the bytes given, the first in the lowest byte, so that the entry is stored
//               as it is (its fourth byte lands where the next bytes will go);
//   bits 24-29  how many bits the entry takes: those of the codes it gives;
//   bits 30-31  how many bytes it gives, 0 to 3.
// An entry that gives none has its trie node, reached after all kLookBits bits, in a table of
// its own: there a longer code continues, and 0 means the walk died on the way. A node index
// fits 16 bits: a trie has at most one node per code character plus the root, 256 * 255 + 1
// in all.

namespace {

// Bits a fast step may look at past its start: four table steps within one 64-bit load, or a
// code of up to 255 bits.
constexpr std::uint64_t kSafeBits = 320;
// Bytes of the output a fast step may write: four steps of four bytes, or one longer code.
constexpr std::ptrdiff_t kSafeOut = 16;
// The staging buffer: a piece of the stream and the bits a code not yet complete left over. A
// larger one pays on long streams, where the walks at once that each fill is split into go on
// one by one for a few hundred bits at its end; a smaller one on streams of a megabyte, where
// every page of memory first written costs as much as a few thousand bytes decoded. So a
// stage takes at most a twenty-fourth of the stream, within these bounds.
constexpr std::size_t kStageLeast = std::size_t(1) << 14;
constexpr std::size_t kStageMost = std::size_t(1) << 16;
constexpr std::size_t kStagePad = 16;

} // namespace

TBitStreamDecoder::TBitStreamDecoder(const TCodeTrie& trie, bool withTable,
                                     std::uint64_t streamBits)
    : FTrie(trie),
      FStageBytes(std::size_t(
          std::clamp<std::uint64_t>(streamBits / 8 / 24, kStageLeast, kStageMost))),
      FBuffer(FStageBytes + kStagePad) {
    // A longer code could run past the bits a fast step may look at. Without a code of '0'
    // and '1' nothing can be decoded, and the first bit ends the walk: no table then.
    if (!withTable || trie.Longest() > 255 || trie.ShortestBinary() == 0) {
        return;
    }
    constexpr unsigned kEntries = 1u << kLookBits;
    FTable.resize(kEntries);
    FLongNodes.resize(kEntries);
    FillTable();
}

// The table in two passes. The first walks the trie once down to kLookBits bits and notes, for
// every bit pattern, the first code it starts with (its byte and length), or where a longer
// code has got to, or that it died; every pattern under a node shares that node's answer, so
// each node's range is filled at once. The second chains up to three first codes for each
// pattern: the bits after a code of length l are the pattern shifted by l, so the next code is
// the first code of that shifted pattern, and it counts when it ends within the pattern's own
// bits. Walking each of the 4096 patterns bit by bit from the root took a tenth of a run of
// huffkod-cli decoding a megabyte, and a recursion over every prefix still three hundredths.
void TBitStreamDecoder::FillTable() {
    constexpr unsigned kEntries = 1u << kLookBits;
    // Per pattern: the first code's byte in the low eight bits and its length above, 0 when
    // the first code is longer than the table or dies on the way.
    std::vector<std::uint16_t> first(kEntries, 0);
    struct TAt {
        std::int32_t Node;
        unsigned Depth;
        unsigned Prefix;
    };
    TAt stack[2 * kLookBits + 2];
    unsigned top = 0;
    stack[top++] = TAt{0, 0, 0};
    while (top > 0) {
        const TAt at = stack[--top];
        for (unsigned bit = 0; bit < 2; ++bit) {
            const unsigned depth = at.Depth + 1;
            const unsigned prefix = at.Prefix << 1 | bit;
            const unsigned from = prefix << (kLookBits - depth);
            const unsigned count = 1u << (kLookBits - depth);
            const std::int32_t child = FTrie.BitChild(at.Node, bit);
            if (child < 0) {
                continue; // dead on the way: nothing given, and node 0 for LongStep
            }
            const std::int32_t symbol = FTrie.Symbol(child);
            if (symbol >= 0) {
                std::fill_n(first.begin() + from, count, std::uint16_t(symbol | depth << 8));
            } else if (depth == kLookBits) {
                FLongNodes[from] = static_cast<std::uint16_t>(child);
            } else {
                stack[top++] = TAt{child, depth, prefix};
            }
        }
    }
    constexpr unsigned kMask = kEntries - 1;
    for (unsigned x = 0; x < kEntries; ++x) {
        std::uint32_t bytes = 0;
        unsigned taken = 0;
        unsigned given = 0;
        unsigned rest = x;
        while (given < 3) {
            const unsigned code = first[rest];
            const unsigned length = code >> 8;
            if (length == 0 || taken + length > kLookBits) {
                break;
            }
            bytes |= (code & 0xFFu) << (8 * given);
            ++given;
            taken += length;
            rest = (rest << length) & kMask;
        }
        if (given > 0) {
            FTable[x] = bytes | taken << 24 | given << 30;
            FLongNodes[x] = 0;
        }
    }
}

std::size_t TBitStreamDecoder::Room(std::uint64_t bitCount) const {
    const std::size_t shortest = FTrie.ShortestBinary();
    if (shortest == 0) {
        return 0;
    }
    // Between calls at most kSafeBits wait for their code (Run stops no earlier), and a code
    // under way may complete with a single new bit; every later one needs at least shortest
    // new bits. The bound leaves the waiting bits' own count out, so that a caller can size
    // one buffer for every piece.
    return std::size_t((kSafeBits + bitCount) / shortest) + 1 + std::size_t(kSafeOut);
}

void TBitStreamDecoder::Reset() {
    FBytes = 0;
    FPos = 0;
    FAt = 0;
    FHave = 0;
    FDropped = 0;
    FDead = false;
}

// One walk over the staged bits: where it stands (always at a code boundary), where its bytes
// go, and whether it died.
struct TLane {
    std::uint64_t Pos;
    char* Out;
    char* End;
    bool Dead;
};

namespace {

// A code longer than the table's width, from the node the table reached after its bits; at
// most 255 bits, all within reach. Kept out of line: rare, and the fast steps stay small.
[[gnu::noinline]] TLane LongStep(std::int32_t node, const TCodeTrie& trie, const unsigned char* buf,
                                 TLane lane) {
    if (node == 0) {
        lane.Dead = true;
        return lane;
    }
    std::uint64_t p = lane.Pos + TBitStreamDecoder::kLookBits;
    for (;;) {
        node = trie.BitChild(node, BitAt(buf, p++));
        if (node < 0) {
            lane.Dead = true;
            return lane;
        }
        const std::int32_t symbol = trie.Symbol(node);
        if (symbol >= 0) {
            *lane.Out++ = static_cast<char>(symbol);
            lane.Pos = p;
            return lane;
        }
    }
}

struct TStepTables {
    const std::uint32_t* Steps;
    const std::uint16_t* LongNodes;
};

// One load of 64 bits and up to four table steps in it (57 bits or more are valid, four steps
// take at most 48), or one longer code. Needs kSafeBits of stream and kSafeOut of output room.
[[gnu::always_inline]] inline void LaneStep(const TStepTables& tables, const TCodeTrie& trie,
                                            const unsigned char* buf, TLane& lane) {
    constexpr unsigned kShift = 64 - TBitStreamDecoder::kLookBits;
    std::uint64_t w = LoadBigEndian(buf + (lane.Pos >> 3)) << (lane.Pos & 7);
    std::uint64_t used = 0;
    char* out = lane.Out;
    for (int step = 0; step < 4; ++step) {
        const std::uint32_t e = tables.Steps[w >> kShift];
        const unsigned given = e >> 30;
        if (given == 0) {
            lane.Pos += used & 63u;
            lane.Out = out;
            lane = LongStep(tables.LongNodes[w >> kShift], trie, buf, lane);
            return;
        }
        std::memcpy(out, &e, 4);
        out += given;
        const unsigned meta = e >> 24;
        w <<= (meta & 63u);
        // The bits taken add up in the low six bits (at most 48 in four steps); the bytes
        // given land above them and are masked off.
        used += meta;
    }
    lane.Pos += used & 63u;
    lane.Out = out;
}

inline bool Active(const TLane& lane, std::uint64_t limit) {
    return lane.Pos < limit && !lane.Dead && lane.End - lane.Out >= kSafeOut;
}

inline void RunLane(const TStepTables& table, const TCodeTrie& trie, const unsigned char* buf,
                    TLane& lane, std::uint64_t limit) {
    while (Active(lane, limit)) {
        LaneStep(table, trie, buf, lane);
    }
}

// The 64 bits of the stream from bit pos on (57 or more of them valid).
inline std::uint64_t Window(const unsigned char* buf, std::uint64_t pos) {
    return LoadBigEndian(buf + (pos >> 3)) << (pos & 7);
}

// How many rounds of four table steps a walk at pos with out has room for: each round starts
// before end, takes at most 48 bits and gives at most 12 bytes, and a round needs kSafeOut bytes
// of room at its start.
inline std::uint64_t RoundsAhead(std::uint64_t pos, std::uint64_t end, const char* out,
                                 const char* outEnd) {
    constexpr std::uint64_t kRoundBits = 4 * TBitStreamDecoder::kLookBits;
    const std::ptrdiff_t room = outEnd - out - kSafeOut;
    if (pos >= end || room < 0) {
        return 0;
    }
    return std::min((end - pos + kRoundBits - 1) / kRoundBits, std::uint64_t(room) / 12 + 1);
}

// One table step of a walk: the entry for the next kLookBits bits of w, its bytes stored as
// they are (only the given ones count), and w shifted past the bits it takes. Returns the
// entry.
[[gnu::always_inline]] inline std::uint32_t TableStep(const std::uint32_t* steps, std::uint64_t& w,
                                                      char*& out) {
    constexpr unsigned kShift = 64 - TBitStreamDecoder::kLookBits;
    const std::uint32_t e = steps[w >> kShift];
    std::memcpy(out, &e, 4);
    out += e >> 30;
    w <<= ((e >> 24) & 63u);
    return e;
}

// The window of a round with a marker in its lowest bit: four steps look at no bit below the
// sixteenth, and the bits they take move the marker up by as many places, so that it tells
// how far the round went without a count of its own for each walk.
inline std::uint64_t MarkedWindow(const unsigned char* buf, std::uint64_t pos) {
    return Window(buf, pos) | 1u;
}

inline unsigned MarkerAt(std::uint64_t w) {
    return static_cast<unsigned>(__builtin_ctzll(w));
}

// Table steps of four walks at once, the k-th up to ends[k], while every one has its stretch
// ahead. The steps of the four are written side by side, the first step of each walk, then the
// second of each, and so on, so that the processor finds the independent table loads next to
// each other and overlaps them; one walk alone waits for each load before the next. The walks'
// state lives in locals and the rounds they all have room for are counted before they run, so
// that a round is only its loads, steps and stores: kept in arrays and checked round by round,
// it went through memory and took twice as long. A code longer than the table's width gives an
// entry of nothing that takes no bits, so the steps after it within the same round stay put on
// it and the round ends with the longer step. ahead to aheadEnd is memory to fetch on the way,
// as ReadAhead describes.
template <bool Ahead>
void RunTogether(const TStepTables& tables, const TCodeTrie& trie, const unsigned char* buf,
                 TLane* lanes, const std::uint64_t* ends, const char*& ahead,
                 const char* aheadEnd) {
    const std::uint32_t* const steps = tables.Steps;
    std::uint64_t p0 = lanes[0].Pos, p1 = lanes[1].Pos, p2 = lanes[2].Pos, p3 = lanes[3].Pos;
    char *o0 = lanes[0].Out, *o1 = lanes[1].Out, *o2 = lanes[2].Out, *o3 = lanes[3].Out;
    const std::uint64_t e0 = ends[0], e1 = ends[1], e2 = ends[2], e3 = ends[3];
    char *const x0 = lanes[0].End, *const x1 = lanes[1].End, *const x2 = lanes[2].End,
                *const x3 = lanes[3].End;
    const char* next = ahead;
    bool dead = false;
    while (!dead) {
        std::uint64_t rounds = std::min(std::min(RoundsAhead(p0, e0, o0, x0),
                                                 RoundsAhead(p1, e1, o1, x1)),
                                        std::min(RoundsAhead(p2, e2, o2, x2),
                                                 RoundsAhead(p3, e3, o3, x3)));
        if (rounds == 0) {
            break;
        }
        std::uint64_t w0, w1, w2, w3;
        unsigned waiting = 0; // the walks whose last step gave nothing
        do {
            // A round decodes some 160 bits of the four walks; three cache lines of what the
            // caller reads next keep pace with that (see ReadAhead).
            if (Ahead && next < aheadEnd) {
                __builtin_prefetch(next);
                __builtin_prefetch(next + 64);
                __builtin_prefetch(next + 128);
                next += 192;
            }
            w0 = MarkedWindow(buf, p0);
            w1 = MarkedWindow(buf, p1);
            w2 = MarkedWindow(buf, p2);
            w3 = MarkedWindow(buf, p3);
            for (int step = 0; step < 3; ++step) {
                TableStep(steps, w0, o0);
                TableStep(steps, w1, o1);
                TableStep(steps, w2, o2);
                TableStep(steps, w3, o3);
            }
            // An entry below 1 << 30 gives nothing.
            waiting = unsigned(TableStep(steps, w0, o0) < (1u << 30)) |
                      unsigned(TableStep(steps, w1, o1) < (1u << 30)) << 1 |
                      unsigned(TableStep(steps, w2, o2) < (1u << 30)) << 2 |
                      unsigned(TableStep(steps, w3, o3) < (1u << 30)) << 3;
            p0 += MarkerAt(w0);
            p1 += MarkerAt(w1);
            p2 += MarkerAt(w2);
            p3 += MarkerAt(w3);
        } while (--rounds > 0 && waiting == 0);
        if (waiting == 0) {
            continue;
        }
        // A walk whose last step gave nothing stands on a longer code, its w unmoved since:
        // LongStep takes it, out of line, so that the rounds stay small.
        auto longer = [&](unsigned k, std::uint64_t& pos, char*& out, std::uint64_t w, char* end) {
            if (((waiting >> k) & 1u) == 0) {
                return;
            }
            constexpr unsigned kShift = 64 - TBitStreamDecoder::kLookBits;
            const TLane lane =
                LongStep(tables.LongNodes[w >> kShift], trie, buf, TLane{pos, out, end, false});
            pos = lane.Pos;
            out = lane.Out;
            lanes[k].Dead = lane.Dead;
            dead = dead || lane.Dead;
        };
        longer(0, p0, o0, w0, x0);
        longer(1, p1, o1, w1, x1);
        longer(2, p2, o2, w2, x2);
        longer(3, p3, o3, w3, x3);
    }
    ahead = next;
    lanes[0].Pos = p0;
    lanes[1].Pos = p1;
    lanes[2].Pos = p2;
    lanes[3].Pos = p3;
    lanes[0].Out = o0;
    lanes[1].Out = o1;
    lanes[2].Out = o2;
    lanes[3].Out = o3;
}

// Lanes of at least this many bits make splitting pay.
constexpr std::uint64_t kSplitBits = std::uint64_t(1) << 14;
// How far a lane goes on past the start of the next one, to meet it on a common boundary.
constexpr std::uint64_t kOverlapBits = 1024;

} // namespace

void TBitStreamDecoder::RunLanes(TLane& first, std::uint64_t limit) {
    // A single walk waits for every table load before the next one. Four walks at once keep
    // the processor busy: the later three start at guessed positions, most likely inside a
    // code, but a code walk falls into step with the true one within a few codes, and from a
    // boundary both reach the two walks are the same. Each walk goes on a little past where the
    // next one started; the first boundary they share joins them. Should none turn up, the
    // true walk simply goes on alone from where it stands.
    constexpr int kLanes = 4;
    const TStepTables table{FTable.data(), FLongNodes.data()};
    const unsigned char* const buf = FBuffer.data();
    const std::uint64_t start = first.Pos;
    const std::uint64_t span = limit - start;
    std::uint64_t from[kLanes + 1];
    from[0] = start;
    for (int k = 1; k < kLanes; ++k) {
        // On a byte boundary: codes of a whole number of bytes then meet at once.
        from[k] = (start + span * std::uint64_t(k) / kLanes) & ~std::uint64_t(7);
    }
    from[kLanes] = limit;

    const std::size_t shortest = FTrie.ShortestBinary();
    const std::size_t laneRoom =
        std::size_t((span / kLanes + 8 + kOverlapBits + kSafeBits) / shortest) + 64;
    if (FLaneRoom < std::size_t(kLanes - 1) * laneRoom) {
        // Uncleared: a walk writes every byte it gives, and each takes only part of its room.
        FLaneRoom = std::size_t(kLanes - 1) * laneRoom;
        FLaneOut.reset(new char[FLaneRoom]);
    }
    TLane lanes[kLanes];
    lanes[0] = first;
    char* base[kLanes];
    base[0] = first.Out;
    for (int k = 1; k < kLanes; ++k) {
        base[k] = FLaneOut.get() + std::size_t(k - 1) * laneRoom;
        lanes[k] = TLane{from[k], base[k], base[k] + laneRoom, false};
    }

    // All together while each has its stretch ahead: first to the start of the next walk,
    // where each notes its mark, then on over the overlap, which the walks before the last
    // take together with what the others still have of their own stretch. Once one walk is
    // through, the others go on one by one.
    static_assert(kLanes == 4, "RunTogether steps four walks");
    std::uint64_t ends[kLanes];
    bool marked[kLanes];
    std::uint64_t markPos[kLanes];
    char* markOut[kLanes];
    for (int k = 0; k < kLanes; ++k) {
        ends[k] = from[k + 1];
        marked[k] = false;
    }
    auto mark = [&](int k) {
        marked[k] = true;
        markPos[k] = lanes[k].Pos;
        markOut[k] = lanes[k].Out;
        if (k + 1 < kLanes) {
            ends[k] = std::min(from[k + 1] + kOverlapBits, limit);
        }
    };
    for (;;) {
        // Without memory to fetch on the way, the rounds keep two registers more for the walks.
        if (FAhead < FAheadEnd) {
            RunTogether<true>(table, FTrie, buf, lanes, ends, FAhead, FAheadEnd);
        } else {
            RunTogether<false>(table, FTrie, buf, lanes, ends, FAhead, FAheadEnd);
        }
        bool through = false; // a walk has no more to go
        bool moved = false;   // a walk went on to its overlap
        for (int k = 0; k < kLanes; ++k) {
            if (lanes[k].Dead || lanes[k].Pos < ends[k]) {
                continue;
            }
            if (!marked[k] && k + 1 < kLanes) {
                mark(k);
                moved = true;
            } else {
                through = true;
            }
        }
        if (through || !moved) {
            break; // or one died, or ran out of room
        }
    }
    for (int k = 0; k < kLanes; ++k) {
        if (!marked[k]) {
            RunLane(table, FTrie, buf, lanes[k], ends[k]);
            mark(k);
        }
        RunLane(table, FTrie, buf, lanes[k], ends[k]);
    }

    // Join each walk to the one before it: step along both, always the one behind, until they
    // stand on the same boundary. Every byte given took exactly its code's length.
    char* out = nullptr;      // where the true bytes end
    TLane* truth = &lanes[0]; // the last walk known to be the true one
    char* cut[kLanes];
    cut[0] = base[0];
    int joined = 0;
    for (int k = 1; k < kLanes; ++k) {
        std::uint64_t pa = markPos[k - 1];
        const char* a = markOut[k - 1];
        std::uint64_t pb = from[k];
        const char* b = base[k];
        bool met = false;
        for (;;) {
            if (pa == pb) {
                met = true;
                break;
            }
            if (pa < pb) {
                if (a == lanes[k - 1].Out) {
                    break;
                }
                pa += FTrie.Length(static_cast<unsigned char>(*a++));
            } else {
                if (b == lanes[k].Out) {
                    break;
                }
                pb += FTrie.Length(static_cast<unsigned char>(*b++));
            }
        }
        if (!met) {
            break;
        }
        // The walk before ends at the shared boundary, this one begins there.
        lanes[k - 1].Out = const_cast<char*>(a);
        cut[k] = const_cast<char*>(b);
        truth = &lanes[k];
        joined = k;
        if (lanes[k - 1].Dead) {
            // Died past the boundary: so did this one, at the same bit.
            break;
        }
    }
    // Gather the true bytes behind those of the first walk.
    out = lanes[0].Out;
    for (int k = 1; k <= joined; ++k) {
        const std::size_t n = std::size_t(lanes[k].Out - cut[k]);
        std::memmove(out, cut[k], n);
        out += n;
    }
    TLane result{truth->Pos, out, first.End, truth->Dead};
    if (!result.Dead && joined < kLanes - 1) {
        // No shared boundary: the true walk goes on alone.
        RunLane(table, FTrie, buf, result, limit);
    }
    first = result;
}

char* TBitStreamDecoder::Run(bool final, char* out, char* outEnd) {
    if (FDead) {
        return out;
    }
    const unsigned char* const buf = FBuffer.data();
    if (!FTable.empty() && FAt == 0 && FHave >= kSafeBits) {
        // A fast step may start anywhere up to kSafeBits before the end.
        const std::uint64_t limit = FHave - kSafeBits + 1;
        if (FPos < limit) {
            TLane lane{FPos, out, outEnd, false};
            if (limit - FPos >= 4 * kSplitBits) {
                RunLanes(lane, limit);
            } else {
                RunLane(TStepTables{FTable.data(), FLongNodes.data()}, FTrie, buf, lane, limit);
            }
            out = lane.Out;
            FPos = lane.Pos;
            if (lane.Dead) {
                FDead = true;
                return out;
            }
        }
    }
    // One bit at a time: the end of the stream, short streams, codes too long for the table.
    // Short of the end the walk stops at a code boundary, where the table can take over again.
    std::uint64_t pos = FPos;
    std::int32_t at = FAt;
    const std::uint64_t limit = final ? FHave : (FHave >= kSafeBits ? FHave - kSafeBits : 0);
    while (pos < FHave && (at != 0 || pos < limit)) {
        at = FTrie.BitChild(at, BitAt(buf, pos++));
        if (at < 0) {
            FDead = true;
            at = 0;
            break;
        }
        const std::int32_t symbol = FTrie.Symbol(at);
        if (symbol >= 0) {
            *out++ = static_cast<char>(symbol);
            at = 0;
        }
    }
    FPos = pos;
    FAt = at;
    return out;
}

std::size_t TBitStreamDecoder::Put(const unsigned char* data, std::uint64_t bitCount, char* out) {
    char* const outEnd = out + Room(bitCount);
    char* at = out;
    while (bitCount > 0 && !FDead) {
        // Keep only the bytes from the next bit on.
        const std::size_t first = std::size_t(FPos >> 3);
        std::memmove(FBuffer.data(), FBuffer.data() + first, FBytes - first);
        FBytes -= first;
        FPos -= 8 * std::uint64_t(first);
        FHave -= 8 * std::uint64_t(first);
        FDropped += 8 * std::uint64_t(first);

        const std::uint64_t bits = std::min<std::uint64_t>(bitCount, 8 * (FStageBytes - FBytes));
        const std::size_t bytes = std::size_t((bits + 7) / 8);
        std::memcpy(FBuffer.data() + FBytes, data, bytes);
        FBytes += bytes;
        FHave += bits;
        data += bytes;
        bitCount -= bits;
        at = Run(false, at, outEnd);
    }
    return std::size_t(at - out);
}

std::size_t TBitStreamDecoder::Finish(char* out, std::int32_t* node) {
    char* const end = Run(true, out, out + Room(0));
    if (node != nullptr) {
        *node = FDead ? -1 : FAt;
    }
    return std::size_t(end - out);
}

} // namespace HuffUnit::Internal
