/*
 * Checks the needles, readouts, repaints, glow and input tap of the meter, calling its timer
 * callback by hand instead of waiting for it. On a tick the meter takes its levels, from fields
 * the test sets or from a processor fed with rendered audio, and moves its needles and readouts.
 * Snapshots then show what it draws, and the window's list of repaints shows what was marked for
 * drawing. The input tap lives in a shared flag, in the processor's state and in the stored
 * settings, and the tests check that these agree.
 */
#include "editor/meters/IOMeter.h"

#include "core/ProcessWideFlags.h"
#include "editor/DesignGrid.h"
#include "tests/editor/support/OpenEditor.h"
#include "tests/editor/support/Pixels.h"
#include "tests/editor/support/TestPanel.h"
#include "tests/support/application/Track.h"

#include <gtest/gtest.h>

namespace q570::test
{
namespace
{
/** A meter on screen, whose levels the test sets. */
struct ShownMeter
{
    explicit ShownMeter (int channel = 0)
        : meter (
            track.processor, [this] { return inputDb; }, [this] { return outputDb; }, channel)
    {
        // The meter for channel 1 is one pixel narrower, 403 against 404.
        panel.add (meter, { 404 - channel, 203 });
    }

    void tick (int count)
    {
        while (--count >= 0)
            meter.timer.timerCallback();
    }

    juce::Rectangle<int> pixelsOf (const DesignArea& area) const
    {
        return DesignGrid (meter, layout::meter::section).pixelsUnder (area);
    }

    // The meter's lambdas read these through this, so a new value shows only after the next tick.
    float inputDb = -100.0f, outputDb = -100.0f;
    // The meter is built on this track's processor, so the track has to come before it and outlive
    // it.
    Track track;
    IOMeter meter;
    TestPanel panel;
};
} // namespace

TEST (IOMeter, DrawsTheBlackInputNeedleOverTheRedOutputNeedle)
{
    ShownMeter shown;
    shown.inputDb = -13.0f;
    shown.outputDb = -23.0f;
    shown.tick (100);

    juce::Image expected (juce::Image::ARGB, 404, 203, true);

    // The needles stand 3 dB above the levels: -23 is drawn as -20, frame 40, and -13 as -10,
    // frame 79. Red is drawn first so that black covers it where they cross.
    for (const auto& [art, frame] : { std::pair { artwork::redNeedle, 40 }, { artwork::blackNeedle, 79 } })
    {
        juce::Graphics g (expected);
        ScaledImage needle (art);
        needle.load();
        needle.draw (g, expected.getBounds().toFloat().getProportion (juce::Rectangle { 0.17f, 0.3f, 0.7f, 0.58f }),
                     frame);
    }

    // The expected picture has no readouts, so only the 145 columns from 125 on are compared.
    const juce::Rectangle betweenTheReadouts { 125, 0, 145, 203 };
    EXPECT_EQ (largestDifference (snapshot (shown.meter).getClippedImage (betweenTheReadouts),
                                  expected.getClippedImage (betweenTheReadouts)),
               0);
}

TEST (IOMeter, RepaintsOnlyWhatMovesAndNothingAtRest)
{
    ShownMeter shown;
    shown.tick (100);
    snapshot (shown.meter);
    // Drops the repaints of the first swing, so that the next hundred ticks start from an empty
    // list.
    shown.panel.window.takeRepaints();
    shown.tick (100);
    EXPECT_TRUE (shown.panel.window.takeRepaints().isEmpty());

    const auto needleArea = shown.pixelsOf (layout::meter::needleArea);
    const auto readoutArea = shown.pixelsOf (layout::meter::outputReadout);
    shown.outputDb = -20.0f;
    shown.tick (100);

    for (const auto outputDb : { -10.0f, -12.0f, -30.0f })
    {
        SCOPED_TRACE (outputDb);
        const auto before = snapshot (shown.meter);
        shown.outputDb = outputDb;
        shown.tick (1);
        const auto after = snapshot (shown.meter);
        auto repaints = shown.panel.window.takeRepaints();

        auto changedButNotRepainted = 0;

        // A changed pixel outside the repaint list would stay stale on the screen, which the
        // snapshots alone cannot show, as they draw the meter afresh.
        for (int y = 0; y < after.getHeight(); ++y)
            for (int x = 0; x < after.getWidth(); ++x)
                if (before.getPixelAt (x, y) != after.getPixelAt (x, y) && ! repaints.containsPoint ({ x, y }))
                    ++changedButNotRepainted;

        EXPECT_EQ (changedButNotRepainted, 0);

        // The needle's frames are mostly clear, and what is clear in both the old and the new is left alone.
        auto ofTheNeedle = repaints;
        ofTheNeedle.subtract (readoutArea);
        ofTheNeedle.subtract (needleArea);
        EXPECT_TRUE (ofTheNeedle.isEmpty());

        // Starts again from the full list, because the subtractions above have used up the copy.
        ofTheNeedle = repaints;
        ofTheNeedle.subtract (readoutArea);
        ofTheNeedle.consolidate();
        auto repaintedPixels = 0;

        for (const auto& area : ofTheNeedle)
            repaintedPixels += area.getWidth() * area.getHeight();

        EXPECT_GT (repaintedPixels, 0);
        // Marking the whole needle area on a tick would also pass the checks above, so this sets a
        // limit of three quarters of it.
        EXPECT_LT (repaintedPixels, needleArea.getWidth() * needleArea.getHeight() * 3 / 4);
    }
}

TEST (IOMeter, ReadsNoHigherThanTwelveDecibelsAndMarksWhatGoesOver)
{
    ShownMeter shown;
    shown.inputDb = 9.0f;
    shown.tick (100);
    // 9 plus the 3 dB is exactly 12, which is still shown without the mark.
    EXPECT_EQ (shown.meter.getReadout (MeterDirection::input).getText(), "12.00");

    shown.inputDb = 20.0f;
    shown.tick (1);
    EXPECT_EQ (shown.meter.getReadout (MeterDirection::input).getText(), ">12.00");
    shown.panel.window.takeRepaints();

    // Needle and readout already stand at their ends, so an even higher level has nothing to
    // change.
    shown.inputDb = 30.0f;
    shown.tick (100);
    EXPECT_TRUE (shown.panel.window.takeRepaints().isEmpty());
}

TEST (IOMeter, ShowsInTheWindowThatAnInputIsOverUntilItsReadingSinks)
{
    OpenEditor open ({}, { { Param::input, 18.0f } });
    const auto& readout = open.find<IOMeter>().getReadout (MeterDirection::input);
    auto& meterTimer = open.find<IOMeter>().timer;

    open.track.render (sine (1000.0, 1.0, 48000.0, 4800, 2));
    meterTimer.timerCallback();
    EXPECT_EQ (readout.getText(), ">12.00");

    // Held for a second, and then sinking towards a level 20 dB lower.
    for (int tick = 0; tick < 40; ++tick)
    {
        open.track.render (sine (1000.0, 0.1, 48000.0, 1440, 2));
        meterTimer.timerCallback();
        // A pass renders 1440 samples, or 30 ms at 48 kHz: ticks 0 to 32 make 990 ms and are held,
        // and tick 33 is the first to sink.
        EXPECT_EQ (readout.getText().startsWithChar ('>'), tick < 33) << tick;
    }
}

TEST (IOMeter, OpensAtRestAfterSilenceThatFollowedAPrepare)
{
    OpenEditor open;
    open.close();
    // If the averages' start value of 0 dB were still there when the editor opens, the readouts
    // would come up above -60.00.
    open.track.prepare (open.track.format);
    open.track.render (constant (0.0, 4800, 2));
    open.open();

    const auto expectAtRest = [&]
    {
        for (auto* child : open.find<MainGUI>().getChildren())
        {
            if (auto* meter = dynamic_cast<IOMeter*> (child))
            {
                meter->timer.timerCallback();

                for (const auto direction : { MeterDirection::input, MeterDirection::output })
                    EXPECT_EQ (meter->getReadout (direction).getText(), "-60.00");
            }
        }
    };

    // Before the next block, as in a host that sends none while it is stopped, and after it.
    expectAtRest();
    open.track.render (constant (0.0, 512, 2));
    expectAtRest();
}

TEST (IOMeter, AtItsFloorReadsTheEndOfTheScaleWhereItsNeedlesRest)
{
    ShownMeter atFloor, below;
    // Both levels must look alike: the 3 dB added higher up the scale must not lift a level of -60
    // to a reading of -57.
    atFloor.inputDb = atFloor.outputDb = -60.0f;
    below.inputDb = below.outputDb = -80.0f;
    atFloor.tick (100);
    below.tick (100);

    EXPECT_EQ (largestDifference (snapshot (atFloor.meter), snapshot (below.meter)), 0);

    // Just above it, the readouts say so.
    atFloor.inputDb = -59.0f;
    atFloor.tick (1);
    EXPECT_GT (
        largestDifference (snapshot (atFloor.meter).getClippedImage (atFloor.pixelsOf (layout::meter::inputReadout)),
                           snapshot (below.meter).getClippedImage (below.pixelsOf (layout::meter::inputReadout))),
        0);
}

TEST (IOMeter, EachMeterShowsItsOwnChannelOfTheProcessor)
{
    Track track (thru);

    // The averages start from 0 dB, which has to be played and read away.
    track.render (constant (0.0, 2048, 2));

    // Channel 0 is enough, as only the left meter has to stay at rest below.
    for (const auto direction : { MeterDirection::input, MeterDirection::output })
        track.processor.getMeters().takeAverageMeterLevel (direction, 0);

    track.render (constant (0.0, 512, 2));
    IOMeter left (track.processor, 0), right (track.processor, 1);
    TestPanel panel;
    panel.add (left, { 404, 203 });
    panel.add (right, { 404, 0, 403, 203 });
    panel.window.takeRepaints();

    auto signal = sine (1000.0, 0.5, 48000.0, 24000, 2);
    signal.clear (0, 0, signal.getNumSamples());
    track.render (signal);
    left.timer.timerCallback();
    right.timer.timerCallback();

    const auto repaints = panel.window.takeRepaints();
    EXPECT_FALSE (repaints.intersectsRectangle (left.getBounds()));
    EXPECT_TRUE (repaints.intersectsRectangle (right.getBounds()));
}

TEST (IOMeter, GlowsWithTheDynamicEqOnlyWhileTapeRunsWithASignal)
{
    for (const auto channel : { 0, 1 })
    {
        ShownMeter shown (channel);
        auto& track = shown.track;

        // Ticks the meter once and compares the strip above the needles, whose pictures start near
        // row 61 (0.3 of 203), with both glow pictures at the given opacity. The width of 403 fits
        // either channel, and a difference of 1 is allowed for rounding.
        const auto showsGlow = [&] (float opacity)
        {
            const juce::Rectangle aboveTheNeedles { 403, 60 };
            const auto mid = channel == 0 ? artwork::leftOverloadMid : artwork::rightOverloadMid;
            const auto high = channel == 0 ? artwork::leftOverloadHigh : artwork::rightOverloadHigh;
            shown.tick (1);

            return largestDifference (snapshot (shown.meter).getClippedImage (aboveTheNeedles),
                                      stackOf (aboveTheNeedles, { { mid, 0, {}, opacity }, { high, 0, {}, opacity } }))
                   <= 1;
        };

        track.render (whiteNoise (1.0, 24000, 2));
        auto sumDb = 0.0f;

        for (int band = 0; band < numBands; ++band)
            sumDb += std::abs (track.processor.getEngineReadings().getGainMeter (band));

        // With hardly any gain change, the glow would be too faint to tell from none.
        ASSERT_GT (sumDb, 1.0f);

        shown.inputDb = -58.0f;
        // The bands' gains are summed without their signs, and 10 dB gives full opacity, so a sum
        // of 4 dB would give 0.4.
        EXPECT_TRUE (showsGlow (std::min (sumDb / 10, 1.0f)));

        shown.inputDb = -58.1f;
        EXPECT_TRUE (showsGlow (0.0f));

        shown.inputDb = 0.0f;
        // No block is rendered before the check, so the setting alone has to put the glow out.
        track.set (thru);
        EXPECT_TRUE (showsGlow (0.0f));

        track.set (Param::tapeMode, 0.0f);
        track.playing = false;
        track.render (whiteNoise (1.0, 512, 2));
        EXPECT_TRUE (showsGlow (0.0f));
    }
}

TEST (IOMeter, TheInputTapStartsFromTheStoredSetting)
{
    Track track;

    // 0 and 1 mean off; the other values tried, and a missing setting, mean on. The missing one
    // has to come first, while this track has nothing written yet.
    for (const auto& [stored, isOn] : { std::pair { -1, true }, { 0, false }, { 2, true }, { 1, false }, { 5, true } })
    {
        if (stored != PresetStore::missingSetting)
            track.processor.getPresets().writeSetting (stored, keys::inputMeterTap);

        // Gives the shared flag the wrong value, so that the meter's constructor has to put it
        // right.
        inputMeterTap = ! isOn;
        const IOMeter meter (track.processor, 0);

        EXPECT_EQ (meter.inputTapButton.getToggleState(), isOn) << stored;
        EXPECT_EQ (inputMeterTap, isOn) << stored;
    }
}

TEST (IOMeter, EitherInputTapFlipsBothAndIsStored)
{
    ShownMeter shown;
    auto& processor = shown.track.processor;
    IOMeter other (processor, 1);
    shown.panel.add (other, { 404, 0, 403, 203 });
    shown.meter.pairWith (other);

    // The tap starts on while nothing is stored, so the first click, on one meter, turns it off,
    // and the second, on the other meter, turns it on again.
    for (const auto isOn : { false, true })
    {
        // Cleared before the click, so that a request from the last pass is not taken for a new
        // one.
        processor.hostNotifyRequest = false;
        shown.panel.window.click ((isOn ? other : shown.meter).inputTapButton);

        EXPECT_EQ (shown.meter.inputTapButton.getToggleState(), isOn);
        EXPECT_EQ (other.inputTapButton.getToggleState(), isOn);
        EXPECT_EQ (inputMeterTap, isOn);
        EXPECT_EQ (static_cast<int> (processor.getState().getStateValue (keys::inputMeterTap)), isOn ? 2 : 1);
        EXPECT_EQ (static_cast<int> (processor.getPresets().readSetting (keys::inputMeterTap)), isOn ? 2 : 1);
        EXPECT_TRUE (processor.hostNotifyRequest);
    }
}

} // namespace q570::test
