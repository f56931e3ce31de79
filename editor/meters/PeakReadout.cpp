/*
 * Keeps the highest recent level as text and a colour: a tick's reading either lifts the held
 * value at once or, when the hold has run out, draws it down along a ramp.
 */
#include "editor/meters/PeakReadout.h"

#include "core/meters/MeterFloor.h"

namespace q570
{
namespace
{
constexpr int rampSteps = 220, stepsPerTick = 20;
constexpr auto warningDb = -3.0f;
constexpr juce::uint32 warningColour = 0xff8b0000;
constexpr auto opacity = 0.7f;
} // namespace

PeakReadout::PeakReadout (int holdTimeMs, int tickIntervalMs)
    : holdMs (holdTimeMs),
      tickMs (tickIntervalMs),
      peakHold (meterFloor)
{
    peakHold.reset (rampSteps);
}

bool PeakReadout::update (float levelDb, bool isOver)
{
    const auto oldText = getText();
    const auto oldColour = getColour();

    holdLeftMs = std::max (0, holdLeftMs - tickMs);

    if (levelDb >= peakHold.getCurrentValue())
    {
        // A reading at the held peak, but no higher, leaves its mark as it was.
        isOverHeld = isOver || (isOverHeld && levelDb == peakHold.getCurrentValue());
        peakHold.setCurrentAndTargetValue (levelDb);
        holdLeftMs = holdMs;
    }
    else if (holdLeftMs == 0)
    {
        isOverHeld = false;
        // A changed target restarts the ramp, and a tick takes 20 of its 220 steps, an eleventh of
        // the gap: from -10 with a level of -21, the value drops to -11.
        peakHold.setTargetValue (levelDb);
        peakHold.skip (stepsPerTick);
    }

    // The colour is compared as well, because -3.001 and -3.0 both read as -3.00, yet only the
    // second has the warning colour.
    return getText() != oldText || getColour() != oldColour;
}

juce::String PeakReadout::getText() const
{
    const juce::String number { peakHold.getCurrentValue(), 2 };
    return isOverHeld ? ">" + number : number;
}

juce::Colour PeakReadout::getColour() const
{
    const auto isWarning = peakHold.getCurrentValue() >= warningDb;
    return (isWarning ? juce::Colour (warningColour) : juce::Colours::black).withAlpha (opacity);
}

} // namespace q570
