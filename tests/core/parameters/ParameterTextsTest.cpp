/*
 * Checks the texts that parameters show and the values they read back from typed text. The tables
 * use plain values such as 500 Hz, while the parameters themselves convert between text and a
 * normalised 0 to 1. Text that a parameter shows must lead back to the same text, and other input
 * is read as a number.
 */
#include "core/parameters/ParameterTexts.h"

#include "tests/support/storage/BareInstance.h"

#include <gtest/gtest.h>

namespace q570::test
{
namespace
{
// Used in both directions: one test sets the value and expects the text, the other reads the text
// and expects the value.
struct Case
{
    Param param;
    float value;
    const char* text;
};
} // namespace

TEST (ParameterTexts, ShowEachKindOfValue)
{
    BareInstance instance;

    for (const auto& [param, value, text] : std::vector<Case> {
             { Param::infoDump, 1, "" },
             { Param::bypass, 0, "OFF" },
             { Param::bypass, 1, "ON" },
             { Param::tapeMode, 0, "ON" },
             { Param::tapeMode, 1, "THRU" },
             { Param::tapeFormula, 0, "900" },
             { Param::tapeFormula, 1, "456" },
             { Param::tapeSpeed, 0, "15" },
             { Param::tapeSpeed, 1, "30" },
             { Param::modulationMode, 0, "Fast" },
             { Param::modulationMode, 1, "Slow" },
             { Param::stageFocus, 2, "2" },
             { Param::dlySpeed, 0, "7.5 Ips" },
             { Param::dlySpeed, 1, "15 Ips" },
             { Param::dlySpeed, 2, "30 Ips" },
             { Param::wow, 10, "10.0" },
             { Param::biasLo, 0, "0.0" },
             { Param::dlyOffset, 2.5f, "2.50" },
             { Param::input, -18, "-18.00" },
             { Param::input, 0, "0.00" },
             { Param::lowShelfGain, 0, "0.00" },
             { Param::hiss, 0, "OFF" },
             { Param::hiss, 1, "1%" },
             { Param::hiss, 100, "100%" },
             { Param::dlyLowPass, 500, "500.0 Hz" },
             { Param::dlyLowPass, 1000, "1.0 kHz" },
             { Param::dlyLowPass, 21000, "21.0 kHz" },
             { Param::dlyHighPass, 1, "1.0 Hz" },
         })
    {
        instance.set (param, value);
        EXPECT_EQ (instance.parameter (param).getCurrentValueAsText(), text) << keyOf (param);
    }
}

TEST (ParameterTexts, RoundBetweenTheSteps)
{
    EXPECT_EQ (gainText.toText (12.3456f), "12.35");
    EXPECT_EQ (gainText.toText (0.005f), "0.00");
    // The sign stays at -0.004 but is dropped at -0.0004, so a tiny negative remainder does not
    // show as minus zero.
    EXPECT_EQ (gainText.toText (-0.004f), "-0.00");
    EXPECT_EQ (gainText.toText (-0.0004f), "0.00");
    // The unit follows the value before rounding. 999.96 is still below 1000, so it stays in Hz
    // although its digits round up to 1000.0.
    EXPECT_EQ (frequencyText.toText (999.96f), "1000.0 Hz");
}

TEST (ParameterTexts, ReadBackWhateverTheyShowInAnyCase)
{
    BareInstance instance;
    constexpr int positions = 400;

    for (const auto* parameter : instance.getParameters())
    {
        for (int position = 0; position <= positions; ++position)
        {
            // The cast keeps this from being an integer division, which would give 0 for every
            // position but the last.
            const auto shown = parameter->getText (static_cast<float> (position) / positions, 0);

            // The texts are compared and not the values, because rounding for display loses digits
            // that cannot be read back.
            for (const auto& typed : { shown, shown.toLowerCase(), shown.toUpperCase() })
                ASSERT_EQ (parameter->getText (parameter->getValueForText (typed), 0), shown)
                    << parameter->getName (99);
        }
    }
}

TEST (ParameterTexts, ReadAnyOtherTextAsANumber)
{
    BareInstance instance;

    // OFF is not one of tapeMode's texts, so it reads as 0, which that parameter shows as ON. A
    // comma counts as a decimal point, a k multiplies by 1000, and 1e99 ends at 18 instead of
    // leaving the range.
    for (const auto& [param, value, text] : std::vector<Case> {
             { Param::bypass, 1, "1" },
             { Param::bypass, 1, "0.5" },
             { Param::bypass, 0, "0" },
             { Param::bypass, 0, "yes" },
             { Param::tapeMode, 0, "OFF" },
             { Param::tapeFormula, 1, "1" },
             { Param::infoDump, 0, "" },
             { Param::infoDump, 1, "1" },
             { Param::dlySpeed, 1, "1" },
             { Param::dlyLowPass, 2500, "2.5k" },
             { Param::dlyLowPass, 2500, "2.5K" },
             { Param::dlyLowPass, 500, "k" },
             { Param::dlyHighPass, 120, "120" },
             { Param::input, -6, " -6 dB" },
             { Param::input, 1.5f, "1,5" },
             { Param::input, -0.25f, "-0,25 dB" },
             { Param::dlyLowPass, 2500, "2,5 kHz" },
             { Param::wow, 33.3f, "33,3" },
             { Param::input, 18, "1e99" },
             { Param::input, 0, "nan" },
         })
    {
        const auto& parameter = instance.parameter (param);
        // The text gives a normalised value, which is converted back to plain units. The tolerance
        // absorbs the float rounding of that round trip.
        EXPECT_NEAR (parameter.convertFrom0to1 (parameter.getValueForText (text)), value, 1e-3)
            << keyOf (param) << ": " << text;
    }
}

} // namespace q570::test
