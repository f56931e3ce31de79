/*
 * Tests what the main panel adds to its single controls: linked and coupled knobs, lamp colours,
 * darkening, the bypass picture and the band editor it keeps out of sight. Mouse and keys drive
 * the couplings, and the results are read from the parameters. Looks are judged by comparing
 * pictures, either with a reference taken earlier in the same test or with one built from the
 * artwork.
 */
#include "tests/editor/support/Looks.h"
#include "tests/support/application/MessageLoop.h"

#include <gtest/gtest.h>

namespace q570::test
{

TEST (MainGUI, LinksInputAndOutputUntilTheLinkIsClickedOff)
{
    OpenEditor open;
    auto output = open.listenTo (Param::output), infoDump = open.listenTo (Param::infoDump);

    open.window->drag (open.slider (Param::input), { 0, -40 });
    EXPECT_GT (open.get (Param::input), 1.0f);
    // Output mirrors input with the opposite sign. The tolerance is a little over one step of
    // 0.01, as both knobs round.
    EXPECT_NEAR (open.get (Param::output), -open.get (Param::input), 0.011f);
    EXPECT_EQ (output.take(), "(v)");

    // The first click unlinks and stores 1, the second links again and stores 2. Output then hears
    // nothing of the first drag of input and one gesture from the second.
    for (const auto& [stored, outputHears] : { std::pair { 1, "" }, std::pair { 2, "(v)" } })
    {
        open.click<MainGUI> (layout::mainPanel::linkButton);
        open.letTimePass();
        open.letTimePass();
        EXPECT_EQ (open.entry (keys::link), juce::var (stored));
        // Taking a log empties it, so each round sees only its own click.
        EXPECT_EQ (infoDump.take(), "(v)");

        open.window->drag (open.slider (Param::input), { 0, 10 });
        EXPECT_EQ (output.take(), outputHears);
    }
}

TEST (MainGUI, CouplesTheShelvesAndTheBiasWhileShiftIsHeld)
{
    OpenEditor open;
    // Shift stays down for both drags. The dragged knob goes up, 25 pixels for 2 dB and 50 for 4,
    // and its partner goes down by as much.
    open.window->holdKeys (TestWindow::shift);

    open.window->drag (open.slider (Param::lowShelfGain), { 0, -25 });
    open.window->drag (open.slider (Param::biasHi), { 0, -50 });

    EXPECT_NEAR (open.get (Param::highShelfGain), -2.0f, 0.01f);
    EXPECT_NEAR (open.get (Param::biasLo), -4.0f, 0.01f);
}

TEST (MainGUI, ShowsAnOrangeLampOverAKnobAtZero)
{
    OpenEditor open ({ { keys::deckExpanded, 1 }, { keys::windowWidth, 1568 } }, { { Param::biasHi, 3.0f } });

    const auto showsOrange = [&] (Param param)
    {
        // The reference is a separate button that is switched on without notifying anyone. Its
        // size is that of the panel's buttons at a window width of 1568, so the pictures can be
        // compared exactly.
        MToggleButton orange (ButtonImages::sectionLed);
        orange.setSize (120, 34);
        orange.setToggleState (true, juce::dontSendNotification);
        const TestWindow window (orange);

        return largestDifference (snapshot (open.find<MToggleButton> (keyOf (param))), snapshot (orange)) == 0;
    };

    // The gain decides: the low shelf starts at 0 and shows orange, the high bias starts at 3 and
    // does not. Swapping the two gains swaps the answers.
    EXPECT_TRUE (showsOrange (Param::lowShelfOn));
    EXPECT_FALSE (showsOrange (Param::biasHiOn));

    open.track.set ({ { Param::lowShelfGain, 0.5f }, { Param::biasHi, 0.0f } });
    EXPECT_FALSE (showsOrange (Param::lowShelfOn));
    EXPECT_TRUE (showsOrange (Param::biasHiOn));
}

TEST (MainGUI, DarkensWhatIsNotHeard)
{
    OpenEditor open;
    const Looks lit (open, { keys::tapeFormula, keys::tapeSpeed, keys::link, keys::lowShelfOn, keys::biasHiOn });

    open.track.set (thru);
    EXPECT_EQ (lit.getChanges(), "xx---");

    // The switch looks different in each position, so its reference is taken after thru is set.
    // Only then does a change of look come from bypass alone.
    const Looks tapeModeInThru (open, { keys::tapeMode });
    open.track.set (Param::bypass, 1.0f);
    EXPECT_EQ (tapeModeInThru.getChanges(), "x");

    open.track.set (Param::tapeMode, 0.0f);
    EXPECT_EQ (lit.getChanges(), "xxxxx");
}

TEST (MainGUI, PutsTheMeterLightsOutInBypass)
{
    OpenEditor open ({ { keys::deckExpanded, 1 }, { keys::windowWidth, 1568 } });
    auto& panel = open.find<MainGUI>();

    // With the children hidden, only what the panel itself paints is left to compare with the
    // artwork.
    for (auto* child : panel.getChildren())
        child->setVisible (false);

    EXPECT_LE (largestDifference (snapshot (panel), frameOf (artwork::mainBackground)), 1);

    // Forgets earlier repaints, so that the check at the end proves that bypass repaints the whole
    // panel.
    open.window->takeRepaints();
    open.track.set (Param::bypass, 1.0f);

    const auto bypassed = stackOf (panel.getBounds(), { { artwork::mainBackground }, { artwork::bypassOverlay } });
    EXPECT_LE (largestDifference (snapshot (panel), bypassed), 1);
    EXPECT_TRUE (open.window->takeRepaints().containsRectangle (panel.getBounds()));
}

TEST (MainGUI, KeepsTheBandEditorWorkingButOutOfSight)
{
    OpenEditor open;
    auto& bands = open.find<MainGUI>().getBandEditor();

    bands.bandPages[0].listenSwitch.setToggleState (true, juce::dontSendNotification);
    // The selector counts from 1 and the pages from 0, so 3 shows bandPages[2]. Going on to 7 has
    // to leave that page in place.
    bands.bandSelector.setValue (3, juce::sendNotificationSync);
    bands.bandSelector.setValue (7, juce::sendNotificationSync);

    for (const auto& page : bands.bandPages)
    {
        EXPECT_EQ (page.isVisible(), &page == &bands.bandPages[2]);
        // isVisible is the page's own flag, while isShowing also needs visible parents. The chosen
        // page is thus ready but not seen.
        EXPECT_FALSE (page.isShowing());
        // Choosing a band also switches listening off, on the first page too, where it was turned
        // on above.
        EXPECT_FALSE (page.listenSwitch.getToggleState());
    }

    open.state.setStateValue (6.0, keys::displayRange);
    // The entry was written straight into the state, so the editor has to read it before the
    // buttons count from it: 6 + 1 + 1 - 1 = 7.
    bands.refreshFromState();

    for (auto* button : { &bands.rangeUpButton, &bands.rangeUpButton, &bands.rangeDownButton })
        button->triggerClick();

    // triggerClick only posts a message, so the clicks take effect here.
    deliverMessages();
    EXPECT_EQ (open.entry (keys::displayRange), juce::var (7.0));
}

} // namespace q570::test
