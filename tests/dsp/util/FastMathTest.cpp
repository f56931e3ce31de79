#include "dsp/util/FastMath.h"

#include <gtest/gtest.h>

#include <cmath>

namespace q570::test
{

namespace
{
/** Calls `check` with a million evenly spaced values. */
void sweep (double from, double to, const std::function<void (double)>& check)
{
    constexpr int steps = 1000000;

    for (int step = 0; step <= steps && ! testing::Test::HasFailure(); ++step)
        check (from + (to - from) * step / steps);
}

constexpr auto pi = std::numbers::pi;
} // namespace

TEST (FastMath, TheSineKeepsItsErrorBound)
{
    sweep (-pi, pi, [] (double x) { EXPECT_NEAR (fastSin (static_cast<float> (x)), std::sin (x), 1.0e-6) << x; });
}

TEST (FastMath, AWrappedAngleKeepsItsErrorBound)
{
    sweep (-2000.0, 2000.0,
           [] (double exact)
           {
               const auto angle = static_cast<float> (exact);
               const auto bound = 2.0e-7 * std::abs (angle);

               EXPECT_LE (std::abs (wrapAngle (angle)), pi + bound) << angle;
               EXPECT_NEAR (std::remainder (static_cast<double> (wrapAngle (angle)) - angle, 2.0 * pi), 0.0, bound)
                   << angle;
           });
}

TEST (FastMath, TheLogarithmKeepsItsErrorBound)
{
    sweep (std::log2 (1.0e-10), std::log2 (1.0e10),
           [] (double x) { EXPECT_NEAR (fastLog2 (static_cast<float> (std::exp2 (x))), x, 5.0e-6) << x; });
}

} // namespace q570::test
