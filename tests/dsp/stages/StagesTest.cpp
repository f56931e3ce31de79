/*
 * Runs known signals (steady levels, tones, a ramp, noise) through the audio stages and compares
 * what comes out with figures worked out beforehand or taken from a reference filter cascade. A
 * test prepares its stage with the shared spec, then sets it; where skipSmoothing follows, it
 * comes after the last setting, so that the measurement sees settled values. The measuring helpers
 * reach the stage through a lambda that captures it by reference, so its state carries on from
 * block to block.
 */
#include "dsp/stages/BandWidthLimiter.h"
#include "dsp/stages/DynamicEq.h"
#include "dsp/stages/HeadBump.h"
#include "dsp/stages/LowEndStage.h"
#include "dsp/stages/ModulationStage.h"
#include "dsp/stages/ParallelSaturation.h"
#include "dsp/stages/TapeTrims.h"
#include "dsp/stages/WidthStage.h"
#include "tests/support/signals/Measurements.h"

#include <gtest/gtest.h>

namespace q570::test
{

namespace
{
// Serves both as the sample rate of the reference filters and as the length of one second of
// signal.
constexpr int second = 48000;
const auto spec = makeSpec();

using Design = juce::dsp::IIR::Coefficients<double>;

// Multiplies the sections' linear magnitudes and converts to decibels once at the end, so an empty
// cascade gives 0 dB.
double responseDb (double frequencyHz, std::initializer_list<Design::Ptr> cascade)
{
    auto gain = 1.0;

    for (const auto& section : cascade)
        gain *= section->getMagnitudeForFrequency (frequencyHz, second);

    return toDb (gain);
}

// Works on its own copy and silences channel 1, so the signal needs at least two channels.
Signal onLeftOnly (Signal signal)
{
    signal.clear (1, 0, signal.getNumSamples());
    return signal;
}
} // namespace

TEST (HeadBump, IsAPeakBetweenTwoDipsWhoseLowerOneFollowsAmountAndBias)
{
    // The dip doesn't follow the bias in a straight line throughout: from 0 to -2 it deepens by
    // 1.254 dB, which would make -8.27 dB at -10 and +4.27 dB at 10, where the table expects -5
    // and 0.
    const struct
    {
        float amount, bias;
        double lowerDipDb;
    } cases[] { { 40.0f, 0.0f, -2.0 }, { 40.0f, -2.0f, -3.254 }, { 40.0f, -10.0f, -5.0 }, { 40.0f, 10.0f, 0.0 } };

    for (const auto& [amount, bias, lowerDipDb] : cases)
    {
        HeadBump bump;
        bump.prepareHeadBump (spec);
        bump.updateHeadBump (45.0f, amount, bias);
        bump.skipSmoothing();

        // Listed twice in the cascade below, so it adds 0.14 dB at its centre. Peak filters take a
        // linear gain, hence fromDb.
        const auto floor = Design::makePeakFilter (second, 11.2, 0.51, fromDb (0.07));

        // The three middle frequencies sit on or near the lower dip, the peak and the upper dip;
        // 1000 Hz lies well above them all.
        for (const auto hz : { 20.0, 28.0, 45.0, 73.0, 1000.0 })
            EXPECT_NEAR (gainAtDb (hz, spec, [&] (Signal& block) { bump.processHeadBump (block); }),
                         responseDb (hz, { Design::makePeakFilter (second, 45.0, 0.55, 1.214), floor, floor,
                                           Design::makePeakFilter (second, 72.81, 1.5446, fromDb (-0.422244)),
                                           Design::makePeakFilter (second, 72.81, 3.0892, 1.009426),
                                           Design::makePeakFilter (second, 27.812, 1.01945, fromDb (lowerDipDb)),
                                           Design::makeHighPass (second, 9.0, 0.707) }),
                         0.01)
                << hz << " Hz, bias " << bias;
    }
}

TEST (TapeTrims, GiveEachMachineItsRecordAndPlaybackGain)
{
    const struct
    {
        TapeFormula formula;
        TapeSpeed speed;
        double recordDb, playbackDb, trebleDb;
    } cases[] { { TapeFormula::formula900, TapeSpeed::ips15, -4.5, 4.2, 0.138 },
                { TapeFormula::formula900, TapeSpeed::ips30, -9.9, 9.45, 0.0 },
                { TapeFormula::formula456, TapeSpeed::ips15, -0.3, -0.3, 0.0 },
                { TapeFormula::formula456, TapeSpeed::ips30, -0.9, -0.3, 0.0 } };

    for (const auto& [formula, speed, recordDb, playbackDb, trebleDb] : cases)
    {
        TapeTrims trims;
        trims.prepare (spec);
        trims.select (formula, speed);
        trims.skipSmoothing();

        // A constant of 1 has a level of 0 dB, so the level afterwards is the gain itself. The
        // recorded signal passes two gains and recordDb is their sum, while the played one passes
        // the post gain alone.
        auto recorded = constant (1.0, 8), played = constant (1.0, 8);
        trims.processPreGain (recorded);
        trims.processRecordTrim (recorded);
        trims.processPostGain (played);

        EXPECT_NEAR (rmsDb (recorded), recordDb, 1.0e-4);
        EXPECT_NEAR (rmsDb (played), playbackDb, 1.0e-4);
        // Just the first case expects a lift at 20 kHz; the others must stay flat within 0.002 dB.
        EXPECT_NEAR (gainAtDb (20000.0, spec, [&] (Signal& block) { trims.processSpeedShelf (block); }), trebleDb,
                     0.002);
    }
}

TEST (DynamicEq, MovesABandByItsRatioOnTheKeyTakenEarlier)
{
    DynamicEq bands;
    bands.prepare (spec);

    // The bands get the same values except in slot 0, where band 2 alone gets 1. Its meter is the
    // one read at the end.
    for (int band = 0; band < numBands; ++band)
    {
        // Counts through BandSlot from 0, so the values below must stand in the order of that
        // enum's numbers.
        int slot = 0;

        // An attack far shorter than the release makes the detector read the sine's peak.
        for (const auto value : { band == 2 ? 1.0f : 0.0f, 1000.0f, 1.0f, 0.5f, 1.0f, -30.0f, 5000.0f, 0.01f, 0.0f,
                                  2.0f, 20000.0f, 10.0f, 0.0f })
            bands.setSlot (band, static_cast<BandSlot> (slot++), value);
    }

    // The key is taken before the block is turned down by 20 dB. Taken afterwards, the tone would
    // read -40 dB, below the -30 dB set above, and no reduction would follow.
    const auto process = [&] (Signal& block)
    {
        bands.listenTo (block);
        block.applyGain (0.1);
        bands.process (block);
    };

    // The tone at -20 dB stands 10 dB above -30 dB, and half of that excess, 5 dB, comes off while
    // 0.5 dB is added. The leading -20 is the applyGain in the lambda, not the tone's level, so
    // the meter shows just 0.5 - 5 = -4.5.
    EXPECT_NEAR (gainAtDb (1000.0, spec, process, fromDb (-20.0)), -20.0 + 0.5 - 5.0, 0.05);
    EXPECT_NEAR (bands.getGainMeter (2), -4.5, 0.05);
}

TEST (ModulationStage, ScalesTheMachinesWowByTheKnob)
{
    // A ramp comes out lower by its slope times the delay, so the output shows the delay's swing.
    const auto swingOf = [] (float knob, bool loFi)
    {
        // Starts from the same RandomSource on each call, so two results differ only through knob
        // and loFi.
        ModulationStage stage { RandomSource { 3 }.fork() };
        stage.prepare (spec);
        stage.setWow (knob);
        stage.setVoicedWow (20.0f, loFi);
        stage.setVoicedFlutter (0.0f, loFi);
        stage.skipSmoothing();

        // The slope is one per sample, so input minus output is the delay in samples.
        std::vector<double> ramp (second);
        std::iota (ramp.begin(), ramp.end(), 0.0);
        const auto output = toVector (processInBlocks (signalOf (ramp), 512, [&] (Signal& b) { stage.process (b); }));

        juce::StatisticsAccumulator<double> delay;

        // Leaves out the first quarter second, while the line fills. The remaining 0.75 s hold
        // about 1.4 cycles of the 1.88 Hz swing, enough to meet both extremes.
        for (size_t i = second / 4; i < ramp.size(); ++i)
            delay.addValue (ramp[i] - output[i]);

        return (delay.getMaxValue() - delay.getMinValue()) / 2.0;
    };

    // The delay's glide is a 6.36 Hz low-pass on the 1.88 Hz swing.
    const auto swingAt = [] (double percent) { return 52.8 * (0.0394 + 0.0606 * percent / 100.0) * 0.959; };

    // Knob 10 gives the 20 % passed to setVoicedWow and knob 5 half of it, but knob 100 gives 76 %
    // rather than ten times as much. At 20 % the swing is 52.8 * 0.05152 * 0.959, about 2.61
    // samples.
    for (const auto& [knob, percent] : { std::pair { 0.0f, 0.0 }, { 5.0f, 10.0 }, { 10.0f, 20.0 }, { 100.0f, 76.0 } })
        EXPECT_NEAR (swingOf (knob, false), swingAt (percent), 0.02) << knob;

    // Lo-fi must widen the swing, yet by less than 1.618 times the percentage would: between about
    // 2.61 and 2.99 samples.
    EXPECT_GT (swingOf (10.0f, true), swingOf (10.0f, false));
    EXPECT_LT (swingOf (10.0f, true), swingAt (20.0 * 1.618));
}

TEST (ParallelSaturation, AddsATraceOfEachTrackToTheOther)
{
    // At level g a quiet signal gains g times the soft clip's slope of 2.1295, and loses g.
    const std::pair<float, double> cases[] {
        { 2.0f, -400.0 }, { 3.0f, -89.9 + 0.239 }, { 4.0f, -91.9 + 0.384 }, { 5.0f, 0.384 }
    };

    // As an example of the level's effect, 1 + 1.1295 g with g near 0.04 is a factor of 1.045, or
    // 0.384 dB. Gains in series add in decibels, hence the sums in the table.
    for (const auto& [mode, crosstalkDb] : cases)
    {
        const stk::DSPContext context;
        ParallelSaturation stage { context };
        stage.prepareParallelSaturation (spec);
        stage.setMode (mode);
        stage.skipSmoothing();

        const auto input = onLeftOnly (sine (1000.0, 0.1, second, second, 2));
        const auto output = processInBlocks (input, 512, [&] (Signal& b) { stage.processParallelSaturation (b); });

        // Compared without a tolerance: the left samples must come out exactly as they went in.
        EXPECT_EQ (toVector (output, 0), toVector (input, 0));
        EXPECT_NEAR (toDb (amplitudeAt (output, 1000.0, second, 1) / 0.1), crosstalkDb, 0.01) << mode;
    }
}

TEST (LowEndStage, AddsNoMoreThanTheRoundingOfTheMid)
{
    const stk::DSPContext context;
    LowEndStage stage { context };
    stage.prepareLowEndStage (spec);

    const auto input = whiteNoise (0.5, 4096, 2);
    // The expected depth is about -152 + 29 = -123 dB. The check has two sides, so a null deeper
    // than -130 dB fails as well.
    const auto depth =
        nullDepthDb (processInBlocks (input, 512, [&] (Signal& b) { stage.processLowEndStage (b); }), input);

    // Single precision rounds at about -152 dB, and the stage's gains come to 29 dB.
    EXPECT_NEAR (depth, -125.0, 5.0);
}

TEST (WidthStage, RaisesTheSideByTheWidthAsFocusCentringAndTheLimiterScaleIt)
{
    constexpr auto phi = 1.618034;

    // Each step of focus below 2 divides the 3 dB by phi and centring divides it by phi cubed, so
    // focus 1 gives 1.854 dB and focus 0 with centring 0.271 dB. Following the limiter adds 1.854
    // dB, which makes 4.854 dB.
    const struct
    {
        int focus;
        bool centred, followsLimiter;
        double sideDb;
    } cases[] { { 2, false, false, 3.0 },
                { 1, false, false, 3.0 / phi },
                { 0, false, false, 3.0 / (phi * phi) },
                { 2, true, false, 3.0 / std::pow (phi, 3) },
                { 0, true, false, 3.0 / std::pow (phi, 5) },
                { 2, false, true, 3.0 + 3.0 / 1.618 } };

    for (const auto& [focus, centred, followsLimiter, sideDb] : cases)
    {
        WidthStage stage;
        stage.prepare (spec);
        stage.setStageFocus (focus);
        stage.setCentred (centred);
        stage.setFollowsLimiter (followsLimiter);
        stage.setWidth (3.0f);
        stage.updateSideGain (5.0f);

        // Runs both positions in turn, so the test holds wherever the gain is applied, and a gain
        // applied at both would show as twice the decibels.
        const auto process = [&] (Signal& block)
        {
            stage.processAt (WidthStage::Position::beforeLimiter, block);
            stage.processAt (WidthStage::Position::afterShelves, block);
        };

        // A 1 on the left alone makes the sum and the difference both 1. The sum must stay so,
        // while the difference shows the side gain directly. Sample 15 is the last one of the
        // second block.
        const auto output = processInBlocks (onLeftOnly (constant (1.0, 16, 2)), 8, process);
        EXPECT_NEAR (output.getSample (0, 15) + output.getSample (1, 15), 1.0, 1.0e-6);
        EXPECT_NEAR (toDb (output.getSample (0, 15) - output.getSample (1, 15)), sideDb, 1.0e-4);
    }
}

TEST (BandWidthLimiter, ReportsItsReductionAtOnceAndLetsItFallOverTwoSeconds)
{
    BandWidthLimiter limiter;
    limiter.prepareBWLimiter (spec);
    limiter.setThreshold (-12.0f);
    const auto process = [&] (Signal& block) { limiter.processBWLimiter (block); };

    // The level is taken over the whole first block, so a reduction that came in slowly would
    // raise it above -12 dB.
    EXPECT_NEAR (rmsDb (processInBlocks (constant (fromDb (-6.0), 480, 2), 480, process)), -12.0, 0.05);
    EXPECT_NEAR (limiter.getBWLimiterGainReduction(), 6.0, 0.05);

    // After about a second of silence half of the 6 dB is left. At 3 dB a second the extra 480
    // samples are worth 0.03 dB, inside the tolerance.
    processInBlocks (constant (0.0, second + 480, 2), 480, process);
    EXPECT_NEAR (limiter.getBWLimiterGainReduction(), 3.0, 0.05);
}

} // namespace q570::test
