/*
 * Compares MultiModeFilter with analogue formulas and with JUCE's own filter, and pins down how
 * its settings move. A setter only gives a target: the value in use glides there block by block,
 * and drift scales it through a second, much slower glide. Tests of the sound therefore begin with
 * a filter that has skipped its glide, while tests of the movement run silent blocks and read the
 * getters. Where two paths must do the same work, such as skipped and heard blocks, the results
 * have to match to the bit.
 */
#include "dsp/filters/MultiModeFilter.h"

#include "tests/support/realtime/RealtimeCheck.h"
#include "tests/support/signals/Measurements.h"

#include <gtest/gtest.h>

namespace q570::test
{

namespace
{
// Prepare comes first because it ends a glide where it stands and would drop targets given before
// it. Skipping the smoothing comes last, so that the filter starts on the values passed in.
MultiModeFilter settledFilter (FilterType type, float hz, float q, float gain, double sampleRate = 48000.0)
{
    MultiModeFilter filter { type };
    filter.prepare (makeSpec (sampleRate));
    filter.setFrequency (hz);
    filter.setQ (q);
    filter.setGain (gain);
    filter.skipSmoothing();
    return filter;
}

// The filter is taken by value, so measuring leaves the caller's filter as it was. The tone is
// made for the default rate, also when the filter was prepared for another one.
double responseDb (MultiModeFilter filter, double hz, int channel = 0)
{
    return gainAtDb (
        hz, makeSpec(), [&] (Signal& block) { filter.process (block); }, 0.1, channel);
}

// Glides count blocks and not samples, so blocks of one sample are the cheapest way to move time
// on.
void runBlocks (MultiModeFilter& filter, int numBlocks, int blockSize = 1)
{
    processInBlocks (constant (0.0, numBlocks * blockSize), blockSize, [&] (Signal& block) { filter.process (block); });
}
} // namespace

TEST (MultiModeFilter, EachTypeHasItsAnalogueResponse)
{
    // At 1 kHz with Q 2 and gain 4; the other frequency is a decade below.
    const struct
    {
        FilterType type;
        // At 100 Hz the normalised frequency w is 0.1, so 1 - w * w = 0.99 and w / Q = 0.05. For
        // the peak and the shelves A is the root of the gain, 2: the peak has w * A / Q = 0.1 over
        // w / (A * Q) = 0.025, and the shelves have 2 - 0.01 = 1.99, 1 - 0.02 = 0.98 and sqrt (2)
        // * 0.05 = sqrt (0.005).
        double gainAtCentre, gainAt100Hz;
    } cases[] = {
        { FilterType::firstOrderLowPass, std::sqrt (0.5), 1.0 / std::hypot (1.0, 0.1) },
        { FilterType::firstOrderHighPass, std::sqrt (0.5), 0.1 / std::hypot (1.0, 0.1) },
        { FilterType::lowPass, 2.0, 1.0 / std::hypot (0.99, 0.05) },
        { FilterType::highPass, 2.0, 0.01 / std::hypot (0.99, 0.05) },
        { FilterType::bandPass, 1.0, 0.05 / std::hypot (0.99, 0.05) },
        { FilterType::peak, 4.0, std::hypot (0.99, 0.1) / std::hypot (0.99, 0.025) },
        { FilterType::lowShelf, 2.0,
          2.0 * std::hypot (1.99, std::sqrt (0.005)) / std::hypot (0.98, std::sqrt (0.005)) },
        { FilterType::highShelf, 2.0,
          2.0 * std::hypot (0.98, std::sqrt (0.005)) / std::hypot (1.99, std::sqrt (0.005)) },
    };

    for (const auto& [type, gainAtCentre, gainAt100Hz] : cases)
    {
        SCOPED_TRACE (static_cast<int> (type));
        const auto filter = settledFilter (type, 1000.0f, 2.0f, 4.0f);

        EXPECT_NEAR (responseDb (filter, 1000.0), toDb (gainAtCentre), 0.001);
        // The tolerance is wider away from the centre. A bilinear design tuned at 1 kHz puts 100
        // Hz about 0.14 percent off at 48 kHz, which is 0.025 dB on the slope of the second-order
        // high-pass.
        EXPECT_NEAR (responseDb (filter, 100.0, 1), toDb (gainAt100Hz), 0.03);
    }
}

TEST (MultiModeFilter, BandPairKeepsItsGainAndQWithinLimits)
{
    const auto bandPair = [] (float q, float gain) { return settledFilter (FilterType::bandPair, 1000.0f, q, gain); };

    EXPECT_NEAR (responseDb (bandPair (2.0f, 4.0f), 1000.0, 1), toDb (4.0), 0.001);
    // A gain of 9 is held at 5, and one of 0.001 at 0.01.
    EXPECT_NEAR (responseDb (bandPair (2.0f, 9.0f), 1000.0), toDb (5.0), 0.001);
    EXPECT_NEAR (responseDb (bandPair (2.0f, 0.001f), 1000.0), toDb (0.01), 0.001);

    // Q does not show at the centre, so this listens at 700 Hz. A Q of 0.3 must act exactly as 1,
    // and 9 exactly as 5; the last line proves that Q does matter between those limits.
    EXPECT_EQ (responseDb (bandPair (0.3f, 4.0f), 700.0), responseDb (bandPair (1.0f, 4.0f), 700.0));
    EXPECT_EQ (responseDb (bandPair (9.0f, 4.0f), 700.0), responseDb (bandPair (5.0f, 4.0f), 700.0));
    EXPECT_LT (responseDb (bandPair (5.0f, 4.0f), 700.0), responseDb (bandPair (1.0f, 4.0f), 700.0));
}

TEST (MultiModeFilter, NullsAgainstJucesFilterIntoSilence)
{
    auto filter = settledFilter (FilterType::highShelf, 3000.0f, 0.5f, 2.0f);
    juce::dsp::IIR::Filter<double> reference { juce::dsp::IIR::Coefficients<double>::makeHighShelf (48000, 3000, 0.5,
                                                                                                    2) };
    auto input = whiteNoise (0.5, 1000);
    // The silent second half leaves only the decaying tails to compare, where differences in the
    // state would show.
    input.clear (500, 500);

    const auto output = processInBlocks (input, 37, [&] (Signal& block) { filter.process (block); });
    const auto expected = processInBlocks (input, 37,
                                           [&] (Signal& signal)
                                           {
                                               // The audio block only refers to the signal's
                                               // samples, so the reference filters them in place.
                                               juce::dsp::AudioBlock<double> block { signal };
                                               reference.process (juce::dsp::ProcessContextReplacing<double> { block });
                                           });

    EXPECT_LT (maxDifference (output, expected), 1.0e-14);
}

TEST (MultiModeFilter, ReadsItsFrequenciesBySide)
{
    const struct
    {
        // A negative right frequency follows the left one. Zero is raised to 5 Hz, and 30000 is
        // lowered to 22848, which is 0.476 of the 48 kHz rate.
        float left, right, expectedLeft, expectedRight;
    } cases[] = { { 1000, 2000, 1000, 2000 }, { 1000, -1, 1000, 1000 }, { 0, 0, 5, 5 }, { 30000, 50, 22848, 50 } };

    for (const auto& [left, right, expectedLeft, expectedRight] : cases)
    {
        auto filter = settledFilter (FilterType::firstOrderLowPass, 100.0f, 1.0f, 1.0f);
        filter.setFrequency (left, right);
        filter.skipSmoothing();

        EXPECT_EQ (filter.getFrequency (0), expectedLeft);
        EXPECT_EQ (filter.getFrequency (1), expectedRight);
        // A first-order low-pass is down to sqrt (0.5) at its cut-off, so this shows that the
        // sound follows the frequency that the getter reports.
        EXPECT_NEAR (responseDb (filter, expectedRight, 1), toDb (std::sqrt (0.5)), 0.05);
    }
}

TEST (MultiModeFilter, GlidesInElevenBlocksOfAnyLengthEvenWhenBypassed)
{
    for (const auto blockSize : { 1, 512 })
    {
        auto filter = settledFilter (FilterType::peak, 100.0f, 1.0f, 1.0f, 44100.0);
        filter.setBypassed (blockSize == 1);
        filter.setFrequency (1200.0f);
        EXPECT_EQ (filter.getFrequency(), 100.0f);

        runBlocks (filter, 10, blockSize);
        // From 100 to 1200 in eleven blocks is 100 Hz a block, so ten blocks give 1100. The
        // eleventh has to land on the target exactly, without the rounding left by the steps.
        EXPECT_FLOAT_EQ (filter.getFrequency(), 1100.0f);

        runBlocks (filter, 1, blockSize);
        EXPECT_EQ (filter.getFrequency(), 1200.0f);
    }
}

TEST (MultiModeFilter, DriftScalesTheSettingsAfterItsOwnSlowGlide)
{
    auto filter = settledFilter (FilterType::peak, 1000.0f, 2.0f, 4.0f);
    filter.setFrequencyDrift (0.01f, 0.02f);
    filter.setQDrift (-0.5f);
    filter.setGainDrift (0.25f, -0.1f);

    runBlocks (filter, 1200);
    // The drift needs 2400 blocks. Halfway, 0.01 counts as 0.005, and 1000 Hz reads as 1005.
    EXPECT_NEAR (filter.getFrequency (0), 1005.0f, 0.001f);

    runBlocks (filter, 1200);
    EXPECT_FLOAT_EQ (filter.getFrequency (0), 1010.0f);
    EXPECT_FLOAT_EQ (filter.getFrequency (1), 1020.0f);
    EXPECT_FLOAT_EQ (filter.getQ (1), 1.0f);
    // The expected 5 is 4 * (1 + 0.25), so the right side's gain follows the first gain drift
    // here. The second would give 4 * 0.9 = 3.6.
    EXPECT_NEAR (responseDb (filter, 1020.0, 1), toDb (5.0), 0.001);

    // From here a new drift is read at once: the right side goes from 1020 back to 1000 without a
    // block being run.
    filter.setUseCurrentDrift (false);
    filter.setFrequencyDrift (0.0f);
    EXPECT_EQ (filter.getFrequency (1), 1000.0f);
}

TEST (MultiModeFilter, SidesPartAndMeetAgainMidGlide)
{
    auto filter = settledFilter (FilterType::peak, 1000.0f, 1.0f, 1.0f, 44100.0);
    filter.setGain (2.0f);
    runBlocks (filter, 5);

    filter.setGain (2.0f, 4.0f);
    runBlocks (filter, 1);
    const auto standing = 1.0f + 5.0f / 11.0f;
    // The left target is still 2, so that side keeps its step of 1/11 and does not start again.
    // The right side begins a fresh glide of eleven blocks from where both stood, 1 + 5/11.
    EXPECT_NEAR (filter.getGain (0), standing + 1.0f / 11.0f, 1.0e-5f);
    EXPECT_NEAR (filter.getGain (1), standing + (4.0f - standing) / 11.0f, 1.0e-5f);

    runBlocks (filter, 10);
    filter.setGain (3.0f);
    runBlocks (filter, 11);
    EXPECT_EQ (filter.getGain (0), 3.0f);
    EXPECT_EQ (filter.getGain (1), 3.0f);
    // The filter was prepared for 44.1 kHz but is measured at 48 kHz, which moves its centre up to
    // about 1088 Hz.
    EXPECT_NEAR (responseDb (filter, 1000.0 * 48000.0 / 44100.0, 1), toDb (3.0), 0.01);
}

// A skipped block only counts its steps, and a filter that skipped must sound and read exactly as one that was heard.
TEST (MultiModeFilter, CatchesUpAfterSkippedBlocksToTheSameBits)
{
    for (const auto type : { FilterType::bandPass, FilterType::peak })
    {
        auto heard = settledFilter (type, 1000.0f, 2.0f, 4.0f);
        heard.setFrequency (1500.0f);
        heard.setFrequencyDrift (0.01f, 0.02f);
        heard.setGainDrift (-0.1f);
        // Copied with its glides still ahead of it, so both filters have the same way to go.
        auto skipped = heard;

        const auto skipAndRun = [&] (int numBlocks)
        {
            runBlocks (heard, numBlocks);

            for (int i = 0; i < numBlocks; ++i)
                skipped.skipBlock();
        };

        skipAndRun (5);
        EXPECT_EQ (skipped.getFrequency (1), heard.getFrequency (1));

        skipAndRun (700);
        // A new drift arrives while the others are still on their way, 705 blocks into their 2400.
        // The 3000 blocks that follow are enough to finish them all.
        heard.setQDrift (0.3f);
        skipped.setQDrift (0.3f);
        skipAndRun (3000);

        auto heardBlock = whiteNoise (0.5, 64, 2), skippedBlock = heardBlock;
        heard.process (heardBlock);
        skipped.process (skippedBlock);
        EXPECT_EQ (maxDifference (skippedBlock, heardBlock), 0.0);
        EXPECT_EQ (skipped.getQ (0), heard.getQ (0));
    }
}

TEST (MultiModeFilter, PrepareEndsAGlideWhereItStands)
{
    auto filter = settledFilter (FilterType::peak, 100.0f, 1.0f, 1.0f);
    filter.setFrequency (1300.0f);
    filter.setGainDrift (0.5f);
    filter.prepare (makeSpec());
    // Skipping to the targets shows that prepare has dropped them. Without this line the old
    // values could also mean that the glide had not begun.
    filter.skipSmoothing();

    EXPECT_EQ (filter.getFrequency(), 100.0f);
    EXPECT_EQ (filter.getGain(), 1.0f);
}

TEST (MultiModeFilter, ResetSilencesTheRinging)
{
    for (const auto type : { FilterType::peak, FilterType::bandPair })
    {
        auto filter = settledFilter (type, 100.0f, 4.0f, 4.0f);
        auto block = impulse (16, 2);
        filter.process (block);
        // Without this the impulse would still ring in the silent block, whose output must be
        // exactly zero.
        filter.reset();
        block.clear();
        filter.process (block);

        EXPECT_EQ (block.getMagnitude (0, 16), 0.0);
    }
}

TEST (MultiModeFilter, LeavesAThirdChannelAndABypassedBlockAlone)
{
    auto filter = settledFilter (FilterType::lowPass, 100.0f, 1.0f, 1.0f);
    const auto input = whiteNoise (0.5, 64, 3);
    auto block = input;

    filter.process (block);
    EXPECT_EQ (toVector (block, 2), toVector (input, 2));

    block = input;
    filter.setBypassed (true);
    filter.process (block);
    EXPECT_EQ (maxDifference (block, input), 0.0);
}

TEST (MultiModeFilter, FiltersFromOneBlockIntoAnotherAsInPlace)
{
    for (const auto type : { FilterType::bandPass, FilterType::peak, FilterType::bandPair })
        for (const auto numChannels : { 1, 2, 3 })
        {
            // A peak with a gain of 1 changes nothing, but its input still has to arrive in the
            // other block.
            auto inPlace = settledFilter (type, 300.0f, 2.0f, type == FilterType::peak ? 1.0f : 2.0f);
            auto intoOther = inPlace;
            const auto input = whiteNoise (0.5, 64, numChannels);
            auto expected = input;
            // Twice as long as the input and with undefined contents, so process has to fit the
            // output to the input and may not rely on what is in it.
            juce::AudioBuffer<double> output (maxChannels + 1, 128);

            inPlace.process (expected);
            intoOther.process (input, output);
            EXPECT_EQ (output.getNumChannels(), numChannels);
            EXPECT_EQ (maxDifference (output, expected), 0.0);
        }
}

TEST (MultiModeFilter, APeakWithNoGainIsANotch)
{
    // A gain of 0 has no finite level. The notch is expected to stop at -100 dB, a factor of
    // 0.00001.
    EXPECT_NEAR (responseDb (settledFilter (FilterType::peak, 1000.0f, 100.0f, 0.0f), 1000.0), -100.0, 0.1);
}

TEST (MultiModeFilter, IsRealtimeSafe)
{
    for (const auto type : { FilterType::firstOrderLowPass, FilterType::peak, FilterType::bandPair })
    {
        auto filter = settledFilter (type, 100.0f, 1.0f, 1.0f);
        auto block = whiteNoise (0.5, 64, 2);

        EXPECT_TRUE (isRealtimeSafe (
            [&]
            {
                filter.setFrequency (500.0f);
                filter.setGainDrift (0.1f);
                filter.process (block);
                filter.skipSmoothing();
            }));
    }
}

} // namespace q570::test
