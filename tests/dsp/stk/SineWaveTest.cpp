/*
 * Compares an oscillator with std::sin after the context's rate has changed, covering a
 * compensated, an uncompensated and a negative frequency.
 */
#include "dsp/stk/SineWave.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace q570::test
{

TEST (SineWave, KeepsItsPitchAcrossARateChangeUnlessTheContextSaysOtherwise)
{
    const struct
    {
        double frequencyHz;
        bool ignoreRateChange;
        double cyclesPerSample;
    } cases[] {
        { 1000.0, false, 1000.0 / 96000.0 },
        { 1000.0, true, 1000.0 / 44100.0 },
        { -700.0, false, -700.0 / 96000.0 },
    };

    // The error of a straight line between two of 2048 points on a sine.
    const auto tolerance = std::pow (2.0 * std::numbers::pi / 2048.0, 2.0) / 8.0;

    // The tolerance comes to about 1.2e-6.
    for (const auto& [frequencyHz, ignoreRateChange, cyclesPerSample] : cases)
    {
        stk::DSPContext context;
        context.ignoreRateChange = ignoreRateChange;
        stk::SineWave wave { context };
        wave.setFrequency (frequencyHz);
        wave.tick();
        wave.reset();
        // Comes after the frequency is set and the wave has run, so the change itself is tested.
        // When it is ignored, the step stays at 1000 / 44100 cycles per sample, which would sound
        // as about 2177 Hz at the new rate.
        context.setSampleRate (96000.0);

        stk::StkFrames frames { 1000 };
        wave.tick (frames, 0);

        for (size_t i = 0; i < frames.size(); ++i)
            ASSERT_NEAR (frames[i], std::sin (2.0 * std::numbers::pi * cyclesPerSample * static_cast<double> (i)),
                         tolerance);
    }
}

} // namespace q570::test
