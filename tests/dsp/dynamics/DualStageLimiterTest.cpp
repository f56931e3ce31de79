/*
 * Checks a limiter of two stages in series by the level at which steady signals leave it. The
 * first stage stays at -1 dB, while the second follows the set threshold. The envelope carries
 * over from one process call to the next until reset, so the tests that call it twice depend on
 * the order of their blocks.
 */
#include "dsp/dynamics/DualStageLimiter.h"

#include "tests/support/signals/Measurements.h"

#include <gtest/gtest.h>

namespace q570::test
{

namespace
{
DualStageLimiter makeLimiter (double thresholdDb)
{
    DualStageLimiter limiter;
    limiter.setThreshold (thresholdDb);
    limiter.prepare (makeSpec());
    return limiter;
}

double levelAfter (DualStageLimiter& limiter, double inputDb, int numSamples)
{
    auto block = constant (fromDb (inputDb), numSamples, 2);
    limiter.process (block);
    return toDb (block.getSample (1, numSamples - 1));
}
} // namespace

TEST (DualStageLimiter, SettlesOnTheCurveOfBothStages)
{
    // The first stage has a ratio of 4:1 and the second 1000:1. At 11 dB in, the first gives -1 +
    // 12 / 4 = 2 dB and the second 2 / 1000 = 0.002 dB. At -2 dB in, the first stage is idle, and
    // the second lets 10 / 1000 = 0.01 dB past -12 dB.
    const struct
    {
        double thresholdDb, inputDb, outputDb;
    } cases[] = { { 0.0, 1.0, -0.5 }, { 0.0, 11.0, 0.002 }, { -12.0, -2.0, -11.99 } };

    for (const auto& [thresholdDb, inputDb, outputDb] : cases)
    {
        auto limiter = makeLimiter (thresholdDb);
        EXPECT_NEAR (levelAfter (limiter, inputDb, 3 * 48000), outputDb, 1.0e-4);
    }
}

TEST (DualStageLimiter, CatchesTheFirstSampleAndLetsGoAtItsRelease)
{
    auto limiter = makeLimiter (-32.0);
    limiter.setRelease (10.0);
    EXPECT_NEAR (levelAfter (limiter, -12.0, 1), -31.98, 0.001);

    // The detector falls by 2 pi * 100 / 10 nepers a second, towards the quiet input.
    const auto heldDb = toDb (fromDb (-80.0) + (fromDb (-12.0) - fromDb (-80.0)) * std::exp (-0.02 * 62.83185));
    // The envelope is still near -22.9 dB after these 20 ms, so the quiet input is turned down by
    // about 9.1 dB.
    EXPECT_NEAR (levelAfter (limiter, -80.0, 960), -80.0 - 0.999 * (heldDb + 32.0), 0.001);
}

TEST (DualStageLimiter, IsTransparentBelowBothThresholdsOnceResetAndSaysSo)
{
    auto limiter = makeLimiter (0.0);
    auto loud = constant (fromDb (20.0), 4800, 2);
    EXPECT_TRUE (limiter.process (loud));
    // Without this, the envelope left by the 20 dB block would still turn the noise down.
    limiter.reset();

    // 0.89 is about -1.01 dB, just under the lower of the two thresholds.
    const auto input = whiteNoise (0.89, 512, 2);
    auto block = input;
    EXPECT_FALSE (limiter.process (block));
    EXPECT_EQ (maxDifference (block, input), 0.0);

    // Past the first stage's threshold of -1 dB, though not the second's.
    auto hot = constant (fromDb (-0.5), 4800, 2);
    EXPECT_TRUE (limiter.process (hot));
}

} // namespace q570::test
