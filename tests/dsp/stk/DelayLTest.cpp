/*
 * Reads a delay line through its impulse response to check interpolation, limits, growth, gliding
 * and construction. The response starts from whatever the line already holds, so a test can tell
 * kept content from cleared content.
 */
#include "dsp/stk/DelayL.h"

#include "tests/support/signals/Signals.h"

#include <gmock/gmock.h>

namespace q570::test
{

namespace
{
using testing::ElementsAre;

std::vector<double> impulseResponse (stk::DelayL& delay, int length)
{
    auto signal = impulse (length);
    delay.processChannel (signal, 0);
    return toVector (signal);
}
} // namespace

TEST (DelayL, InterpolatesAndLimitsItsDelayAtEveryWritePosition)
{
    // With a maximum of 3, a delay of 1.25 splits the impulse into 0.75 after one sample and 0.25
    // after two. Values outside the range are limited and leave a warning.
    const struct
    {
        double delay;
        std::vector<double> response;
        std::string warning;
    } cases[] {
        { 0.0, { 1, 0, 0, 0 }, "" },
        { 1.25, { 0, 0.75, 0.25, 0 }, "" },
        { 3.0, { 0, 0, 0, 1 }, "" },
        { 4.0, { 0, 0, 0, 1 }, "DelayL::setDelay: argument too big ... setting to maximum!\n" },
        { -1.0, { 1, 0, 0, 0 }, "DelayL::setDelay: argument less than zero ... setting to zero!\n" },
    };

    for (const auto& [samples, response, warning] : cases)
    {
        for (int position = 0; position < 4; ++position)
        {
            stk::DSPContext context;
            stk::DelayL delay { context, 0.0, 3 };

            // Silent ticks move the write position without leaving any sound behind.
            for (int i = 0; i < position; ++i)
                delay.tick (0.0);

            testing::internal::CaptureStderr();
            delay.setDelay (samples);

            EXPECT_EQ (testing::internal::GetCapturedStderr(), warning);
            EXPECT_EQ (impulseResponse (delay, 4), response) << samples << " samples from position " << position;
        }
    }
}

TEST (DelayL, OnlyGrowsAndThenIsEmptyWithTheSameDelay)
{
    stk::DSPContext context;
    stk::DelayL delay { context, 2.0, 3 };
    delay.tick (5.0);

    delay.setMaximumDelay (1);
    // A smaller maximum changes nothing: the 5 written before still comes out, two samples after
    // its tick.
    EXPECT_THAT (impulseResponse (delay, 4), ElementsAre (0, 5, 1, 0));

    delay.tick (5.0);
    delay.tick (5.0);
    delay.tick (5.0);
    delay.setMaximumDelay (100);
    // Growing drops the three 5s but keeps the delay of 2.
    EXPECT_THAT (impulseResponse (delay, 4), ElementsAre (0, 0, 1, 0));
}

TEST (DelayL, GlidesAStepForEachSampleButOnlyOneForAFrameBuffer)
{
    stk::DSPContext context;
    stk::DelayL delay { context, 100.0, 200 };
    delay.prepare (makeSpec (44100.0));
    delay.glideOn = true;
    delay.skipSmoothing();
    delay.setDelayTarget (200.0);
    EXPECT_EQ (delay.getDelay(), 100.0);

    stk::StkFrames frames { 64 };
    delay.tick (frames, 0);
    // One step covers a thousandth of the remaining 100 samples, and the 64 frames together count
    // as one.
    EXPECT_NEAR (delay.getDelay(), 100.1, 1.0e-6);

    impulseResponse (delay, 999);
    // That step and these 999 make 1000, which gives about 163.2.
    EXPECT_NEAR (delay.getDelay(), 200.0 - 100.0 * std::pow (0.999, 1000), 1.0e-4);

    impulseResponse (delay, 20000);
    // After 21000 steps a plain exponential would still be about 7.5e-8 short, so exact equality
    // requires the glide to land on its target.
    EXPECT_EQ (delay.getDelay(), 200.0);
    EXPECT_EQ (impulseResponse (delay, 201).back(), 1.0);
}

TEST (DelayL, RefusesToBeBuiltWithADelayThatCannotFit)
{
    stk::DSPContext context;
    context.printErrors = false;

    EXPECT_THROW (stk::DelayL (context, -1.0, 10), stk::StkError);
    EXPECT_THROW (stk::DelayL (context, 0.0, 0), stk::StkError);
    EXPECT_THROW (stk::DelayL (context, 10.5, 10), stk::StkError);
}

} // namespace q570::test
