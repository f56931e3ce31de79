/*
 * Checks the first step of a smoother for several times and sample rates, and the distance from
 * which it jumps to its target.
 */
#include "dsp/util/MSmoother.h"

#include "tests/support/signals/Signals.h"

#include <gtest/gtest.h>

namespace q570::test
{

TEST (MSmoother, ScalesItsStepToTheRate)
{
    const struct
    {
        // From 0 towards 1 the first output is the step itself. It scales with 44100 / sampleRate,
        // so 0.001 becomes 0.0005 at 88200 Hz. Times of zero or less give 0.001; the others are
        // held between 1.0e-6 and 10.
        double sampleRate, time, step;
    } cases[] {
        { 44100.0, 0.1, 0.1 },    { 88200.0, 0.001, 0.0005 }, { 44100.0, 0.0, 0.001 },
        { 44100.0, -1.0, 0.001 }, { 44100.0, 50.0, 10.0 },    { 44100.0, 1.0e-9, 1.0e-6 },
    };

    for (const auto& [sampleRate, time, step] : cases)
    {
        MSmoother smoother;
        smoother.setTime (time);
        smoother.prepare (makeSpec (sampleRate));

        EXPECT_NEAR (smoother.getNextValue (1.0), step, step * 1.0e-6) << time << " at " << sampleRate;
    }
}

TEST (MSmoother, LandsOnItsTargetFromWithinTheSnapDistance)
{
    MSmoother smoother;
    EXPECT_EQ (smoother.getNextValue (0.9e-6), 0.9e-6);
    // The target is now 19.1e-6 away, too far to snap, so just a small part of that is covered.
    EXPECT_LT (smoother.getNextValue (20.0e-6), 1.0e-6);

    smoother.setSnapFactor (30.0);
    EXPECT_EQ (smoother.getNextValue (20.0e-6), 20.0e-6);
}

} // namespace q570::test
