/*
 * Checks that a random source repeats itself for a seed, that its forks are unrelated and that its
 * draws equal those of juce::Random.
 */
#include "dsp/util/RandomSource.h"

#include <gtest/gtest.h>
#include <juce_core/juce_core.h>

namespace q570::test
{

TEST (RandomSource, RepeatsForOneSeedAndForksUnrelatedStreams)
{
    RandomSource first { 7 }, second { 7 };
    // A fork advances its parent, so the order counts: `left` and `sameLeft` are both first forks
    // of seed 7, `right` is a second one.
    auto left = first.fork(), sameLeft = second.fork(), right = first.fork();

    constexpr int draws = 100000;
    auto correlation = 0.0;

    for (int i = 0; i < draws; ++i)
    {
        const auto sample = left.nextNoise();
        ASSERT_EQ (sample, sameLeft.nextNoise());
        // Uniform noise from -1 to 1 has a mean square of 1 / 3, so equal streams would add up to
        // 1. Unrelated ones scatter around 0 by about 1 / sqrt (100000) = 0.003, far inside the
        // 0.02 allowed.
        correlation += 3.0 * sample * right.nextNoise() / draws;
    }

    EXPECT_NEAR (correlation, 0.0, 0.02);
}

// Every render, golden ones among them, rests on the stream of the library's generator: each kind of draw, a fork and
// seeds of either sign must give what it gives.
TEST (RandomSource, DrawsWhatTheLibrarysGeneratorDraws)
{
    for (const juce::int64 seed :
         { juce::int64 { 0 }, juce::int64 { 570 }, juce::int64 { -3 }, juce::int64 { 0x7edcba9876543210 } })
    {
        RandomSource ours { seed };
        juce::Random library { seed };
        auto ourFork = ours.fork();
        // The fork is seeded with the parent's next 64 bits. Both sides take them before any other
        // draw, which keeps the parents in step for the loop.
        juce::Random libraryFork { library.nextInt64() };

        for (int i = 0; i < 20000; ++i)
        {
            ASSERT_EQ (ours.nextFloat(), library.nextFloat()) << "seed " << seed << ", draw " << i;
            // The factor maps the 32-bit integers to -1 up to, but not including, 1.
            ASSERT_EQ (ours.nextNoise(), library.nextInt() * 0x1p-31);
            ASSERT_EQ (ours.nextInt (10000), library.nextInt (10000));
            ASSERT_EQ (ourFork.nextInt (7), libraryFork.nextInt (7));
        }
    }
}

TEST (RandomSource, DrawsTolerancesUpToTheGivenPercentage)
{
    RandomSource random { 1 };
    juce::StatisticsAccumulator<double> drawn;

    for (int i = 0; i < 10000; ++i)
        drawn.addValue (random.randomTolerance (5.0));

    EXPECT_GE (drawn.getMinValue(), 0.0);
    EXPECT_LT (drawn.getMaxValue(), 0.05);
    // Even draws from 0 to 0.05 average half of that.
    EXPECT_NEAR (drawn.getAverage(), 0.025, 0.001);
    EXPECT_EQ (random.randomTolerance (0.0), 0.0);
}

} // namespace q570::test
