/*
 * Compares fast approximations of the sine, logarithm, power and angle wrapping with the standard
 * library in double precision. Most inputs come from even sweeps or from seeded random draws; the
 * sum of logarithms runs over chosen lengths instead. Each bound is either absolute or grows with
 * the size of the value, as the rounding of the type does.
 */
#include "dsp/util/FastMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace q570::test
{

namespace
{
/** Calls `check` with a million evenly spaced values. */
void sweep (double from, double to, const std::function<void (double)>& check)
{
    constexpr int steps = 1000000;

    // Takes in both ends. An EXPECT inside `check` does not end the loop, so the loop looks for a
    // failure itself; otherwise one broken function could print a million messages.
    for (int step = 0; step <= steps && ! testing::Test::HasFailure(); ++step)
        check (from + (to - from) * step / steps);
}

constexpr auto pi = std::numbers::pi;
} // namespace

TEST (FastMath, TheSineKeepsItsErrorBound)
{
    // The reference keeps x in double, so rounding x to float, up to 1.2e-7 near pi, counts
    // against the bound too.
    sweep (-pi, pi, [] (double x) { EXPECT_NEAR (fastSin (static_cast<float> (x)), std::sin (x), 1.0e-6) << x; });
}

TEST (FastMath, AWrappedAngleKeepsItsErrorBound)
{
    sweep (-2000.0, 2000.0,
           [] (double exact)
           {
               const auto angle = static_cast<float> (exact);
               // The spacing of floats grows with their size, and the bound with it: at an angle
               // of 2000 it is 4.0e-4.
               const auto bound = 2.0e-7 * std::abs (angle);

               EXPECT_LE (std::abs (wrapAngle (angle)), pi + bound) << angle;
               // Wrapping may take away any number of whole turns. The remainder drops them and
               // leaves the error alone, even where the result lands just on the other side of pi.
               EXPECT_NEAR (std::remainder (static_cast<double> (wrapAngle (angle)) - angle, 2.0 * pi), 0.0, bound)
                   << angle;
           });
}

TEST (FastMath, TheLogarithmKeepsItsErrorBound)
{
    // Even steps in the exponent, from about -33.2 to 33.2, give every decade of the argument the
    // same share of the sweep.
    sweep (std::log2 (1.0e-10), std::log2 (1.0e10),
           [] (double x) { EXPECT_NEAR (fastLog2 (static_cast<float> (std::exp2 (x))), x, 5.0e-6) << x; });
}

TEST (FastMath, ThePreciseLogarithmKeepsItsErrorBoundOverTheWholeRangeOfDoubles)
{
    sweep (-1000.0, 1000.0, [] (double x) { EXPECT_NEAR (preciseLog2 (std::exp2 (x)), x, 3.0e-14) << x; });
}

TEST (FastMath, TheFineLogarithmAndPowerOfTwoKeepTheirErrorBoundsOverTheirWholeRanges)
{
    // These are the exponents of the normal floats, so no power of two here overflows or becomes
    // subnormal.
    sweep (-126.0, 127.0,
           [] (double x)
           {
               const auto exact = std::exp2 (x);
               const auto below = static_cast<float> (exact);
               // The reference starts from the rounded float, not from x: that rounding alone can
               // move the logarithm by 8.6e-8, nearly half of the smallest bound.
               const auto log2OfBelow = std::log2 (static_cast<double> (below));

               EXPECT_NEAR (fineLog2 (below), log2OfBelow, 2.0e-7 * std::max (1.0, std::abs (log2OfBelow))) << x;
               EXPECT_NEAR (fineExp2 (static_cast<float> (x))
                                / std::exp2 (static_cast<double> (static_cast<float> (x))),
                            1.0, 3.0e-7)
                   << x;
           });
}

TEST (FastMath, ThePowerKeepsItsErrorBoundForTheGainsOfLimiters)
{
    // A level far above full scale or far below a threshold, with the slope of any ratio from 1 up, or of an expander.
    std::mt19937 random (11);
    // With 2 to the ±30 at most, raised to at most ±1, the exact power stays between 2^-30 and
    // 2^30, and the division by it is sound.
    std::uniform_real_distribution<float> octaves (-30.0f, 30.0f), slopes (-1.0f, 1.0f);

    for (int draw = 0; draw < 1000000 && ! testing::Test::HasFailure(); ++draw)
    {
        const auto x = std::exp2 (octaves (random)), y = slopes (random);
        const auto exact = std::pow (static_cast<double> (x), static_cast<double> (y));
        EXPECT_NEAR (finePow (x, y) / exact, 1.0, 1.5e-6) << x << " to the " << y;
    }
}

TEST (FastMath, ASumOfLogarithmsKeepsItsErrorBoundAtAnyLengthAndAtTheEndsOfItsRange)
{
    std::mt19937 random (7);
    std::uniform_real_distribution<double> exponents (-60.0, 60.0);

    const struct
    {
        std::function<double()> value;
        // Added to each value before its logarithm is taken. The second kind draws from 2^-60 to
        // 1, so the offset, about 2^-33, outweighs the smaller values.
        double offset;
    } kinds[] = { { [&] { return std::exp2 (exponents (random)); }, 0.0 },
                  { [&] { return std::exp2 (exponents (random) / 2.0 - 30.0); }, 1.0e-10 },
                  { [] { return 0x1p60; }, 0.0 },
                  { [] { return 0x1p-60; }, 0.0 } };

    for (const auto& [value, offset] : kinds)
    {
        // An empty span must sum to 0. Lengths on either side of 8 and 128 would show a remainder
        // that is dropped or counted twice.
        for (const std::size_t length : std::array<std::size_t, 10> { 0, 1, 7, 8, 9, 127, 128, 129, 1000, 4096 })
        {
            std::vector<double> values (length);
            std::ranges::generate (values, value);

            auto exact = 0.0;

            for (const auto x : values)
                exact += std::log2 (x + offset);

            EXPECT_NEAR (sumOfLog2s (values, offset), exact, 5.0e-6) << length << " from " << values.front();
        }
    }
}

} // namespace q570::test
