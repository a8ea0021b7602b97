// The build loop of HuffmanEncode replayed with a recorder, and the textbook procedure beside
// it: each step as facts (the rule, the elements it used, what the loop's tests saw).

#include "BuildSteps.h"

#include "ByteNames.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>
#include <utility>

namespace HuffUnit {

// A value outside the listed cases gives an empty string, so the result is never null.
const char* RuleName(TBuildRule rule) {
    switch (rule) {
    case TBuildRule::MergeFirst:
        return "merge-first";
    case TBuildRule::Pair:
        return "pair";
    case TBuildRule::Join:
        return "join";
    case TBuildRule::FinalMerge:
        return "final-merge";
    case TBuildRule::Single:
        return "single";
    case TBuildRule::Textbook:
        return "textbook";
    }
    return "";
}

// Relies on the bytes a step used being the first elements of its list, which holds because
// RunBuild only takes from the head. With the list 1, 2, 4 a pair step used two bytes and leaves
// 4; a merge used none and leaves the list whole.
std::vector<TListItem> ListAfter(const TBuildStep& step) {
    const std::size_t taken = std::min(step.UsedBytes.size(), step.List.size());
    return std::vector<TListItem>(step.List.begin() + static_cast<std::ptrdiff_t>(taken),
                                  step.List.end());
}

// Counts 5, 2 and 1 with codes of 1, 2 and 2 bits give 5 + 4 + 2 = 11. The count is widened before
// the multiplication, so that the product is formed in 64 bits.
std::int64_t TotalBits(const TAString& codes, const TFrequencies& counts) {
    std::int64_t total = 0;
    for (int v = 0; v < 256; ++v) {
        if (counts[v] > 0) {
            total += std::int64_t(counts[v]) * static_cast<std::int64_t>(codes[v].size());
        }
    }
    return total;
}

namespace {

// ---------------------------------------------------------------------------------------------
// Recording the engine's loop

// Writes the real forest down: every node the pool has not seen yet gets its index there.
// Nodes are never freed while the forest is built, so an address names one node for good.
class TRecorder {
public:
    explicit TRecorder(TBuildRecord& record) : FRecord(record) {}

    // Must run before the list or the forest changes, since it copies both as the step finds them.
    // It opens the step that Current and Finish then work on.
    void Begin(TBuildRule rule, const TZoznam& list, const TStrom& forest) {
        TBuildStep step;
        step.Rule = rule;
        for (const TZnak* e = list.Head; e != nullptr; e = e->Next) {
            step.List.push_back({e->Symbol, e->Frequency});
        }
        step.RootsBefore = Roots(forest);
        step.LightestIndex = forest.LightestIndex();
        const TVrchol* second = forest.SecondLightest();
        // The second lightest root is known only by its address, so its index is found by
        // comparing; with no match the field keeps its default.
        for (std::size_t i = 0; i < forest.Forest.size(); ++i) {
            if (forest.Forest[i].get() == second) {
                step.SecondLightestIndex = static_cast<std::int32_t>(i);
            }
        }
        FRecord.Steps.push_back(std::move(step));
    }

    // Must follow the change that Begin announced. The step's new root is the one Register has
    // just stamped with this step's number; new leaves below it carry the same stamp but are not
    // among the roots.
    void Finish(const TStrom& forest) {
        TBuildStep& step = FRecord.Steps.back();
        // Set before Roots is called, because Register stamps unseen nodes with FStep.
        FStep = static_cast<std::int32_t>(FRecord.Steps.size() - 1);
        step.Roots = Roots(forest);
        for (std::size_t i = 0; i < step.Roots.size(); ++i) {
            if (FRecord.Nodes[static_cast<std::size_t>(step.Roots[i])].Step == FStep) {
                step.NewNode = step.Roots[i];
                step.NewIndex = static_cast<std::int32_t>(i);
            }
        }
    }

    // The reference holds only until the next Begin, whose push_back may move the steps.
    TBuildStep& Current() { return FRecord.Steps.back(); }

private:
    std::vector<std::int32_t> Roots(const TStrom& forest) {
        std::vector<std::int32_t> roots;
        roots.reserve(forest.Forest.size());
        for (const auto& root : forest.Forest) {
            roots.push_back(Register(root.get()));
        }
        return roots;
    }

    // Children are registered before their parent, so a child's index is always the smaller: a new
    // root over two new leaves in an empty pool gets 2, the leaves 0 and 1. A node already known
    // ends the recursion at once, which keeps its first step number.
    std::int32_t Register(const TVrchol* node) {
        if (node == nullptr) {
            return -1;
        }
        const auto found = FIndex.find(node);
        if (found != FIndex.end()) {
            return found->second;
        }
        TBuildNode n;
        n.Symbol = node->Symbol;
        n.Weight = node->Weight;
        n.Left = Register(node->Left.get());
        n.Right = Register(node->Right.get());
        n.IsLeaf = node->Left == nullptr && node->Right == nullptr;
        n.Step = FStep;
        // Taken only after the recursion, which may itself have added nodes to the pool.
        const auto index = static_cast<std::int32_t>(FRecord.Nodes.size());
        FRecord.Nodes.push_back(n);
        FIndex.emplace(node, index);
        return index;
    }

    TBuildRecord& FRecord;
    std::unordered_map<const TVrchol*, std::int32_t> FIndex;
    // The step whose nodes are being registered; roots seen before a step existed already.
    std::int32_t FStep = -1;
};

// The index of the first root of smallest weight other than `skip` (-1 for none): the root
// that MergeTwoLightest takes after `skip`.
std::int32_t LightestExcept(const TStrom& forest, std::int32_t skip) {
    std::int32_t best = INT32_MAX;
    std::int32_t index = -1;
    for (std::size_t i = 0; i < forest.Forest.size(); ++i) {
        // Strictly less, so the first of equal weights wins: weights 3, 2, 2 give index 1 with
        // skip -1, and index 2 with skip 1.
        if (static_cast<std::int32_t>(i) != skip && forest.Forest[i]->Weight < best) {
            best = forest.Forest[i]->Weight;
            index = static_cast<std::int32_t>(i);
        }
    }
    return index;
}

// Belongs between Begin and MergeTwoLightest: the two indices are positions in the forest before
// the merge, matching the step's RootsBefore.
void RecordMerge(TRecorder* recorder, const TStrom& forest) {
    TBuildStep& step = recorder->Current();
    const std::int32_t p = forest.LightestIndex();
    step.UsedRoots = {p, LightestExcept(forest, p)};
}

// HuffmanEncode's loop, step for step; recorder may be null. Marking each step before it
// runs lets the recorder see the list and the forest as they stood.
TAString RunBuild(const TFrequencies& counts, TRecorder* recorder) {
    TZoznam list;
    for (int v = 0; v < 256; ++v) {
        if (counts[v] < 0) {
            throw ERangeError();
        }
        // Bytes that do not occur stay out of the list and so get no leaf; with all counts zero
        // both loops below are passed over.
        if (counts[v] > 0) {
            list.Insert(static_cast<std::uint8_t>(v), counts[v]);
        }
    }
    TStrom forest;
    while (list.Item(1) != nullptr) {
        const TZnak* head = list.Item(1);
        const std::uint8_t s1 = head->Symbol;
        const std::int32_t c1 = head->Frequency;
        const TVrchol* second = forest.SecondLightest();
        // Two roots are merged first only when both are lighter than the next byte. Roots 3 and 4
        // before a byte of count 5 merge into 7; with roots 3 and 5 the tie leaves the turn to the
        // byte.
        if (second != nullptr && second->Weight < c1) {
            if (recorder != nullptr) {
                recorder->Begin(TBuildRule::MergeFirst, list, forest);
                RecordMerge(recorder, forest);
            }
            forest.MergeTwoLightest();
            if (recorder != nullptr) {
                recorder->Finish(forest);
            }
            continue;
        }
        const TVrchol* lightest = forest.Lightest();
        const TZnak* next = head->Next;
        // Two bytes form a tree of their own only when the lightest root is heavier than the
        // second of them. For counts 2 and 4, a root of 6 gives a pair, while a root of 4 makes
        // the byte of count 2 join.
        const bool pair =
            next != nullptr && (lightest == nullptr || lightest->Weight > next->Frequency);
        if (recorder != nullptr) {
            // Without a pair, an empty forest means that the list holds just one byte, hence
            // Single.
            recorder->Begin(pair                  ? TBuildRule::Pair
                            : lightest == nullptr ? TBuildRule::Single
                                                  : TBuildRule::Join,
                            list, forest);
            TBuildStep& step = recorder->Current();
            step.UsedBytes.push_back(s1);
            if (pair) {
                step.UsedBytes.push_back(next->Symbol);
            } else if (lightest != nullptr) {
                step.UsedRoots.push_back(forest.LightestIndex());
            }
        }
        // From here on head must not be used, as its element leaves the list; s1 and c1 are copies
        // for that reason. The second byte is read again from the new front.
        list.Remove(s1);
        next = list.Item(1);
        if (pair) {
            const std::uint8_t s2 = next->Symbol;
            forest.AddLeaves(s1, c1, s2, next->Frequency);
            list.Remove(s2);
        } else {
            // A count of 0 cannot belong to a listed byte, so it marks the second byte as absent.
            forest.AddLeaves(s1, c1, 0, 0);
        }
        if (recorder != nullptr) {
            recorder->Finish(forest);
        }
    }
    // The list is empty by now, so these steps record no list elements, only roots.
    while (forest.Forest.size() > 1) {
        if (recorder != nullptr) {
            recorder->Begin(TBuildRule::FinalMerge, list, forest);
            RecordMerge(recorder, forest);
        }
        forest.MergeTwoLightest();
        if (recorder != nullptr) {
            recorder->Finish(forest);
        }
    }
    forest.AssignCodes();
    return forest.GetCodes();
}

// Left adds '0' and right adds '1'; a negative index is a missing child. A leaf passed in as the
// root would get an empty code.
void AssignPoolCodes(TBuildRecord& record, std::int32_t node, const std::string& code) {
    const TBuildNode& n = record.Nodes[static_cast<std::size_t>(node)];
    if (n.IsLeaf) {
        record.Codes[n.Symbol] = code;
        return;
    }
    if (n.Left >= 0) {
        AssignPoolCodes(record, n.Left, code + '0');
    }
    if (n.Right >= 0) {
        AssignPoolCodes(record, n.Right, code + '1');
    }
}

} // namespace

TBuildRecord RecordBuild(const TFrequencies& counts) {
    TBuildRecord record;
    TRecorder recorder(record);
    record.Codes = RunBuild(counts, &recorder);
    // With no bytes there are no steps and Root keeps its default. Otherwise the last step has
    // left exactly one root.
    if (!record.Steps.empty()) {
        record.Root = record.Steps.back().Roots.at(0);
    }
    return record;
}

// Runs the same loop as RecordBuild, so both give the same codes for the same counts.
TAString BuildCodes(const TFrequencies& counts) {
    return RunBuild(counts, nullptr);
}

// Works on pool indices alone, without the engine's list or forest. Counts A 1, B 1, C 2 order the
// leaves B, A, C; B and A merge into a root of 2 placed after C, and the last merge gives C "0", B
// "10", A "11".
TBuildRecord RecordTextbookBuild(const TFrequencies& counts) {
    TBuildRecord record;
    // The leaves in the order of the frequency list, without building one.
    std::vector<std::int32_t> roots;
    for (int v = 0; v < 256; ++v) {
        if (counts[v] < 0) {
            throw ERangeError();
        }
        if (counts[v] == 0) {
            continue;
        }
        TBuildNode leaf;
        leaf.Symbol = static_cast<std::uint8_t>(v);
        leaf.Weight = counts[v];
        leaf.IsLeaf = true;
        const auto index = static_cast<std::int32_t>(record.Nodes.size());
        record.Nodes.push_back(leaf);
        auto at = roots.begin();
        // Stops at the first weight that is not smaller, so a byte goes in front of earlier ones
        // with the same count.
        while (at != roots.end() &&
               record.Nodes[static_cast<std::size_t>(*at)].Weight < counts[v]) {
            ++at;
        }
        roots.insert(at, index);
    }
    auto weight = [&record](std::int32_t node) {
        return record.Nodes[static_cast<std::size_t>(node)].Weight;
    };
    // Returns a position in roots, not a pool index, and -1 when no root is left to choose. The
    // first of equal weights wins.
    auto lightestExcept = [&](std::int32_t skip) {
        std::int32_t best = -1;
        for (std::size_t i = 0; i < roots.size(); ++i) {
            const auto index = static_cast<std::int32_t>(i);
            if (index != skip &&
                (best < 0 || weight(roots[i]) < weight(roots[std::size_t(best)]))) {
                best = index;
            }
        }
        return best;
    };
    // Everything about the state before the step is taken before roots is replaced; used holds
    // positions in that old order.
    auto addStep = [&](TBuildRule rule, std::vector<std::int32_t> used, TBuildNode node) {
        TBuildStep step;
        step.Rule = rule;
        step.RootsBefore = roots;
        step.UsedRoots = std::move(used);
        step.LightestIndex = lightestExcept(-1);
        // The step is appended only at the end, so the present size is the index it will get.
        node.Step = static_cast<std::int32_t>(record.Steps.size());
        step.NewNode = static_cast<std::int32_t>(record.Nodes.size());
        record.Nodes.push_back(node);
        std::vector<std::int32_t> after;
        for (std::size_t i = 0; i < roots.size(); ++i) {
            bool taken = false;
            for (const std::int32_t u : step.UsedRoots) {
                taken = taken || u == static_cast<std::int32_t>(i);
            }
            if (!taken) {
                after.push_back(roots[i]);
            }
        }
        // The new root goes last, so on equal weight the older roots are taken before it.
        after.push_back(step.NewNode);
        step.NewIndex = static_cast<std::int32_t>(after.size() - 1);
        roots = after;
        step.Roots = std::move(after);
        record.Steps.push_back(std::move(step));
    };
    // A lone leaf gets a root above it with only a left child, which gives the single byte the
    // code "0" instead of an empty one.
    if (roots.size() == 1) {
        TBuildNode root;
        root.Weight = weight(roots[0]);
        root.Left = roots[0];
        addStep(TBuildRule::Single, {0}, root);
    }
    while (roots.size() > 1) {
        const std::int32_t p = lightestExcept(-1);
        const std::int32_t q = lightestExcept(p);
        TBuildNode root;
        root.Weight = CheckedAdd(weight(roots[std::size_t(p)]), weight(roots[std::size_t(q)]));
        root.Left = roots[std::size_t(p)];
        root.Right = roots[std::size_t(q)];
        addStep(TBuildRule::Textbook, {p, q}, root);
    }
    if (!roots.empty()) {
        record.Root = roots[0];
        AssignPoolCodes(record, record.Root, std::string());
    }
    return record;
}

} // namespace HuffUnit
