#pragma once

#include "dsp/filters/API5500.h"

namespace q570
{

/** Narrows the band to that of a cheap machine: both ends are cut and the middle is pushed. */
class LoFiStage
{
public:
    explicit LoFiStage (RandomSource);

    void prepareLoFiFilters (const juce::dsp::ProcessSpec&);
    void skipSmoothing() noexcept;

    void setOn (bool shouldBeOn) noexcept { on = shouldBeOn; }
    bool isOn() const noexcept { return on; }

    /** From -10, where the top closes to 500 Hz, to 10, where the bottom rises to 1 kHz. */
    void setRange (float range) noexcept;

    void process (juce::AudioBuffer<double>&) noexcept;

private:
    API5500 lowShelf, highShelf, peak;
    bool on = false;
};

} // namespace q570
