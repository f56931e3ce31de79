/*
 * Checks an animation by the pixels it draws, the repaints it asks for and the pictures it
 * decodes. Deck joins a track, the animation that reads it, a clock for its timers and a panel on
 * screen. A test changes the track, lets the clock advance or calls a timer itself, and then
 * compares a snapshot with layers listed from the bottom up.
 */
#include "editor/panels/TapeFXAnimation.h"

#include "tests/editor/support/Pixels.h"
#include "tests/editor/support/TestPanel.h"
#include "tests/editor/support/TimerClock.h"
#include "tests/support/application/Track.h"

#include <gtest/gtest.h>

namespace q570::test
{
namespace
{
struct Deck
{
    explicit Deck (const Settings& settings = {}) : track (settings) { panel.add (animation, { 1568, 660 }); }

    void setPlaying (bool isPlaying)
    {
        track.playing = isPlaying;
        track.render (constant (0.0, 16, 2));
    }

    // Calls the callback directly, past the clock, so that a test can count steps instead of
    // milliseconds. Zero times calls nothing.
    void call (int timerId, int times)
    {
        while (--times >= 0)
            animation.timerCallback (timerId);
    }

    /** `layers` lie under the head, and `overlay` over it. */
    bool shows (std::vector<Layer> layers, int headFrame = 0, float overlay = 0.0f)
    {
        layers.insert (layers.end(), { { artwork::headModule, 0, { 644, 319 } },
                                       { artwork::head, headFrame, { 709, 387 } },
                                       { artwork::thruOverlay, 0, {}, overlay } });

        // A difference of one level in 255 is let through, for rounding where layers are blended.
        return largestDifference (snapshot (animation), stackOf (animation.getBounds(), layers)) <= 1;
    }

    Track track;
    TapeFXAnimation animation { track.processor };
    TimerClock clock { animation };
    TestPanel panel;
};

std::vector<Layer> reels900 (int leftFrame = 0, int rightFrame = 0, float opacity = 1.0f)
{
    return { { artwork::leftReel900, leftFrame, { 97, 110 }, opacity },
             { artwork::rightReel900, rightFrame, { 868, 110 }, opacity } };
}

/** The 456 reels, under what is left of the 900 ones. */
std::vector<Layer> reels456 (float opacity, float opacityOf900)
{
    auto layers = reels900 (0, 0, opacityOf900);
    layers.insert (layers.begin(), { { artwork::leftReel456, 0, { 97, 110 }, opacity },
                                     { artwork::rightReel456, 0, { 868, 110 }, opacity } });
    return layers;
}
} // namespace

TEST (TapeFXAnimation, StandsStillAndRepaintsNothingUntilTheHostPlays)
{
    Deck deck;
    // Drops what opening the panel asked for, so that the check below sees only the second that
    // passed.
    deck.panel.window.takeRepaints();
    deck.clock.advance (1000);

    EXPECT_TRUE (deck.shows (reels900()));
    EXPECT_TRUE (deck.panel.window.takeRepaints().isEmpty());

    deck.setPlaying (true);
    deck.clock.advance (1000);

    auto repaints = deck.panel.window.takeRepaints();

    // Each area must have been repainted whole, and once the three are subtracted nothing may be
    // left. They do not overlap, so taking one away cannot spoil the check of the next.
    for (const auto area : { juce::Rectangle { 97, 110, 604, 342 }, { 868, 110, 605, 342 }, { 709, 387, 150, 201 } })
    {
        EXPECT_TRUE (repaints.containsRectangle (area));
        repaints.subtract (area);
    }

    EXPECT_TRUE (repaints.isEmpty());

    deck.track.set (Param::bypass, 1.0f);
    // The animation gets 100 ms to notice the bypass, and its repaints up to then are dropped.
    deck.clock.advance (100);
    deck.panel.window.takeRepaints();
    deck.clock.advance (1000);
    EXPECT_TRUE (deck.panel.window.takeRepaints().isEmpty());
}

TEST (TapeFXAnimation, TurnsTheHeadWithTheLeftReelAndWrapsToFrameZero)
{
    Deck deck;
    deck.setPlaying (true);
    deck.call (TapeFXAnimation::controlTimer, 10);

    // Each step is now 1.52 frames.
    deck.call (TapeFXAnimation::leftReelTimer, 59);
    deck.call (TapeFXAnimation::rightReelTimer, 39);
    EXPECT_TRUE (deck.shows (reels900 (89, 59), 89));

    deck.call (TapeFXAnimation::leftReelTimer, 1);
    // The 40th step takes the right reel to 60.8, past its frame 59, so it starts again at 0 and
    // the 41st shows frame 1. Carrying the remainder over 60 would give 2.32, and so frame 2.
    deck.call (TapeFXAnimation::rightReelTimer, 2);
    EXPECT_TRUE (deck.shows (reels900 (0, 1), 0));
}

TEST (TapeFXAnimation, BringsTheNewFormulaInBeforeTheOldOneGoes)
{
    Deck deck;
    deck.track.set (Param::tapeFormula, 1.0f);

    for (const auto& [ms, in, out] :
         { std::tuple { 80, 0.4f, 1.0f }, { 120, 1.0f, 1.0f }, { 40, 1.0f, 0.8f }, { 200, 1.0f, 0.0f } })
    {
        // The times add up to 80, 200, 240 and 440 ms. The new reels take 200 ms to come in (80 /
        // 200 = 0.4), and only then do the old ones take 200 ms to go (1 - 40 / 200 = 0.8).
        deck.clock.advance (ms);
        EXPECT_TRUE (deck.shows (reels456 (in, out))) << in << ", " << out;
    }
}

TEST (TapeFXAnimation, OpensEmptyInThruAndFadesToTheReels)
{
    Deck deck (thru);
    deck.setPlaying (true);
    deck.panel.window.takeRepaints();
    deck.clock.advance (400);

    EXPECT_EQ (largestDifference (snapshot (deck.animation), frameOf (artwork::thruOverlay)), 0);
    EXPECT_TRUE (deck.panel.window.takeRepaints().isEmpty());

    Deck stopped (thru);
    stopped.track.set (Param::tapeMode, 0.0f);
    stopped.clock.advance (80);
    // The reels are at full opacity from the start, and it is the overlay that fades: 1 - 80 / 200
    // = 0.6. After 160 ms more it is gone.
    EXPECT_TRUE (stopped.shows (reels900(), 0, 0.6f));

    stopped.clock.advance (160);
    EXPECT_TRUE (stopped.shows (reels900()));
}

// Strongest in a process of its own, as ctest runs it, where no other test has decoded anything.
TEST (TapeFXAnimation, DecodesAndTicksOnlyForWhatIsSeen)
{
    // Another test may have decoded these before, so the checks look for a change from here and
    // not for a fixed answer.
    const auto had900 = isDecoded (artwork::leftReel900), had456 = isDecoded (artwork::leftReel456);

    Deck deck (thru);
    deck.setPlaying (true);
    deck.clock.advance (100);
    deck.panel.setVisible (false);
    EXPECT_TRUE (deck.clock.isIdle());

    deck.track.set ({ { Param::tapeMode, 0.0f }, { Param::tapeFormula, 1.0f } });
    // Drawing while the panel is hidden must not decode the reels that the new settings call for.
    snapshot (deck.animation);
    EXPECT_EQ (isDecoded (artwork::leftReel456), had456);

    deck.panel.setVisible (true);
    deck.clock.advance (100);
    EXPECT_TRUE (isDecoded (artwork::leftReel456));
    EXPECT_EQ (isDecoded (artwork::leftReel900), had900);
}

} // namespace q570::test
