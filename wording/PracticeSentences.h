// Words: the sentences of practice, made from the facts of Exercises.h and ExerciseCheck.h:
// the exercise's title and task, what it gives, and the verdict on an answer. The page
// "Precvičovanie" and huffkod-cli's exercise and check commands show the same ones.
#pragma once

#include "ExerciseCheck.h"
#include "Exercises.h"

#include <string>

namespace Words {

// "Zadanie č. 4711".
std::string ExerciseTitle(std::uint64_t seed);
// "Stavba stromu", ... and "pravidlá tohto programu", "učebnicové pravidlo".
std::string ExerciseKindWords(HuffUnit::TExerciseKind kind);
std::string ExerciseRulesWords(HuffUnit::TExerciseRules rules);
// What the learner is asked to do.
std::string ExerciseTask(const HuffUnit::TExercise& exercise);
// The weights in the typed weights' form: "a 5, b 2, SP 1".
std::string ExerciseWeights(const HuffUnit::TExercise& exercise);
// The code table as "a 0, b 10, c 11".
std::string ExerciseCodes(const HuffUnit::TAString& codes);
// The whole exercise as lines: title, task, weights and what the kind gives besides.
std::string ExerciseText(const HuffUnit::TExercise& exercise);

// The verdicts. A right answer gets a sentence that says so.
std::string BuildElementWords(const HuffUnit::TBuildElement& element);
std::string BuildFaultSentence(const HuffUnit::TBuildFault& fault);
std::string BuildAnswerSentence(const HuffUnit::TBuildAnswerCheck& check);
// The finished tree set against the program's: its codes, or its total against the shortest.
std::string BuildFinishedSentence(const HuffUnit::TExercise& exercise,
                                  const HuffUnit::TAString& codes);
std::string CodesFaultSentence(const HuffUnit::TExercise& exercise,
                               const HuffUnit::TCodesFault& fault);
std::string DecodeFaultSentence(const HuffUnit::TExercise& exercise,
                                const HuffUnit::TTextFault& fault);
std::string EncodeFaultSentence(const HuffUnit::TExercise& exercise,
                                const HuffUnit::TTextFault& fault);
// The breakdown of the right size: header, data and padding.
std::string SizeBreakdown(const HuffUnit::TSizeFacts& facts);
std::string SizeFaultSentence(const HuffUnit::TSizeFault& fault);

// The verdict on an answer in its answer form (ExerciseCheck.h), and whether it is right.
std::string CheckSentence(const HuffUnit::TExercise& exercise, const std::string& answer,
                          bool& right);

} // namespace Words
