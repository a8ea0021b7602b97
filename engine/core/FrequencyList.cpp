// The frequency table and the frequency list that the encoder consumes from its head.

#include "Coding.h"

#include <cstdlib>
#include <cstring>

namespace HuffUnit {

void CountFrequencies(const std::string& text, TFrequencies& table) {
    CountFrequencies(text.data(), text.size(), table);
}

namespace {

// Blocks of at most 2^30 bytes keep the 32-bit counters from wrapping before their sums are
// taken.
constexpr std::size_t kCountBlock = std::size_t(1) << 30;
// From this size on, a text is counted by pairs of bytes.
constexpr std::size_t kPairsFrom = std::size_t(1) << 16;
// The first bytes a counter counts, by lanes all the same: on a text of a megabyte the pair
// table's fresh pages and its pass to sum them cost more than the pairs save (the whole run
// of huffkod-cli took a twentieth longer).
constexpr std::size_t kLanesFirst = std::size_t(1) << 20;

// A zeroed table of every pair, or null (the lanes then count alone). Off Windows each table
// starts a 2 MiB stretch of its own: the tables of eight counters, faulted in side by side on
// their threads, otherwise shared one page table and the one lock its faults take, and waiting
// for it took a fifth of an eight-thread run. Written through once, so that every page takes
// one fault, not one to read it and one more to write it.
std::uint32_t* NewPairTable() {
#ifdef _WIN32
    return static_cast<std::uint32_t*>(std::calloc(65536, sizeof(std::uint32_t)));
#else
    constexpr std::size_t kBytes = 65536 * sizeof(std::uint32_t);
    // posix_memalign, not aligned_alloc, which wants a size that is a multiple of the
    // alignment.
    void* table = nullptr;
    if (::posix_memalign(&table, std::size_t(1) << 21, kBytes) != 0) {
        return nullptr;
    }
    std::memset(table, 0, kBytes);
    return static_cast<std::uint32_t*>(table);
#endif
}

// Four interleaved tables break the store-to-load dependency that a run of equal bytes causes
// in a single table.
void CountByLanes(const unsigned char* p, std::size_t n, std::array<std::int64_t, 256>& total) {
    std::uint32_t lane[4][256];
    std::memset(lane, 0, sizeof lane);
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, p + i, 8);
        ++lane[0][w & 0xff];
        ++lane[1][(w >> 8) & 0xff];
        ++lane[2][(w >> 16) & 0xff];
        ++lane[3][(w >> 24) & 0xff];
        ++lane[0][(w >> 32) & 0xff];
        ++lane[1][(w >> 40) & 0xff];
        ++lane[2][(w >> 48) & 0xff];
        ++lane[3][w >> 56];
    }
    for (; i < n; ++i) {
        ++lane[0][p[i]];
    }
    for (int v = 0; v < 256; ++v) {
        total[v] += std::int64_t(lane[0][v]) + lane[1][v] + lane[2][v] + lane[3][v];
    }
}

// One increment for two bytes, in a table of every pair (256 KiB, zeroed): text repeats few
// pairs, which stay in the cache, and counting took a third less time than by lanes on
// English and Slovak text (a tenth more on random bytes). Each byte is counted once, by its
// pair's row or column.
void CountByPairs(const unsigned char* p, std::size_t n, std::uint32_t* pairs,
                  std::array<std::int64_t, 256>& total) {
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t w;
        std::memcpy(&w, p + i, 8);
        ++pairs[w & 0xffff];
        ++pairs[(w >> 16) & 0xffff];
        ++pairs[(w >> 32) & 0xffff];
        ++pairs[w >> 48];
    }
    for (; i < n; ++i) {
        ++total[p[i]];
    }
    // Summed and cleared for the next piece at once.
    for (std::size_t high = 0; high < 256; ++high) {
        std::int64_t row = 0;
        for (std::size_t low = 0; low < 256; ++low) {
            const std::uint32_t count = pairs[high << 8 | low];
            pairs[high << 8 | low] = 0;
            row += count;
            total[low] += count;
        }
        total[high] += row;
    }
}

} // namespace

void CountFrequencies(const char* text, std::size_t size, TFrequencies& table) {
    TByteCounter counter;
    counter.Add(text, size);
    table = counter.Counts();
}

TByteCounter::TByteCounter() : FPairs(nullptr, std::free) {}

void TByteCounter::Add(const char* text, std::size_t size) {
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    for (std::size_t left = size; left > 0;) {
        std::size_t n = left < kCountBlock ? left : kCountBlock;
        if (FCounted < kLanesFirst && n > kLanesFirst - FCounted) {
            n = kLanesFirst - FCounted;
        }
        if (FCounted >= kLanesFirst && n >= kPairsFrom && !FPairs) {
            FPairs.reset(NewPairTable());
        }
        FCounted += n;
        if (n >= kPairsFrom && FPairs) {
            CountByPairs(p, n, FPairs.get(), FTotal);
        } else {
            CountByLanes(p, n, FTotal);
        }
        p += n;
        left -= n;
    }
}

TFrequencies TByteCounter::Counts() const {
    TFrequencies table;
    for (std::size_t v = 0; v < 256; ++v) {
        if (FTotal[v] > INT32_MAX) {
            throw EIntOverflow();
        }
        table[v] = static_cast<std::int32_t>(FTotal[v]);
    }
    return table;
}

TZoznam::~TZoznam() {
    // Freed from the last element to the first: the chain is reversed in place first, so the
    // destructor needs no memory of its own and cannot fail.
    TZnak* reversed = nullptr;
    while (Head != nullptr) {
        TZnak* next = Head->Next;
        Head->Next = reversed;
        reversed = Head;
        Head = next;
    }
    while (reversed != nullptr) {
        TZnak* next = reversed->Next;
        delete reversed;
        reversed = next;
    }
}

void TZoznam::Insert(std::uint8_t symbol, std::int32_t count) {
    auto element = std::make_unique<TZnak>(symbol, count);
    // The walk passes only over strictly smaller counts, so a new element goes before every
    // equal one: that tie rule shapes the tree.
    TZnak** link = &Head;
    while (*link != nullptr && (*link)->Frequency < count) {
        link = &(*link)->Next;
    }
    element->Next = *link;
    *link = element.release();
}

void TZoznam::Remove(std::uint8_t symbol) {
    for (TZnak** link = &Head; *link != nullptr; link = &(*link)->Next) {
        if ((*link)->Symbol == symbol) {
            std::unique_ptr<TZnak> gone(*link);
            *link = gone->Next;
            return;
        }
    }
}

TZnak* TZoznam::Item(std::int32_t index) const {
    std::int32_t position = 1;
    for (TZnak* e = Head; e != nullptr; e = e->Next) {
        if (position == index) {
            return e;
        }
        position = CheckedAdd(position, 1);
    }
    return nullptr;
}

std::int32_t TZoznam::Count() const {
    std::int32_t count = 0;
    for (const TZnak* e = Head; e != nullptr; e = e->Next) {
        count = CheckedAdd(count, 1);
    }
    return count;
}

} // namespace HuffUnit
