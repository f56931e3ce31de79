/*
 * Steps the reel drive by hand through phases of transport, bypass and tape speed. After each
 * phase it checks whether the reels still run and how fast they turn.
 */
#include "editor/panels/ReelDrive.h"

#include <gtest/gtest.h>

namespace q570::test
{
namespace
{
constexpr auto at15 = TapeSpeed::ips15, at30 = TapeSpeed::ips30;

/** Some ticks under one set of conditions, and how the reels stand after them. */
struct Phase
{
    // The inputs handed to every tick of the phase. Bypass stops the reels even while playing.
    bool playing, bypassed;
    TapeSpeed speed;
    int ticks;
    bool running;
    // What the drive adds to its 0.5 frames per step.
    float velocity;
};

void expectToGoThrough (const std::vector<Phase>& phases)
{
    // One drive lives through the phases of a test, so each begins at the velocity the last one
    // ended with.
    ReelDrive drive;

    for (const auto& phase : phases)
    {
        SCOPED_TRACE (&phase - phases.data());

        for (int tick = 0; tick < phase.ticks; ++tick)
            drive.tick (phase.playing, phase.bypassed, phase.speed);

        EXPECT_EQ (drive.isRunning(), phase.running);
        EXPECT_NEAR (drive.getFramesPerStep(), 0.5f + phase.velocity, 0.001f);
    }
}
} // namespace

TEST (ReelDrive, RunsUpWithTheTransportAndStopsWithIt)
{
    // At 15 a tick changes the velocity by 0.084. Six ticks of stopping give 1.02 - 6 * 0.084 =
    // 0.516, still running; the seventh gives 0.432 and ends it.
    expectToGoThrough ({ { false, false, at15, 50, false, 0.6f },
                         { true, false, at15, 10, true, 1.02f },
                         { true, false, at15, 50, true, 1.02f },
                         { false, false, at15, 6, true, 0.516f },
                         { false, false, at15, 1, false, 0.432f },
                         { true, false, at15, 14, true, 1.02f } });
}

TEST (ReelDrive, TakesLongerAtThirtyAndStopsWhenBypassed)
{
    // At 30 a tick adds 0.042, so 0.6 needs 34 ticks to reach 2.028. Stopping takes off 0.056 a
    // tick, and 27 ticks leave 0.516.
    expectToGoThrough ({ { true, false, at30, 34, true, 2.028f },
                         { true, true, at30, 27, true, 0.516f },
                         { true, true, at30, 50, false, 0.46f } });
}

TEST (ReelDrive, ChangesSpeedWithoutStopping)
{
    // Slowing down goes by 0.084 and passes 1.02: after 14 ticks it is at 0.852, and the drive
    // then holds that velocity.
    expectToGoThrough ({ { true, false, at15, 50, true, 1.02f },
                         { true, false, at30, 24, true, 2.028f },
                         { true, false, at15, 14, true, 0.852f },
                         { true, false, at15, 50, true, 0.852f } });
}

TEST (ReelDrive, FinishesAStopBeforeItRunsUpAgain)
{
    // Play returns at 0.852, but the stop goes on for five more ticks to 0.432. Only then do the
    // reels speed up.
    expectToGoThrough ({ { true, false, at15, 50, true, 1.02f },
                         { false, false, at15, 2, true, 0.852f },
                         { true, false, at15, 5, false, 0.432f },
                         { true, false, at15, 50, true, 1.02f } });
}

} // namespace q570::test
