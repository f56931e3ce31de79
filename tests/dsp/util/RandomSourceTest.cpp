#include "dsp/util/RandomSource.h"

#include <gtest/gtest.h>

namespace q570::test
{

TEST (RandomSource, RepeatsForOneSeedAndForksUnrelatedStreams)
{
    RandomSource first { 7 }, second { 7 };
    auto left = first.fork(), sameLeft = second.fork(), right = first.fork();

    constexpr int draws = 100000;
    auto correlation = 0.0;

    for (int i = 0; i < draws; ++i)
    {
        const auto sample = left.nextNoise();
        ASSERT_EQ (sample, sameLeft.nextNoise());
        correlation += 3.0 * sample * right.nextNoise() / draws;
    }

    EXPECT_NEAR (correlation, 0.0, 0.02);
}

TEST (RandomSource, DrawsTolerancesUpToTheGivenPercentage)
{
    RandomSource random { 1 };
    juce::StatisticsAccumulator<double> drawn;

    for (int i = 0; i < 10000; ++i)
        drawn.addValue (random.randomTolerance (5.0));

    EXPECT_GE (drawn.getMinValue(), 0.0);
    EXPECT_LT (drawn.getMaxValue(), 0.05);
    EXPECT_NEAR (drawn.getAverage(), 0.025, 0.001);
    EXPECT_EQ (random.randomTolerance (0.0), 0.0);
}

} // namespace q570::test
