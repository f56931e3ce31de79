/*
 * Watches how often and how far settings drift, on a bare DriftTimer and through the gain of the
 * whole machine. A steady input turns a drifting setting into a gain that changes in steps; those
 * steps are collected with their times, and the gain is converted back into the setting or
 * compared with the expected one. The times have the resolution of a block, which the limits on
 * the intervals have to allow for.
 */
#include "tests/dsp/machine/MachineRig.h"

namespace q570::test
{

using enum Setting;

namespace
{

/** The moves of a quantity that is read once a block. */
struct Moves
{
    void add (double timeMs, double value)
    {
        // The first move has no predecessor, so there is one interval fewer than there are values.
        // Later ones must bring a new value, or a move would be counted that did not happen.
        if (values.getCount() > 0)
        {
            EXPECT_NE (value, lastValue);
            intervalsMs.addValue (timeMs - lastTimeMs);
        }

        values.addValue (value);
        lastTimeMs = timeMs;
        lastValue = value;
    }

    juce::StatisticsAccumulator<double> values, intervalsMs;
    double lastTimeMs = 0.0, lastValue = 0.0;
};

/** Watches the gain that a steady input gets, in blocks of 10 ms. */
Moves watchGain (const Settings& settings, double input, int seconds)
{
    MachineRig rig { settings, makeSpec (8000.0, 80) };
    // One second lets the response to the start of the input die away before the watching begins.
    rig.settle (input, input, 1.0);
    Moves moves;

    // The last value starts at 0, so the first gain is recorded as a move. Differences up to
    // 1.0e-9 are taken as rounding.
    for (int block = 0; block < seconds * 100; ++block)
        if (const auto gain = rig.settle (input, input, 0.01)[0] / input; std::abs (gain - moves.lastValue) > 1.0e-9)
            moves.add (block * 10.0, gain);

    return moves;
}

} // namespace

TEST (DriftTimer, MovesAtOnceAndThenAtItsPaceWhateverTheRateAndBlockLength)
{
    for (const auto& [sampleRate, blockSize] : { std::pair { 44100.0, 32 }, { 192000.0, 1000 } })
    {
        DriftTimer timer { RandomSource { 1 }, { 30.0, 0.15 } };
        timer.prepare (sampleRate);
        const auto blockMs = 1000.0 * blockSize / sampleRate;
        Moves moves;

        for (int block = 0; block * blockMs < 100000.0; ++block)
        {
            if (const auto deviation = timer.advance (blockSize))
                moves.add (block * blockMs, *deviation);

            // Stands inside the loop so that it fails unless the very first block brings a move.
            ASSERT_GT (moves.values.getCount(), 0u);
        }

        EXPECT_NEAR (moves.values.getMinValue(), -0.01, 1.0e-8);
        EXPECT_NEAR (moves.values.getMaxValue(), 0.0099, 1.0e-8);
        EXPECT_GE (moves.intervalsMs.getMinValue(), 30.0 * 0.9985);
        // A move is noted at the start of the block that reports it, so an interval may seem
        // longer by up to a block: 0.7 ms in the first case, 5.2 ms in the second.
        EXPECT_LT (moves.intervalsMs.getAverage(), 30.0 * 1.0015 + blockMs);
    }
}

TEST (TapeMachine, ItsLimiterThresholdDriftsByHalfAPercentEverySecondOrTwo)
{
    const auto moves =
        watchGain ({ choose (limiterPosition, LimiterPosition::afterSaturation), { limiterThreshold, -40 } }, 0.1, 120);
    // Solves the limiter's line for its threshold. The output is 0.999 of the threshold plus 0.001
    // of the input level in dB, and an input of 0.1 is -20 dB.
    const auto thresholdDb = [] (double gain) { return (toDb (gain * 0.1) + 0.001 * 20.0) / 0.999; };

    // A move is due the sooner the lower its deviation, so the low deviations come first and mostly win.
    EXPECT_LE (thresholdDb (moves.values.getMaxValue()), -39.8 + 1.0e-4);
    // The lowest deviation, -0.5 percent, raises -40 dB to -39.8. Coming within 0.02 dB of it
    // shows that the drift uses its range.
    EXPECT_GT (thresholdDb (moves.values.getMaxValue()), -39.82);
    EXPECT_GE (thresholdDb (moves.values.getMinValue()), -40.2);

    EXPECT_NEAR (moves.intervalsMs.getAverage(), 1300.0, 100.0);
    EXPECT_LE (moves.intervalsMs.getMaxValue(), 1810.0);
}

TEST (TapeMachine, ItsDrivesDriftAroundTheirSettingsWithoutWanderingOff)
{
    const auto saturation = watchGain ({ { saturationDrive, 100 } }, 0.001, 60).values;
    // At this low level the curve is straight, so the gain rises in proportion to the soft level
    // and can be solved for it. A drive of 100 stands for a level of 0.08.
    const auto softLevelOf = [] (double gain) { return (gain / fromDb (-1.0) - 1.0) / (softSlope (1.0) - 1.0); };

    EXPECT_NEAR (softLevelOf (saturation.getMinValue()) / 0.08, 0.9985, 0.0002);
    EXPECT_LE (softLevelOf (saturation.getMaxValue()) / 0.08, 1.0015);

    // Once the folders' DC filters have settled, a steady input passes only their dry part.
    const auto harmonics = watchGain ({ { harmonicsDrive, 1 }, { dcCutoff, 4 } }, 0.001, 60).values;
    const auto gainAt = [] (double level) { return 1.0 + (softSlope (level) * (1.0 - level) - 1.0) * fromDb (-2.5); };

    // A gain that never moved would also pass the two checks below, so there must have been moves.
    EXPECT_GT (harmonics.getCount(), 30u);
    EXPECT_NEAR (harmonics.getMinValue(), gainAt (0.22), 3.0e-4);
    EXPECT_NEAR (harmonics.getMaxValue(), gainAt (0.22), 3.0e-4);
}

TEST (TapeMachine, ItsFiltersDriftWithinTheirBounds)
{
    MachineRig rig { { { sectionAOn, 1 },
                       choose (sectionAMode, SectionMode::shelf),
                       { sectionAAmount, 0 },
                       { sectionAFrequency, 1000 } },
                     makeSpec (8000.0, 80) };
    juce::StatisticsAccumulator<double> shelfGains;

    // Skipping the glide shows each move in full; the first is made in the first block.
    for (int block = 0; block < 1000; ++block)
    {
        rig.settle (1.0, 1.0, 0.01);
        // The block before lets a due move begin, this ends its glide, and the next block reads
        // the result.
        rig.machine.skipSmoothing();
        shelfGains.addValue (rig.settle (1.0, 1.0, 0.01)[0]);
        ASSERT_GT (std::abs (shelfGains.getAverage() - 1.0), block == 0 ? 1.0e-5 : 0.0);
    }

    EXPECT_NEAR (shelfGains.getMinValue(), 0.9985, 5.0e-5);
    EXPECT_NEAR (shelfGains.getMaxValue(), 1.0015, 5.0e-5);
}

} // namespace q570::test
