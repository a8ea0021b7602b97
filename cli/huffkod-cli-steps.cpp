// huffkod-cli: the steps command's two written forms.

#include "huffkod-cli-steps.h"
#include "huffkod-cli-inspect.h"

#include "ByteNames.h"
#include "HuffUnit.h"
#include "Sentences.h"

#include <cstdio>

namespace HuffkodCli {

namespace {

// Takes an index into r.Nodes, not a position in a list of roots, and does not check it.
std::int32_t RootWeight(const HuffUnit::TBuildRecord& r, std::int32_t node) {
    return r.Nodes[static_cast<std::size_t>(node)].Weight;
}

// Write must return a std::string, as the separator in front of it is a plain literal. No items
// give "[]".
template <typename T, typename Write> std::string Array(const std::vector<T>& items, Write write) {
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        out += (i == 0 ? "" : ", ") + write(items[i]);
    }
    return out + "]";
}

} // namespace

std::string StepsText(const HuffUnit::TBuildRecord& r) {
    std::string out;
    for (std::size_t i = 0; i < r.Steps.size(); ++i) {
        const HuffUnit::TBuildStep& s = r.Steps[i];
        std::string joined;
        // Pairs the k-th byte taken with the k-th list element, which holds because a step takes
        // its bytes from the head of the list, in order.
        for (std::size_t k = 0; k < s.UsedBytes.size(); ++k) {
            joined += (joined.empty() ? "'" : " + '") + HuffUnit::EscapeByte(s.UsedBytes[k]) +
                      "' " + std::to_string(s.List[k].Count);
        }
        // Two lookups: UsedRoots holds positions in RootsBefore, and the entry there is the node.
        // With RootsBefore {5, 7}, position 1 means node 7, shown as "root 1" with the weight of
        // node 7.
        for (const std::int32_t index : s.UsedRoots) {
            const std::int32_t node = s.RootsBefore[static_cast<std::size_t>(index)];
            joined += (joined.empty() ? "root " : " + root ") + std::to_string(index) + " (" +
                      std::to_string(RootWeight(r, node)) + ")";
        }
        char head[64];
        // Pads the number to 4 columns and the rule to 13, so the joined weights start in column
        // 18.
        std::snprintf(head, sizeof head, "%-4zu%-13s", i + 1, HuffUnit::RuleName(s.Rule));
        std::string forest;
        for (const std::int32_t node : s.Roots) {
            forest += (forest.empty() ? "" : " ") + std::to_string(RootWeight(r, node));
        }
        out += head + joined + " = " + std::to_string(RootWeight(r, s.NewNode)) +
               "; forest: " + forest + "\n    " + Words::StepSentence(r, s) + "\n";
    }
    return out;
}

std::string StepsJson(const HuffUnit::TBuildRecord& r) {
    std::string out = "[";
    const char* separator = "\n";
    for (const HuffUnit::TBuildStep& s : r.Steps) {
        // Generic because the bytes and the root positions have different integer types; a byte
        // comes out as its number, not as a character.
        auto number = [](auto n) { return std::to_string(n); };
        out += separator;
        out +=
            std::string("  {\"rule\": \"") + HuffUnit::RuleName(s.Rule) + "\", \"list\": " +
            Array(s.List,
                  [](const HuffUnit::TListItem& e) {
                      // An 'r' counted twice becomes [114, 2].
                      return "[" + std::to_string(e.Symbol) + ", " + std::to_string(e.Count) + "]";
                  }) +
            ", \"forest\": " +
            Array(s.Roots, [&](std::int32_t n) { return std::to_string(RootWeight(r, n)); }) +
            ", \"used\": {\"bytes\": " + Array(s.UsedBytes, number) +
            ", \"roots\": " + Array(s.UsedRoots, number) +
            "}, \"sentence\": " + JsonString(Words::StepSentence(r, s), false) + "}";
        separator = ",\n";
    }
    // Without steps the brackets close on one line as "[]"; otherwise the closing one gets its own
    // line.
    return out + (r.Steps.empty() ? "]\n" : "\n]\n");
}

} // namespace HuffkodCli
