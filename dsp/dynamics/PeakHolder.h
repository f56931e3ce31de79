#pragma once

#include "dsp/util/LinearRamp.h"

#include <juce_dsp/juce_dsp.h>

namespace q570
{

/** A meter's value: it jumps to each new peak of either sign, holds it, and then returns in a straight line to rest. */
class PeakHolder
{
public:
    explicit PeakHolder (float valueAtRest = 0.0f) noexcept : restValue (valueAtRest) {}

    void prepare (const juce::dsp::ProcessSpec&) noexcept;

    /** Returns to rest at once. */
    void reset() noexcept { value.setCurrentAndTargetValue (restValue); }

    /** Also returns to rest. The time is kept when blocks have the prepared length; shorter ones release sooner. */
    void setReleaseTime (float ms) noexcept;
    void setHoldInterval (float ms) noexcept { holdTime = ms; }

    /** Takes the reading for a block of `numSamples`. */
    void push (double reading, int numSamples) noexcept;

    double getValue() const noexcept { return value.getCurrentValue(); }

private:
    void updateRampLength() noexcept;
    void hold (double peak) noexcept;

    LinearRamp<double> value;
    float restValue;
    float releaseTime = 1000.0f, holdTime = 1000.0f;
    double sampleRate = 44100.0;
    int blockSize = 256;

    int holdSamplesLeft = 0;
    bool releasing = false;
};

} // namespace q570
