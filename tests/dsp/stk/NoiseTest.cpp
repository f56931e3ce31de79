/*
 * Sorts 80000 noise samples into eight equal bins and expects about 10000 in each.
 */
#include "dsp/stk/Noise.h"

#include <gmock/gmock.h>

namespace q570::test
{

TEST (Noise, IsUniformBetweenMinusOneAndOne)
{
    stk::DSPContext context;
    stk::Noise noise { context, RandomSource { 1 } };
    stk::StkFrames frames { 80000 };
    std::array<double, 8> histogram {};

    noise.tick (frames, 0);

    for (size_t i = 0; i < frames.size(); ++i)
    {
        ASSERT_TRUE (-1.0 <= frames[i] && frames[i] < 1.0);
        // Maps -1 to bin 0 and values just below 1 to bin 7. Exactly 1 would index past the end,
        // hence the check before it.
        ++histogram[static_cast<size_t> ((frames[i] + 1.0) * 4.0)];
    }

    EXPECT_THAT (histogram, testing::Each (testing::DoubleNear (10000.0, 400.0)));
}

} // namespace q570::test
