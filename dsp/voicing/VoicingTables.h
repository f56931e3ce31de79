#pragma once

#include "dsp/voicing/TapeSelection.h"
#include "dsp/voicing/VoicingSlot.h"

namespace q570
{

inline constexpr std::size_t numLevelPoints = 4;

/** The voicing of one machine at four level points, from the loudest (P1) to the quietest (P4). */
struct VoicingSet
{
    std::array<float, numLevelPoints> levelThresholds; ///< dBFS RMS
    std::array<VoicingTable, numLevelPoints> tables;
};

extern const PerMachine<VoicingSet> tapeVoicingTables;

} // namespace q570
