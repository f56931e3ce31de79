/*
 * Compares the dual saturator with two single W_318 stages run in series, and checks what
 * prepare() resets. An exact match is asked for, so the pair may add nothing of its own to the
 * signal.
 */
#include "dsp/saturation/DualSaturator.h"

#include "tests/support/signals/Measurements.h"

#include <gtest/gtest.h>

namespace q570::test
{

TEST (DualSaturator, GivesTheSecondStageTheDriveBeyondOne)
{
    // The first level is the drive up to 1 and the second is the rest, also up to 1: 1.5 gives 1
    // and 0.5, and 5 gives 1 and 1.
    const struct
    {
        float drive, firstLevel, secondLevel;
    } cases[] { { 0.0f, 0.0f, 0.0f }, { 0.8f, 0.8f, 0.0f }, { 1.5f, 1.0f, 0.5f }, { 5.0f, 1.0f, 1.0f } };

    for (const auto& [drive, firstLevel, secondLevel] : cases)
    {
        const stk::DSPContext context;
        auto block = whiteNoise (1.0, 64, 2);
        auto expected = block;

        for (const auto level : { firstLevel, secondLevel })
        {
            W_318 stage { context };
            stage.setLevel (level);
            stage.process (expected);
        }

        DualSaturator saturator { context };
        saturator.prepare (makeSpec());
        saturator.setDrive (drive);
        // Without this the drive would still be gliding up from 0 after prepare().
        saturator.skipSmoothing();
        saturator.process (block);

        EXPECT_EQ (maxDifference (block, expected), 0.0) << drive;
    }
}

TEST (DualSaturator, PreparingTakesTheDriveOffAndLeavesTheSharedCutoffAtFifteenHertz)
{
    const stk::DSPContext context;
    DualSaturator saturator { context };
    saturator.setDrive (2.0f);
    // A static member, shared by all saturators in the process.
    W_318::dcCutoff = 3.0f;
    auto block = constant (0.5, 1);

    saturator.prepare (makeSpec());
    saturator.process (block);

    EXPECT_EQ (block.getSample (0, 0), 0.5);
    EXPECT_EQ (W_318::dcCutoff, 15.0f);
}

} // namespace q570::test
