// huffkod-cli: the two written forms of the stats command; the figures are the engine's.
#pragma once

#include "Statistics.h"

#include <string>

namespace HuffkodCli {

// What the figures cannot tell by themselves.
struct TStatsRemarks {
    // The bits pass what an encoded file holds: there is no file, so no size and no ratio.
    bool NoFile = false;
    // An encoded file whose bits decode to nothing with its table: the entropy and the
    // textbook comparison are left out, and the fact said instead.
    bool DecodesNothing = false;
};

// Aligned "label  value" lines, each ended by LF.
std::string StatsText(const HuffUnit::TStatistics& stats, const TStatsRemarks& remarks = {});
// One JSON object, ended by LF; the ratios of an empty text are null, and so is what the
// remarks leave out.
std::string StatsJson(const HuffUnit::TStatistics& stats, const TStatsRemarks& remarks = {});

} // namespace HuffkodCli
