/*
 * Checks which sample rates a context accepts, and which kinds of message it prints to stderr or
 * throws under its two flags.
 */
#include "dsp/stk/DSPContext.h"

#include <gtest/gtest.h>

#include <limits>

namespace q570::test
{

namespace
{
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;
using Type = stk::StkError::Type;
} // namespace

TEST (DSPContext, KeepsItsRateAgainstOneThatIsNotPositive)
{
    stk::DSPContext context;

    // The first rate is accepted and the other three must leave it in place. NaN compares false
    // with everything, so a test for rate <= 0 alone would let it through.
    for (const auto rate : { 96000.0, 0.0, -1.0, std::numeric_limits<double>::quiet_NaN() })
        context.setSampleRate (rate);

    EXPECT_EQ (context.getSampleRate(), 96000.0);
}

TEST (DSPContext, PrintsWhatItIsAskedToAndThrowsOnlyErrors)
{
    // Warnings follow showWarnings whatever printErrors says. An error is thrown in both its cases
    // and printErrors decides only about the text, while debugPrint stays silent even with both
    // flags on.
    const struct
    {
        Type type;
        bool showWarnings, printErrors, isPrinted, isThrown;
    } cases[] {
        { Type::status, true, false, true, false },     { Type::warning, true, false, true, false },
        { Type::warning, false, true, false, false },   { Type::debugPrint, true, true, false, false },
        { Type::badArgument, false, true, true, true }, { Type::badArgument, true, false, false, true },
    };

    for (const auto& [type, showWarnings, printErrors, isPrinted, isThrown] : cases)
    {
        SCOPED_TRACE (static_cast<int> (type));
        stk::DSPContext context;
        context.showWarnings = showWarnings;
        context.printErrors = printErrors;
        auto wasThrown = false;
        CaptureStderr();

        try
        {
            context.handleError ("Trouble", type);
        }
        catch (const stk::StkError& error)
        {
            wasThrown = true;
            EXPECT_EQ (error.getType(), type);
            EXPECT_STREQ (error.getMessageCString(), "Trouble");
        }

        // Reached after a throw too, since the catch above ends the exception, so the capture is
        // closed in every case.
        EXPECT_EQ (GetCapturedStderr(), isPrinted ? "Trouble\n" : "");
        EXPECT_EQ (wasThrown, isThrown);
    }
}

} // namespace q570::test
