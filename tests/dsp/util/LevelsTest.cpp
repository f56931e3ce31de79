#include "dsp/util/Levels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace q570::test
{

TEST (Levels, DecibelsBecomeTheirLinearFactorToTheLastFewBits)
{
    for (auto decibels = -99.99; decibels < 60.0; decibels += 0.01)
    {
        const auto exact = std::pow (10.0L, static_cast<long double> (decibels) / 20.0L);
        const auto asFloat = static_cast<float> (decibels);
        const auto exactOfFloat = std::pow (10.0L, static_cast<long double> (asFloat) / 20.0L);

        EXPECT_NEAR (static_cast<double> (dbToGain (decibels) / exact), 1.0, 8 * std::numeric_limits<double>::epsilon())
            << decibels;
        EXPECT_NEAR (static_cast<double> (dbToGain (asFloat) / exactOfFloat), 1.0,
                     8 * std::numeric_limits<float>::epsilon())
            << asFloat;
    }

    for (const auto silent : { -100.0, -100.5, -std::numeric_limits<double>::infinity() })
    {
        EXPECT_EQ (dbToGain (silent), 0.0);
        EXPECT_EQ (dbToGain (static_cast<float> (silent)), 0.0f);
    }
}

} // namespace q570::test
