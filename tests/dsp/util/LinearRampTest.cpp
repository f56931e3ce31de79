#include "dsp/util/LinearRamp.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

namespace q570::test
{

namespace
{
using testing::ElementsAre;

std::vector<float> nextValues (LinearRamp<float>& ramp, int count)
{
    std::vector<float> values (static_cast<size_t> (count));
    std::ranges::generate (values, [&ramp] { return ramp.getNextValue(); });
    return values;
}
} // namespace

TEST (LinearRamp, StepsEquallyToItsTargetAndLandsOnIt)
{
    LinearRamp<float> ramp;
    ramp.reset (4);
    ramp.setTargetValue (1.0f);
    EXPECT_THAT (nextValues (ramp, 5), ElementsAre (0.25f, 0.5f, 0.75f, 1.0f, 1.0f));
    EXPECT_FALSE (ramp.isSmoothing());

    ramp.setTargetValue (3.0f);
    EXPECT_FLOAT_EQ (ramp.skip (2), 2.0f);
    EXPECT_EQ (ramp.skip (9), 3.0f);
    EXPECT_FALSE (ramp.isSmoothing());
}

TEST (LinearRamp, TakesItsLengthInWholeSamplesOrJumpsWithoutOne)
{
    LinearRamp<double> ramp;
    ramp.reset (1000.0, 0.0039);
    ramp.setTargetValue (3.0);
    EXPECT_DOUBLE_EQ (ramp.skip (1), 1.0);

    ramp.reset (1000.0, 0.0);
    ramp.setTargetValue (-1.0);
    EXPECT_EQ (ramp.getCurrentValue(), -1.0);
    EXPECT_FALSE (ramp.isSmoothing());
}

// The smallest change of target still starts the ramp again, so that it takes one path on every platform.
TEST (LinearRamp, StartsAgainOnATargetThatDiffersByTheLeastAmount)
{
    LinearRamp<float> ramp;
    ramp.reset (4);
    ramp.setTargetValue (1.0f);
    ramp.skip (2);

    ramp.setTargetValue (1.0f);
    EXPECT_EQ (ramp.skip (1), 0.75f);

    ramp.setTargetValue (std::nextafter (1.0f, 2.0f));
    EXPECT_LT (ramp.skip (3), 1.0f);
    EXPECT_TRUE (ramp.isSmoothing());
}

// Skipping a run of equal lengths at once must round as the single skips do, so that no path depends on it.
TEST (LinearRamp, SkipsARunOfEqualLengthsToTheSameBits)
{
    for (const auto times : { 1, 3, 2399, 2400, 2401, 5000 })
    {
        LinearRamp<double> one, many;
        one.reset (9600);
        many.reset (9600);
        one.setTargetValue (0.0123);
        many.setTargetValue (0.0123);

        for (int i = 0; i < times; ++i)
            one.skip (4);

        EXPECT_EQ (many.skip (4, times), one.getCurrentValue()) << times;
        EXPECT_EQ (many.isSmoothing(), one.isSmoothing()) << times;
        EXPECT_EQ (many.skip (4), one.skip (4)) << times;
    }
}

} // namespace q570::test
