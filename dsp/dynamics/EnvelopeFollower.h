#pragma once

#include "dsp/dynamics/Ballistics.h"
#include "dsp/dynamics/LevelType.h"

#include <juce_dsp/juce_dsp.h>

namespace q570
{

/** Follows the level of one channel or two. By default it is an RMS detector with 1 ms of attack, 100 ms of release. */
class EnvelopeFollower
{
public:
    void prepare (const juce::dsp::ProcessSpec& spec) noexcept
    {
        ballistics.setSampleRate (spec.sampleRate);
        state = 0.0;
    }

    void setAttack (double ms) noexcept { ballistics.setAttack (ms); }
    void setRelease (double ms) noexcept { ballistics.setRelease (ms); }
    void setLevelType (LevelType type) noexcept { levelType = type; }

    /** Returns the linear level of a single channel. */
    double processSample (double input) noexcept { return toLevel (channelOf (tick (input), 0), levelType); }

    /** Returns what is followed, which for an RMS detector is the square of the level. */
    Frame tick (Frame input) noexcept { return state = ballistics.follow (state, rectify (input, levelType)); }

#if Q570_GNU_EXTENSIONS
    /** Two RMS detectors side by side in four lanes. See `FramePair`. */
    struct Pair
    {
        Pair (const EnvelopeFollower& first, const EnvelopeFollower& second) noexcept
            : ballistics (first.ballistics, second.ballistics)
        {
            joinFrames (state, first.state, second.state);
            jassert (first.levelType == LevelType::rms && second.levelType == LevelType::rms);
        }

        /** Turns `frames` into their mean squares, in place. */
        void tick (FramePair& frames) noexcept
        {
            ballistics.follow (state, frames * frames);
            frames = state;
        }

        void storeState (EnvelopeFollower& first, EnvelopeFollower& second) const noexcept
        {
            first.state = halfOf (state, 0);
            second.state = halfOf (state, 1);
        }

        Ballistics::Pair ballistics;
        FramePair state {};
    };
#endif

private:
    Ballistics ballistics { 1000.0f };
    LevelType levelType = LevelType::rms;
    Frame state = 0.0;
};

} // namespace q570
