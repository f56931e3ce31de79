#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace q570
{

/** A linear gain that moves to a new value in a straight line across one block. */
class GainRamp
{
public:
    /** The gain to reach by the end of the next block. */
    void setTarget (float gain) noexcept { target = gain; }

    /** Jumps to `gain`, limited to [0, 100]. */
    void setImmediate (float gain) noexcept;

    void skipSmoothing() noexcept { reached = target; }

    /** Whether the next block has one gain throughout, `getTarget`. */
    bool isSteady() const noexcept { return reached == target; }
    double getTarget() const noexcept { return target; }
    void process (juce::AudioBuffer<double>&) noexcept;

private:
    double target = 1.0;
    double reached = 1.0;
};

} // namespace q570
