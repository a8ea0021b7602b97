// StatisticsNotes: the sentences that explain a figure of the statistics a learner would
// otherwise stumble on: a file larger than its text, an efficiency of 0 %, the bits a file's
// decoding drops. Each is empty where its figure needs no word. UTF-8, Qt-free.
#pragma once

#include "Statistics.h"

#include <string>

namespace Words {

// Why the encoded file is larger than the text (its header), and from what length a text of the
// same distribution would make a smaller file, or that none would; empty for a file no larger
// than its text.
std::string FileSizeNote(const HuffUnit::TStatistics& s);

// Why a text of one byte value has an efficiency of 0 % although it is coded; empty otherwise.
std::string LoneSymbolNote(const HuffUnit::TStatistics& s);

// The bits at the end of a file that its decoding drops, kept out of the average; empty when
// every bit was decoded.
std::string RemainderNote(const HuffUnit::TStatistics& s);

} // namespace Words
