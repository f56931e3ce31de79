/*
 * Feeds the detector signals of known crest factor and checks that its average attack and release
 * shrink as that factor squared grows. Blocks go through process after prepare, and the averages
 * are read once they have settled.
 */
#include "dsp/dynamics/CrestFactorDetector.h"

#include "tests/support/signals/Signals.h"

#include <gtest/gtest.h>

namespace q570::test
{

TEST (CrestFactorDetector, TimesAreInverseToTheSquaredCrestFactor)
{
    constexpr int length = 96000;
    auto pulses = constant (0.0, length);

    // A 0.5 in every eighth sample has a squared peak of 0.25 and a mean square of 0.03125, a
    // ratio of 8.
    for (int i = 0; i < length; i += 8)
        pulses.setSample (0, i, 0.5);

    const struct
    {
        Signal key;
        double crestSquared;
    } cases[] = { { constant (1.0, length), 1.0 }, { sine (1000.0, 0.5, 48000.0, length), 2.0 }, { pulses, 8.0 } };

    for (const auto& [key, crestSquared] : cases)
    {
        CrestFactorDetector detector;
        detector.prepare (48000.0);
        detector.process (toVector (key));
        detector.process (toVector (key));
        // An empty block must leave the averages as they were.
        detector.process ({});

        EXPECT_NEAR (detector.getAverageAttack() * crestSquared, 0.002, 2.0e-6);
        EXPECT_NEAR (detector.getAverageRelease() * crestSquared, 1.998, 2.0e-3);
    }
}

TEST (CrestFactorDetector, SilenceGivesTimesOfZeroAndTheFirstSampleSeedsTheStates)
{
    CrestFactorDetector detector;
    detector.prepare (48000.0);

    detector.process (toVector (constant (0.0, 16)));
    EXPECT_EQ (detector.getAverageAttack(), 0.0);
    EXPECT_EQ (detector.getAverageRelease(), 0.0);

    detector.process (toVector (constant (1.0, 1)));
    // With a crest factor of 1, the full 1.998 after one sample means that the states took its
    // value at once.
    EXPECT_NEAR (detector.getAverageRelease(), 1.998, 1.0e-9);
}

} // namespace q570::test
