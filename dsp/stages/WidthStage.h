#pragma once

#include "dsp/util/GainRamp.h"
#include "dsp/util/Levels.h"

#include <juce_dsp/juce_dsp.h>

namespace q570
{

/** Widens a stereo signal by raising its side, at one of two places in the chain. */
class WidthStage
{
public:
    enum class Position
    {
        beforeLimiter,
        afterShelves
    };

    /** The side gain starts from 1. */
    void prepare (const juce::dsp::ProcessSpec&);

    /** Each step of focus below 2 divides the width by the golden ratio, and centring is three such steps. */
    void setStageFocus (int focus) noexcept { stageFocus = focus; }
    void setCentred (bool shouldBeCentred) noexcept { centred = shouldBeCentred; }

    /** The machine's width as side gain in dB. The focus and centring of this moment scale it. */
    void setWidth (float decibels) noexcept;
    void setPosition (Position newPosition) noexcept { position = newPosition; }
    void setFollowsLimiter (bool shouldFollow) noexcept { followsLimiter = shouldFollow; }

    /** Once a block, with the band-width limiter's gain reduction in dB. */
    void updateSideGain (float limiterReductionDb) noexcept;

    /** Does nothing unless this is where the stage sits. */
    void processAt (Position, juce::AudioBuffer<double>&) noexcept;

private:
    void processSteady (juce::AudioBuffer<double>&, double gain) noexcept;

    GainRamp sideGain;
    KeptConversion<dbToGain<float>, float> sideGainOf;
    juce::AudioBuffer<double> sideBuffer;
    float widthDb = 0.0f;
    int stageFocus = 2;
    Position position = Position::beforeLimiter;
    bool centred = false, followsLimiter = false;
};

} // namespace q570
