// Sentences: the facts of the engine worded, each sentence once, for the windows and
// huffkod-cli alike. Every text goes through Words::Tr (see Words.h); a byte is named as the
// learner's views name it, the numbers are grouped. UTF-8, Qt-free.
#pragma once

#include "BuildSteps.h"
#include "CodeTree.h"
#include "DecodeSteps.h"
#include "FileAnatomy.h"
#include "Statistics.h"
#include "Weights.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace Words {

// The step of record in one sentence: the rule, why it applies, with the numbers, and which
// side got '0' when weights were equal.
std::string StepSentence(const HuffUnit::TBuildRecord& record, const HuffUnit::TBuildStep& step);

// The frequency list of listSize elements before the build's first step.
std::string StartSentence(std::size_t listSize);

// The decoding's prefix clash: which of the two codes the decoding takes, and why.
std::string PrefixSentence(const HuffUnit::TAString& codes, const HuffUnit::TPrefixClash& clash);

// The decoding after state.Read bits of steps in one sentence: the bit read and what it did.
std::string DecodeStepSentence(const HuffUnit::TDecodeSteps& steps,
                               const HuffUnit::TDecodeState& state);

// The field's name, as the file view's legend labels it: "počet kódov", "znak", ...
std::string FieldLabel(HuffUnit::TFieldKind kind);

// What field means here, in one sentence.
std::string FieldMeaning(const HuffUnit::TFileField& field);

// The anatomy in one sentence: header, data and padding against the file and, where known,
// the text.
std::string AnatomySummary(const HuffUnit::TFileAnatomy& anatomy);

// Why the coding of s needs more bits than the textbook Huffman code; empty when it needs no
// more.
std::string TextbookNote(const HuffUnit::TStatistics& s);

// TextbookNote, or when the coding needs exactly as many bits as the textbook code, the
// sentence that says so; empty for a coding that needs fewer (a table that is no tree).
std::string TextbookComparison(const HuffUnit::TStatistics& s);

// Why a code has no place in the tree, in one sentence.
std::string CodeProblemSentence(const HuffUnit::TCodeProblem& problem);

// The first fault of typed weights in one sentence: where it is (line and column) and what was
// expected there, with what the learner typed.
std::string WeightsFaultSentence(const HuffUnit::EWeightsError& fault);

} // namespace Words
