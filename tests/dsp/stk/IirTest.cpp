/*
 * Checks a recursive filter of variable order against hand-worked outputs: its scaling by gain and
 * leading denominator, its choice of channel, its history when coefficients change, and its
 * refusal of bad ones.
 */
#include "dsp/stk/Iir.h"

#include <gmock/gmock.h>

#include <cmath>

namespace q570::test
{

TEST (Iir, RunsTheNormalisedDifferenceEquationOnOneChannel)
{
    stk::DSPContext context;
    // The leading 2 divides all the coefficients, and the gain of 4 then scales the numerator to 4
    // and 8.
    stk::Iir filter { context, { 2.0, 4.0 }, { 2.0, -1.0, 0.5 } };
    filter.setGain (4.0);
    stk::StkFrames frames { 4, 2 };
    // Frames are interleaved, so the odd indices are channel 1; channel 0 must keep its impulse
    // untouched.
    frames[0] = frames[1] = 1.0;

    filter.tick (frames, 1);

    // y[n] = 4 x[n] + 8 x[n - 1] + y[n - 1] / 2 - y[n - 2] / 4
    EXPECT_THAT ((std::array { frames[1], frames[3], frames[5], frames[7] }),
                 testing::ElementsAre (4.0, 10.0, 4.0, -0.5));
    EXPECT_THAT ((std::array { frames[0], frames[2] }), testing::ElementsAre (1.0, 0.0));
    EXPECT_EQ (filter.getLastOutput(), -0.5);
}

TEST (Iir, GivesTheSameOutputWhateverTheLengthsOfItsCoefficients)
{
    for (const auto length : { 1, 2, 3, 6, 8, 9, 12 })
    {
        stk::Iir::Coefficients numerator, denominator { 1.5 };

        for (int i = 0; i < length; ++i)
            numerator.push_back (1.0 / (i + 1));

        // The further terms add up to at most about 1.1 in size, less than the leading 1.5, so the
        // filter stays stable at all these lengths.
        for (int i = 1; i < length; ++i)
            denominator.push_back ((i % 2 == 0 ? 0.3 : -0.4) / i);

        // A zero at the top of the numerator changes no sum.
        auto longerNumerator = numerator;
        longerNumerator.push_back (0.0);

        stk::DSPContext context;
        stk::Iir equal { context, numerator, denominator }, unequal { context, longerNumerator, denominator };

        for (int n = 0; n < 64; ++n)
        {
            const auto input = n == 0 ? 1.0 : std::sin (n * 0.7);
            // Exact equality also fixes the order of the additions, since another order could
            // round differently.
            ASSERT_EQ (equal.tick (input), unequal.tick (input)) << "length " << length << ", sample " << n;
        }
    }
}

TEST (Iir, KeepsItsHistoryUntilTheOrderChanges)
{
    stk::DSPContext context;
    stk::Iir filter { context, { 0.0, 1.0 } };
    filter.tick (1.0);

    filter.setNumerator ({ 0.0, 3.0 });
    // The same length keeps the earlier input of 1, which the new coefficient turns into 3.
    EXPECT_EQ (filter.tick (1.0), 3.0);

    filter.setNumerator ({ 0.0, 3.0, 3.0 });
    // With its history kept the output would be 3 + 3 = 6; the longer numerator starts from
    // silence.
    EXPECT_EQ (filter.tick (1.0), 0.0);
}

TEST (Iir, RefusesUnusableCoefficients)
{
    stk::DSPContext context;
    context.printErrors = false;
    stk::Iir filter { context };

    EXPECT_THROW (filter.setNumerator ({}), stk::StkError);
    EXPECT_THROW (filter.setDenominator ({}), stk::StkError);
    EXPECT_THROW (filter.setDenominator ({ 0.0, 1.0 }), stk::StkError);
    // The refused calls leave the filter as it was, passing its input unchanged.
    EXPECT_EQ (filter.tick (0.5), 0.5);
}

} // namespace q570::test
