// The packed path: texts coded straight into the data bytes of the encoded file and data bytes
// decoded straight into texts, with no bit string of one character per bit in between.

#include "PackedCoding.h"

#include "BuildSteps.h"
#include "HuffUnit.h"
#include "Internal.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace HuffUnit {

namespace {

// The 8 bytes at p as one number, the first byte in the most significant position.
inline std::uint64_t LoadBigEndian(const unsigned char* p) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    return __builtin_bswap64(w);
#else
    return w;
#endif
}

inline void StoreBigEndian(char* p, std::uint64_t w) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    w = __builtin_bswap64(w);
#endif
    std::memcpy(p, &w, sizeof w);
}

inline unsigned BitAt(const unsigned char* data, std::uint64_t pos) {
    return (data[pos >> 3] >> (7 - (pos & 7))) & 1u;
}

// Writes the whole bytes of the bits held and keeps the rest (fewer than 8) at the top. One
// 8-byte store, so out needs 8 bytes of room whatever it advances by.
inline void FlushBytes(char*& out, std::uint64_t& acc, unsigned& held) {
    StoreBigEndian(out, acc);
    out += held >> 3;
    acc <<= held & 56u;
    held &= 7u;
}

// Codes groups of Group bytes between flushes; Group codes of the longest length fit the 56
// bits free after a flush. Returns where the whole groups end.
template <unsigned Group>
const unsigned char* CodeGroups(const unsigned char* in, const unsigned char* end, char*& out,
                                std::uint64_t& acc, unsigned& held,
                                const std::array<std::uint64_t, 256>& words,
                                const std::array<std::uint32_t, 256>& lengths) {
    while (std::size_t(end - in) >= Group) {
        for (unsigned j = 0; j < Group; ++j) {
            const unsigned char b = in[j];
            acc |= words[b] >> held;
            held += lengths[b];
        }
        in += Group;
        FlushBytes(out, acc, held);
    }
    return in;
}

// Codes four bytes a flush for codes of at most 28 bits. The four codes are joined into one
// word first, two pairs and then the pairs, so that the accumulator takes one word a group:
// joining code by code made a chain of dependent shifts that took twice as long. Unless
// Checked (the longest code at most 14 bits) four codes always fit the 56 bits free after a
// flush; Checked, a group that does not (rare long codes) goes in as its two pairs, each of
// at most 56 bits. Returns where the whole groups end.
template <bool Checked>
const unsigned char* CodeQuads(const unsigned char* in, const unsigned char* end, char*& out,
                               std::uint64_t& acc, unsigned& held,
                               const std::array<std::uint64_t, 256>& words,
                               const std::array<std::uint32_t, 256>& lengths) {
    while (std::size_t(end - in) >= 4) {
        const unsigned char a = in[0];
        const unsigned char b = in[1];
        const unsigned char c = in[2];
        const unsigned char d = in[3];
        in += 4;
        const std::uint64_t first = words[a] | words[b] >> lengths[a];
        const unsigned firstLength = lengths[a] + lengths[b];
        const std::uint64_t second = words[c] | words[d] >> lengths[c];
        const unsigned secondLength = lengths[c] + lengths[d];
        if (!Checked || firstLength + secondLength <= 56) {
            acc |= (first | second >> firstLength) >> held;
            held += firstLength + secondLength;
            FlushBytes(out, acc, held);
        } else {
            acc |= first >> held;
            held += firstLength;
            FlushBytes(out, acc, held);
            acc |= second >> held;
            held += secondLength;
            FlushBytes(out, acc, held);
        }
    }
    return in;
}

// Groups of Group bytes whose codes together fit the 56 bits free after a flush, whatever the
// longest code: a group that does not fit (a rare long code) is coded one code a flush.
template <unsigned Group>
const unsigned char* CodeFitting(const unsigned char* in, const unsigned char* end, char*& out,
                                 std::uint64_t& acc, unsigned& held,
                                 const std::array<std::uint64_t, 256>& words,
                                 const std::array<std::uint32_t, 256>& lengths) {
    while (std::size_t(end - in) >= Group) {
        unsigned sum = 0;
        for (unsigned j = 0; j < Group; ++j) {
            sum += lengths[in[j]];
        }
        if (sum <= 56) {
            for (unsigned j = 0; j < Group; ++j) {
                const unsigned char b = in[j];
                acc |= words[b] >> held;
                held += lengths[b];
            }
            FlushBytes(out, acc, held);
        } else {
            for (unsigned j = 0; j < Group; ++j) {
                const unsigned char b = in[j];
                acc |= words[b] >> held;
                held += lengths[b];
                FlushBytes(out, acc, held);
            }
        }
        in += Group;
    }
    return in;
}

} // namespace

namespace Internal {

// ---------------------------------------------------------------------------------------------
// The trie

TCodeTrie::TCodeTrie(const TAString& codes) {
    FNodes.emplace_back();
    for (int v = 0; v < 256; ++v) {
        const std::string& code = codes[std::size_t(v)];
        if (code.empty()) {
            continue;
        }
        FShortest = FShortest == 0 ? code.size() : std::min(FShortest, code.size());
        FLongest = std::max(FLongest, code.size());
        FLengths[std::size_t(v)] = code.size();
        if (code.find_first_not_of("01") == std::string::npos) {
            FShortestBinary =
                FShortestBinary == 0 ? code.size() : std::min(FShortestBinary, code.size());
        }
        std::int32_t at = 0;
        for (const char c : code) {
            std::int32_t next = Child(at, c);
            if (next < 0) {
                next = static_cast<std::int32_t>(FNodes.size());
                FNodes.emplace_back();
                TNode& node = FNodes[std::size_t(at)];
                if (c == '0' || c == '1') {
                    node.Binary[c - '0'] = next;
                } else {
                    node.Other.emplace_back(c, next);
                }
            }
            at = next;
        }
        if (FNodes[std::size_t(at)].Symbol < 0) {
            FNodes[std::size_t(at)].Symbol = v;
        }
    }
}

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
    for (unsigned pattern = 0; pattern < kEntries; ++pattern) {
        std::int32_t node = 0;
        unsigned given = 0;
        unsigned taken = 0;
        std::uint64_t bytes = 0;
        bool dead = false;
        for (unsigned k = 0; k < kLookBits && given < 3; ++k) {
            const std::int32_t child = trie.BitChild(node, (pattern >> (kLookBits - 1 - k)) & 1u);
            if (child < 0) {
                dead = true;
                break;
            }
            const std::int32_t symbol = trie.Symbol(child);
            if (symbol >= 0) {
                bytes |= std::uint64_t(symbol) << (8 * given);
                ++given;
                taken = k + 1;
                node = 0;
            } else {
                node = child;
            }
        }
        FTable[pattern] =
            given > 0 ? std::uint32_t(bytes | (std::uint64_t(taken) << 24) | (given << 30)) : 0u;
        FLongNodes[pattern] = given > 0 || dead ? 0 : static_cast<std::uint16_t>(node);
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
[[gnu::noinline]] TLane LongStep(std::int32_t node, const TCodeTrie& trie,
                                 const unsigned char* buf, TLane lane) {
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
    // A single walk waits for every table load before the next one. Six walks at once keep
    // the processor busy: the later five start at guessed positions, most likely inside a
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
    if (FLaneOut.size() < std::size_t(kLanes - 1) * laneRoom) {
        FLaneOut.resize(std::size_t(kLanes - 1) * laneRoom);
    }
    TLane lanes[kLanes];
    lanes[0] = first;
    char* base[kLanes];
    base[0] = first.Out;
    for (int k = 1; k < kLanes; ++k) {
        base[k] = FLaneOut.data() + std::size_t(k - 1) * laneRoom;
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

} // namespace Internal

// ---------------------------------------------------------------------------------------------
// Public face

TPackedEncoder::TPackedEncoder(const TAString& codes) {
    for (std::size_t v = 0; v < 256; ++v) {
        const std::string& code = codes[v];
        FLongest = std::max(FLongest, code.size());
        if (code.size() > std::numeric_limits<std::uint32_t>::max()) {
            throw ERangeError();
        }
        FLengths[v] = static_cast<std::uint32_t>(code.size());
        if (code.size() <= 56) {
            std::uint64_t word = 0;
            for (std::size_t k = 0; k < code.size(); ++k) {
                if (code[k] == '1') {
                    word |= std::uint64_t(1) << (63 - k);
                }
            }
            FWords[v] = word;
        }
    }
    if (FLongest > 56) {
        FLongCodes = codes;
    }
}

std::size_t TPackedEncoder::Room(std::size_t size) const {
    return (FHeld + size * FLongest) / 8 + 8;
}

std::size_t TPackedEncoder::Code(const char* text, std::size_t size, char* out) {
    const auto* in = reinterpret_cast<const unsigned char*>(text);
    const auto* const end = in + size;
    char* at = out;
    std::uint64_t acc = FAcc;
    unsigned held = FHeld;
    const unsigned heldBefore = held;
    if (FLongest <= 56) {
        // Codes of up to 28 bits go into the accumulator four as one word. Longer ones (a
        // foreign file's table, or counts growing like Fibonacci numbers) check the sum of
        // each group of four codes instead.
        if (FLongest <= 14) {
            in = CodeQuads<false>(in, end, at, acc, held, FWords, FLengths);
        } else if (FLongest <= 28) {
            in = CodeQuads<true>(in, end, at, acc, held, FWords, FLengths);
        } else {
            in = CodeFitting<4>(in, end, at, acc, held, FWords, FLengths);
        }
        in = CodeGroups<1>(in, end, at, acc, held, FWords, FLengths);
    } else {
        // Tables with codes of more than 56 characters come only from foreign files: one
        // character at a time is plenty.
        for (; in != end; ++in) {
            for (const char c : FLongCodes[*in]) {
                acc |= std::uint64_t(c == '1') << (63 - held);
                if (++held == 56) {
                    FlushBytes(at, acc, held);
                }
            }
        }
        FlushBytes(at, acc, held);
    }
    FAcc = acc;
    FHeld = held;
    FBitCount += 8 * std::uint64_t(at - out) + held - heldBefore;
    return std::size_t(at - out);
}

std::size_t TPackedEncoder::Finish(char* out) {
    if (FFinished) {
        return 0;
    }
    FFinished = true;
    if (FHeld > 0 || FBitCount == 0) {
        *out = static_cast<char>(FAcc >> 56);
        FAcc = 0;
        FHeld = 0;
        return 1;
    }
    return 0;
}

std::string HuffmanEncodePacked(const std::string& text) {
    TFrequencies counts;
    CountFrequencies(text, counts);
    const TAString codes = BuildCodes(counts);
    const auto bits = static_cast<std::uint64_t>(TotalBits(codes, counts));
    std::string file = EncodedHead(codes, bits);
    const std::size_t head = file.size();
    const auto size = static_cast<std::size_t>(EncodedSize(codes, static_cast<std::int64_t>(bits)));
    TPackedEncoder encoder(codes);
    // Eight bytes past the end take the encoder's last whole-word store.
    Internal::ResizeAndOverwrite(file, size + 8, [&](char* p, std::size_t) {
        std::size_t n = head + encoder.Code(text.data(), text.size(), p + head);
        n += encoder.Finish(p + n);
        return n;
    });
    return file;
}

TPackedDecoder::TPackedDecoder(const TAString& codes, std::uint64_t bitCount)
    : FTrie(std::make_unique<Internal::TCodeTrie>(codes)),
      // The table takes about as long to build as some ten thousand bits take one at a time.
      FStream(std::make_unique<Internal::TBitStreamDecoder>(*FTrie, bitCount >= (1u << 16))) {}

TPackedDecoder::~TPackedDecoder() = default;

std::size_t TPackedDecoder::Room(std::uint64_t bitCount) const {
    return FStream->Room(bitCount);
}

std::size_t TPackedDecoder::Put(const unsigned char* data, std::uint64_t bitCount, char* out) {
    return FStream->Put(data, bitCount, out);
}

std::size_t TPackedDecoder::Finish(char* out) {
    return FStream->Finish(out);
}

bool TPackedDecoder::Dead() const {
    return FStream->Dead();
}

std::string HuffmanDecodePacked(const unsigned char* data, std::size_t size,
                                std::uint64_t bitCount, const TAString& codes) {
    bitCount = std::min<std::uint64_t>(bitCount, 8 * std::uint64_t(size));
    TPackedDecoder decoder(codes, bitCount);
    std::string text;
    Internal::ResizeAndOverwrite(text, decoder.Room(bitCount), [&](char* out, std::size_t) {
        std::size_t n = decoder.Put(data, bitCount, out);
        n += decoder.Finish(out + n);
        return n;
    });
    return text;
}

} // namespace HuffUnit
