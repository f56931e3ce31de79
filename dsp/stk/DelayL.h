#pragma once

#include "dsp/stk/Filter.h"
#include "dsp/util/MSmoother.h"

#include <juce_dsp/juce_dsp.h>

#include <span>

namespace q570::stk
{

/** A one-channel delay with linear interpolation, whose length can glide. All lengths are in samples. */
class DelayL final : public Filter
{
public:
    /** Throws an `StkError` unless 0 <= `initialDelay` <= `maximumDelay` and `maximumDelay` is positive. */
    DelayL (DSPContext&, double initialDelay, unsigned int maximumDelay);

    /** Sets the glide's time constant to about 23 ms. */
    void prepare (const juce::dsp::ProcessSpec&) noexcept;

    /** Grows the line, which allocates and empties it. It never shrinks. */
    void setMaximumDelay (unsigned int maximumDelay);

    /** A delay that does not fit is limited, with a printed warning: keep it in range on the audio thread. */
    void setDelay (double newDelay) noexcept;
    double getDelay() const noexcept { return delay; }

    /** The delay to glide to, or to jump to while `glideOn` is not set. */
    void setDelayTarget (double newTarget) noexcept;

    void skipSmoothing() noexcept;
    void clear() noexcept override;

    double tick (double input) noexcept
    {
        advanceGlide();
        return writeAndRead (input);
    }

    /** Unlike the other two forms, this moves the glide only one step for the whole call. */
    void tick (StkFrames&, unsigned int channel) noexcept override;

    void processChannel (juce::AudioBuffer<double>&, int channel) noexcept;

    bool glideOn = false;
    MSmoother glideSmoother;

private:
    void advanceGlide() noexcept
    {
        if (glideOn)
            if (const auto next = glideSmoother.getNextValue (delayTarget); next != delay)
                setDelay (next);
    }

    double writeAndRead (double input) noexcept
    {
        inputs[writeIndex] = input * gain;
        writeIndex = indexAfter (writeIndex);

        const auto nextIndex = indexAfter (readIndex);
        lastOutput = inputs[readIndex] * (1.0 - readFraction) + inputs[nextIndex] * readFraction;
        readIndex = nextIndex;
        return lastOutput;
    }

    /** Runs the samples through at the delay as it stands; there must be at least one. */
    void writeAndRead (std::span<double> samples) noexcept;

    std::size_t indexAfter (std::size_t index) const noexcept { return index + 1 < inputs.size() ? index + 1 : 0; }

    std::size_t writeIndex = 0;
    std::size_t readIndex = 0;
    double readFraction = 0.0;
    double delay = 0.0;
    double delayTarget = 0.0;
};

} // namespace q570::stk
