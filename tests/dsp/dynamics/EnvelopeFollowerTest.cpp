/*
 * Compares single output samples of the follower with values worked out from its one-pole
 * coefficients, for peak and RMS levels. Times may be set before or after prepare, which also
 * clears the level.
 */
#include "dsp/dynamics/EnvelopeFollower.h"

#include "tests/support/signals/Signals.h"

#include <gtest/gtest.h>

namespace q570::test
{

TEST (EnvelopeFollower, RisesAndFallsByTheCoefficientsOfItsTimes)
{
    for (const auto& [type, power] : { std::pair { LevelType::peak, 1.0 }, std::pair { LevelType::rms, 0.5 } })
    {
        EnvelopeFollower follower;
        follower.setLevelType (type);
        follower.setAttack (0.5);
        follower.prepare (makeSpec (44100.0));
        follower.setRelease (0.7);

        // RMS smooths the squares and takes the root at the end, hence the power of 0.5. The
        // coefficient is exp (-2 pi * 1000 / (44100 * 0.5)) = 0.75205, and the sign of the input
        // is dropped.
        EXPECT_NEAR (follower.processSample (-0.5), 0.5 * std::pow (1.0 - 0.75205, power), 1.0e-5);
        EXPECT_NEAR (follower.processSample (0.0), 0.5 * std::pow ((1.0 - 0.75205) * 0.81584, power), 1.0e-5);
    }
}

TEST (EnvelopeFollower, ATimeOfZeroFollowsAtOnceAndPrepareForgetsTheLevel)
{
    EnvelopeFollower follower;
    follower.setAttack (0.0);
    EXPECT_EQ (follower.processSample (0.5), 0.5);

    follower.prepare (makeSpec());
    // A level kept from before would still be decaying here, as the release is not zero.
    EXPECT_EQ (follower.processSample (0.0), 0.0);
}

} // namespace q570::test
