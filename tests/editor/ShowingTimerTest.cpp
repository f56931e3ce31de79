/*
 * Checks that a ShowingTimer runs while its component is on screen, follows what happens to the
 * parent, and calls back once at each start without waiting for the first interval.
 */
#include "editor/ShowingTimer.h"

#include "tests/editor/support/TestPanel.h"

#include <gtest/gtest.h>

namespace q570::test
{

TEST (ShowingTimer, RunsOnlyWhileTheComponentAndAllItsParentsAreOnScreen)
{
    juce::Component section, meter;
    auto ticks = 0;
    const ShowingTimer timer (meter, 30, [&] { ++ticks; });

    section.addAndMakeVisible (meter);
    section.setVisible (true);
    EXPECT_FALSE (timer.isTimerRunning());

    TestPanel panel;
    // addChildComponent leaves visibility as it is; section is already visible, so joining the
    // panel is what starts the timer.
    panel.addChildComponent (section);
    EXPECT_EQ (timer.getTimerInterval(), 30);
    EXPECT_EQ (ticks, 1);

    section.setVisible (false);
    EXPECT_FALSE (timer.isTimerRunning());

    section.setVisible (true);
    EXPECT_TRUE (timer.isTimerRunning());
    EXPECT_EQ (ticks, 2);

    panel.removeAllChildren();
    EXPECT_FALSE (timer.isTimerRunning());
}

} // namespace q570::test
