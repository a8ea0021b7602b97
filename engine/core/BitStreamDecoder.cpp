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
// The staging buffer: a piece of the stream and the bits a code not yet complete left over.
constexpr std::size_t kStageBytes = std::size_t(1) << 16;
constexpr std::size_t kStagePad = 16;

} // namespace

TBitStreamDecoder::TBitStreamDecoder(const TCodeTrie& trie, bool withTable)
    : FTrie(trie), FBuffer(kStageBytes + kStagePad) {
    // A longer code could run past the bits a fast step may look at. Without a code of '0'
    // and '1' nothing can be decoded, and the first bit ends the walk: no table then.
    if (!withTable || trie.Longest() > 255 || trie.ShortestBinary() == 0) {
        return;
    }
    constexpr unsigned kEntries = 1u << kLookBits;
    FTable.resize(kEntries);
    FLongNodes.resize(kEntries);
    FillTable(0, 0, 0, 0, 0, 0);
}

// Walks every bit pattern down the trie at once, a prefix at a time: all the patterns that
// share the first depth bits share the walk so far, and once it has given three bytes or died
// the bits after make no difference. Walking each of the 4096 patterns bit by bit from the
// root took a tenth of a run of huffkod-cli decoding a megabyte.
void TBitStreamDecoder::FillTable(unsigned depth, unsigned prefix, std::int32_t node,
                                  unsigned given, unsigned taken, std::uint64_t bytes) {
    auto fill = [&](unsigned at, unsigned prefixBits, std::uint16_t longNode) {
        const std::uint32_t entry =
            given > 0 ? std::uint32_t(bytes | (std::uint64_t(taken) << 24) | (given << 30)) : 0u;
        const unsigned first = prefixBits << (kLookBits - at);
        const unsigned count = 1u << (kLookBits - at);
        std::fill_n(FTable.begin() + first, count, entry);
        std::fill_n(FLongNodes.begin() + first, count, given > 0 ? std::uint16_t(0) : longNode);
    };
    if (depth == kLookBits || given == 3) {
        fill(depth, prefix, static_cast<std::uint16_t>(node));
        return;
    }
    for (unsigned bit = 0; bit < 2; ++bit) {
        const unsigned next = prefix << 1 | bit;
        const std::int32_t child = FTrie.BitChild(node, bit);
        if (child < 0) {
            fill(depth + 1, next, 0); // dead on the way
            continue;
        }
        const std::int32_t symbol = FTrie.Symbol(child);
        if (symbol >= 0) {
            FillTable(depth + 1, next, 0, given + 1, depth + 1,
                      bytes | std::uint64_t(symbol) << (8 * given));
        } else {
            FillTable(depth + 1, next, child, given, taken, bytes);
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

// Table steps of N walks at once, the k-th up to ends[k], while every one has its stretch
// ahead. The steps of all walks are written side by side, the first step of each walk, then
// the second of each, and so on, so that the processor finds the independent table loads next
// to each other and overlaps them; one walk alone waits for each load before the next. A code
// longer than the table's width gives an entry of nothing that takes no bits, so the steps
// after it within the same round stay put on it and the round ends with the longer step.
// ahead to aheadEnd is memory to fetch on the way, as ReadAhead describes.
template <int N>
void RunTogether(const TStepTables& tables, const TCodeTrie& trie, const unsigned char* buf,
                 TLane* lanes, const std::uint64_t* ends, const char*& ahead,
                 const char* aheadEnd) {
    constexpr unsigned kShift = 64 - TBitStreamDecoder::kLookBits;
    std::uint64_t pos[N];
    char* out[N];
    for (int k = 0; k < N; ++k) {
        pos[k] = lanes[k].Pos;
        out[k] = lanes[k].Out;
    }
    for (;;) {
        bool all = true;
        for (int k = 0; k < N; ++k) {
            all = all && pos[k] < ends[k] && lanes[k].End - out[k] >= kSafeOut;
        }
        if (!all) {
            break;
        }
        // A round decodes some 160 bits of the four walks; three cache lines of what the
        // caller reads next keep pace with that (see ReadAhead).
        if (ahead < aheadEnd) {
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + 64);
            __builtin_prefetch(ahead + 128);
            ahead += 192;
        }
        std::uint64_t w[N];
        std::uint32_t used[N];
        std::uint32_t last[N];
        for (int k = 0; k < N; ++k) {
            w[k] = LoadBigEndian(buf + (pos[k] >> 3)) << (pos[k] & 7);
            used[k] = 0;
        }
        for (int step = 0; step < 4; ++step) {
            for (int k = 0; k < N; ++k) {
                const std::uint32_t e = tables.Steps[w[k] >> kShift];
                std::memcpy(out[k], &e, 4);
                out[k] += e >> 30;
                const std::uint32_t meta = e >> 24;
                w[k] <<= (meta & 63u);
                used[k] += meta;
                last[k] = e;
            }
        }
        bool dead = false;
        for (int k = 0; k < N; ++k) {
            pos[k] += used[k] & 63u;
            if ((last[k] >> 30) == 0) {
                TLane lane{pos[k], out[k], lanes[k].End, false};
                lane = LongStep(tables.LongNodes[w[k] >> kShift], trie, buf, lane);
                pos[k] = lane.Pos;
                out[k] = lane.Out;
                lanes[k].Dead = lane.Dead;
                dead = dead || lane.Dead;
            }
        }
        if (dead) {
            break;
        }
    }
    for (int k = 0; k < N; ++k) {
        lanes[k].Pos = pos[k];
        lanes[k].Out = out[k];
    }
}

// Lanes of at least this many bits make splitting pay.
constexpr std::uint64_t kSplitBits = std::uint64_t(1) << 16;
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

    // All together while each has its stretch ahead, then each to its end.
    RunTogether<kLanes>(table, FTrie, buf, lanes, from + 1, FAhead, FAheadEnd);
    std::uint64_t markPos[kLanes];
    char* markOut[kLanes];
    for (int k = 0; k < kLanes; ++k) {
        RunLane(table, FTrie, buf, lanes[k], from[k + 1]);
        markPos[k] = lanes[k].Pos;
        markOut[k] = lanes[k].Out;
        if (k + 1 < kLanes) {
            RunLane(table, FTrie, buf, lanes[k], from[k + 1] + kOverlapBits);
        }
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

        const std::uint64_t bits = std::min<std::uint64_t>(bitCount, 8 * (kStageBytes - FBytes));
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
