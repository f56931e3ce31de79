#pragma once

#include <juce_audio_basics/juce_audio_basics.h>
#include <juce_graphics/juce_graphics.h>

namespace q570
{

/** The number on a meter's face: it jumps up with the level, holds, and then sinks towards it. */
class PeakReadout
{
public:
    PeakReadout (int holdTimeMs, int tickIntervalMs);

    /** Takes one tick's level, and says whether the readout looks different for it. `isOver` says that the true
        level lies above `levelDb`, the highest that the meter shows: the readout is marked until it sinks.
    */
    bool update (float levelDb, bool isOver = false);

    juce::String getText() const;
    juce::Colour getColour() const;

private:
    int holdMs, tickMs, holdLeftMs = 0;
    bool isOverHeld = false;
    juce::SmoothedValue<float> peakHold;
};

} // namespace q570
