/*
 * Pushes one reading per block into the holder and compares the value after each with a list
 * worked out by hand. A peak is held for three blocks and then returns over four, in equal steps.
 */
#include "dsp/dynamics/PeakHolder.h"

#include "tests/support/signals/Signals.h"

#include <gmock/gmock.h>

namespace q570::test
{

namespace
{
/** The values after each reading, with blocks of 125 ms, a hold of three blocks and a release of four. */
std::vector<double> valuesAfter (const std::vector<double>& readings, float restValue = 0.0f)
{
    PeakHolder holder { restValue };
    holder.setHoldInterval (375.0f);
    holder.setReleaseTime (500.0f);
    holder.prepare (makeSpec (8000.0, 1000));
    std::vector<double> values;

    for (const auto reading : readings)
    {
        holder.push (reading, 1000);
        values.push_back (holder.getValue());
    }

    return values;
}
} // namespace

using testing::ElementsAre;

TEST (PeakHolder, HoldsAPeakAndThenReturnsInAStraightLine)
{
    // The 4 stays for its own block and three more, then falls by 4 / 4 = 1 a block, though the
    // readings are still at 1.
    EXPECT_THAT (valuesAfter ({ 4, 2, 1, 1, 1, 1, 0, 0, 0 }), ElementsAre (4, 4, 4, 4, 3, 2, 1, 0, 0));
    EXPECT_THAT (valuesAfter ({ -4, -2, 0, 0, 0, 0 }), ElementsAre (-4, -4, -4, -4, -3, -2));
}

TEST (PeakHolder, ANewPeakOfEitherSignRestartsTheHold)
{
    // A reading of the other sign takes over even if it is smaller, as -2 does after 3.
    EXPECT_THAT (valuesAfter ({ 3, -2, 1, 0, 0, 0, 0 }), ElementsAre (3, -2, 1, 1, 1, 1, 0.75));
    EXPECT_THAT (valuesAfter ({ 4, 0, 0, 0, 0, 8, 0, 0, 0, 0 }), ElementsAre (4, 4, 4, 4, 3, 8, 8, 8, 8, 6));
}

TEST (PeakHolder, HeadsForItsRestValueUnlessTheReadingIsZero)
{
    // From 6 towards a rest of 2 the step is (6 - 2) / 4 = 1. With readings of zero the value
    // heads for zero instead, in steps of 6 / 4 = 1.5.
    EXPECT_THAT (valuesAfter ({ 1, 6, 1, 1, 1, 1 }, 2.0f), ElementsAre (2, 6, 6, 6, 6, 5));
    EXPECT_THAT (valuesAfter ({ 1, 6, 0, 0, 0, 0 }, 2.0f), ElementsAre (2, 6, 6, 6, 6, 4.5));
}

} // namespace q570::test
