/*
 * Splits stereo noise into mid and side, checks a sample of each in the precision of its
 * extraction, and joins the two again.
 */
#include "dsp/util/MidSide.h"

#include "tests/support/signals/Measurements.h"

#include <gtest/gtest.h>

namespace q570::test
{

TEST (MidSide, SplitsInTheStatedPrecisionsAndDecodesInPlace)
{
    const auto stereo = whiteNoise (1.0, 64, 2);
    // The extractions overwrite their argument in both channels, so each needs a copy of its own.
    auto mid = stereo, side = stereo, roundedSide = stereo;

    extractMid (mid);
    extractSide (side);
    extractSide<float> (roundedSide);

    for (int channel = 0; channel < 2; ++channel)
    {
        const auto left = stereo.getSample (0, 9), right = stereo.getSample (1, 9);
        EXPECT_EQ (mid.getSample (channel, 9), static_cast<float> ((left + right) / 2.0));
        EXPECT_EQ (side.getSample (channel, 9), (left - right) / 2.0);
        EXPECT_EQ (roundedSide.getSample (channel, 9), static_cast<float> ((left - right) / 2.0));
    }

    // The mid is input and output at once, so a sample must be read before it is overwritten. It
    // was rounded to float, hence the tolerance.
    decodeMidSide (mid, side, mid);
    EXPECT_LT (maxDifference (mid, stereo), 1.0e-7);
}

} // namespace q570::test
