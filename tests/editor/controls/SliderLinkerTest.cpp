/*
 * Checks when two knobs move together in opposite directions, and when they do not. Edits go to
 * one knob, by simulated mouse, wheel, text and keys or by setting its value, and the results are
 * read from the parameters. The logs show whether the partner's change is one gesture of its own.
 * Most tests share a linked pair that starts at 1 and 2 dB, so a partner that moves the opposite
 * way from there ends at 3 minus the edited knob.
 */
#include "editor/controls/SliderLinker.h"

#include "tests/editor/support/GestureLog.h"
#include "tests/editor/support/TestPanel.h"
#include "tests/support/application/MessageLoop.h"
#include "tests/support/storage/BareInstance.h"

#include <gmock/gmock.h>

#include <thread>

namespace q570::test
{
namespace
{
constexpr auto shift = TestWindow::shift, ctrl = TestWindow::ctrl, alt = TestWindow::alt;

/** Two linked knobs of -10 to 10 dB, at 1 and 2 dB, that turn by 1 dB for 10 pixels. */
struct Pair
{
    Pair()
    {
        panel.add (low, { 90, 140 });
        panel.add (high, { 100, 0, 90, 140 });
        // The 20 dB range is spread over 200 pixels, which makes 0.1 dB a pixel.
        low.setMouseDragSensitivity (200);
        high.setMouseDragSensitivity (200);
        linker.setLinked (true);

        instance.set (Param::lowShelfGain, 1.0f);
        instance.set (Param::highShelfGain, 2.0f);
        // Setting the start values leaves entries in the logs, which would otherwise be counted
        // with the test's own.
        lowLog.take();
        highLog.take();
    }

    // Delivers pending messages first, so that changes still waiting in the message loop are
    // included.
    std::array<float, 2> values()
    {
        deliverMessages();
        return { instance.get (Param::lowShelfGain), instance.get (Param::highShelfGain) };
    }

    BareInstance instance;
    GestureLog lowLog { instance.parameter (Param::lowShelfGain) },
        highLog { instance.parameter (Param::highShelfGain) };
    MSlider low { instance.state.getValueTreeState(), keys::lowShelfGain, SliderImages::none };
    MSlider high { instance.state.getValueTreeState(), keys::highShelfGain, SliderImages::none };
    SliderLinker linker { low, high };
    TestPanel panel;
    TestWindow& window = panel.window;
};

auto are (float low, float high)
{
    return testing::Pointwise (testing::FloatNear (0.001f), { low, high });
}
} // namespace

TEST (SliderLinker, TheLinkAndTheKeysChooseHowThePartnerMoves)
{
    const struct
    {
        bool linked;
        int keys;
        float partner;
    } cases[] {
        { true, 0, 3.0f },
        { false, 0, 1.0f },
        { false, shift, 3.0f },
        { true, shift, 3.0f },
        { false, shift | alt, -1.0f },
        { true, shift | alt, -1.0f },
        { false, shift | ctrl, 1.0f },
        { true, shift | alt | ctrl, 3.0f },
    };

    // The high knob goes from 2 to 0. Moving against it, the low one goes from 1 to 3; moving with
    // it, as alt asks, to -1; uncoupled, it stays at 1. With ctrl held as well, shift and alt no
    // longer count and the link alone decides.
    for (const auto& [linked, keys, partner] : cases)
    {
        Pair pair;
        pair.linker.setLinked (linked);
        pair.window.holdKeys (keys);
        pair.high.setValue (0.0);

        EXPECT_THAT (pair.values(), are (partner, 0.0f)) << linked << ", " << keys;
    }
}

TEST (SliderLinker, EveryKindOfEditMovesThePartnerInOneGestureOfItsOwn)
{
    const std::pair<std::function<void (Pair&)>, float> cases[] {
        { [] (Pair& pair) {
             pair.window.drag (pair.low, { 30, 0 });
         },
          4.0f },
        { [] (Pair& pair) { pair.window.turnWheel (pair.low, -1.0f); }, -2.0f },
        { [] (Pair& pair) { TestWindow::type (pair.low, "-5.5"); }, -5.5f },
        { [] (Pair& pair) { pair.window.doubleClick (pair.low); }, 0.0f },
        { [] (Pair& pair) { pair.low.keyPressed (juce::KeyPress (juce::KeyPress::downKey)); }, 0.99f },
    };

    for (const auto& [edit, low] : cases)
    {
        Pair pair;
        edit (pair);

        EXPECT_THAT (pair.values(), are (low, 3.0f - low));
        // The edited knob may leave empty gestures before the one that carries the value, but the
        // partner must show exactly one.
        EXPECT_THAT (pair.lowLog.take(), testing::AnyOf ("(v)", "()()(v)"));
        EXPECT_EQ (pair.highLog.take(), "(v)") << low;
    }
}

TEST (SliderLinker, AutomationAndRecallMoveOneKnobAloneAndTheLinkCarriesOnFromThere)
{
    Pair pair;
    const auto saved = pair.instance.save();

    // Runs off the message thread, as a host's automation can; the join makes sure the value is
    // set before it is read.
    std::thread ([&] { pair.instance.set (Param::lowShelfGain, 5.0f); }).join();
    EXPECT_THAT (pair.values(), are (5.0f, 2.0f));
    EXPECT_EQ (pair.highLog.take(), "");

    pair.window.drag (pair.low, { 10, 0 });
    // The drag adds 1 dB to 5 and takes 1 dB from 2, so the link counts from the present values
    // and not from the old sum of 3.
    EXPECT_THAT (pair.values(), are (6.0f, 1.0f));

    pair.instance.state.setStateInformation (saved);
    EXPECT_THAT (pair.values(), are (1.0f, 2.0f));
}

TEST (SliderLinker, ShiftCouplesFromTheMomentItIsPressedUntilItIsReleased)
{
    Pair pair;
    pair.linker.setLinked (false);
    pair.window.moveTo (pair.low);
    pair.window.press();

    // Three moves of 1 dB take the low knob from 1 to 4, but only the middle one, with shift,
    // takes the high knob from 2 to 1.
    for (const auto keys : { 0, shift, 0 })
    {
        pair.window.holdKeys (keys);
        pair.window.moveBy ({ 10, 0 });
    }

    pair.window.release();

    EXPECT_THAT (pair.values(), are (4.0f, 1.0f));
    EXPECT_EQ (pair.highLog.take(), "(v)");
}

TEST (SliderLinker, BothStopWhereThePartnerEndsAndComeBackTogether)
{
    Pair pair;
    pair.window.moveTo (pair.low);
    pair.window.press();

    // Going down 10.5 dB would put the high knob at 12.5, but it ends at 10 after 8 dB, so the low
    // one stops at 1 - 8 = -7.
    pair.window.moveBy ({ -105, 0 });
    EXPECT_THAT (pair.values(), are (-7.0f, 10.0f));
    EXPECT_NEAR (pair.low.getValue(), -7.0, 0.001);

    // The way back must also use up the 2.5 dB that went past the end; without that the low knob
    // would come to 3.5.
    pair.window.moveBy ({ 105, 0 });
    EXPECT_THAT (pair.values(), are (1.0f, 2.0f));
}

TEST (SliderLinker, DoesNotDriftOverALongDragOfTheSkewedKnobs)
{
    BareInstance instance;
    MSlider input (instance.state.getValueTreeState(), keys::input, SliderImages::none);
    MSlider output (instance.state.getValueTreeState(), keys::output, SliderImages::none);
    SliderLinker linker (input, output);
    linker.setLinked (true);

    // 2000 steps of 0.01 radians make a little over three full swings, enough for small errors to
    // show if they added up.
    for (int step = 0; step < 2000; ++step)
    {
        input.setValue (17.0 * std::sin (step * 0.01));
        ASSERT_NEAR (instance.get (Param::output), -instance.get (Param::input), 0.001f) << step;
    }
}

} // namespace q570::test
