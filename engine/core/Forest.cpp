// The Huffman forest: roots in a fixed order, the tie rules that pick the '0' side, and the
// code assignment over the single remaining tree.

#include "Coding.h"
#include "Internal.h"

#include <utility>

namespace HuffUnit {

TVrchol::TVrchol(std::uint8_t symbol, std::int32_t weight, std::unique_ptr<TVrchol> left,
                 std::unique_ptr<TVrchol> right)
    : Symbol(symbol), Weight(weight), Left(std::move(left)), Right(std::move(right)) {}

TVrchol::~TVrchol() {
    // Members would go in reverse order of declaration; the '0' side is freed first.
    Left.reset();
    Right.reset();
}

TStrom::~TStrom() {
    for (auto& root : Forest) {
        root.reset();
    }
}

namespace {

// Index of the first root of smallest weight among those whose weight is not `skip`, or -1.
// The search starts from the largest weight with a strict less-than, so the lowest index wins
// among equals; a root of weight 2147483647 is therefore never found, as the rule has it.
std::int32_t FindLightest(const std::vector<std::unique_ptr<TVrchol>>& forest, bool useSkip,
                          std::int32_t skip) {
    std::int32_t best = INT32_MAX;
    std::int32_t index = -1;
    for (std::size_t i = 0; i < forest.size(); ++i) {
        const std::int32_t w = forest[i]->Weight;
        if (useSkip && w == skip) {
            continue;
        }
        if (w < best) {
            best = w;
            index = static_cast<std::int32_t>(i);
        }
    }
    return index;
}

} // namespace

TVrchol* TStrom::Lightest() const {
    const std::int32_t i = LightestIndex();
    return i < 0 ? nullptr : Forest[static_cast<std::size_t>(i)].get();
}

std::int32_t TStrom::LightestIndex() const {
    return FindLightest(Forest, false, 0);
}

TVrchol* TStrom::SecondLightest() const {
    const TVrchol* lightest = Lightest();
    if (lightest == nullptr) {
        return nullptr;
    }
    const std::int32_t i = FindLightest(Forest, true, lightest->Weight);
    return i < 0 ? nullptr : Forest[static_cast<std::size_t>(i)].get();
}

std::unique_ptr<TVrchol> TStrom::RemoveRoot(const TVrchol* node) {
    for (auto it = Forest.begin(); it != Forest.end(); ++it) {
        if (it->get() == node) {
            std::unique_ptr<TVrchol> taken = std::move(*it);
            Forest.erase(it);
            return taken;
        }
    }
    return nullptr;
}

void TStrom::MergeRoots(std::unique_ptr<TVrchol> a, std::unique_ptr<TVrchol> b) {
    if (a == nullptr || b == nullptr) {
        throw ERangeError();
    }
    const std::int32_t weight = CheckedAdd(a->Weight, b->Weight);
    const bool aFirst = a->Weight < b->Weight;
    Forest.reserve(Forest.size() + 1);
    Forest.push_back(aFirst ? std::make_unique<TVrchol>(0, weight, std::move(a), std::move(b))
                            : std::make_unique<TVrchol>(0, weight, std::move(b), std::move(a)));
}

void TStrom::MergeTwoLightest() {
    if (Forest.size() < 2) {
        throw ERangeError();
    }
    std::unique_ptr<TVrchol> p = RemoveRoot(Lightest());
    std::unique_ptr<TVrchol> q = RemoveRoot(Lightest());
    MergeRoots(std::move(p), std::move(q));
}

void TStrom::AddLeaves(std::uint8_t symbol1, std::int32_t count1, std::uint8_t symbol2,
                       std::int32_t count2) {
    // A real second leaf always has a count of at least 1, so a count of 0 alone marks the
    // one-leaf step; byte value 0 stays usable as a second leaf.
    if (count2 == 0 && symbol2 == 0) {
        auto leaf = std::make_unique<TVrchol>(symbol1, count1, nullptr, nullptr);
        const std::int32_t i = LightestIndex();
        if (i < 0) {
            // A text of one distinct byte value: there is no tree to join, so the leaf gets a
            // root of its own and with it the code "0". Without it the byte would have no code
            // and would vanish from the coded text.
            Forest.push_back(std::make_unique<TVrchol>(0, count1, std::move(leaf), nullptr));
            return;
        }
        auto& slot = Forest[static_cast<std::size_t>(i)];
        const std::int32_t weight = CheckedAdd(slot->Weight, count1);
        if (count1 < slot->Weight) {
            slot = std::make_unique<TVrchol>(0, weight, std::move(leaf), std::move(slot));
        } else {
            slot = std::make_unique<TVrchol>(0, weight, std::move(slot), std::move(leaf));
        }
        return;
    }
    const std::int32_t weight = CheckedAdd(count1, count2);
    auto first = std::make_unique<TVrchol>(symbol1, count1, nullptr, nullptr);
    auto second = std::make_unique<TVrchol>(symbol2, count2, nullptr, nullptr);
    Forest.reserve(Forest.size() + 1);
    if (count1 < count2) {
        Forest.push_back(std::make_unique<TVrchol>(0, weight, std::move(first), std::move(second)));
    } else {
        Forest.push_back(std::make_unique<TVrchol>(0, weight, std::move(second), std::move(first)));
    }
}

void TStrom::MergeAll() {
    while (Forest.size() > 1) {
        MergeTwoLightest();
    }
}

void TStrom::AssignCodes() {
    if (Forest.size() == 1) {
        AssignCode(Forest[0].get(), std::string());
    }
}

void TStrom::AssignCode(const TVrchol* node, const std::string& code) {
    if (node->Left == nullptr && node->Right == nullptr) {
        Codes[node->Symbol] = code;
        return;
    }
    if (node->Left != nullptr) {
        AssignCode(node->Left.get(), code + '0');
    }
    if (node->Right != nullptr) {
        AssignCode(node->Right.get(), code + '1');
    }
}

std::string TStrom::EncodeText(const std::string& text) const {
    TFrequencies counts;
    CountFrequencies(text, counts);
    return Internal::EncodeWithCounts(text, counts, Codes);
}

TAString TStrom::GetCodes() const {
    return Codes;
}

} // namespace HuffUnit
