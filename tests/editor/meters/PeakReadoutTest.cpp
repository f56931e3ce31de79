/*
 * Feeds levels to a readout tick by tick to check its hold, its fall and its colour.
 */
#include "editor/meters/PeakReadout.h"

#include <gtest/gtest.h>

namespace q570::test
{

TEST (PeakReadout, HoldsItsPeakAndThenClosesAnEleventhOfTheGapATick)
{
    PeakReadout readout (1000, 30);
    EXPECT_EQ (readout.getText(), "-60.00");
    EXPECT_TRUE (readout.update (-12.4f));

    for (int ms = 30; ms < 1000; ms += 30)
        EXPECT_FALSE (readout.update (-40.0f)) << ms;

    EXPECT_EQ (readout.getText(), "-12.40");

    // The 33 updates up to 990 ms were held; now an eleventh of the 22 dB gap takes off 2 dB, and
    // below, an eleventh of 33 dB takes off 3.
    EXPECT_TRUE (readout.update (-34.4f));
    EXPECT_EQ (readout.getText(), "-14.40");

    readout.update (-47.4f);
    EXPECT_EQ (readout.getText(), "-17.40");
}

TEST (PeakReadout, TurnsRedAtMinusThree)
{
    PeakReadout readout (1000, 30);

    readout.update (-3.001f);
    // The limit itself is red and a thousandth below it is not; opacity is left out of the
    // comparison.
    EXPECT_EQ (readout.getColour().withAlpha (1.0f), juce::Colours::black);

    EXPECT_TRUE (readout.update (-3.0f));
    EXPECT_EQ (readout.getColour().withAlpha (1.0f), juce::Colours::darkred);
}

} // namespace q570::test
