/*
 * Drives MSlider with simulated mouse, wheel and keys, and checks the parameter's value, the
 * gestures the host hears and the pixels drawn. ShownSlider ties a slider to a parameter of a bare
 * instance and puts it on a panel in a window; its GestureLog writes a gesture's start, value and
 * end as "(", "v" and ")". TimerClock moves the label's fade on by hand, so the fading tests need
 * no real waiting. The MSlider tests deal with input, and the SliderLAF tests compare snapshots
 * with stacks of picture layers or follow the value label.
 */
#include "editor/controls/MSlider.h"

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
using Mode = MSlider::Mode;
constexpr auto left = TestWindow::left, right = TestWindow::right;

/** A slider on screen, tied to a parameter. */
struct ShownSlider
{
    // The order of the members matters more than this list: the slider is built from instance and
    // attached to its state, so instance is declared before it and destroyed after it.
    ShownSlider (Param id, SliderImages set, juce::Rectangle<int> size, Mode mode = Mode::knob)
        : param (id),
          images (imagesOf (set, false)),
          slider (instance.state.getValueTreeState(), keyOf (id), set, mode)
    {
        panel.add (slider, size);
    }

    bool shows (const std::vector<Layer>& layers)
    {
        return largestDifference (snapshot (slider), stackOf (slider.getBounds(), layers)) == 0;
    }

    float value() { return instance.get (param); }
    // Looked up at each call, as a change of look and feel replaces the label and would leave a
    // stored reference dangling.
    juce::Label& label() { return dynamic_cast<juce::Label&> (*slider.getChildComponent (0)); }

    Param param;
    SliderImageSet images;
    BareInstance instance;
    GestureLog log { instance.parameter (param) };
    MSlider slider;
    TimerClock clock { slider.laf.labelFade };
    TestPanel panel;
    TestWindow& window = panel.window;
};

struct Wow : ShownSlider
{
    Wow() : ShownSlider (Param::wow, SliderImages::modulationKnob, { 90, 140 }) {}
};
} // namespace

TEST (MSlider, EveryKindOfEditReachesTheHostInOneGesture)
{
    const struct
    {
        const char* name;
        std::function<void (Wow&)> edit;
        float expected;
        // What the log should hold: by default one whole gesture with a value inside. A reset
        // follows two clicks that change nothing, hence two empty gestures first, and automation
        // comes from the host, so it opens none.
        const char* heard = "(v)";
    } cases[] {
        { "drag",
          [] (Wow& wow) {
              // Right and up both raise the value, so 10 and 15 pixels count as 25; at 0.4 % a
              // pixel, 50 becomes 60.
              wow.window.drag (wow.slider, { 10, -15 });
          },
          60.0f },
        { "wheel", [] (Wow& wow) { wow.window.turnWheel (wow.slider, 1.0f); }, 65.0f },
        { "typing", [] (Wow& wow) { TestWindow::type (wow.slider, "33.3"); }, 33.3f },
        { "key", [] (Wow& wow) { wow.slider.keyPressed (juce::KeyPress (juce::KeyPress::upKey)); }, 50.1f },
        { "hot spot", [] (Wow& wow) { wow.slider.setValue (70.0); }, 70.0f },
        { "reset", [] (Wow& wow) { wow.window.doubleClick (wow.slider); }, 10.0f, "()()(v)" },
        { "automation", [] (Wow& wow) { wow.instance.set (Param::wow, 20.0f); }, 20.0f, "v" },
    };

    for (const auto& [name, edit, expected, heard] : cases)
    {
        SCOPED_TRACE (name);
        Wow wow;
        wow.instance.set (Param::wow, 50.0f);
        // Empties the log, which has heard the starting value being set.
        wow.log.take();

        edit (wow);

        EXPECT_NEAR (wow.value(), expected, 0.001f);
        EXPECT_EQ (wow.label().getText(), juce::String (expected, 1));
        EXPECT_EQ (wow.log.take(), heard);
    }
}

TEST (MSlider, AKeyInMidDragJoinsItsGestureAndClosingTheWindowEndsIt)
{
    BareInstance instance;
    GestureLog log (instance.parameter (Param::wow));
    TestPanel panel;

    {
        // The inner scope destroys the knob while the button is still down. The log and the
        // instance live outside it, so they can hear the open gesture being closed.
        MSlider knob (instance.state.getValueTreeState(), keys::wow, SliderImages::none);
        panel.add (knob, { 90, 140 });
        panel.window.moveTo (knob);
        panel.window.press();
        panel.window.moveBy ({ 10, 0 });
        knob.keyPressed (juce::KeyPress (juce::KeyPress::upKey));
        EXPECT_EQ (log.take(), "(v");
    }

    EXPECT_EQ (log.take(), ")");
}

TEST (MSlider, DragsFinelyWithCtrlOrTheRightButton)
{
    for (const auto& [keys, button] : { std::pair { TestWindow::ctrl, left }, { 0, right } })
    {
        ShownSlider gain (Param::lowShelfGain, SliderImages::lowKnob, { 93, 130 });
        // Fixes the travel at 20 dB, whatever range the parameter has. At 0.4 % a pixel, 50 pixels
        // are 20 % of it, or 4 dB, and a twentieth of that is the 0.2 dB expected.
        gain.slider.setRange (-10.0, 10.0);
        gain.window.holdKeys (keys);
        gain.window.drag (gain.slider, { 50, 0 }, button);

        // A plain drag of 50 pixels is 4 dB, and a fine one a twentieth of that.
        EXPECT_NEAR (gain.value(), 0.2f, 0.005f);
    }
}

TEST (MSlider, ASwitchTakesClickAfterClickButNoDragWheelOrReset)
{
    ShownSlider mode (Param::tapeMode, SliderImages::tapeMode, { 118, 190 }, Mode::selector);

    for (const auto position : { 1, 0, 1 })
    {
        // The slider is 190 high, so its halves meet at 95: a press at 94 chooses position 0 and
        // one at 95 chooses position 1.
        mode.window.moveTo (mode.slider, { 50, position == 0 ? 94 : 95 });
        mode.window.press();
        // Moves the way that would undo the choice if the switch could be dragged: right, which
        // raises a knob, from position 0, and left from position 1.
        mode.window.moveBy ({ position == 0 ? 300 : -300, 0 });
        mode.window.release();

        EXPECT_EQ (mode.value(), static_cast<float> (position));
        EXPECT_EQ (mode.log.take(), "(v)");
    }

    // The switch now stands at 1, so a wheel turned down or a plain click in the upper half could
    // move it to 0. An empty log shows that not even an empty gesture was opened.
    mode.window.turnWheel (mode.slider, -1.0f);
    mode.window.doubleClick (mode.slider);
    mode.window.holdKeys (TestWindow::shift);
    mode.window.click (mode.slider, { 50, 10 });

    EXPECT_EQ (mode.log.take(), "");
}

TEST (MSlider, ClicksMoveTheSwitchesAndWrapRound)
{
    const struct
    {
        SliderImages set;
        Param param;
        float from;
        int button;
        // In a selector, a left click picks the position under the mouse: x from 60 is the right
        // half of 120, and y 40 and 80 begin the second and third rows. A right click ignores the
        // place and goes one position on, from the last back to the first. The stepped widener
        // goes on with the left button and back with the right, wrapping both ways.
        juce::Point<int> place;
        float to;
    } cases[] {
        { SliderImages::tapeSpeed, Param::tapeSpeed, 0, left, { 60, 5 }, 1 },
        { SliderImages::tapeFormula, Param::tapeFormula, 1, left, { 59, 110 }, 0 },
        { SliderImages::tapeSpeed, Param::tapeSpeed, 0, right, { 5, 5 }, 1 },
        { SliderImages::tapeSpeed, Param::tapeSpeed, 1, right, { 100, 5 }, 0 },
        { SliderImages::delaySpeed, Param::dlySpeed, 0, left, { 5, 40 }, 1 },
        { SliderImages::delaySpeed, Param::dlySpeed, 0, left, { 5, 80 }, 2 },
        { SliderImages::delaySpeed, Param::dlySpeed, 2, right, { 5, 80 }, 0 },
        { SliderImages::widener, Param::stageFocus, 2, left, { 5, 5 }, 0 },
        { SliderImages::widener, Param::stageFocus, 2, right, { 5, 5 }, 1 },
        { SliderImages::widener, Param::stageFocus, 0, right, { 5, 5 }, 2 },
    };

    for (const auto& [set, param, from, button, place, to] : cases)
    {
        ShownSlider control (param, set, { 120, 120 }, set == SliderImages::widener ? Mode::stepped : Mode::selector);
        control.instance.set (param, from);
        control.window.click (control.slider, place, button);

        EXPECT_EQ (control.value(), to) << keyOf (param) << " from " << from;
    }
}

TEST (MSlider, IsHitOnlyWithinItsShape)
{
    MSlider slider ("", SliderImages::none);
    slider.setSize (100, 160);
    EXPECT_TRUE (slider.hitTest (99, 159));

    // The shape is given in fractions of the slider's size: 0.35 of 100 puts the edge between 34
    // and 36.
    slider.setHitRect ({ 0.0f, 0.0f, 0.35f, 1.0f });
    EXPECT_TRUE (slider.hitTest (34, 80));
    EXPECT_FALSE (slider.hitTest (36, 80));

    // The expected hits agree with a disc centred in an area 100 wide and 0.816 x 160 = 130.6
    // high: centre (50, 65.3), radius 50, lowest point 115.3. The corner at (10, 25) is about 57
    // from the centre and so outside. Below the disc there is still a place to hit, which takes in
    // x 11 but not x 91.
    slider.setHitDisc ({ 1.0f, 0.816f }, 1.0f);
    EXPECT_TRUE (slider.hitTest (50, 114));
    EXPECT_FALSE (slider.hitTest (50, 116));
    EXPECT_FALSE (slider.hitTest (10, 25));
    EXPECT_TRUE (slider.hitTest (11, 150));
    EXPECT_FALSE (slider.hitTest (91, 150));
}

TEST (SliderLAF, AKnobShowsTheFrameNearestItsPosition)
{
    Wow wow;

    // Frames run from 0 to 120, so one percent is 1.2 frames, rounded to the nearest: 99.6 gives
    // 119.52 and shows 120, 0.4 gives 0.48 and shows 0, 0.5 gives 0.6 and shows 1.
    for (const auto& [percent, frame] : { std::pair { 50.0f, 60 }, { 99.6f, 120 }, { 0.4f, 0 }, { 0.5f, 1 } })
    {
        wow.instance.set (Param::wow, percent);
        EXPECT_TRUE (wow.shows ({ { wow.images.frames, frame } })) << percent;
    }
}

TEST (SliderLAF, AScrewIsCentredAndMarkedOnlyAtZero)
{
    ShownSlider hiss (Param::hiss, SliderImages::screw, { 94, 70 });
    // An offset of 30 on both sides of 94 centres a frame 34 wide. The mark is a second layer on
    // the same spot, gone at a value of 1 although the frame is still the first.
    EXPECT_TRUE (hiss.shows ({ { hiss.images.frames, 0, { 30, 0 } }, { hiss.images.zeroValue, 0, { 30, 0 } } }));

    hiss.instance.set (Param::hiss, 1.0f);
    EXPECT_TRUE (hiss.shows ({ { hiss.images.frames, 0, { 30, 0 } } }));
}

TEST (SliderLAF, ASwitchLightsItsPositionWhileActive)
{
    ShownSlider mode (Param::tapeMode, SliderImages::tapeMode, { 118, 186 }, Mode::selector);
    const auto &tape = mode.images.segments[0], &thru = mode.images.segments[1];

    mode.instance.set (Param::tapeMode, 1.0f);
    // Each segment takes 93 of the 186 pixels. The lit picture lies over the unlit one of the same
    // segment, so switching the light off just leaves out the last layer.
    EXPECT_TRUE (mode.shows ({ { tape }, { thru, 0, { 0, 93 } }, { thru, 1, { 0, 93 } } }));

    mode.slider.laf.setActive (false);
    EXPECT_TRUE (mode.shows ({ { tape }, { thru, 0, { 0, 93 } } }));
}

TEST (SliderLAF, TheThreeLampsHaveAColourBlindAndADarkLook)
{
    ShownSlider speed (Param::dlySpeed, SliderImages::delaySpeed, { 200, 105 }, Mode::selector);
    // ShownSlider holds the ordinary pictures, so the colour-blind lamp is fetched separately. The
    // lamps stand 35 apart, a third of 105.
    const auto led = imagesOf (SliderImages::delaySpeed, true).segments[0], dark = speed.images.inactive;

    speed.slider.laf.setColourBlind (true);
    EXPECT_TRUE (speed.shows ({ { led }, { led, 1 }, { led, 0, { 0, 35 } }, { led, 0, { 0, 70 } } }));

    speed.slider.laf.setActive (false);
    // The dark look wins: colour-blind mode is still on, but all three lamps now use the inactive
    // picture.
    EXPECT_TRUE (speed.shows ({ { dark }, { dark, 0, { 0, 35 } }, { dark, 0, { 0, 70 } } }));
}

TEST (SliderLAF, TheLabelFadesInUnderTheMouseAndOutASecondAfter)
{
    Wow wow;
    EXPECT_EQ (wow.label().getBounds(), juce::Rectangle (0, 105, 90, 35));
    EXPECT_EQ (wow.label().getAlpha(), 0.0f);

    wow.window.moveTo (wow.slider);
    // Fading in takes 125 ms, so after 100 ms the label is at 100 / 125 = 0.8.
    wow.clock.advance (100);
    EXPECT_NEAR (wow.label().getAlpha(), 0.8f, 0.005f);

    // Passing from the knob to its label is no reason to fade.
    wow.window.moveTo (wow.label());
    wow.clock.advance (2000);
    EXPECT_EQ (wow.label().getAlpha(), 1.0f);

    wow.window.moveAway();
    // The label waits 1000 ms and then fades out over 500 ms: 1250 ms is halfway through the fade,
    // and another 250 ms ends it.
    wow.clock.advance (1250);
    EXPECT_NEAR (wow.label().getAlpha(), 0.5f, 0.005f);

    wow.clock.advance (250);
    EXPECT_EQ (wow.label().getAlpha(), 0.0f);
    EXPECT_FALSE (wow.label().isEditable());
    EXPECT_TRUE (wow.clock.isIdle());
}

TEST (SliderLAF, TheLabelStaysWhileItIsBeingTypedIn)
{
    Wow wow;
    wow.window.moveTo (wow.slider);
    // Just long enough for the label to fade in fully before it is clicked; the 5000 ms after
    // leaving would otherwise be ample for it to vanish.
    wow.clock.advance (125);
    wow.window.click (wow.label());
    wow.window.moveAway();
    wow.clock.advance (5000);

    EXPECT_TRUE (wow.label().isBeingEdited());
    EXPECT_EQ (wow.label().getAlpha(), 1.0f);
}

TEST (SliderLAF, AFadeOutlivesTheLabelThatItBeganOn)
{
    Wow wow;
    wow.window.moveTo (wow.slider);
    wow.clock.advance (50);

    // A SafePointer turns null when its component is deleted, which proves that the label was
    // really replaced and not merely restyled.
    const juce::Component::SafePointer first (&wow.label());
    wow.slider.sendLookAndFeelChange();
    ASSERT_EQ (first, nullptr);

    // The new label carries on from the old one's progress: 50 + 25 ms of 125 is 0.6, where a fade
    // begun afresh would be at 0.2.
    wow.clock.advance (25);
    EXPECT_NEAR (wow.label().getAlpha(), 0.6f, 0.005f);

    // Takes the label away in mid-fade; the clock must then go idle instead of fading something
    // that is gone.
    wow.slider.laf.hideValueLabel();
    wow.clock.advance (25);
    EXPECT_EQ (wow.slider.getNumChildComponents(), 0);
    EXPECT_TRUE (wow.clock.isIdle());
}

TEST (SliderLAF, ValueEntryOpensOnADoubleClickInPlaceOfAReset)
{
    ShownSlider mix (Param::dlyBlend, SliderImages::mix, { 134, 34 }, Mode::valueEntry);
    mix.instance.set (Param::dlyBlend, 100.0f);
    mix.window.click (mix.slider);
    // Longer than the 125 ms in which a knob's label fades in, so the plain picture shows that
    // neither hovering nor a single click brings up the label here.
    mix.clock.advance (200);
    EXPECT_TRUE (mix.shows ({ { mix.images.frames, 134 } }));

    mix.window.doubleClick (mix.slider);
    EXPECT_TRUE (mix.label().isBeingEdited());
    EXPECT_EQ (mix.label().getAlpha(), 1.0f);
    // Still 100, so the double click opened the entry without resetting the value.
    EXPECT_EQ (mix.value(), 100.0f);

    TestWindow::type (mix.slider, "0");
    EXPECT_TRUE (mix.shows ({ { mix.images.frames, 0 } }));
}

} // namespace q570::test
