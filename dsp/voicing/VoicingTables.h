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

/** What the slots hold before any table has been sent. No unit ever gets these values. */
extern const VoicingTable initialVoicingSlots;

} // namespace q570
