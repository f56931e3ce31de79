/*
 * Compares the deck's picture with one stacked from its artwork, lamp by lamp. A helper sets the
 * transport, renders a block and runs the deck's timer callback, after which the lamps can be
 * looked at. The last test goes by the repainted areas instead, to see that an unchanged state
 * costs no painting.
 */
#include "tests/editor/support/OpenEditor.h"
#include "tests/editor/support/Pixels.h"

#include <gtest/gtest.h>

namespace q570::test
{
namespace
{
const Layer background { artwork::deckBackground };
// The last pair is the lamp's top left corner in the deck's picture at a window width of 1568.
const Layer power { artwork::powerLamp, 0, { 211, 521 } }, thirtyIps { artwork::speedLamp, 0, { 339, 520 } };
const Layer load { artwork::loadLamp, 0, { 1132, 521 } }, pre { artwork::preLamp, 0, { 431, 559 } };
const Layer play { artwork::playLamp, 0, { 1227, 559 } }, record { artwork::recordLamp, 0, { 1029, 559 } };
const Layer stop { artwork::stopLamp, 0, { 1135, 559 } }, sync { artwork::syncLamp, 0, { 434, 522 } };

// The order matters: the processor learns of the transport while it renders, and the deck only
// looks when its timer fires. The callback is called directly so that no test waits for it.
void setPlaying (OpenEditor& open, bool isPlaying)
{
    open.track.playing = isPlaying;
    open.track.render (constant (0.0, 16, 2));
    open.find<FXGUI>().transportTimer.timerCallback();
}
} // namespace

TEST (FXGUI, LightsTheLampsOfWhatTheMachineIsDoing)
{
    const struct
    {
        Settings settings;
        bool isPlaying;
        std::vector<Layer> layers;
    } steps[] { { {}, false, { background, power, stop, sync } },
                { { { Param::tapeSpeed, 1.0f } }, true, { background, power, thirtyIps, play, record, sync } },
                { thru, true, { background, power, load, pre, play, record } },
                { { { Param::bypass, 1.0f } }, true, { background } } };

    OpenEditor open ({ { keys::windowWidth, 1568 } });
    auto& deck = open.find<FXGUI>();
    // The moving reels are not among the expected layers, so they are hidden.
    open.find<TapeFXAnimation>().setVisible (false);

    for (const auto& step : steps)
    {
        open.track.set (step.settings);
        setPlaying (open, step.isPlaying);

        // A difference of one level is allowed for rounding when layers are blended. The printed
        // number is the index of the step.
        EXPECT_LE (largestDifference (snapshot (deck), stackOf (deck.getBounds(), step.layers)), 1) << &step - steps;
    }
}

TEST (FXGUI, ShowsNoRecordingWhileTheTapeIsOutOfThePath)
{
    OpenEditor open ({ { keys::windowWidth, 1568 } }, thru);
    auto& deck = open.find<FXGUI>();
    setPlaying (open, true);

    const auto shown = snapshot (deck);
    const auto expected = stackOf (deck.getBounds(), { background, play });

    for (const auto& lamp : { layout::deck::recordLamp, layout::deck::playLamp })
    {
        // The layout's areas may have fractions, but images are clipped at whole pixels.
        const auto area = wholePixelsOf ({ lamp.x, lamp.y, lamp.width, lamp.height });
        EXPECT_LE (largestDifference (shown.getClippedImage (area), expected.getClippedImage (area)), 2) << lamp.x;
    }
}

TEST (FXGUI, RepaintsOnlyTheLampsThatChange)
{
    OpenEditor open (Entries {});
    setPlaying (open, false);
    // Taking the repaints also empties the list, so what opening and settling caused does not
    // count below.
    open.window->takeRepaints();

    setPlaying (open, false);
    EXPECT_TRUE (open.window->takeRepaints().isEmpty());

    // RECORD, STOP and PLAY, side by side, below the top strip.
    setPlaying (open, true);
    // This editor has its default size, about half the width used above: the record lamp's 1029
    // becomes 514.
    EXPECT_EQ (open.window->takeRepaints().getBounds(), juce::Rectangle (514, 304, 154, 19));
}

} // namespace q570::test
