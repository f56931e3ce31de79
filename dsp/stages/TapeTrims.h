#pragma once

#include "dsp/filters/MultiModeFilter.h"
#include "dsp/util/GainRamp.h"
#include "dsp/voicing/TapeSelection.h"

namespace q570
{

/** The fixed gains and the treble shelf that line the four machines up with each other.

    Formula 900 takes more level than 456, so it is recorded lower and played back higher.
*/
class TapeTrims
{
public:
    void prepare (const juce::dsp::ProcessSpec&);
    void skipSmoothing() noexcept;

    void select (TapeFormula, TapeSpeed) noexcept;

    // In the order in which the chain calls them.
    void processPreGain (juce::AudioBuffer<double>&) noexcept;
    void processRecordTrim (juce::AudioBuffer<double>&) const noexcept;
    void processSpeedShelf (juce::AudioBuffer<double>& block) noexcept { speedShelf.process (block); }
    void addSpeedShelfTo (FilterCascade& cascade) noexcept { speedShelf.addTo (cascade); }
    void processPostGain (juce::AudioBuffer<double>&) noexcept;

private:
    GainRamp tapePreGain, tapePostGain;
    MultiModeFilter speedShelf { FilterType::highShelf };
    double recordTrim = 1.0, playbackTrim = 1.0;
    bool hasHeadroom = true;
};

} // namespace q570
