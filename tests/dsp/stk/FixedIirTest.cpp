/*
 * Feeds an impulse through a fixed-order filter twice, clearing it in between, and expects the
 * same response both times.
 */
#include "dsp/stk/FixedIir.h"

#include <gmock/gmock.h>

namespace q570::test
{

TEST (FixedIir, RunsTheDifferenceEquationAndForgetsItOnClear)
{
    // y[n] = x[n] + 2 x[n - 1] + y[n - 1] / 2 - y[n - 2] / 4
    stk::FixedIir<3> filter { { 1.0, 2.0, 0.0 }, { 1.0, -0.5, 0.25 } };
    const auto impulseResponse = [&filter]
    {
        std::array<double, 4> response {};

        for (size_t n = 0; n < response.size(); ++n)
            response[n] = filter.tick (n == 0 ? 1.0 : 0.0);

        return response;
    };

    // By the equation: 1, then 2 + 0.5, then 1.25 - 0.25, then 0.5 - 0.625.
    EXPECT_THAT (impulseResponse(), testing::ElementsAre (1.0, 2.5, 1.0, -0.125));

    filter.clear();
    EXPECT_THAT (impulseResponse(), testing::ElementsAre (1.0, 2.5, 1.0, -0.125));
}

} // namespace q570::test
