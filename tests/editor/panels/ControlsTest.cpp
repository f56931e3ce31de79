/*
 * Works the editor's controls with a simulated mouse and keyboard and reads the parameters back.
 * The click tests feed tables of places to one shared helper, the drag tests compare distances
 * with values, and the label tests type text into the knobs. Where a log is kept, it is opened
 * before the action and must then hold one complete gesture. Rows of a table generally run in one
 * editor, so their order matters wherever a parameter comes up twice.
 */
#include "tests/editor/support/OpenEditor.h"
#include "tests/editor/support/TimerClock.h"
#include "tests/support/application/MessageLoop.h"

#include <gtest/gtest.h>

// What each place in the window does to its parameter, and that the host hears of it as one gesture.
namespace q570::test
{
namespace
{
// One row of a click table: where to click, which parameter to watch and the value it must have
// afterwards.
struct Click
{
    DesignArea area;
    Param param;
    float result;
    // Where in the area to click, as fractions of its width and height. The default is the centre;
    // a row overrides it when the place decides the value or when a spot off the centre is to be
    // tried.
    juce::Point<float> fractions { 0.5f, 0.5f };
};

// Clicks through the rows in one editor, so a row starts from the state that the rows before it
// left. Two equal places in a row can therefore expect 1 and then 0.
template <typename Panel>
void expectClicks (const std::vector<Click>& clicks)
{
    // The deck is tested in an editor opened with no stored entries, the other panels in one
    // opened with mainPanelAndBar.
    OpenEditor open (std::is_same_v<Panel, FXGUI> ? Entries {} : mainPanelAndBar);

    for (const auto& [area, param, result, fractions] : clicks)
    {
        SCOPED_TRACE (juce::String (keyOf (param)) + " to " + juce::String (result));
        // This has to be read before the click, as it decides whether the host should hear
        // anything.
        const auto isChange = open.get (param) != result;
        auto log = open.listenTo (param);

        open.click<Panel> (area, fractions);

        EXPECT_EQ (open.get (param), result);
        // The brackets are the start and end of the gesture and v is a value between them. A click
        // that changes nothing must not open an empty gesture either.
        EXPECT_EQ (log.take(), isChange ? "(v)" : "");
    }
}
} // namespace

TEST (Controls, OfTheTopBarWorkTheirParameters)
{
    using namespace layout::topBar;

    expectClicks<TopBar> ({ { bypassButton, Param::bypass, 1 },
                            { bypassButton, Param::bypass, 0 },
                            { polarityButton, Param::polarity, 1 },
                            { widenerKnob, Param::stageFocus, 0 },
                            { widenerKnob, Param::stageFocus, 1 },
                            { widenerStageButton, Param::centre, 1 } });
}

TEST (Controls, OfTheDeckWorkTheirParameters)
{
    using namespace layout::deck;

    // Bypass and speed toggle, but the thru and tape spots each set a fixed value. The second
    // click on thru finds tapeMode at 1 already, so it expects an empty log.
    expectClicks<FXGUI> ({ { powerHotSpot, Param::bypass, 1 },
                           { powerHotSpot, Param::bypass, 0 },
                           { speedHotSpot, Param::tapeSpeed, 1 },
                           { speedHotSpot, Param::tapeSpeed, 0 },
                           { thruHotSpot, Param::tapeMode, 1 },
                           { thruHotSpot, Param::tapeMode, 1 },
                           { tapeHotSpot, Param::tapeMode, 0 } });
}

TEST (Controls, OfTheMainPanelWorkTheirParameters)
{
    using namespace layout::mainPanel;

    // The lamp buttons toggle off the centre as well as on it. The switches go by the place
    // instead: tapeModeSwitch gives 1 three quarters of the way down and 0 a quarter of the way
    // down.
    expectClicks<MainGUI> ({ { lsButton, Param::lowShelfOn, 1, { 0.25f, 0.5f } },
                             { lsButton, Param::lowShelfOn, 0 },
                             { hsButton, Param::highShelfOn, 1, { 0.8f, 0.5f } },
                             { hsButton, Param::highShelfOn, 0 },
                             { biasLoButton, Param::biasLoOn, 0 },
                             { biasHiButton, Param::biasHiOn, 0 },
                             { shelfUpperHotSpot, Param::shelfPosition, 1 },
                             { shelfLowerHotSpot, Param::shelfPosition, 0 },
                             { tapeModeSwitch, Param::tapeMode, 1, { 0.5f, 0.75f } },
                             { tapeModeSwitch, Param::tapeMode, 0, { 0.5f, 0.25f } },
                             { tapeFormulaSwitch, Param::tapeFormula, 1, { 0.75f, 0.5f } },
                             { tapeSpeedSwitch, Param::tapeSpeed, 1, { 0.75f, 0.5f } } });
}

TEST (Controls, OfTheLowerBarWorkTheirParameters)
{
    using namespace layout::lowerBar;

    // The rate switch has three positions, told apart by both coordinates: at half height, 0.4
    // across gives 0 and 0.2 across gives 1, while 0.2 across near the bottom gives 2.
    expectClicks<BarGUI> ({ { lofiButton, Param::loFiOn, 0, { 0.65f, 0.5f } },
                            { lofiButton, Param::loFiOn, 1 },
                            { flangeButton, Param::flange, 1 },
                            { wfButton, Param::modulationOn, 0 },
                            { modModeLowerHotSpot, Param::modulationMode, 0 },
                            { modModeUpperHotSpot, Param::modulationMode, 1 },
                            { dlyButton, Param::dlyOn, 1 },
                            { dlyRateSwitch, Param::dlySpeed, 0, { 0.4f, 0.5f } },
                            { dlyRateSwitch, Param::dlySpeed, 1, { 0.2f, 0.5f } },
                            { dlyRateSwitch, Param::dlySpeed, 2, { 0.2f, 0.9f } } });
}

TEST (Controls, ThatTurnAreDraggedOverTheirOwnDistances)
{
    // Each parameter appears once, so each drag starts from its value on opening. The low shelf
    // gain spans 20 dB, so 25 of 250 pixels move it by 2. Hiss ends at the square root of 0.36,
    // which is 0.6 of its range. The lever travels 0.8 * 42 = 33.6 pixels, so 18 is just past the
    // half at 16.8.
    const struct
    {
        Param param;
        // Positive is up. Screen coordinates grow downwards, so the sign is turned round for the
        // drag.
        int pixelsUp;
        float result;
    } drags[] { // JUCE's 250 pixels for the whole range.
                { Param::input, 125, 18 },
                { Param::lowShelfGain, 25, 2 },
                { Param::highShelfGain, -25, -2 },
                { Param::biasLo, 50, 4 },
                { Param::biasHi, -50, -4 },
                { Param::hiss, 90, 60 }, // 36 % of the way, with a skew of 2
                // Twice the knob's height: 140 pixels, and 70 for a screw.
                { Param::loFiRange, 35, 5 },
                { Param::wow, 70, 60 },
                { Param::flutter, 35, 35 },
                { Param::dlyFeedback, 70, 50 },
                { Param::dlyOffset, 35, 2.5f },
                { Param::dlyBlend, -35, 25 },
                { Param::dlyLowPass, -35, 10750 },
                { Param::dlyHighPass, 35, 1000.5f },
                // Half of 0.8 of the lever's 42 pixels throws it.
                { Param::shelfPosition, 18, 1 },
                { Param::modulationMode, -18, 0 }
    };

    OpenEditor open (mainPanelAndBar);

    for (const auto& [param, pixelsUp, result] : drags)
    {
        auto log = open.listenTo (param);
        open.window->drag (open.slider (param), { 0, -pixelsUp });

        // The tolerance takes in the rounding of a value to its knob's step.
        EXPECT_NEAR (open.get (param), result, 0.01f) << keyOf (param);
        EXPECT_EQ (log.take(), "(v)") << keyOf (param);
    }
}

TEST (Controls, DragFinelyByATwentiethOfEachPixelWhateverTheNumberOfEvents)
{
    OpenEditor open (mainPanelAndBar);
    auto& window = *open.window;

    // Each knob stops on its own steps, of 0.01 dB and of 0.1 %.
    for (const auto& [param, start, plainChange, step] : { std::tuple { Param::lowShelfGain, 0.0f, 8.0f, 0.01f },
                                                           std::tuple { Param::wow, 10.0f, 100.0f * 100 / 140, 0.1f } })
    {
        // The same 100 pixels upwards, made in different ways. The number of events must not
        // matter, only the pixels and whether Ctrl or the right button is down while they are
        // covered.
        const struct
        {
            const char* name;
            std::function<void (MSlider&)> drag;
            // The distance expected from the start value, before the knob rounds to its step.
            float change;
        } drags[] {
            { "plainly",
              [&] (MSlider& knob) {
                  window.drag (knob, { 0, -100 }, TestWindow::left, 100);
              },
              plainChange },
            { "with Ctrl in one event",
              [&] (MSlider& knob)
              {
                  window.holdKeys (TestWindow::ctrl);
                  window.drag (knob, { 0, -100 }, TestWindow::left, 1);
              },
              plainChange / 20 },
            { "with Ctrl in a hundred",
              [&] (MSlider& knob)
              {
                  window.holdKeys (TestWindow::ctrl);
                  // A single pixel is worth only 8 / 20 / 100 = 0.004 dB here for the low shelf,
                  // less than its step of 0.01. If each event were rounded by itself, the drag
                  // would get nowhere, so the fractions have to add up across events.
                  window.drag (knob, { 0, -100 }, TestWindow::left, 100);
              },
              plainChange / 20 },
            { "with the right button in one event",
              [&] (MSlider& knob) {
                  window.drag (knob, { 0, -100 }, TestWindow::right, 1);
              },
              plainChange / 20 },
            { "with the right button in a hundred",
              [&] (MSlider& knob) {
                  window.drag (knob, { 0, -100 }, TestWindow::right, 100);
              },
              plainChange / 20 },
            { "with Ctrl from halfway",
              [&] (MSlider& knob)
              {
                  // The key goes down in the middle of the drag. The first 50 pixels keep their
                  // full worth and only the next 50 are fine: for the low shelf 4 + 0.2 = 4.2 dB.
                  // The value must not jump when the key is pressed.
                  window.moveTo (knob);
                  window.press();
                  window.moveBy ({ 0, -50 });
                  window.holdKeys (TestWindow::ctrl);
                  window.moveBy ({ 0, -50 });
                  window.release();
              },
              plainChange / 2 + plainChange / 40 },
        };

        for (const auto& [name, drag, change] : drags)
        {
            SCOPED_TRACE (juce::String (keyOf (param)) + " " + name);
            // The drags share one editor, so the start value is put back before each. Both starts
            // leave room for the largest change, and no drag runs into the end of a range.
            open.track.set (param, start);

            drag (open.slider (param));
            // With no argument no key is held, so Ctrl does not carry over into the next drag.
            window.holdKeys();

            // A knob may rest up to half a step from the exact value. For wow, 10 + 71.43 / 20 =
            // 13.571 becomes 13.6, which is 0.029 off and within 0.05.
            EXPECT_NEAR (open.get (param), start + change, step / 2 + 0.0001f);
        }
    }
}

TEST (Controls, ValueLabelsTakeAClickAsSoonAsThePointerArrives)
{
    OpenEditor open (mainPanelAndBar);

    for (const auto param : { Param::input, Param::dlyFeedback })
    {
        SCOPED_TRACE (keyOf (param));
        auto& knob = open.slider (param);
        // The value label is expected to be the knob's first child. The cast to a reference throws
        // if it is not, which fails the test.
        auto& label = dynamic_cast<juce::Label&> (*knob.getChildComponent (0));
        TimerClock fade (knob.laf.labelFade);

        // The label has faded in and out once. No timer runs between the pointer's return and the click.
        open.window->moveTo (knob);
        // The clock moves the fade on by hand, so the test does not wait in real time.
        fade.advance (200);
        open.window->moveAway();
        fade.advance (3000);
        // The label must be fully faded out here, or the click below would not show that an
        // invisible label takes it.
        ASSERT_EQ (label.getAlpha(), 0.0f);

        open.window->click (label);
        ASSERT_TRUE (label.isBeingEdited());

        for (const auto character : { '1', '2' })
            open.window->pressKey (juce::KeyPress (character, {}, character));

        open.window->pressKey (juce::KeyPress (juce::KeyPress::returnKey));
        deliverMessages();
        EXPECT_EQ (open.get (param), 12.0f);
    }
}

TEST (Controls, ValueLabelsReadEitherDecimalSeparatorAndIgnoreASlip)
{
    OpenEditor open (mainPanelAndBar, { { Param::hiss, 30.0f } });

    // The rows build on each other: a slip must leave the value of the row before it, so the three
    // after 1.5 expect 1.5 again. The first hiss row expects the 30 that the editor was opened
    // with.
    for (const auto& [param, typed, result] : std::vector<std::tuple<Param, const char*, float>> {
             { Param::input, "1,5", 1.5f },
             { Param::input, "abc", 1.5f },
             { Param::input, "", 1.5f },
             { Param::input, " - ", 1.5f },
             { Param::input, "-,25 dB", -0.25f },
             { Param::input, "-2.75", -2.75f },
             { Param::wow, "33,3", 33.3f },
             { Param::dlyLowPass, "2,5 kHz", 2500.0f },
             { Param::dlyLowPass, "k", 2500.0f },
             { Param::hiss, "x", 30.0f },
             { Param::hiss, "off", 0.0f },
         })
    {
        auto& knob = open.slider (param);
        TestWindow::type (knob, typed);

        EXPECT_NEAR (open.get (param), result, 0.001f) << keyOf (param) << ": " << typed;
        // After a slip the label must show the kept value again, not the text that was typed.
        EXPECT_EQ (dynamic_cast<juce::Label&> (*knob.getChildComponent (0)).getText(), knob.getTextFromValue (result));
    }
}

} // namespace q570::test
