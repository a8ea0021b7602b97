// HuffUnit: the build of a Huffman tree as data, step by step, for views that replay it.
//
// RecordBuild runs the build loop of HuffmanEncode with the real TZoznam and TStrom and writes
// down every step; RecordTextbookBuild does the same for the textbook procedure (the two
// lightest trees merged each time). There is one build loop: HuffmanEncode runs it through
// BuildCodes with no recorder, so it records nothing and stays as fast as it is.
//
// Trees never change once made: every step only makes new nodes (a new root over old roots
// or new leaves). So one pool, TBuildRecord::Nodes, holds the nodes of every step, and a
// step's forest is the list of its roots' indexes into that pool. Going back to an earlier
// step is reading its roots again; nothing is undone.
#pragma once

#include "Coding.h"

#include <cstdint>
#include <string>
#include <vector>

namespace HuffUnit {

// The rule a step followed.
enum class TBuildRule {
    MergeFirst, // the second-lightest root is lighter than the head: two trees merged first
    Pair,       // the head and the element after it became two leaves of a new root
    Join,       // the head became a leaf joined to the lightest root, in that root's place
    FinalMerge, // the list is empty: MergeAll merged the two lightest roots
    Single,     // the only byte value of the text: a root over its lone leaf (code "0")
    Textbook,   // the textbook procedure merged its two lightest roots
};

// The rule's name as the command line writes it: "merge-first", "pair", "join",
// "final-merge", "single", "textbook".
const char* RuleName(TBuildRule rule);

// An element of the frequency list as it stood.
struct TListItem {
    std::uint8_t Symbol = 0;
    std::int32_t Count = 0;
};

// A node of the pool. Inner nodes have both children, except the root of a lone leaf, which
// has only Left. Symbol is 0 for an inner node.
struct TBuildNode {
    std::uint8_t Symbol = 0;
    std::int32_t Weight = 0;
    std::int32_t Left = -1;  // the '0' child, an index into TBuildRecord::Nodes; -1 for none
    std::int32_t Right = -1; // the '1' child; -1 for none
    bool IsLeaf = false;
    std::int32_t Step = -1; // the index of the step that made the node; -1 for the leaves
                            // the textbook procedure starts from
};

struct TBuildStep {
    TBuildRule Rule = TBuildRule::Pair;
    // The frequency list before the step, from the head. Empty for the final merges and for
    // the textbook procedure, which has no list.
    std::vector<TListItem> List;
    // The forest's roots before and after the step, in their order, as indexes into Nodes.
    std::vector<std::int32_t> RootsBefore;
    std::vector<std::int32_t> Roots;
    // The list elements the step took (by byte value, in the order taken: the head first) and
    // the roots it used, by their index in RootsBefore (the lighter, or the first found, first).
    std::vector<std::uint8_t> UsedBytes;
    std::vector<std::int32_t> UsedRoots;
    // The node the step made (the new root) and its index in Roots.
    std::int32_t NewNode = -1;
    std::int32_t NewIndex = -1;
    // What the loop's tests saw before the step, as indexes into RootsBefore; -1 for none.
    std::int32_t LightestIndex = -1;
    std::int32_t SecondLightestIndex = -1;
};

struct TBuildRecord {
    std::vector<TBuildNode> Nodes;
    std::vector<TBuildStep> Steps;
    // The finished tree's root (an index into Nodes), -1 when no byte value occurs.
    std::int32_t Root = -1;
    // The codes of the finished tree, '0' for Left and '1' for Right.
    TAString Codes;
};

// The list as the step left it: the elements taken always stand at the head, so it is List
// without its first UsedBytes.size() elements.
std::vector<TListItem> ListAfter(const TBuildStep& step);

// Runs HuffmanEncode's build loop on counts (only counts above 0 enter the list) and records
// each step. The codes equal HuffmanEncode's for every text with these counts. Counts below 0
// are refused with ERangeError; a weight sum past 2147483647 throws EIntOverflow, as the
// engine's forest does.
TBuildRecord RecordBuild(const TFrequencies& counts);

// RecordBuild's codes without the record: the same loop, nothing written down.
TAString BuildCodes(const TFrequencies& counts);

// The textbook procedure on the same counts. It starts from a forest of leaves in the order
// of the frequency list (ascending count, among equal counts the higher byte value first);
// each step takes the lightest root, then the lightest of the others (the first in the
// forest among equal weights, each time), puts the first taken on the '0' side and appends
// the new root at the end. Appending makes every leaf come before every merged tree of equal
// weight, which gives, among the optimal codes, one with the shortest longest code. A lone
// byte value gets the code "0" as in RecordBuild. Sums are 64-bit and never overflow; a
// weight beyond the 32-bit range is refused with EIntOverflow.
TBuildRecord RecordTextbookBuild(const TFrequencies& counts);

// The total number of bits the codes of a record give a text of counts.
std::int64_t TotalBits(const TAString& codes, const TFrequencies& counts);

} // namespace HuffUnit
