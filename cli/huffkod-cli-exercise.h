// huffkod-cli: the exercise command's JSON form; the exercise and its words are the engine's
// and the wording's, as the window's page "Precvičovanie" shows them.
#pragma once

#include "Exercises.h"

#include <string>

namespace HuffkodCli {

// One JSON object: "title", "kind", "rules", "seed", "task", "symbols" (an array of
// {"byte", "count"}), "source" and "word" where the exercise has them, "codes" (an array of
// {"byte", "code"}) and "bits" where it gives them, for a decoding also "ending" and
// "end_bits", and with answer "answer", the model answer in its answer form. Ended by LF.
std::string ExerciseJson(const HuffUnit::TExercise& exercise, bool answer);

} // namespace HuffkodCli
