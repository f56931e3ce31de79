/*
 * Sends stereo blocks of ones through a gain ramp, so that the output is the gain itself, and
 * checks its steps, jumps and limits.
 */
#include "dsp/util/GainRamp.h"

#include "tests/support/signals/Signals.h"

#include <gmock/gmock.h>

namespace q570::test
{

namespace
{
using testing::Each;
using testing::ElementsAre;

std::vector<double> nextGains (GainRamp& ramp)
{
    auto block = constant (1.0, 4, 2);
    ramp.process (block);
    EXPECT_EQ (toVector (block, 0), toVector (block, 1));
    return toVector (block);
}
} // namespace

TEST (GainRamp, StartsEachBlockFromTheGainThatItReached)
{
    GainRamp ramp;
    ramp.setTarget (0.0f);
    // The change is spread over the 4 samples from the old gain on, so the target itself first
    // appears in the next block.
    EXPECT_THAT (nextGains (ramp), ElementsAre (1.0, 0.75, 0.5, 0.25));

    ramp.setTarget (9.0f);
    // Replaces the 9 before any block has run: the ramp goes from 0 in steps of 2 / 4.
    ramp.setTarget (2.0f);
    EXPECT_THAT (nextGains (ramp), ElementsAre (0.0, 0.5, 1.0, 1.5));
    EXPECT_THAT (nextGains (ramp), Each (2.0));
}

TEST (GainRamp, JumpsToAnImmediateGainWithinItsLimits)
{
    GainRamp ramp;

    for (const auto& [given, applied] : { std::pair { 0.5f, 0.5 }, { -3.0f, 0.0 }, { 250.0f, 100.0 } })
    {
        ramp.setImmediate (given);
        EXPECT_THAT (nextGains (ramp), Each (applied));
    }
}

} // namespace q570::test
