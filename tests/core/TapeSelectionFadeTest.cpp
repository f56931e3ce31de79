/*
 * Checks the dip in gain that hides a change of tape selection: five steps of 30 ms down, the
 * switch, then five steps up. The first tests run the fade alone on blocks of ones, so that the
 * samples read directly as its gain. The others run it inside a Track and null the output against
 * an undipped reference scaled by fadeGains. Those render a block before the change, because a
 * change ahead of the first block switches without a fade.
 */
#include "core/TapeSelectionFade.h"

#include "tests/support/application/Track.h"
#include "tests/support/signals/Measurements.h"

#include <gmock/gmock.h>

#include <thread>

namespace q570::test
{

namespace
{
constexpr double rate = 48000.0;
constexpr int step = 1440; // 30 ms
const auto tone = sine (1500.0, 0.1, rate, 1024, 2);
const auto longTone = sine (1500.0, 0.1, rate, 15 * step, 2);

/** The gain over each 30 ms after a change: five steps down, the switch at 0.5, and five up. */
constexpr std::array<double, 15> fadeGains {
    1.0, 0.9, 0.8, 0.7, 0.6, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.0, 1.0, 1.0, 1.0
};
constexpr int stepsBeforeTheSwitch = 5;

bool isInThru (Track& track)
{
    // The first render is thrown away so that only settled output is judged. Both together last
    // 2048 samples, well short of the 7200 before a switch, so a fade that has just begun still
    // answers false here.
    track.render (tone);
    return nullDepthDb (track.render (tone), tone) < -80.0;
}

Signal stepOf (const Signal& signal, size_t index)
{
    return slice (signal, static_cast<int> (index) * step, step);
}
} // namespace

TEST (TapeSelectionFade, SwitchesAtTheBottomOfFiveStepsAndFallsAgainFromWhereItIs)
{
    std::vector<int> tenths, switchedAt;
    TapeSelectionFade fade;
    fade.prepare (rate);
    fade.startTapeSelectionFade();

    for (int index = 0; index < 16; ++index)
    {
        auto block = constant (1.0, step);

        // process answers true for the block at whose end the switch falls, and the next block is
        // the one at 0.5.
        if (fade.process (block, true))
            switchedAt.push_back (index);

        // Each block is exactly one step long, so its last sample shows the gain of the whole
        // step. Rounding to tenths removes the float error.
        tenths.push_back (juce::roundToInt (10.0 * block.getSample (0, step - 1)));

        // Asked again at 0.6 on the way up, the fade still plays 0.7 in block 7, falls to 0.6 in
        // block 8, switches there a second time and reaches 0.5 in block 9.
        if (index == 6)
            fade.startTapeSelectionFade();
    }

    EXPECT_THAT (tenths, testing::ElementsAre (10, 9, 8, 7, 6, 5, 6, 7, 6, 5, 6, 7, 8, 9, 10, 10));
    EXPECT_THAT (switchedAt, testing::ElementsAre (4, 8));
    EXPECT_FALSE (fade.isUnderWay());
}

TEST (TapeSelectionFade, CountsItsStepsInSamplesAndKeepsThemWhileFalling)
{
    for (const auto& [sampleRate, samplesPerStep] :
         { std::pair { 44100.0, 1323 }, { 48000.0, 1440 }, { 96000.0, 2880 } })
    {
        TapeSelectionFade fade;
        fade.prepare (sampleRate);
        fade.startTapeSelectionFade();
        EXPECT_EQ (fade.getSamplesToSwitch(), 5 * samplesPerStep) << sampleRate;

        // One sample short of a full step, so even the last sample is still at full gain.
        auto block = constant (1.0, samplesPerStep - 1);
        EXPECT_FALSE (fade.process (block, true));
        EXPECT_EQ (block.getSample (0, samplesPerStep - 2), 1.0);

        // Asked again while falling, it neither waits longer nor stops.
        fade.startTapeSelectionFade();
        // At 48 kHz, 7200 - 1439 = 5761 samples are left. A restart would give 7200 again.
        EXPECT_EQ (fade.getSamplesToSwitch(), 4 * samplesPerStep + 1) << sampleRate;

        // These two samples straddle the edge of the step: the first completes it at 1.0 and the
        // second opens the next at 0.9. The gain is a float, so the expected value is 0.9f and not
        // the double 0.9.
        block = constant (1.0, 2);
        fade.process (block, true);
        EXPECT_THAT (toVector (block), testing::ElementsAre (1.0, testing::DoubleEq (0.9f)));

        // Preparing drops a fade in progress, and with no switch due the count is the largest int.
        fade.prepare (sampleRate);
        EXPECT_FALSE (fade.isUnderWay());
        EXPECT_EQ (fade.getSamplesToSwitch(), std::numeric_limits<int>::max());
    }
}

TEST (TapeSelectionFade, StepsOnTheAudioClockWithTheMessageThreadStopped)
{
    // Blocks of 100 take several steps inside one of them; a block of 4096 has the switch inside it as well.
    for (const auto blockSize : { 100, 4096 })
    {
        // The twin tracks get the same input, and steady stays on tape to show what switched would
        // have played without the fade.
        Track switched (steadyTape, { rate, blockSize }), steady (steadyTape, { rate, blockSize });
        switched.render (tone);
        steady.render (tone);

        // Automation comes on a thread of the host's, and nothing here ever runs a timer.
        std::thread ([&] { switched.set (thru); }).join();

        const auto output = switched.render (longTone);
        const auto onTape = steady.render (longTone);

        for (size_t index = 0; index < fadeGains.size(); ++index)
        {
            // Up to the switch the reference is the twin's tape output. After it, thru must return
            // the dry input, which is held to a looser limit than two like renders.
            const auto reference = index < stepsBeforeTheSwitch ? stepOf (onTape, index) : stepOf (longTone, index);
            EXPECT_LT (nullDepthDb (stepOf (output, index), scaled (reference, fadeGains[index])),
                       index < stepsBeforeTheSwitch ? -120.0 : -80.0)
                << "blocks of " << blockSize << ", step " << index;
        }

        EXPECT_FALSE (switched.processor.getTapeSelectionFade().isUnderWay());
    }
}

TEST (TapeSelectionFade, BouncesWhatPlaybackPlaysWithoutTheDip)
{
    Track playing (steadyTape), bouncing (steadyTape);
    // Offline rendering leaves out the dip but keeps the delay before the switch.
    bouncing.processor.setNonRealtime (true);

    for (auto* track : { &playing, &bouncing })
    {
        track->render (tone);
        track->set (thru);
    }

    // Scaling the bounce by the gains must give the playback in all fifteen steps, which also
    // proves that both switch at the same sample.
    const auto played = playing.render (longTone), bounced = bouncing.render (longTone);

    for (size_t index = 0; index < fadeGains.size(); ++index)
        EXPECT_LT (nullDepthDb (stepOf (played, index), scaled (stepOf (bounced, index), fadeGains[index])), -120.0)
            << "step " << index;
}

TEST (TapeSelectionFade, SwitchesAtOnceOnlyWithTheOptionOffOrBeforeTheFirstBlock)
{
    const struct
    {
        const char* when;
        // The first function runs just ahead of the change of selection, the second just after it.
        std::function<void (Track&)> before, after;
        bool atOnce;
    } cases[] {
        { "playing", [] (Track&) {}, [] (Track&) {}, false },
        { "bouncing", [] (Track& t) { t.processor.setNonRealtime (true); }, [] (Track&) {}, false },
        { "option off", [] (Track& t) { t.processor.parameterChanged (keys::dimmingTransition, 0.0f); }, [] (Track&) {},
          true },
        { "just prepared", [] (Track& t) { t.prepare ({}); }, [] (Track&) {}, true },
        { "prepared since", [] (Track&) {}, [] (Track& t) { t.prepare ({}); }, true },
    };

    for (const auto& [when, before, after, atOnce] : cases)
    {
        Track track (steadyTape);
        track.render (tone);
        before (track);
        track.set (thru);
        after (track);
        EXPECT_EQ (isInThru (track), atOnce) << when;

        // Once the fade is finished each case must be in thru, so a false above means a delayed
        // switch and not a lost one.
        track.finishFade();
        EXPECT_TRUE (isInThru (track)) << when;
    }
}

TEST (TapeSelectionFade, DipsTheOutputWithNoBurstAheadOfTheSwitch)
{
    // With blocks of one step, each render has a single gain.
    const Format format { rate, step };
    Track switched (machines[3].settings, format), steady (machines[3].settings, format);
    switched.render (tone);
    steady.render (tone);

    switched.set (Param::tapeFormula, 0.0f);

    // Only the steps ahead of the switch can be compared, because steady keeps the old formula.
    for (size_t index = 0; index < stepsBeforeTheSwitch; ++index)
    {
        const auto block = stepOf (longTone, index);
        EXPECT_LT (nullDepthDb (switched.render (block), scaled (steady.render (block), fadeGains[index])), -120.0)
            << fadeGains[index];
    }
}

TEST (TapeSelectionFade, StartsOnlyWhenTheSelectionIsToChange)
{
    Track track (machines[3].settings);
    track.render (tone);
    const auto& fade = track.processor.getTapeSelectionFade();

    // A preset passes every value on, whether it has changed or not.
    for (const auto param : { Param::tapeMode, Param::tapeFormula, Param::tapeSpeed, Param::input })
        track.processor.parameterChanged (keyOf (param), track.processor.getRouter().getValue (param));

    track.render (tone);
    EXPECT_FALSE (fade.isUnderWay());

    track.set (Param::tapeSpeed, 0.0f);
    // One block of 1024 samples is shorter than a single step, so the fade cannot have ended by
    // the time it is checked.
    track.render (tone);
    EXPECT_TRUE (fade.isUnderWay());
}

} // namespace q570::test
