/*
 * Compares the conversions between decibels and linear gain with the exact formula, and pins the
 * floor of -100 dB, from which downwards a level is silence in both directions.
 */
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
        // The float overload is judged by the decibels that it was given. Rounding -99.99 to float
        // can shift it by 3.8e-6 dB, which alone would use up nearly half of the bound.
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

TEST (Levels, MeteredDecibelsAreWithinThreeHundredThousandthsOfTheExactOnes)
{
    for (auto decibels = -99.9; decibels < 60.0; decibels += 0.07)
    {
        const auto gain = static_cast<float> (std::pow (10.0, decibels / 20.0));
        EXPECT_NEAR (meterDb (gain), 20.0 * std::log10 (static_cast<double> (gain)), 3.0e-5) << decibels;
    }

    // A gain of 1.0e-5 is -100 dB, the floor itself. Zero and negative gains, which have no
    // logarithm, read the same.
    for (const auto silent : { 1.0e-5f, 1.0e-7f, 0.0f, -1.0f })
        EXPECT_EQ (meterDb (silent), -100.0f) << silent;
}

} // namespace q570::test
