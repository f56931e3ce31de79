#pragma once

#include "dsp/dynamics/Ballistics.h"
#include "dsp/dynamics/LevelType.h"

#include <juce_dsp/juce_dsp.h>

namespace q570
{

/** Follows the level of one channel. By default it is an RMS detector with 1 ms of attack and 100 ms of release. */
class EnvelopeFollower
{
public:
    void prepare (const juce::dsp::ProcessSpec& spec) noexcept
    {
        ballistics.setSampleRate (spec.sampleRate);
        state = 0.0f;
    }

    void setAttack (double ms) noexcept { ballistics.setAttack (ms); }
    void setRelease (double ms) noexcept { ballistics.setRelease (ms); }
    void setLevelType (LevelType type) noexcept { levelType = type; }

    /** Returns the linear level. */
    double processSample (double input) noexcept
    {
        const auto next = ballistics.follow (state, rectify (input, levelType));

        state = static_cast<float> (next);
        return toLevel (next, levelType);
    }

private:
    Ballistics ballistics { 1000.0f };
    LevelType levelType = LevelType::rms;
    float state = 0.0f;
};

} // namespace q570
