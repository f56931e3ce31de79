#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace q570
{

/** Cuts the signal off at a ceiling. The soft knee rounds the positive half only, which adds even harmonics. */
class MClipper
{
public:
    void setCeiling (double decibels) noexcept { ceilingDb = decibels; }

    /** The knee is centred on the ceiling. */
    void setKneeWidth (double decibels) noexcept { kneeWidthDb = decibels; }

    void setSoftKnee (bool shouldBeOn) noexcept { softKnee = shouldBeOn; }

    /** A gain after the clipping. */
    void setOutputGain (double decibels) noexcept { outputGainDb = decibels; }

    void process (juce::AudioBuffer<double>&) const noexcept;

private:
    void clipSamples (juce::AudioBuffer<double>&) const noexcept;

    double ceilingDb = 0.0;
    double kneeWidthDb = 10.0;
    double outputGainDb = 0.0;
    bool softKnee = true;
};

} // namespace q570
