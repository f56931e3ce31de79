/*
 * Tests a stereo delay through its echoes: when they arrive, how they repeat, and what each stage
 * of the wet path does to their level. A fixture sets up a unit with one clean echo and no dry
 * signal, and each test changes the settings it is about. Running the fixture puts settings into
 * force at once but keeps the delay's contents, so consecutive runs continue one another unless
 * the unit is cleared or prepared.
 */
#include "dsp/effects/W_314.h"

#include "tests/support/realtime/RealtimeCheck.h"
#include "tests/support/signals/Measurements.h"

#include <gtest/gtest.h>

namespace q570::test
{

namespace
{
constexpr int rate = 48000;
const auto spec = makeSpec (rate);

/** A unit that gives a single clean echo after 0.25 s, and none of the dry signal. */
struct Delay
{
    Delay()
    {
        // The context gets its rate before the unit is prepared with the same one.
        context.setSampleRate (rate);
        unit.prepare (spec);
        unit.setDelayTime (0.25f, 0.25f);
        unit.setFeedback (0.0f);
        unit.setInputAmount (0.0f);
        unit.setLowPassCutoff (21000.0f);
        unit.setHighPassCutoff (1.0f);
        unit.setMixingRule (juce::dsp::DryWetMixingRule::sin3dB);
    }

    /** Processes `input` at the settings, without any glide. */
    Signal run (const Signal& input)
    {
        // Decaying tails reach denormal numbers, which are slow to compute on many processors.
        const juce::ScopedNoDenormals noDenormals;
        unit.skipSmoothing();
        return processInBlocks (input, 512, [this] (Signal& block) { unit.process (block); });
    }

    // Members are built in this order, so the context exists before the unit that is given it.
    stk::DSPContext context;
    W_314 unit { context, 0.25f, 0.1f };
};

/** The level of the echo of a 500 Hz tone, with whatever `setUp` changes. */
double echoDb (const std::function<void (W_314&)>& setUp)
{
    Delay delay;
    setUp (delay.unit);
    // The last half second is taken, as the echo arrives after 0.25 s and then needs time to
    // settle.
    return toDb (amplitudeAt (slice (delay.run (sine (500.0, 0.5, rate, rate)), -rate / 2), 500.0, rate));
}
} // namespace

TEST (W_314, EchoesEachChannelAfterItsOffsetAndDelayWithNothingBefore)
{
    // An arrival is (delay + offset) * 48000: 0.135 s gives 6480. An offset of zero still takes
    // one sample, hence 12001 for 0.25 s. The last case asks for too much and is held to the
    // constructor's 0.25 s and 0.1 s, so the right side arrives at 0.35 s, which is 16800, while
    // the negative offset counts as zero.
    const struct
    {
        float leftDelay, rightDelay, leftOffset, rightOffset;
        std::array<int, 2> arrivals;
    } cases[] {
        { 0.25f, 0.0625f, 0.0f, 0.0f, { 12001, 3001 } },
        { 0.125f, 0.125f, 0.01f, 0.1f, { 6480, 10800 } },
        { 9.0f, 0.25f, -1.0f, 2.0f, { 12001, 16800 } },
    };

    for (const auto& [leftDelay, rightDelay, leftOffset, rightOffset, arrivals] : cases)
    {
        Delay delay;
        delay.unit.setDelayTime (leftDelay, rightDelay);
        delay.unit.setStereoOffsets (leftOffset, rightOffset);

        const auto output = delay.run (impulse (rate / 2, 2));

        for (const auto channel : { 0, 1 })
        {
            // The filters add less than a millisecond.
            const auto arrival = arrivals[static_cast<size_t> (channel)];
            EXPECT_EQ (output.getMagnitude (channel, 0, arrival - 1), 0.0) << arrival;
            EXPECT_NEAR (peakIndex (output, channel), arrival + 24, 24);
        }
    }
}

TEST (W_314, RepeatsOnlyWithFeedbackAndDiesAwayAtTheMostTheEngineGives)
{
    const auto tail = [] (float feedback)
    {
        Delay delay;
        delay.unit.setDelayTime (0.0625f, 0.0625f);
        delay.unit.setFeedback (feedback);
        // The output is dropped; this run is there to fill the delay lines that the next one
        // listens to.
        delay.run (whiteNoise (1.0, rate / 10));
        return delay.run (constant (0.0, 3 * rate));
    };

    const auto repeats = tail (0.7f);

    // A single echo is over 62.5 ms into the second run, so by 200 ms only feedback can keep the
    // sound going.
    EXPECT_LT (rmsDb (slice (tail (0.0f), rate / 5, rate / 10)), -80.0);
    EXPECT_GT (rmsDb (slice (repeats, rate / 5, rate / 10)), -50.0);
    EXPECT_LT (rmsDb (slice (repeats, -rate / 10)), -80.0);
}

TEST (W_314, PassesTheEchoThroughEachStageOfTheWetPath)
{
    const auto plainDb = echoDb ([] (W_314&) {});

    EXPECT_NEAR (echoDb ([] (W_314& unit) { unit.setLowPassCutoff (500.0f); }), plainDb - 3.01, 0.01);
    // The tone lies an octave below the cutoff, where a second-order Butterworth filter loses 10
    // log10 (17) = 12.3 dB.
    EXPECT_NEAR (echoDb ([] (W_314& unit) { unit.setHighPassCutoff (1000.0f); }), plainDb - 12.3, 0.05);
    EXPECT_NEAR (echoDb ([] (W_314& unit) { unit.setOutputGain (0.5f); }), plainDb - 6.02, 0.01);

    // The compander is a little expansive, and the saturator's small-signal gain is 1.5^3 less 4 dB.
    EXPECT_NEAR (echoDb ([] (W_314& unit) { unit.setInputGain (0.5f); }), plainDb - 6.1, 0.1);

    // A low-pass at 50 Hz takes about 40 dB off the 500 Hz tone, which keeps the saturator in the
    // range where its gain is constant.
    const auto quiet = [] (W_314& unit) { unit.setLowPassCutoff (50.0f); };
    const auto saturated = [&] (W_314& unit)
    {
        quiet (unit);
        unit.setSaturatorLevel (1.0f);
    };
    // 3.375 is 10.57 dB, so the saturator should lift the quiet echo by 6.57 dB.
    EXPECT_NEAR (echoDb (saturated), echoDb (quiet) + toDb (3.375) - 4.0, 0.01);
}

TEST (W_314, ClipsTheEchoAtMinusThreeDecibels)
{
    Delay delay;
    delay.unit.setOutputGain (10.0f);

    EXPECT_NEAR (toDb (delay.run (sine (500.0, 1.0, rate, rate / 2)).getMagnitude (0, rate / 2)), -3.0, 1.0e-5);
}

TEST (W_314, PassesItsInputExactlyAtBlendZeroFromTheFirstSample)
{
    Delay delay;
    delay.unit.setBlend (0.0f);
    // The noise goes well past the level at which the echo clips, so an exact match also means
    // that the dry path is not clipped.
    const auto input = whiteNoise (2.0, rate / 2, 2);

    EXPECT_EQ (maxDifference (delay.run (input), input), 0.0);
}

TEST (W_314, MovesItsBlendOnlyWhenAdvanced)
{
    Delay delay;
    // Settles the unit fully wet, so that the new blend below is still waiting to be reached.
    delay.unit.skipSmoothing();
    delay.unit.setBlend (0.5f);

    const auto dryGain = [&]
    {
        // Calls process directly, because the fixture's run would skip the smoothing and with it
        // the wait under test.
        const auto process = [&] (Signal& block) { delay.unit.process (block); };
        // Two calls make 6000 samples, well short of the first echo at 12001, so what comes out is
        // the dry signal alone.
        return processInBlocks (constant (1.0, 3000), 512, process).getSample (0, 2999);
    };

    EXPECT_EQ (dryGain(), 0.0);

    delay.unit.advanceBlend (480);
    // Halfway, the sin3dB rule gives the dry side sin (pi / 4), the square root of 0.5.
    EXPECT_NEAR (dryGain(), std::sqrt (0.5), 1.0e-12);
}

TEST (W_314, SoundsAsNewAfterClearOrPrepare)
{
    // The odd length ends on a short block and leaves the delay lines at an uneven position, which
    // a later run must not depend on.
    const auto input = whiteNoise (1.0, rate / 2 + 7, 2);
    Delay delay;
    delay.unit.setFeedback (0.7f);
    delay.unit.setStereoOffsets (0.0123f, 0.05f);
    const auto fresh = delay.run (input);

    delay.unit.clear();
    // An exact match requires the feedback, the filters and the offset lines to hold nothing from
    // the previous run.
    EXPECT_EQ (maxDifference (delay.run (input), fresh), 0.0);

    delay.unit.prepare (spec);
    EXPECT_EQ (maxDifference (delay.run (input), fresh), 0.0);
}

TEST (W_314, NeverWarnsOfADelayThatDoesNotFit)
{
    stk::DSPContext context;
    W_314 unit { context, 0.25f, 0.1f };
    auto block = constant (0.0, 512, 2);
    // Starts before the first setter, so that a warning from any of the calls below is caught.
    testing::internal::CaptureStderr();

    // These requests exceed the limits given to the constructor, and come before the unit has been
    // prepared for any rate.
    unit.setStereoOffsets (5.0f, 0.1f);
    unit.setDelayTime (5.0f, 0.0f);

    // The rate goes up and then down, so delays that fitted at one rate have to be worked out anew
    // for the next.
    for (const auto sampleRate : { 22050.0, 96000.0, 11025.0 })
    {
        context.setSampleRate (sampleRate);
        unit.prepare (makeSpec (sampleRate));
        // Processes once with the delays possibly still gliding, and again below after the jump to
        // their targets.
        unit.process (block);
        unit.skipSmoothing();
        unit.process (block);
    }

    EXPECT_EQ (testing::internal::GetCapturedStderr(), "");
}

TEST (W_314, IsRealtimeSafe)
{
    Delay delay;
    std::array blocks { constant (1.0, 7, 2), constant (1.0, 512, 2), constant (1.0, 100, 1) };

    EXPECT_TRUE (isRealtimeSafe (
        [&]
        {
            for (auto& block : blocks)
            {
                delay.unit.setStereoOffsets (0.1f, 0.1f);
                delay.unit.setDelayTime (0.1f, 0.2f);
                delay.unit.setLowPassCutoff (500.0f);
                delay.unit.setBlend (0.5f);
                // Advances the blend by the length of the block, since process does not move it.
                delay.unit.advanceBlend (block.getNumSamples());
                delay.unit.process (block);
                delay.unit.skipSmoothing();
                delay.unit.clear();
            }
        }));
}

} // namespace q570::test
