/*
 * Clicks buttons and moves a clock by hand, then compares what the buttons draw, pixel for pixel,
 * with the pictures expected. A click changes the toggle state, and the button's laf combines that
 * state with the inactive flag and its timers to choose a picture. The picture tests share a
 * helper that keeps button, clock and panel together, while the parameter test puts a button on a
 * bare instance to watch its gestures.
 */
#include "editor/controls/MToggleButton.h"

#include "tests/editor/support/GestureLog.h"
#include "tests/editor/support/Pixels.h"
#include "tests/editor/support/TestPanel.h"
#include "tests/editor/support/TimerClock.h"
#include "tests/support/storage/BareInstance.h"

#include <gtest/gtest.h>

namespace q570::test
{
namespace
{
/** A button on screen, at the size of its pictures. */
struct ShownButton
{
    explicit ShownButton (ButtonImages set, MToggleButton::Mode mode = MToggleButton::Mode::latching)
        : images (imagesOf (set, false)),
          button (set, mode)
    {
        panel.add (button, { images.frames.frameWidth, images.frames.frameHeight });
    }

    // Draws the expected layers over the button's own bounds and lets no pixel differ.
    bool shows (const std::vector<Layer>& layers)
    {
        return largestDifference (snapshot (button), stackOf (button.getBounds(), layers)) == 0;
    }

    bool showsFrame (int frame) { return shows ({ { images.frames, frame } }); }
    void click() { panel.window.click (button); }

    ButtonImageSet images;
    MToggleButton button;
    // Takes the laf from the button, so it has to be declared after it.
    TimerClock clock { button.laf };
    TestPanel panel;
};
} // namespace

TEST (MToggleButton, SetsItsParameterInAGestureAndFollowsIt)
{
    BareInstance instance;
    GestureLog log (instance.parameter (Param::loFiOn));
    MToggleButton button (instance.state.getValueTreeState(), keys::loFiOn, ButtonImages::barLed);
    TestPanel panel;
    panel.add (button, { 200, 35 });

    panel.window.click (button);
    EXPECT_EQ (instance.get (Param::loFiOn), 1.0f);
    // A click opens a gesture, sets the value and closes the gesture; the value set from outside
    // below comes without one.
    EXPECT_EQ (log.take(), "(v)");

    instance.set (Param::loFiOn, 0.0f);
    EXPECT_FALSE (button.getToggleState());
    EXPECT_EQ (log.take(), "v");
    EXPECT_EQ (button.getName(), keys::loFiOn);
}

TEST (MToggleButton, IgnoresClicksOutsideItsHitArea)
{
    ShownButton led (ButtonImages::sectionLed);
    // The area is in proportions of the button: its left edge, at 0.3 of the width, falls between
    // the clicks at x = 35 and x = 37.
    led.button.setHitArea ({ 0.3f, 0.0f, 0.8f, 1.0f });

    led.panel.window.click (led.button, { 35, 10 });
    EXPECT_FALSE (led.button.getToggleState());

    led.panel.window.click (led.button, { 37, 10 });
    EXPECT_TRUE (led.button.getToggleState());
}

TEST (ButtonLAF, ShowsTheOffFrameWhileInactiveAndRepaintsOnlyOnAChange)
{
    ShownButton bypass (ButtonImages::bypass);
    EXPECT_TRUE (bypass.showsFrame (0));

    bypass.click();
    EXPECT_TRUE (bypass.showsFrame (1));

    for (const auto inactive : { true, false })
    {
        bypass.panel.window.takeRepaints();
        bypass.button.laf.selectFrameSet (inactive);
        EXPECT_TRUE (bypass.showsFrame (inactive ? 0 : 1));
        EXPECT_FALSE (bypass.panel.window.takeRepaints().isEmpty());

        // Selecting the same state again must cost no repaint.
        bypass.button.laf.selectFrameSet (inactive);
        EXPECT_TRUE (bypass.panel.window.takeRepaints().isEmpty());
    }
}

TEST (ButtonLAF, ASectionsLampIsOrangeWhileItsKnobIsAtZero)
{
    ShownButton led (ButtonImages::sectionLed);
    EXPECT_TRUE (led.showsFrame (0));
    led.click();

    juce::Slider knob;
    knob.setRange (-10.0, 10.0);

    // Values less than 0.01 away from zero count as zero: 0.004 and -0.009 put the orange picture
    // over frame 1, while 0.01 and -0.01 do not.
    for (const auto& [value, isOrange] :
         { std::pair { 0.004f, true }, { 0.01f, false }, { -0.01f, false }, { -0.009f, true } })
    {
        knob.setValue (value);
        led.button.laf.setLinkedSliderValue (knob);
        EXPECT_TRUE (isOrange ? led.shows ({ { led.images.frames, 1 }, { led.images.zeroValue } }) : led.showsFrame (1))
            << value;
    }

    // The last knob value, -0.009, still counts as zero here, so the inactive picture has to win
    // over the orange one.
    led.button.laf.selectFrameSet (true);
    EXPECT_TRUE (led.shows ({ { led.images.inactive } }));
}

TEST (ButtonLAF, StaysDarkThroughASwitchToTheColourBlindLamps)
{
    ShownButton led (ButtonImages::barLed);
    led.button.laf.selectFrameSet (true);
    led.button.laf.setColourBlind (true);
    EXPECT_TRUE (led.shows ({ { led.images.inactive } }));

    led.button.laf.selectFrameSet (false);
    // The switch made while the lamp was dark must have taken effect: frame 0 now comes from the
    // other set, which looks different from the ordinary one.
    EXPECT_TRUE (led.shows ({ { imagesOf (ButtonImages::barLed, true).frames } }));
    EXPECT_FALSE (led.showsFrame (0));
}

TEST (ButtonLAF, TheCopyArrowPointsAtTheOtherSlot)
{
    ShownButton copy (ButtonImages::stateCopy);
    // The flag picks a pair of frames and the toggle state one of the two: true gives 2 when off
    // and 3 when on, and false gives 1 when on.
    copy.button.laf.loadStateCopyImages (true);
    EXPECT_TRUE (copy.showsFrame (2));

    copy.click();
    EXPECT_TRUE (copy.showsFrame (3));

    copy.button.laf.loadStateCopyImages (false);
    EXPECT_TRUE (copy.showsFrame (1));
}

TEST (ButtonLAF, AMomentaryButtonGoesOffSilentlyAfterItsRelease)
{
    ShownButton menu (ButtonImages::menu, MToggleButton::Mode::momentary);
    auto clicks = 0;
    menu.button.onClick = [&] { ++clicks; };

    menu.click();
    menu.clock.advance (299);
    EXPECT_TRUE (menu.button.getToggleState());

    // At 300 the button goes off by itself, and the count stays at 1 because that must not call
    // onClick again.
    menu.clock.advance (1);
    EXPECT_FALSE (menu.button.getToggleState());
    EXPECT_EQ (clicks, 1);
    EXPECT_TRUE (menu.clock.isIdle());
}

TEST (ButtonLAF, BlinksOnlyWhileTheButtonIsOn)
{
    ShownButton next (ButtonImages::next, MToggleButton::Mode::blinking);
    next.click();

    // The frame changes at 500, so it is checked at 499 before the last step crosses the change.
    for (const auto frame : { 1, 0, 1, 0 })
    {
        next.clock.advance (499);
        EXPECT_TRUE (next.showsFrame (frame));
        next.clock.advance (1);
    }

    next.click();
    next.clock.advance (500);
    EXPECT_TRUE (next.clock.isIdle());
}

} // namespace q570::test
