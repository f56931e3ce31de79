#pragma once

#include "dsp/stk/DelayL.h"
#include "dsp/stk/FixedIir.h"
#include "dsp/stk/OnePoleHP.h"
#include "dsp/stk/OnePoleLP.h"
#include "dsp/util/MSmoother.h"

#include <juce_dsp/juce_dsp.h>

#include <span>

namespace q570::stk
{

/** One channel of a bucket-brigade delay: a line between steep low-passes, inside a 2:1 compander, with regeneration.

    The low-passes and the compander have fixed coefficients, so the echo is brighter at higher sample rates.
*/
class BBDelay
{
public:
    static constexpr float shortestSeconds = 0.001f;
    static constexpr float defaultLongestSeconds = 18.0f;

    /** `longestDelaySeconds` decides how much memory `prepare` takes. The delay time starts there. */
    explicit BBDelay (DSPContext&, float longestDelaySeconds = defaultLongestSeconds);

    /** Call this once the context has the spec's rate. The audio in the line stays, unless the line has to grow. */
    void prepare (const juce::dsp::ProcessSpec&);

    /** Goes back to the settings of a new delay, and clears it. */
    void reset() noexcept;

    /** Forgets all audio. */
    void clear() noexcept;

    /** A new time is reached over about a second, bending the pitch on the way. */
    void setDelayTime (double seconds) noexcept { loop.settings.delaySeconds = seconds; }

    /** The wet proportion, from 0 to 1. */
    void setMix (double proportion) noexcept { loop.settings.mix = proportion; }

    /** The loop gain is 0.625 times `amount`, and more around the filters' peak, where it passes 1 above 0.7. */
    void setFeedback (double amount) noexcept { loop.settings.feedback = amount * 0.25; }

    /** How much of the signal is saturated on its way into the line, from 0 to 1. */
    void setInputAmount (float proportion) noexcept { loop.settings.inputAmount = proportion; }

    /** See `MSmoother::setSnapFactor`. */
    void setSnapFactor (double factor) noexcept;

    void skipSmoothing() noexcept;

    /** Runs the samples through the delay in place. */
    void process (std::span<double>) noexcept;

private:
    struct Settings
    {
        double delaySeconds = 0.0;
        double mix = 0.5;
        double feedback = 0.2;
        double inputAmount = 1.0;
    };

    static constexpr double smoothingTime = 0.0001;

    /** What the smoothers and the time's glide give for one sample. */
    struct Smoothed
    {
        double seconds = 0.0, inputAmount = 0.0, feedback = 0.0;

        bool operator== (const Smoothed&) const = default;
    };

    struct Smoothers
    {
        MSmoother time { smoothingTime };
        MSmoother feedback { smoothingTime };
        MSmoother inputAmount { smoothingTime };
        OnePoleLP timeGlide;
    };

    /** All that a sample works on but the line, small enough for a loop to keep a copy in registers. */
    struct Loop
    {
        explicit Loop (float longestDelaySeconds) noexcept;

        /** Steps the smoothers, these or a copy, on by one sample. */
        Smoothed step (Smoothers&) const noexcept;

        double tick (double input, const Smoothed&, DelayL& delayLine) noexcept;
        double limitTime (double seconds) const noexcept;
        double delaySamples (const Smoothed&) const noexcept;
        double compress (double input) noexcept;
        double expand (double input) noexcept;

        float longestSeconds;
        double sampleRate = 44100.0;
        double longestSamples = 1.0;
        Settings settings;
        Smoothers smoothers;

        OnePoleLP compressorEnvelope;
        FixedIir<8> preFilter;
        FixedIir<6> postFilter;
        FixedIir<3> resonantPostFilter;
        OnePoleLP expanderEnvelope;
        OnePoleHP outputHighPass;

        double lastCompressed = 1.0;
        double regeneration = 0.0;
    };

    void setLength (double samples) noexcept;

    const DSPContext& context;
    DelayL line;
    Loop loop;
};

} // namespace q570::stk
