// Coding a text, listing its codes, and decoding a bit string.

#include "HuffUnit.h"
#include "Internal.h"

#include <algorithm>
#include <cstring>
#include <limits>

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
        char bytes[kWidth];
    };
    std::vector<Padded> pattern(256);
    std::array<std::uint32_t, 256> length{};
    for (int v = 0; v < 256; ++v) {
        std::memset(pattern[v].bytes, '0', kWidth);
        // Only bytes of the text are ever looked up.
        if (counts[v] > 0) {
            std::memcpy(pattern[v].bytes, codes[v].data(), std::min(codes[v].size(), kWidth));
            length[v] = static_cast<std::uint32_t>(codes[v].size());
        }
    }
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const inEnd = in + text.size();
    char* pos = out;
    char* const end = out + size;
    auto put = [&](unsigned char b) {
        std::memcpy(pos, pattern[b].bytes, kWidth);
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
            throw std::length_error("Bit string too long");
        }
        total += std::size_t(counts[v]) * n;
        longest = std::max(longest, n);
    }
    std::string bits;
    ResizeAndOverwrite(bits, total, [&](char* data, std::size_t size) {
        return EncodeStores(text, counts, codes, longest, data, size);
    });
    return bits;
}

} // namespace Internal

THuffK HuffmanEncode(const std::string& text) {
    TFrequencies counts;
    CountFrequencies(text, counts);

    TZoznam list;
    for (int v = 0; v < 256; ++v) {
        if (counts[v] > 0) {
            list.Insert(static_cast<std::uint8_t>(v), counts[v]);
        }
    }

    // The build loop walks the list from its lightest element: it pairs two leaves, joins one
    // leaf to the lightest tree, or merges the two lightest trees first. Both tests are strict;
    // the exact codes depend on it.
    TStrom forest;
    while (list.Item(1) != nullptr) {
        const TZnak* head = list.Item(1);
        const std::uint8_t s1 = head->Symbol;
        const std::int32_t c1 = head->Frequency;
        const TVrchol* second = forest.SecondLightest();
        if (second != nullptr && second->Weight < c1) {
            forest.MergeTwoLightest();
            continue;
        }
        list.Remove(s1);
        const TZnak* next = list.Item(1);
        if (next != nullptr) {
            const TVrchol* lightest = forest.Lightest();
            if (lightest == nullptr || lightest->Weight > next->Frequency) {
                const std::uint8_t s2 = next->Symbol;
                forest.AddLeaves(s1, c1, s2, next->Frequency);
                list.Remove(s2);
                continue;
            }
        }
        forest.AddLeaves(s1, c1, 0, 0);
    }
    forest.MergeAll();
    forest.AssignCodes();

    THuffK result;
    result.Codes = forest.GetCodes();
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

namespace {

// The decoder walks a trie of the codes. A node that ends a code gives its byte and sends the
// walk back to the root, exactly as the plain method empties its accumulator on the first code
// that equals it; so nodes below such a node are never reached, and among equal codes the
// lowest byte value, inserted first, keeps the node. A character without a child means the
// accumulator can never equal a code any more: decoding stops there.
class TCodeTrie {
public:
    explicit TCodeTrie(const TAString& codes) {
        nodes_.emplace_back();
        for (int v = 0; v < 256; ++v) {
            const std::string& code = codes[v];
            if (code.empty()) {
                continue;
            }
            std::int32_t at = 0;
            for (const char c : code) {
                std::int32_t next = Child(at, c);
                if (next < 0) {
                    next = static_cast<std::int32_t>(nodes_.size());
                    nodes_.emplace_back();
                    SetChild(at, c, next);
                }
                at = next;
            }
            if (nodes_[at].symbol < 0) {
                nodes_[at].symbol = v;
            }
        }
    }

    std::int32_t Child(std::int32_t node, char c) const {
        const Node& n = nodes_[node];
        if (c == '0' || c == '1') {
            return n.binary[c - '0'];
        }
        for (const auto& [ch, child] : n.other) {
            if (ch == c) {
                return child;
            }
        }
        return -1;
    }

    // The byte a node gives, or -1 when it ends no code.
    std::int32_t Symbol(std::int32_t node) const { return nodes_[node].symbol; }
    std::size_t Size() const { return nodes_.size(); }

private:
    struct Node {
        std::int32_t binary[2] = {-1, -1};
        std::vector<std::pair<char, std::int32_t>> other;
        std::int32_t symbol = -1;
    };

    void SetChild(std::int32_t node, char c, std::int32_t child) {
        if (c == '0' || c == '1') {
            nodes_[node].binary[c - '0'] = child;
        } else {
            nodes_[node].other.emplace_back(c, child);
        }
    }

    std::vector<Node> nodes_;
};

// Eight '0'/'1' characters at a time: for every state of the walk (a node that ends no code)
// and every pattern of eight bits, the bytes given, the state reached, and whether the walk
// died on the way. The state reached sits in a table of its own, small enough for the cache,
// since every step waits for it; the bytes given are needed only afterwards. Built only for
// tries of few states, which every table the encoder makes is (at most 255 states).
class TByteStepper {
public:
    static constexpr std::size_t kMaxStates = 1024;

    // A step packed into 16 bits: the state reached, how many bytes were given, and whether
    // the walk died.
    static constexpr unsigned kCountShift = 10;
    static constexpr unsigned kDeadBit = 1u << 15;

    // Leaves Empty() true when not wanted or when the trie has too many states for a table.
    TByteStepper(const TCodeTrie& trie, bool wanted) {
        if (!wanted) {
            return;
        }
        std::vector<std::int32_t> stateOf(trie.Size(), -1);
        // Only nodes the walk can stand on become states: those reached without passing a node
        // that ends a code.
        std::vector<std::int32_t> order{0};
        stateOf[0] = 0;
        for (std::size_t i = 0; i < order.size(); ++i) {
            for (const char c : {'0', '1'}) {
                const std::int32_t child = trie.Child(order[i], c);
                if (child >= 0 && trie.Symbol(child) < 0 && stateOf[child] < 0) {
                    if (order.size() == kMaxStates) {
                        return;
                    }
                    stateOf[child] = static_cast<std::int32_t>(order.size());
                    order.push_back(child);
                }
            }
        }
        nodeOf_ = order;
        stateOf_ = std::move(stateOf);
        steps_.resize(order.size() * 256);
        bytes_.resize(order.size() * 256);
        for (std::size_t s = 0; s < order.size(); ++s) {
            for (unsigned pattern = 0; pattern < 256; ++pattern) {
                std::uint8_t given[8] = {};
                unsigned count = 0;
                bool dead = false;
                std::int32_t at = order[s];
                for (int k = 7; k >= 0; --k) {
                    const std::int32_t child = trie.Child(at, (pattern >> k) & 1 ? '1' : '0');
                    if (child < 0) {
                        dead = true;
                        break;
                    }
                    if (trie.Symbol(child) >= 0) {
                        given[count++] = static_cast<std::uint8_t>(trie.Symbol(child));
                        at = 0;
                    } else {
                        at = child;
                    }
                }
                const unsigned next = dead ? 0u : unsigned(stateOf_[std::size_t(at)]);
                steps_[s * 256 + pattern] = static_cast<std::uint16_t>(
                    next | (count << kCountShift) | (dead ? kDeadBit : 0u));
                std::memcpy(&bytes_[s * 256 + pattern], given, 8);
            }
        }
    }

    bool Empty() const { return steps_.empty(); }
    std::uint16_t Step(std::size_t state, unsigned pattern) const {
        return steps_[state * 256 + pattern];
    }
    const std::uint64_t& Bytes(std::size_t state, unsigned pattern) const {
        return bytes_[state * 256 + pattern];
    }
    std::int32_t NodeOf(std::size_t state) const { return nodeOf_[state]; }
    std::int32_t StateOf(std::int32_t node) const { return stateOf_[std::size_t(node)]; }

private:
    std::vector<std::uint16_t> steps_;
    std::vector<std::uint64_t> bytes_;
    std::vector<std::int32_t> nodeOf_;
    std::vector<std::int32_t> stateOf_;
};

// Eight characters as one byte, the first as the most significant bit, when all eight are
// '0' or '1'.
inline bool PackEight(const char* p, unsigned& pattern) {
    std::uint64_t w;
    std::memcpy(&w, p, 8);
    if ((w & ~0x0101010101010101ULL) != 0x3030303030303030ULL) {
        return false;
    }
    pattern = unsigned(((w & 0x0101010101010101ULL) * 0x8040201008040201ULL) >> 56);
    return true;
}

} // namespace

constexpr std::size_t kStepperWorthIt = 1 << 17;

std::string HuffmanDecode(const std::string& bits, const TAString& codes) {
    const TCodeTrie trie(codes);
    // A full table takes about as long to build as walking some hundred thousand characters
    // one at a time, so short bit strings are walked without it.
    const TByteStepper stepper(trie, bits.size() >= kStepperWorthIt);

    // Every byte given uses up at least as many characters as the shortest code, which bounds
    // the result; the spare eight bytes take the table's whole-word stores.
    std::size_t shortest = std::numeric_limits<std::size_t>::max();
    for (const std::string& code : codes) {
        if (!code.empty()) {
            shortest = std::min(shortest, code.size());
        }
    }
    const std::size_t bound =
        shortest == std::numeric_limits<std::size_t>::max() ? 0 : bits.size() / shortest;
    std::string text;
    Internal::ResizeAndOverwrite(text, bound + 8, [&](char* out, std::size_t) {
        char* pos = out;
        const char* in = bits.data();
        const char* const end = in + bits.size();
        std::int32_t node = 0;

        // One character through the trie; false once nothing can match any more.
        auto walk = [&](char c) {
            const std::int32_t child = trie.Child(node, c);
            if (child < 0) {
                return false;
            }
            const std::int32_t symbol = trie.Symbol(child);
            if (symbol >= 0) {
                *pos++ = static_cast<char>(symbol);
                node = 0;
            } else {
                node = child;
            }
            return true;
        };

        if (!stepper.Empty()) {
            std::size_t state = 0;
            bool stateless = false;
            while (end - in >= 8) {
                unsigned pattern;
                if (PackEight(in, pattern)) {
                    const std::uint16_t step = stepper.Step(state, pattern);
                    std::memcpy(pos, &stepper.Bytes(state, pattern), 8);
                    pos += (step >> TByteStepper::kCountShift) & 15u;
                    if (step & TByteStepper::kDeadBit) {
                        return std::size_t(pos - out);
                    }
                    state = step & ((1u << TByteStepper::kCountShift) - 1);
                    in += 8;
                    continue;
                }
                // A character other than '0' or '1' in this group: the slow walk takes it.
                node = stepper.NodeOf(state);
                for (int k = 0; k < 8; ++k) {
                    if (!walk(*in++)) {
                        return std::size_t(pos - out);
                    }
                }
                // A node reached through such a character has no state of its own: the slow
                // walk then goes on to the end.
                if (stepper.StateOf(node) < 0) {
                    stateless = true;
                    break;
                }
                state = std::size_t(stepper.StateOf(node));
            }
            if (!stateless) {
                node = stepper.NodeOf(state);
            }
        }
        while (in != end) {
            if (!walk(*in++)) {
                break;
            }
        }
        return std::size_t(pos - out);
    });
    if (text.capacity() > text.size() + text.size() / 4 + 64) {
        text.shrink_to_fit();
    }
    return text;
}

} // namespace HuffUnit
