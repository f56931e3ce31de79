/*
 * Checks how the bar dims and how its buttons darken when settings take them out of the sound. One
 * test steps the bar's timer by hand and measures single pixels against an undimmed snapshot. The
 * other compares five controls with their looks while everything was on. Both also reopen the
 * editor, because a new one has to show the present state with no change to react to.
 */
#include "tests/editor/support/Looks.h"

#include <gtest/gtest.h>

namespace q570::test
{
namespace
{
/** How much of the light that it has at its brightest a place in the bar has now. */
double brightnessAt (BarGUI& bar, const juce::Image& undimmed, juce::Point<int> place)
{
    // The result is a ratio, so the place must not be black in the undimmed picture.
    return snapshot (bar).getPixelAt (place.x, place.y).getBrightness()
           / undimmed.getPixelAt (place.x, place.y).getBrightness();
}

const juce::Point<int> metal { 200, 145 }, cheek { 20, 80 }, rail { 200, 165 };
} // namespace

TEST (BarGUI, DimsItsMetalInThruOverEightTicks)
{
    OpenEditor open (mainPanelAndBar);
    auto& bar = open.find<BarGUI>();
    const auto undimmed = snapshot (bar);

    const auto tick = [&] (int count)
    {
        while (count-- > 0)
            bar.timerCallback();

        return brightnessAt (bar, undimmed, metal);
    };

    open.track.set (thru);
    EXPECT_EQ (bar.getTimerInterval(), 25);
    // Each tick takes off 0.05: four give 1.0 - 4 * 0.05 = 0.8 and eight give 0.6, where the timer
    // stops by itself.
    EXPECT_NEAR (tick (4), 0.8, 0.02);
    EXPECT_NEAR (tick (4), 0.6, 0.02);
    EXPECT_FALSE (bar.isTimerRunning());
    EXPECT_EQ (brightnessAt (bar, undimmed, cheek), 1.0);
    EXPECT_EQ (brightnessAt (bar, undimmed, rail), 1.0);

    open.track.set (Param::tapeMode, 0.0f);
    EXPECT_TRUE (bar.isTimerRunning());
    EXPECT_EQ (tick (8), 1.0);

    open.close();
    open.track.set (thru);
    open.open();
    // Closing destroyed the bar that the reference above named, so it is looked up again. No tick
    // has run, yet it is already dimmed.
    EXPECT_NEAR (brightnessAt (open.find<BarGUI>(), undimmed, metal), 0.6, 0.02);
}

TEST (BarGUI, DarkensWhatIsNotHeardHoweverThatCameAbout)
{
    const Settings allOn { { Param::loFiOn, 1.0f }, { Param::modulationOn, 1.0f }, { Param::flange, 1.0f },
                           { Param::dlyOn, 1.0f },  { Param::tapeMode, 0.0f },     { Param::bypass, 0.0f } };

    OpenEditor open (mainPanelAndBar, allOn);
    const Looks lit (open, { keys::loFiOn, keys::modulationOn, keys::flange, keys::dlyOn, keys::dlySpeed });

    // The strings hold one character for each key given to Looks, in that order: x for a changed
    // look, - for an unchanged one.
    const std::pair<Settings, const char*> cases[] { { thru, "xxxxx" },
                                                     { { { Param::bypass, 1.0f } }, "xxxxx" },
                                                     { steadyTape, "-xx--" },
                                                     { { { Param::dlyOn, 0.0f } }, "---xx" },
                                                     { thru + steadyTape + Settings { { Param::tapeMode, 0.0f } },
                                                       "-xx--" } };

    for (const auto& [settings, darkened] : cases)
    {
        // Putting allOn first clears away the previous case. Later settings win in a sum, which is
        // how the last case gets back from thru to tape mode 0.
        open.track.set (allOn + settings);
        EXPECT_EQ (lit.getChanges(), darkened);

        open.close();
        open.open();
        EXPECT_EQ (lit.getChanges(), darkened) << "after opening";
    }
}

} // namespace q570::test
