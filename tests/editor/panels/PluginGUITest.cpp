/*
 * Covers what the editor does as a whole: the hiss lamp drawn over the panel, and knobs held
 * inactive by hovering over them with Ctrl and Alt down. A helper sets the keys, moves the pointer
 * and runs the timer that watches for release. Whether a control is active is asked of the
 * processor's router, so it can still be answered after the editor has closed.
 */
#include "tests/editor/support/OpenEditor.h"
#include "tests/editor/support/Pixels.h"

#include <gtest/gtest.h>

namespace q570::test
{
namespace
{
constexpr auto ctrlAndAlt = TestWindow::ctrl | TestWindow::alt;

// The keys are set before the pointer moves, because the move is what makes the editor look at
// them.
void hover (OpenEditor& open, Param param, int keysHeld)
{
    open.window->holdKeys (keysHeld);
    open.window->moveTo (open.slider (param));

    // The timer runs only while knobs are held, so it is fired only then. This is how a release of
    // the keys is noticed.
    if (auto& deactivator = open.find<PluginGUI>().getDeactivator(); deactivator.isTimerRunning())
        deactivator.timerCallback();
}

bool isActive (OpenEditor& open, Param param)
{
    return open.processor.getRouter().isControlActive (keyOf (param));
}
} // namespace

TEST (PluginGUI, LightsTheHissLampWhileThereIsHiss)
{
    OpenEditor open ({ { keys::deckExpanded, 1 }, { keys::windowWidth, 1568 } });
    const juce::Rectangle lampArea { 1244, 502, 30, 13 };
    const auto lookAtLamp = [&] { return open.editor->createComponentSnapshot (lampArea); };
    // The offset is the panel's corner seen from the lamp's area: the panel starts at (0, 52) in
    // the editor, and 52 - 502 = -450.
    const Layer panel { artwork::mainBackground, 0, { -1244, -450 } };

    EXPECT_LE (largestDifference (lookAtLamp(), stackOf (lampArea, { panel })), 1);

    open.window->takeRepaints();
    open.track.set (Param::hiss, 1.0f);

    EXPECT_LE (largestDifference (lookAtLamp(), stackOf (lampArea, { panel, { artwork::hissLamp } })), 1);
    EXPECT_TRUE (open.window->takeRepaints().containsRectangle (lampArea));
}

TEST (PluginGUI, HoldsKnobsInactiveFromCtrlAndAltUntilBothAreUp)
{
    const auto knobs = { Param::wow,          Param::flutter,       Param::loFiRange, Param::dlyHighPass,
                         Param::dlyLowPass,   Param::dlyFeedback,   Param::dlyOffset, Param::dlyBlend,
                         Param::lowShelfGain, Param::highShelfGain, Param::biasLo,    Param::biasHi,
                         Param::hiss };

    OpenEditor open (mainPanelAndBar);

    // An inactive knob must be so in three ways: in the router, as a disabled component and at
    // half opacity.
    const auto expectAll = [&] (bool active)
    {
        for (const auto knob : knobs)
        {
            EXPECT_EQ (isActive (open, knob), active) << keyOf (knob);
            EXPECT_EQ (open.slider (knob).isEnabled(), active) << keyOf (knob);
            EXPECT_NEAR (open.slider (knob).getAlpha(), active ? 1.0f : 0.5f, 0.01f) << keyOf (knob);
        }
    };

    // One key alone does nothing, and input stays active even with both, as it is not among the
    // knobs that can be held.
    hover (open, Param::wow, TestWindow::ctrl);
    hover (open, Param::wow, TestWindow::alt);
    hover (open, Param::input, ctrlAndAlt);
    expectAll (true);
    EXPECT_TRUE (open.slider (Param::input).isEnabled());

    // The knobs add up: moving on to the next one does not release those before it.
    for (const auto knob : knobs)
        hover (open, knob, ctrlAndAlt);

    // Alt alone is enough to keep them inactive, although both keys were needed to start.
    hover (open, Param::input, TestWindow::alt);
    expectAll (false);

    // Only with both keys up do they come back, and the timer then stops.
    hover (open, Param::input, 0);
    expectAll (true);
    EXPECT_FALSE (open.find<PluginGUI>().getDeactivator().isTimerRunning());
}

TEST (PluginGUI, HoldingAKnobInactiveMarksThePresetAsChanged)
{
    OpenEditor open;
    auto& marker = open.processor.getModifiedMarker();
    marker.startWatching();

    // Hovering without keys comes first and must leave the preset unmodified, which shows that the
    // mark comes from the held knob and not from the pointer.
    for (const auto heldKeys : { 0, ctrlAndAlt })
    {
        hover (open, Param::hiss, heldKeys);
        marker.timerCallback();
        EXPECT_EQ (marker.isModified(), heldKeys == ctrlAndAlt);
    }
}

TEST (PluginGUI, GivesInactiveKnobsBackWhenTheWindowIsHiddenOrClosed)
{
    OpenEditor open;

    hover (open, Param::hiss, ctrlAndAlt);
    // The keys are still down here, so it is the hiding that gives the knob back.
    open.window->setVisible (false);
    EXPECT_TRUE (isActive (open, Param::hiss));

    open.window->setVisible (true);
    hover (open, Param::biasLo, ctrlAndAlt);
    // Makes sure that a knob is held when the window closes, or the last check would prove
    // nothing.
    ASSERT_FALSE (isActive (open, Param::biasLo));

    open.close();
    EXPECT_TRUE (isActive (open, Param::biasLo));
}

} // namespace q570::test
