/*
 * Feeds blocks of constant level to the meters and reads averages and peaks back in decibels.
 * Averages run over a short history and keep their highest value for the reader, while peaks rise
 * at once and fall with a timer that the tests tick by hand. The last test measures inside a Track
 * to see at which point of the signal path the meters listen.
 */
#include "core/meters/LevelMeters.h"

#include "core/ProcessWideFlags.h"
#include "tests/support/application/Track.h"
#include "tests/support/signals/Measurements.h"

#include <gtest/gtest.h>

namespace q570::test
{

namespace
{
constexpr auto input = MeterDirection::input, output = MeterDirection::output;

Signal levelOf (double decibels, int numChannels = 2)
{
    // A constant signal has the same average and peak, so one figure describes both.
    return constant (fromDb (decibels), 512, numChannels);
}
} // namespace

TEST (LevelMeters, KeepTheHighestAverageUntilItIsRead)
{
    LevelMeters meters;
    meters.prepareMeters (makeSpec());
    // A meter that has measured nothing reads -63, which sets it apart from silence at -60.
    EXPECT_EQ (meters.takeAverageMeterLevel (input, 0), -63.0f);

    // The history of two blocks starts at 0 dB.
    meters.measure (input, levelOf (-20.0));
    meters.measure (input, levelOf (-30.0));
    // The averages were (0 - 20) / 2 = -10 and then (-20 - 30) / 2 = -25, and the higher one is
    // kept.
    EXPECT_NEAR (meters.takeAverageMeterLevel (input, 0), -10.0f, 1.0e-4);
    EXPECT_NEAR (meters.takeAverageMeterLevel (input, 0), -10.0f, 1.0e-4);

    meters.measure (input, levelOf (-40.0));
    EXPECT_NEAR (meters.takeAverageMeterLevel (input, 0), -35.0f, 1.0e-4);

    meters.measure (input, constant (0.0, 512, 2));
    EXPECT_EQ (meters.takeAverageMeterLevel (input, 0), -60.0f);
    EXPECT_EQ (meters.takeAverageMeterLevel (output, 0), -63.0f);
}

TEST (LevelMeters, PeaksJumpUpAndFallToTheFloorInTwentySteps)
{
    LevelMeters meters;
    meters.prepareMeters (makeSpec());
    meters.measure (output, levelOf (0.0));
    meters.measure (output, levelOf (-6.0));

    for (int step = 1; step <= 25; ++step)
    {
        // Each tick takes off 3 dB, so the floor is reached at tick 20 and the last five must stay
        // there.
        meters.timerCallback();
        EXPECT_NEAR (meters.getMeterLevel (output, 1), std::max (-3 * step, -60), 1.0e-3);
    }

    meters.measure (output, levelOf (3.0));
    // No quieter block has followed this peak, so the tick leaves it at 3 dB.
    meters.timerCallback();
    EXPECT_NEAR (meters.getMeterLevel (output, 1), 3.0f, 1.0e-4);
    // A stereo signal has no channel 2, which reads as the floor.
    EXPECT_EQ (meters.getMeterLevel (output, 2), -60.0f);
}

TEST (LevelMeters, ShowAMonoSignalOnBothSides)
{
    LevelMeters meters;
    meters.prepareMeters (makeSpec (48000.0, 2048, 1));
    meters.measure (input, levelOf (-20.0, 1));

    EXPECT_NEAR (meters.takeAverageMeterLevel (input, 1), -20.0f, 1.0e-4);
    EXPECT_NEAR (meters.getMeterLevel (input, 1), -20.0f, 1.0e-4);
}

TEST (LevelMeters, TapTheInputBeforeOrAfterItsGainAndReadNothingInBypass)
{
    const struct
    {
        bool afterGain;
        // Tapped after the gain, the input reads -30 + 6 = -24 dB. The output is always behind
        // both gains: -30 + 6 + 3 = -21 dB.
        float bypass, inputDb, outputDb;
    } cases[] { { false, 0.0f, -30.0f, -21.0f }, { false, 1.0f, -60.0f, -60.0f }, { true, 0.0f, -24.0f, -21.0f } };

    for (const auto& [afterGain, bypass, inputDb, outputDb] : cases)
    {
        inputMeterTap = afterGain;
        Track track (thru + steadyTape
                     + Settings { { Param::input, 6 }, { Param::output, 3 }, { Param::bypass, bypass } });
        track.render (levelOf (-30.0));

        EXPECT_NEAR (track.processor.getMeters().getMeterLevel (input, 0), inputDb, 0.01);
        EXPECT_NEAR (track.processor.getMeters().getMeterLevel (output, 0), outputDb, 0.01);
    }
}

} // namespace q570::test
