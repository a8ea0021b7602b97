// The decoding walk: a trie of every code of the table (any characters), walked once over the
// bit string with checkpoints, and from a checkpoint again for any state asked for.

#include "DecodeSteps.h"

#include "BuildSteps.h"

#include <algorithm>
#include <utility>

namespace HuffUnit {

namespace {

// A code as a sentence shows it: '0' and '1' as they are, any other character escaped.
std::string ShownCode(const std::string& code) {
    return EscapeBytes(code);
}

} // namespace

TDecodeSteps::TDecodeSteps(std::string bits, const TAString& codes)
    : TDecodeSteps(std::move(bits), codes, BuildCodeTree(codes, nullptr)) {}

TDecodeSteps::TDecodeSteps(std::string bits, const TAString& codes, TCodeTree tree)
    : FBits(std::move(bits)), FCodes(codes), FTree(std::move(tree)) {
    Build();
}

std::int32_t TDecodeSteps::Child(std::int32_t node, char c) const {
    const TTrieNode& here = FTrie[static_cast<std::size_t>(node)];
    if (c == '0' || c == '1') {
        return here.Binary[c == '1' ? 1 : 0];
    }
    for (const auto& [character, child] : here.Children) {
        if (character == c) {
            return child;
        }
    }
    return kNoNode;
}

void TDecodeSteps::Build() {
    FTrie.assign(1, TTrieNode{});
    FTrie[0].TreeNode = FTree.Nodes.empty() ? kNoNode : 0;
    // Codes are entered in ascending byte value, so the first symbol to end at a node is the
    // one HuffmanDecode's comparison in byte order finds first.
    for (int value = 0; value < 256; ++value) {
        const std::string& code = FCodes[static_cast<std::size_t>(value)];
        if (code.empty()) {
            continue;
        }
        std::int32_t node = 0;
        for (const char c : code) {
            std::int32_t child = Child(node, c);
            if (child == kNoNode) {
                child = static_cast<std::int32_t>(FTrie.size());
                TTrieNode added;
                const std::int32_t treeNode = FTrie[static_cast<std::size_t>(node)].TreeNode;
                if (treeNode != kNoNode && (c == '0' || c == '1')) {
                    added.TreeNode =
                        FTree.Nodes[static_cast<std::size_t>(treeNode)].Child[c == '1' ? 1 : 0];
                }
                FTrie.push_back(std::move(added));
                TTrieNode& parent = FTrie[static_cast<std::size_t>(node)];
                if (c == '0' || c == '1') {
                    parent.Binary[c == '1' ? 1 : 0] = child;
                } else {
                    parent.Children.emplace_back(c, child);
                }
            }
            node = child;
        }
        if (FTrie[static_cast<std::size_t>(node)].Symbol < 0) {
            FTrie[static_cast<std::size_t>(node)].Symbol = value;
        }
    }

    // The one walk over the whole bit string. For '0' and '1' one table gives each node's
    // next step: the child, or the byte of a code that ends there (the walk then goes back to
    // the root), or the end of every match; any other character takes the trie's own path.
    constexpr std::int32_t kDead = -1;
    std::vector<std::int32_t> next(2 * FTrie.size());
    for (std::size_t v = 0; v < FTrie.size(); ++v) {
        for (int b = 0; b < 2; ++b) {
            const std::int32_t child = FTrie[v].Binary[b];
            next[2 * v + static_cast<std::size_t>(b)] =
                child == kNoNode ? kDead
                : FTrie[static_cast<std::size_t>(child)].Symbol >= 0
                    ? -2 - FTrie[static_cast<std::size_t>(child)].Symbol
                    : child;
        }
    }
    const std::size_t n = FBits.size();
    FCheckpoints.reserve(n / kStride + 1);
    const char* bits = FBits.data();
    std::int32_t node = 0;
    std::size_t begin = 0;
    for (std::size_t start = 0; FDeadAt == kNever; start += kStride) {
        FCheckpoints.push_back({begin, FText.size()});
        if (start >= n) {
            break;
        }
        const std::size_t stop = std::min(n, start + kStride);
        for (std::size_t i = start; i < stop; ++i) {
            const char c = bits[i];
            std::int32_t step;
            if (c == '0' || c == '1') {
                step = next[2 * static_cast<std::size_t>(node) + (c == '1' ? 1 : 0)];
            } else {
                const std::int32_t child = Child(node, c);
                step = child == kNoNode ? kDead
                       : FTrie[static_cast<std::size_t>(child)].Symbol >= 0
                           ? -2 - FTrie[static_cast<std::size_t>(child)].Symbol
                           : child;
            }
            if (step >= 0) {
                node = step;
            } else if (step == kDead) {
                // The accumulator only grows: once it begins no code it never equals one.
                FDeadAt = i + 1;
                break;
            } else {
                FText.push_back(static_cast<char>(-2 - step));
                begin = i + 1;
                node = 0;
            }
        }
    }
    // Past the point where nothing matches, every checkpoint is the same.
    while (FCheckpoints.size() < n / kStride + 1) {
        FCheckpoints.push_back({begin, FText.size()});
    }
    FRemainderBegin = begin;

    // The first code, in byte order, that the decoding can never give, and why.
    for (int value = 0; value < 256 && FPrefixSentence.empty(); ++value) {
        const std::string& code = FCodes[static_cast<std::size_t>(value)];
        if (code.empty()) {
            continue;
        }
        std::int32_t at = 0;
        for (std::size_t k = 0; k < code.size(); ++k) {
            at = Child(at, code[k]);
            const std::int32_t winner = FTrie[static_cast<std::size_t>(at)].Symbol;
            if (winner < 0 || winner == value) {
                continue;
            }
            const auto win = static_cast<std::uint8_t>(winner);
            const auto lose = static_cast<std::uint8_t>(value);
            if (k + 1 < code.size()) {
                FPrefixSentence = "Kód " + ShownCode(FCodes[win]) + " znaku " + ByteLabel(win) +
                                  " je predponou kódu " + ShownCode(code) + " znaku " +
                                  ByteLabel(lose) + ": dekódovanie vydá " + ByteLabel(win) +
                                  " hneď, ako prečíta " + ShownCode(FCodes[win]) +
                                  ", preto sa znak " + ByteLabel(lose) + " nedekóduje nikdy.";
            } else {
                FPrefixSentence = "Znaky " + ByteLabel(win) + " a " + ByteLabel(lose) +
                                  " majú rovnaký kód " + ShownCode(code) +
                                  ": dekódovanie vydá vždy " + ByteLabel(win) +
                                  ", lebo kódy porovnáva v poradí hodnôt bajtov a berie prvý "
                                  "zhodný.";
            }
            break;
        }
    }
}

TDecodeState TDecodeSteps::WalkTo(std::size_t begin, std::size_t decoded, std::size_t read) const {
    TDecodeState state;
    state.Read = read;
    state.Node = FTrie[0].TreeNode;
    std::int32_t node = 0;
    for (std::size_t i = begin; i < read; ++i) {
        node = Child(node, FBits[i]);
        if (node == kNoNode) {
            state.Dead = true;
            state.Node = kNoNode;
            state.Edge = kNoNode;
            break;
        }
        const TTrieNode& here = FTrie[static_cast<std::size_t>(node)];
        state.Node = here.TreeNode;
        state.Edge = here.TreeNode;
        if (here.Symbol >= 0) {
            if (i + 1 == read) {
                state.Emitted = true;
                state.Last = {begin, read, static_cast<std::uint8_t>(here.Symbol)};
            }
            ++decoded;
            begin = i + 1;
            node = 0;
        }
    }
    state.CodeBegin = begin;
    state.Decoded = decoded;
    return state;
}

TDecodeState TDecodeSteps::StateAfter(std::size_t read) const {
    read = std::min(read, FBits.size());
    if (FDeadAt != kNever && read >= FDeadAt) {
        TDecodeState state;
        state.Read = read;
        state.CodeBegin = FRemainderBegin;
        state.Decoded = FText.size();
        state.Dead = true;
        return state;
    }
    if (read == 0) {
        return WalkTo(0, 0, 0);
    }
    // From the checkpoint before the last bit read, so that this bit is walked and a code it
    // completes is seen.
    const TCheckpoint& from = FCheckpoints[(read - 1) / kStride];
    return WalkTo(from.CodeBegin, from.Decoded, read);
}

TDecodedCode TDecodeSteps::CodeOf(std::size_t bit) const {
    if (bit >= FRemainderBegin) {
        return {FRemainderBegin, FBits.size(), 0};
    }
    const TDecodeState state = StateAfter(bit + 1);
    if (state.Emitted) {
        return state.Last;
    }
    const std::size_t end = NextCodeEnd(bit + 1);
    return {state.CodeBegin, end, static_cast<std::uint8_t>(FText[state.Decoded])};
}

std::size_t TDecodeSteps::NextCodeEnd(std::size_t read) const {
    if (read >= FRemainderBegin) {
        return FBits.size();
    }
    // Before the remainder every code is completed, within the longest code's length.
    std::size_t i = StateAfter(read).CodeBegin;
    std::int32_t node = 0;
    for (;; ++i) {
        node = Child(node, FBits[i]);
        if (FTrie[static_cast<std::size_t>(node)].Symbol >= 0) {
            return i + 1;
        }
    }
}

std::size_t TDecodeSteps::PreviousCodeStart(std::size_t read) const {
    if (read == 0) {
        return 0;
    }
    const TDecodeState state = StateAfter(read);
    return state.CodeBegin < state.Read ? state.CodeBegin : state.Last.Begin;
}

} // namespace HuffUnit
