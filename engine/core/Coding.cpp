// Coding a text, listing its codes, and decoding a bit string.

#include "Coding.h"

#include "BitPacking.h"
#include "BitStreamDecoder.h"
#include "BuildSteps.h"
#include "CodeTrie.h"
#include "Internal.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace HuffUnit {

namespace Internal {

namespace {

// Writes the code of every byte with one unaligned 16-byte store taken from a padded copy of
// the code, then advances by the code's real length; the few codes longer than that get their
// remaining characters copied after it. A store may run past its code into space that the
// next codes overwrite; near the end, where that space is missing, each code is copied with
// its exact length instead.
std::size_t EncodeStores(const std::string& text, const TFrequencies& counts, const TAString& codes,
                         std::size_t longest, char* out, std::size_t size) {
    constexpr std::size_t kWidth = 16;
    struct alignas(kWidth) Padded {
        char Bytes[kWidth];
    };
    std::vector<Padded> pattern(256);
    std::array<std::uint32_t, 256> length{};
    for (int v = 0; v < 256; ++v) {
        std::memset(pattern[v].Bytes, '0', kWidth);
        // Only bytes of the text are ever looked up.
        if (counts[v] > 0) {
            std::memcpy(pattern[v].Bytes, codes[v].data(), std::min(codes[v].size(), kWidth));
            length[v] = static_cast<std::uint32_t>(codes[v].size());
        }
    }
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const inEnd = in + text.size();
    char* pos = out;
    char* const end = out + size;
    auto put = [&](unsigned char b) {
        std::memcpy(pos, pattern[b].Bytes, kWidth);
        if (length[b] > kWidth) {
            std::memcpy(pos + kWidth, codes[b].data() + kWidth, length[b] - kWidth);
        }
        pos += length[b];
    };
    // Four codes take at most 4 * longest characters; the last store reaches kWidth further.
    const std::size_t reach = 4 * std::max(longest, kWidth) + kWidth;
    while (inEnd - in >= 4 && std::size_t(end - pos) >= reach) {
        put(in[0]);
        put(in[1]);
        put(in[2]);
        put(in[3]);
        in += 4;
    }
    for (; in != inEnd; ++in) {
        std::memcpy(pos, codes[*in].data(), length[*in]);
        pos += length[*in];
    }
    return std::size_t(pos - out);
}

} // namespace

void PreferHugePages(char* data, std::size_t size) noexcept {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t kHuge = std::uintptr_t(1) << 21;
    if (size < 2 * kHuge) {
        return;
    }
    const auto begin = (reinterpret_cast<std::uintptr_t>(data) + kHuge - 1) & ~(kHuge - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + size) & ~(kHuge - 1);
    if (end > begin) {
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
    }
#else
    (void)data;
    (void)size;
#endif
}

std::string EncodeWithCounts(const std::string& text, const TFrequencies& counts,
                             const TAString& codes) {
    std::size_t total = 0;
    std::size_t longest = 0;
    for (int v = 0; v < 256; ++v) {
        if (counts[v] == 0) {
            continue;
        }
        const std::size_t n = codes[v].size();
        if (n != 0 &&
            std::size_t(counts[v]) > (std::numeric_limits<std::size_t>::max() - total) / n) {
            throw ERangeError();
        }
        total += std::size_t(counts[v]) * n;
        longest = std::max(longest, n);
    }
    std::string bits;
    // A string's own length_error is no engine error; the same refusal comes as ours.
    if (total > bits.max_size()) {
        throw ERangeError();
    }
    ResizeAndOverwrite(bits, total, [&](char* data, std::size_t size) {
        PreferHugePages(data, size);
        return EncodeStores(text, counts, codes, longest, data, size);
    });
    return bits;
}

} // namespace Internal

THuffK HuffmanEncode(const std::string& text) {
    TFrequencies counts;
    CountFrequencies(text, counts);
    THuffK result;
    result.Codes = BuildCodes(counts);
    result.Bits = Internal::EncodeWithCounts(text, counts, result.Codes);
    return result;
}

std::string CodesToText(const TAString& codes) {
    std::size_t size = 0;
    for (const std::string& code : codes) {
        if (!code.empty()) {
            size += code.size() + 7;
        }
    }
    std::string listing;
    listing.reserve(size);
    for (int v = 0; v < 256; ++v) {
        if (codes[v].empty()) {
            continue;
        }
        if (!listing.empty()) {
            listing += "\r\n";
        }
        listing += '\'';
        listing += static_cast<char>(v);
        listing += "': ";
        listing += codes[v];
    }
    return listing;
}

TListingLayout CodeListingLayout(const TAString& codes) {
    TListingLayout layout;
    layout.FirstLine.fill(-1);
    for (int v = 0; v < 256; ++v) {
        if (codes[std::size_t(v)].empty()) {
            continue;
        }
        layout.FirstLine[std::size_t(v)] = static_cast<std::int32_t>(layout.SymbolOfLine.size());
        layout.SymbolOfLine.push_back(v);
        // The byte between its quotes and a code read from a file may break the line: a CR LF
        // inside the entry once, a lone CR or LF once. The CR LF after the entry is the break
        // before the next one; a CR that ends the entry stands before it, and so alone.
        const std::string entry =
            std::string("'") + static_cast<char>(v) + "': " + codes[std::size_t(v)];
        for (std::size_t i = 0; i < entry.size(); ++i) {
            const bool crLf = entry[i] == '\r' && i + 1 < entry.size() && entry[i + 1] == '\n';
            if ((entry[i] == '\r' && !crLf) || entry[i] == '\n') {
                layout.SymbolOfLine.push_back(v);
            }
        }
    }
    return layout;
}

namespace {

// The bit-stream decoder takes the characters in runs of up to kPackChars, packed into bytes:
// a run's bytes stay in the processor's cache on their way from the packing to the decoding.
constexpr std::size_t kPackChars = std::size_t(1) << 19;

} // namespace

std::string HuffmanDecode(const std::string& bits, const TAString& codes) {
    const TCodeTrie trie(codes);
    // The lookup table costs about as much to build as ten thousand characters take one at a
    // time.
    Internal::TBitStreamDecoder stream(trie, bits.size() >= (std::size_t(1) << 16), bits.size());

    // Every byte given uses up at least as many characters as the shortest code, which bounds
    // the result; the spare bytes take the decoder's whole-word stores. Pages of the bound
    // that are never written cost no memory, so the string is left as large as it is.
    const std::size_t shortest = trie.Shortest();
    const std::size_t bound = shortest == 0 ? 0 : bits.size() / shortest;
    std::string text;
    Internal::ResizeAndOverwrite(text, bound + 64, [&](char* out, std::size_t room) {
        Internal::PreferHugePages(out, room);
        char* pos = out;
        const char* const in = bits.data();
        const std::size_t size = bits.size();
        std::size_t i = 0;
        std::vector<unsigned char> packed(kPackChars / 8 + 1);
        while (i < size) {
            // From a code boundary, runs of '0' and '1' go through the bit-stream decoder. A
            // run ends before the group of eight that holds the first other character; in the
            // last group of the whole string, which may be shorter, right before it.
            bool foreign = false;
            while (i < size) {
                const std::size_t limit = std::min(size - i, kPackChars);
                const std::size_t n = BitPacking::PackWhileBits(in + i, limit, packed.data());
                foreign = n != limit;
                stream.ReadAhead(in + i + n, in + std::min(size, i + n + kPackChars));
                pos += stream.Put(packed.data(), n, pos);
                i += n;
                if (stream.Dead()) {
                    return std::size_t(pos - out);
                }
                if (foreign) {
                    break;
                }
            }
            std::int32_t node = 0;
            pos += stream.Finish(pos, &node);
            stream.Reset();
            if (node < 0 || !foreign) {
                return std::size_t(pos - out);
            }
            // A group with some other character: one character at a time through the trie,
            // which holds such characters too, until a code boundary past that character.
            const std::size_t past = i + 8;
            while (i < size) {
                node = trie.Child(node, in[i++]);
                if (node < 0) {
                    return std::size_t(pos - out);
                }
                const std::int32_t symbol = trie.Symbol(node);
                if (symbol >= 0) {
                    *pos++ = static_cast<char>(symbol);
                    node = 0;
                    if (i >= past) {
                        break;
                    }
                }
            }
            if (node != 0) {
                break;
            }
        }
        return std::size_t(pos - out);
    });
    return text;
}

} // namespace HuffUnit
