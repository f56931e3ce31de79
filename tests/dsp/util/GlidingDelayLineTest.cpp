/*
 * Measures how far a delay line really delays, by feeding it a rising ramp. The tests cover
 * fractional delays, the pace of the glide to a new delay and the limits that the line's length
 * sets.
 */
#include "dsp/util/GlidingDelayLine.h"

#include "tests/support/signals/Signals.h"

#include <gtest/gtest.h>

namespace q570::test
{

namespace
{
/** Feeds the line a ramp of one unit to a sample, on which the delay shows as a difference in height. */
double delayAfter (GlidingDelayLine& line, int numSamples)
{
    auto sample = 0.0;

    for (int i = 1; i <= numSamples; ++i)
    {
        sample = i;
        line.processSample (sample);
    }

    // The last input was numSamples itself: an output of 492.5 after 500 samples means a delay of
    // 7.5. This holds only when more samples go in than the delay is long.
    return numSamples - sample;
}
} // namespace

TEST (GlidingDelayLine, DelaysByFractionsOfASampleWithinItsLength)
{
    // At 1000 Hz a millisecond is one sample. The line's 0.2 s hold 200 samples, which is where
    // 5000 ms end up.
    for (const auto& [milliseconds, samples] :
         { std::pair { -3.0f, 0.0 }, { 0.25f, 0.25 }, { 7.5f, 7.5 }, { 5000.0f, 200.0 } })
    {
        GlidingDelayLine line;
        line.prepare (makeSpec (1000.0), 0.2);
        line.setDelayMs (milliseconds);
        line.skipSmoothing();

        EXPECT_EQ (delayAfter (line, 500), samples);
    }
}

TEST (GlidingDelayLine, GlidesMoreSlowlyTheLargerTheAmount)
{
    for (const auto& [amount, step] : { std::pair { 0.0f, 0.001 }, { 17.0f, 0.0008317 }, { 100.0f, 0.00001 } })
    {
        GlidingDelayLine line;
        line.prepare (makeSpec(), 0.2);
        line.setGlideAmount (amount);
        line.setTargetSamples (100.0);

        // Each sample covers `step` of the distance left. With 0.001, 1000 samples leave 36.8 of
        // the 100, a delay of 63.2.
        EXPECT_NEAR (delayAfter (line, 1000), 100.0 * (1.0 - std::pow (1.0 - step, 1000)), 0.001);
    }
}

TEST (GlidingDelayLine, StaysInsideTheLineWhenSetBeforePrepareOrPreparedShorter)
{
    GlidingDelayLine line;
    line.setDelayMs (7.0f);
    line.prepare (makeSpec (1000.0), 0.2);
    line.skipSmoothing();
    // A delay set before the first prepare does not survive it.
    EXPECT_EQ (delayAfter (line, 100), 0.0);

    line.setDelayMs (200.0f);
    line.skipSmoothing();
    line.prepare (makeSpec (1000.0), 0.02);
    // The 200 samples set earlier are cut to the new length, 0.02 * 1000 = 20.
    EXPECT_EQ (delayAfter (line, 100), 20.0);
}

} // namespace q570::test
