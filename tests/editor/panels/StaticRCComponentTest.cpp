/*
 * Tests the response plot's arithmetic and then the display that draws it. The plot is checked by
 * itself through the points of its curve. The display is given a rendered track and a window, its
 * timer is fired by hand, and pictures or the selector's value show the result.
 */
#include "editor/panels/StaticRCComponent.h"

#include "tests/editor/support/Pixels.h"
#include "tests/editor/support/TestWindow.h"
#include "tests/support/application/Track.h"

#include <gtest/gtest.h>

namespace q570::test
{
namespace
{
const juce::Rectangle bounds { 480, 200 };
} // namespace

TEST (ResponsePlot, DrawsTheProductOfItsPeaksWithinTheRange)
{
    // The plot spans x 20 to 460 and y 16 to 194, and its middle column is at the geometric mean of its ends.
    const ResponsePlot plot (bounds, 12.0f);
    const auto middle = std::sqrt (10.0f * 20000.0f);

    // The middle at y 105 is 0 dB, and 12 dB take 89 pixels. So -6 dB lies at 105 + 44.5 = 149.5,
    // peaks of 2 and 4 dB add up to 6 and reach 60.5, and 20 dB stops at the top edge, 16.
    const std::pair<std::vector<ResponsePlot::Peak>, float> cases[] {
        { {}, 105.0f },
        { { { middle, 1.0f, -6.0f } }, 149.5f },
        { { { middle, 1.0f, 2.0f }, { middle, 4.0f, 4.0f } }, 60.5f },
        { { { middle, 1.0f, 20.0f } }, 16.0f },
    };

    for (const auto& [peaks, y] : cases)
    {
        const auto curve = plot.computeMagnitudes (peaks, 32000.0);

        ASSERT_EQ (curve.size(), 440u);
        // There is one point per pixel column from x 20, so number 220 is at 240.
        EXPECT_EQ (curve[220].x, 240.0f);
        EXPECT_NEAR (curve[220].y, y, 0.01f);
        // At the low end the peaks have almost no effect, so the curve is back near 0 dB.
        EXPECT_NEAR (curve.front().y, 105.0f, 0.5f);
    }

    EXPECT_NEAR (plot.xOf (middle), 240.0f, 0.01f);
}

TEST (StaticRCComponent, ClampsItsRangeAndRunsOnlyOnScreen)
{
    Track track;
    track.render (sine (1000.0, 0.25, 48000.0, 4800, 2));

    juce::Slider selector;
    StaticRCComponent display (track.processor, selector);
    display.setBounds (bounds);
    // The display is not on screen yet, so its timer must be idle.
    EXPECT_FALSE (display.timer.isTimerRunning());

    const TestWindow window (display);

    const auto pictureAt = [&] (double rangeDb)
    {
        track.processor.getState().setStateValue (rangeDb, keys::displayRange);
        // The display reads its range when the timer fires, so the callback comes between the new
        // value and the picture.
        display.timer.timerCallback();
        return snapshot (display);
    };

    // Equal pictures mean equal ranges: 20 is cut to 12 and 0 is raised to 1. The last comparison
    // shows that the range does alter the picture, without which the first two would say little.
    EXPECT_EQ (largestDifference (pictureAt (20.0), pictureAt (12.0)), 0);
    EXPECT_EQ (largestDifference (pictureAt (0.0), pictureAt (1.0)), 0);
    EXPECT_GT (largestDifference (pictureAt (11.0), pictureAt (12.0)), 0);
}

TEST (StaticRCComponent, AClickOnABandsMarkerSelectsIt)
{
    Track track;
    track.render (constant (0.0, 512, 2));

    juce::Slider selector;
    StaticRCComponent display (track.processor, selector);
    display.setBounds (bounds);
    TestWindow window (display);

    // Slots count from 0 and the selector from 1, so slot 2 is band 3.
    const auto frequency = track.processor.getEngineReadings().getVoicingSlot (2, BandSlot::frequency);
    // A plot with the same bounds turns the frequency into the marker's x, so the click follows
    // the band wherever its default lies.
    window.click (display, { juce::roundToInt (ResponsePlot (bounds, 1.0f).xOf (frequency)), 173 });

    EXPECT_EQ (selector.getValue(), 3.0);
}

} // namespace q570::test
