// huffkod-cli: the two written forms of the stats command; the figures are the engine's.
#pragma once

#include "Statistics.h"

#include <string>

namespace HuffkodCli {

// Aligned "label  value" lines, each ended by LF.
std::string StatsText(const HuffUnit::TStatistics& stats);
// One JSON object, ended by LF; the ratios of an empty text are null.
std::string StatsJson(const HuffUnit::TStatistics& stats);

} // namespace HuffkodCli
