/*
 * Checks how whole blocks pass through the processor: latency, the first blocks after a start,
 * switching between routes, leftover audio, odd input and odd block sizes. Most tests render the
 * same input through two tracks, or through one track and a simple model such as a delay, and
 * measure the difference. An expected difference of 0.0 demands identical samples, while a null
 * depth in decibels allows for small deviations.
 */
#include "core/ProcessWideFlags.h"
#include "tests/support/application/Track.h"
#include "tests/support/signals/Measurements.h"

#include <gtest/gtest.h>

namespace q570::test
{

namespace
{
// Serves both as the sample rate and as the number of samples in a second.
constexpr int second = 48000;
const auto noise = whiteNoise (0.1, 4096, 2);
const auto silence = constant (0.0, second, 2);

const Settings bypassed { { Param::bypass, 1.0f } };
const Settings onlyEchoes { { Param::dlyOn, 1.0f }, { Param::dlyBlend, 100.0f } };

Signal renderBypassedByHost (Track& track, const Signal& input)
{
    juce::MidiBuffer midi;
    return processInBlocks (input, 512, [&] (Signal& block) { track.processor.processBlockBypassed (block, midi); });
}

double peakDb (const Signal& signal)
{
    return toDb (signal.getMagnitude (0, signal.getNumSamples()));
}

/** Ten milliseconds of 1 kHz and then silence. */
Signal burst (int numSamples)
{
    auto signal = sine (1000.0, 0.1, second, numSamples, 2);
    // The tone lasts 480 samples, which is ten whole periods, so it stops at a zero crossing. At
    // least that many samples have to be asked for.
    signal.clear (second / 100, numSamples - second / 100);
    return signal;
}
} // namespace

TEST (Latency, IsWhatIsReportedOnEveryRoute)
{
    for (const auto& [settings, latency] :
         { std::pair { Settings {}, 52 }, { steadyTape, 0 }, { Settings { { Param::flange, 1.0f } }, 0 } })
    {
        // A host lines tracks up by the reported latency, so both kinds of bypass have to delay
        // the input by exactly that much. The THRU setting only has to come close.
        const auto expected = delayed (noise, latency);
        Track onTape (settings);

        EXPECT_EQ (onTape.processor.getLatencySamples(), latency);
        EXPECT_EQ (maxDifference (Track (settings + bypassed).render (noise), expected), 0.0);
        EXPECT_EQ (maxDifference (renderBypassedByHost (onTape, noise), expected), 0.0);
        EXPECT_LT (nullDepthDb (Track (settings + thru).render (noise), expected), -85.0);
    }

    // The peak of an impulse shows the real delay of the tape route, to within a sample of the 52
    // reported.
    EXPECT_NEAR (peakIndex (Track().render (scaled (impulse (512, 2), 0.1))), 52, 1);
}

TEST (FirstBlocks, SoundAsTheSameInputDoesAfterSilence)
{
    // The bias and shelves are away from their defaults, so that a filter or a gain still gliding there would show.
    const auto settings = steadyTape + Settings { { Param::output, 12.0f },         { Param::lowShelfGain, 10.0f },
                                                  { Param::highShelfGain, -10.0f }, { Param::biasLo, 10.0f },
                                                  { Param::biasHi, -3.0f },         { Param::loFiOn, 1.0f } };

    for (const auto& machine : machines)
    {
        Track fresh (settings + machine.settings), runIn (settings + machine.settings);

        // Selecting again and again holds the voicing at its first level point.
        for (int block = 0; block < 100; ++block)
        {
            runIn.processor.getRouter().request (Request::applyTapeSelection);
            runIn.render (constant (0.0, 512, 2));
        }

        runIn.processor.getRouter().request (Request::applyTapeSelection);
        EXPECT_LT (nullDepthDb (fresh.render (burst (512)), runIn.render (burst (512))), -70.0) << machine.name;
    }
}

TEST (FirstBlocks, HaveNoSideGainFromTheOutputKnob)
{
    const auto louder = Track ({ { Param::output, 12.0f } }).render (noise);
    // Twelve decibels on the knob have to equal a plain gain of that size from the first sample
    // on, so a gain that glides up or feeds into another stage would show.
    EXPECT_LT (nullDepthDb (louder, scaled (Track().render (noise), fromDb (12.0))), -100.0);
}

TEST (FirstBlocks, TakeSettingsThatArriveAfterThePreparationAtOnce)
{
    const auto settings =
        machines[3].settings + onlyEchoes + Settings { { Param::dlySpeed, 2.0f }, { Param::input, 6.0f } };
    Track late;
    late.set (settings);

    EXPECT_EQ (maxDifference (late.render (noise), Track (settings).render (noise)), 0.0);
}

TEST (FirstBlocks, HoldOneEchoAtItsTimeAndNothingElse)
{
    const auto output = Track (onlyEchoes).render (burst (second));

    // With the blend at 100 the direct sound is gone, so the first quarter of a second has to be
    // silent.
    EXPECT_LT (peakDb (slice (output, 0, second / 4)), -140.0);
    // The window is 624 samples, or 13 ms, long: the burst of 10 ms and a little slack. A second
    // echo would fall after half a second, where the next check looks.
    EXPECT_GT (peakDb (slice (output, second / 4, second * 13 / 1000)), -30.0);
    EXPECT_LT (peakDb (slice (output, second / 2)), -80.0);
}

TEST (FirstBlocks, RunTheTapeMachineHoweverLargeTheyAre)
{
    // Even harmonics come from the tape machine alone.
    const auto secondHarmonicDb = [] (int blockSize)
    {
        // The last 16384 samples are measured, when the start of the tone is over. At 65536 the
        // whole input is a single block.
        const auto output = Track (machines[3].settings + steadyTape, { second, blockSize })
                                .render (sine (1000.0, 0.125, second, 65536, 2));
        return toDb (amplitudeAt (slice (output, -16384), 2000.0, second));
    };

    for (const auto blockSize : { 512, 8192, 65536 })
        EXPECT_GT (secondHarmonicDb (blockSize), -110.0) << blockSize;
}

TEST (Thru, SoundsTheSameLoadedAsSwitchedTo)
{
    // The noise goes well above full scale, so the peak checked below also shows that the level is
    // held near 0 dB.
    const auto hot = whiteNoise (2.0, 4096, 2);
    Track switched;
    switched.render (silence);
    switched.set (thru);
    switched.finishFade();

    const auto loaded = Track (thru).render (hot);
    EXPECT_LT (peakDb (loaded), 0.1);
    EXPECT_LT (nullDepthDb (switched.render (hot), loaded), -100.0);
}

TEST (OldAudio, NeverComesOutOfTheBypass)
{
    Track track (bypassed);
    track.render (noise);
    // The bypass is lifted for one block of 512 samples, during which noise from before could
    // enter the processing and come out later.
    track.set (Param::bypass, 0.0f);
    track.render (constant (0.0, 512, 2));
    track.set (bypassed);

    // Comparing with toDb (0.0) demands exact silence, whatever value the conversion gives for
    // zero.
    EXPECT_EQ (peakDb (track.render (silence)), toDb (0.0));
}

TEST (OldAudio, NeverComesOutOfTheDelay)
{
    const auto pause = constant (0.0, 512, 2);
    const auto pauseWith = [&] (Param param, float away, float back)
    {
        // The returned function outlives this call, so it has to hold its own copies of the
        // parameters.
        return [=] (Track& track)
        {
            track.set (param, away);
            track.finishFade();
            track.render (pause);
            track.set (param, back);
            track.finishFade();
        };
    };

    const std::pair<const char*, std::function<void (Track&)>> interruptions[] {
        { "prepare", [] (Track& track) { track.prepare ({}); } },
        { "DLY off", pauseWith (Param::dlyOn, 0.0f, 1.0f) },
        { "THRU", pauseWith (Param::tapeMode, 1.0f, 0.0f) },
        { "host bypass", [&] (Track& track) { renderBypassedByHost (track, pause); } },
    };

    for (const auto& [name, interrupt] : interruptions)
    {
        Track track (onlyEchoes);
        // 4096 samples are about 85 ms, so the echo, due after a quarter of a second, is still
        // inside the delay when the interruption comes. The second of silence rendered afterwards
        // covers the time at which it would be heard.
        track.render (burst (4096));
        interrupt (track);

        EXPECT_LT (peakDb (track.render (silence)), -90.0) << name;
    }
}

TEST (HostileInput, EntersAsZeroOrAtTheLimit)
{
    using Limits = std::numeric_limits<double>;

    for (const auto& [sample, entersAs] : { std::pair { Limits::quiet_NaN(), 0.0 },
                                            { -Limits::infinity(), 0.0 },
                                            { 1.0e30, 1000.0 },
                                            { -1001.0, -1000.0 } })
    {
        auto hostile = slice (noise, 0), tame = slice (noise, 0);
        // A single sample in one channel is replaced. The output has to match that of the tame
        // value exactly, so nothing of the original may linger in a filter.
        hostile.setSample (1, 100, sample);
        tame.setSample (1, 100, entersAs);

        EXPECT_EQ (maxDifference (Track().render (hostile), Track().render (tame)), 0.0) << sample;
    }
}

TEST (OddBlocks, LongerThanPreparedAreProcessedInPieces)
{
    auto whole = whiteNoise (0.1, 5000, 2);
    // The expected result comes first, because the next line processes the signal in place.
    const auto expected = Track().render (whole);
    Track().asProcessing() (whole);

    EXPECT_EQ (maxDifference (whole, expected), 0.0);
}

TEST (OddBlocks, PassUntouchedBeforeAnyPreparationAndAreProcessedAfterAnEmptyOne)
{
    PluginProcessor processor;
    processor.parameterChanged (keys::output, -18.0f);
    juce::MidiBuffer midi;
    auto block = slice (noise, 0);

    processor.processBlock (block, midi);
    processor.processBlockBypassed (block, midi);
    // Two calls without a preparation must leave the block as it was, although the output level
    // has already been changed.
    EXPECT_EQ (maxDifference (block, noise), 0.0);

    // Even a sample rate and a block size of 0 have to lead to processing, which the drop of about
    // 18 dB shows.
    processor.prepareToPlay (0.0, 0);
    processor.processBlock (block, midi);
    EXPECT_NEAR (rmsDb (block), rmsDb (noise) - 18.0, 3.0);
}

TEST (Precision, SingleGivesWhatDoubleDoes)
{
    juce::AudioBuffer<float> single;
    juce::MidiBuffer midi;
    single.makeCopyOf (noise);
    Track().processor.processBlock (single, midi);

    Signal widened;
    widened.makeCopyOf (single);
    // The limit leaves room for the rounding of single precision.
    EXPECT_LT (nullDepthDb (widened, Track().render (noise)), -120.0);
}

TEST (HissDim, SilencesTheHissWhileTheTransportStands)
{
    for (const auto dim : { true, false })
    {
        for (const auto playing : { true, false })
        {
            Track track ({ { Param::hiss, 50.0f }, { Param::hissDim, dim ? 1.0f : 0.0f } });
            track.playing = playing;

            // Of the four combinations, only dimming with a stopped transport may be silent; the
            // other three have to let the hiss through.
            EXPECT_EQ (peakDb (track.render (constant (0.0, 4096, 2))) < -140.0, dim && ! playing);
            EXPECT_EQ (track.processor.isPlaying(), playing);
        }
    }
}

TEST (TapeMachineReset, CannotBeHeard)
{
    // At this level no table would send the harmonics again.
    const auto settings = machines[3].settings + Settings { { Param::biasHi, 10.0f } };
    // Half a second holds 500 whole periods, so the second rendering continues the tone without a
    // jump, and only the reset can make a difference.
    const auto tone = sine (1000.0, fromDb (-14.0), second, second / 2, 2);
    Track reset (settings), untouched (settings);
    reset.render (tone);
    untouched.render (tone);

    reset.processor.getRouter().request (Request::resetTapeMachine);
    EXPECT_LT (nullDepthDb (reset.render (tone), untouched.render (tone)), -70.0);
}

} // namespace q570::test
