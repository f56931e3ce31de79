/*
 * Compares a delay line's output, sample for sample, with a copy of the same noise shifted by
 * hand. The cases vary the delay, the block size and the rate, split process into write and read,
 * and run the line under a realtime check.
 */
#include "dsp/util/BlockDelayLine.h"

#include "tests/support/realtime/RealtimeCheck.h"
#include "tests/support/signals/Measurements.h"

#include <gtest/gtest.h>

namespace q570::test
{

namespace
{
const auto input = whiteNoise (1.0, 2000, 2);

// Starts with numSamples zeros and drops as many samples from the end, so the delay must not
// exceed the input's length.
Signal delayedBy (int numSamples)
{
    auto delayed = constant (0.0, input.getNumSamples(), 2);

    for (int channel = 0; channel < 2; ++channel)
        delayed.copyFrom (channel, numSamples, input, channel, 0, input.getNumSamples() - numSamples);

    return delayed;
}

Signal outputOf (BlockDelayLine& line, int blockSize = 64)
{
    return processInBlocks (input, blockSize, [&] (Signal& block) { line.process (block); });
}
} // namespace

TEST (BlockDelayLine, DelaysSeamlesslyAndStartsEmptyAfterEveryChange)
{
    BlockDelayLine line;
    line.prepare (makeSpec (48000.0, 64), 0, 100);

    // Covers blocks shorter than the delay, equal to it and longer, and a delay of 333, beyond the
    // 100 given to prepare.
    for (const auto& [delay, blockSize] : { std::pair { 48, 64 }, { 1, 1 }, { 100, 37 }, { 333, 64 }, { 0, 64 } })
    {
        line.setDelaySamples (delay);
        // The line still holds noise from the previous pass, which must not leak in after the
        // change of delay.
        EXPECT_EQ (maxDifference (outputOf (line, blockSize), delayedBy (delay)), 0.0) << delay;

        line.clear();
        EXPECT_EQ (maxDifference (outputOf (line, blockSize), delayedBy (delay)), 0.0) << delay;
    }
}

TEST (BlockDelayLine, FollowsTheRateWhenSetInSeconds)
{
    BlockDelayLine line;
    line.setDelaySeconds (0.0011f);

    // The delay is set before the first prepare and must outlast each one. Fractions are dropped:
    // 0.0011 s at 96000 Hz is 105.6 samples and gives 105.
    for (const auto& [sampleRate, delay] : { std::pair { 44100.0, 48 }, { 96000.0, 105 }, { 48000.0, 52 } })
    {
        line.prepare (makeSpec (sampleRate));
        EXPECT_EQ (maxDifference (outputOf (line), delayedBy (delay)), 0.0) << sampleRate;
    }

    // A negative time counts as no delay.
    line.setDelaySeconds (-1.0f);
    EXPECT_EQ (maxDifference (outputOf (line), input), 0.0);
}

TEST (BlockDelayLine, CanBeFedWithoutBeingRead)
{
    BlockDelayLine line;
    line.prepare (makeSpec (48000.0, 64), 100);
    processInBlocks (input, 50, [&] (Signal& block) { line.write (block); });
    auto lastBlock = constant (0.0, 50, 2);

    // Reads just once, after all 2000 samples are written, and gets the samples 100 earlier than
    // the last block: 1850 to 1899.
    line.read (lastBlock);

    EXPECT_EQ (maxDifference (lastBlock, slice (delayedBy (100), -50)), 0.0);
}

TEST (BlockDelayLine, IsRealtimeSafeWithinTheReservedDelay)
{
    BlockDelayLine line;
    // Preparing stays outside the checked lambda, which covers only changes up to the reserved 100
    // samples, processing and clearing.
    line.prepare (makeSpec (48000.0, 64), 0, 100);
    std::array blocks { constant (1.0, 7, 2), constant (1.0, 64, 2) };

    EXPECT_TRUE (isRealtimeSafe (
        [&]
        {
            for (const auto delay : { 10, 100, 0 })
            {
                line.setDelaySamples (delay);

                for (auto& block : blocks)
                    line.process (block);

                line.clear();
            }
        }));
}

} // namespace q570::test
