// The decoding walk: a trie of every code of the table (any characters), walked once over the
// bit string with checkpoints, and from a checkpoint again for any state asked for.

#include "DecodeSteps.h"

#include "ByteNames.h"

#include <algorithm>
#include <utility>

namespace HuffUnit {

TDecodeSteps::TDecodeSteps(std::string bits, const TAString& codes)
    : TDecodeSteps(std::move(bits), codes, BuildCodeTree(codes, nullptr)) {}

TDecodeSteps::TDecodeSteps(std::string bits, const TAString& codes, TCodeTree tree)
    : FBits(std::move(bits)), FCodes(codes), FTree(std::move(tree)) {
    Build();
}

void TDecodeSteps::Build() {
    // The trie takes the codes in ascending byte value, so the first symbol to end at a node
    // is the one HuffmanDecode's comparison in byte order finds first. Its nodes follow the
    // code tree's paths where the tree has them; a parent stands before its children.
    FTrie = TCodeTrie(FCodes);
    FTreeNode.assign(FTrie.Size(), kNoNode);
    FTreeNode[0] = FTree.Nodes.empty() ? kNoNode : 0;
    for (std::size_t node = 0; node < FTrie.Size(); ++node) {
        const std::int32_t treeNode = FTreeNode[node];
        if (treeNode == kNoNode) {
            continue;
        }
        for (unsigned bit = 0; bit < 2; ++bit) {
            const std::int32_t child = FTrie.BitChild(static_cast<std::int32_t>(node), bit);
            if (child != kNoNode) {
                FTreeNode[static_cast<std::size_t>(child)] =
                    FTree.Nodes[static_cast<std::size_t>(treeNode)].Child[bit];
            }
        }
    }

    // The text is HuffmanDecode's, from its fast decoder. Every byte it gives took exactly
    // its code's characters, so summing the lengths finds every code boundary again: a
    // checkpoint at bit k * kStride is the last boundary at or before it and the bytes decoded
    // up to there. A book's fifty million bits take a few tens of milliseconds this way, where
    // a walk bit by bit takes a third of a second, and the page that shows it opens at once.
    FText = HuffmanDecode(FBits, FCodes);
    std::array<std::size_t, 256> lengths{};
    for (std::size_t v = 0; v < 256; ++v) {
        lengths[v] = FCodes[v].size();
    }
    const std::size_t n = FBits.size();
    const std::size_t count = n / kStride + 1;
    FCheckpoints.resize(count);
    std::size_t k = 0;
    std::size_t boundary = 0; // k * kStride
    std::size_t begin = 0;
    const auto* text = reinterpret_cast<const unsigned char*>(FText.data());
    for (std::size_t j = 0; j < FText.size(); ++j) {
        const std::size_t end = begin + lengths[text[j]];
        // Checkpoints between this code's start and its end stand at its start.
        while (boundary < end && k < count) {
            FCheckpoints[k++] = {begin, j};
            boundary += kStride;
        }
        begin = end;
    }
    for (; k < count; ++k) {
        FCheckpoints[k] = {begin, FText.size()};
    }
    FRemainderBegin = begin;
    // After the last code the bits either end within a code or begin none: then nothing can
    // match any more, within the longest code's length.
    std::int32_t node = 0;
    for (std::size_t i = begin; i < n; ++i) {
        node = FTrie.Child(node, FBits[i]);
        if (node == kNoNode) {
            FDeadAt = i + 1;
            break;
        }
    }

    // The first code, in byte order, that the decoding can never give, and why.
    for (int value = 0; value < 256 && !FPrefixClash; ++value) {
        const std::string& code = FCodes[static_cast<std::size_t>(value)];
        if (code.empty()) {
            continue;
        }
        std::int32_t at = 0;
        for (std::size_t k = 0; k < code.size(); ++k) {
            at = FTrie.Child(at, code[k]);
            const std::int32_t winner = FTrie.Symbol(at);
            if (winner < 0 || winner == value) {
                continue;
            }
            FPrefixClash = TPrefixClash{static_cast<std::uint8_t>(winner),
                                        static_cast<std::uint8_t>(value), k + 1 == code.size()};
            break;
        }
    }
}

TDecodeState TDecodeSteps::WalkTo(std::size_t begin, std::size_t decoded, std::size_t read) const {
    TDecodeState state;
    state.Read = read;
    state.Node = FTreeNode[0];
    std::int32_t node = 0;
    for (std::size_t i = begin; i < read; ++i) {
        node = FTrie.Child(node, FBits[i]);
        if (node == kNoNode) {
            state.Dead = true;
            state.Node = kNoNode;
            state.Edge = kNoNode;
            break;
        }
        state.Node = FTreeNode[static_cast<std::size_t>(node)];
        state.Edge = state.Node;
        const std::int32_t symbol = FTrie.Symbol(node);
        if (symbol >= 0) {
            if (i + 1 == read) {
                state.Emitted = true;
                state.Last = {begin, read, static_cast<std::uint8_t>(symbol)};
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
        node = FTrie.Child(node, FBits[i]);
        if (FTrie.Symbol(node) >= 0) {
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
