/*
 * Checks the spectrum, level, randomness and stability of a generator that adds filtered noise to
 * its input. A helper builds a fresh generator for each run, so equal seeds give the same noise
 * and two runs can be compared sample by sample or bin by bin. The expected spectrum comes from
 * the source's statistics and the magnitudes of four filters.
 */
#include "dsp/effects/HissGenerator.h"

#include "tests/support/realtime/RealtimeCheck.h"
#include "tests/support/signals/Measurements.h"

#include <gtest/gtest.h>

#include <numeric>

namespace q570::test
{

namespace
{
constexpr int length = 96000;

struct Settings
{
    double sampleRate = 48000.0;
    double level = 100.0;
    double formulaGain = 1.0;
    bool brighter = false;
    juce::int64 seed = 1;
};

Signal withHiss (const Settings& settings, const Signal& input = constant (0.0, length, 2))
{
    // Declared before the generator that is built on it, and so destroyed after it.
    stk::DSPContext context;
    HissGenerator hiss { context, RandomSource { settings.seed } };
    hiss.prepare (makeSpec (settings.sampleRate));
    hiss.setLevel (settings.level);
    hiss.setFormulaGain (settings.formulaGain);
    hiss.setFormulaFlag (settings.brighter);
    return processInBlocks (input, 512, [&] (Signal& block) { hiss.process (block); });
}

double meanOf (const Signal& signal, int channel = 0)
{
    const auto samples = samplesOf (signal, channel);
    return std::accumulate (samples.begin(), samples.end(), 0.0) / signal.getNumSamples();
}

Signal withoutDc (const Signal& signal, int channel)
{
    auto result = signalOf (toVector (signal, channel));
    // The mean is taken from the chosen channel and subtracted from the copy of that channel
    // alone.
    addBlock (result, constant (meanOf (signal, channel), signal.getNumSamples()), -1.0);
    return result;
}

/** The RMS amplitude of 60 independent measurements around a frequency. */
double densityDb (const Signal& signal, double frequencyHz)
{
    auto power = 0.0;

    // The signals last two seconds, which makes a bin 0.5 Hz wide. Steps of 1 Hz are two bins
    // apart, far enough for the readings not to share their noise. A single bin of noise would
    // scatter far too widely to compare with a design.
    for (int i = -30; i < 30; ++i)
        power += juce::square (amplitudeAt (signal, frequencyHz + i, 48000.0));

    return toDb (std::sqrt (power / 60.0));
}
} // namespace

TEST (HissGenerator, HasTheLevelAndSpectrumOfItsDesign)
{
    using Design = juce::dsp::IIR::Coefficients<double>;

    const std::array filters { Design::makeHighShelf (48000.0, 22000.0, 0.45, fromDb (20.7)),
                               Design::makeLowShelf (48000.0, 19.546, 0.4, fromDb (6.34)),
                               Design::makePeakFilter (48000.0, 160.53, 0.2121, fromDb (21.25)),
                               Design::makePeakFilter (48000.0, 5756.9, 0.707, fromDb (3.39)) };

    // The positive half of uniform noise has a variance of 5 / 48, and the measurement a bandwidth of 1.5 bins.
    const auto sourceDb = 15.0 - 66.6 + toDb (2.0 * std::sqrt (5.0 / 48.0 * 1.5 / length));
    const auto hiss = withHiss ({});

    for (const auto frequencyHz : { 160.0, 1000.0, 5757.0, 12000.0, 22000.0 })
    {
        auto expectedDb = sourceDb;

        for (const auto& filter : filters)
            expectedDb += toDb (filter->getMagnitudeForFrequency (frequencyHz, 48000.0));

        EXPECT_NEAR (densityDb (hiss, frequencyHz), expectedDb, 1.5) << frequencyHz;
    }

    // Its mean of a quarter passes the low shelf.
    EXPECT_NEAR (toDb (meanOf (hiss)), 15.0 - 66.6 + toDb (0.25) + 6.34, 0.2);
}

TEST (HissGenerator, ScalesWithLevelAndFormulaAndAddsToTheSignal)
{
    Settings quiet;
    quiet.level = 0.0;
    quiet.formulaGain = 0.5;
    auto expected = whiteNoise (1.0, length, 2);
    const auto output = withHiss (quiet, expected);

    // Level 0 does not silence the hiss but puts it 65 dB below level 100, and the formula gain
    // halves it again. The seed is the same, so the two noises cancel down to rounding.
    addBlock (expected, withHiss ({}), 0.5 * fromDb (-65.0));

    EXPECT_LT (maxDifference (output, expected), 1.0e-14);
}

TEST (HissGenerator, TheFormulaFlagLiftsTheTrebleByThreeDecibels)
{
    Settings settings;
    const auto plain = withHiss (settings);
    settings.brighter = true;
    const auto bright = withHiss (settings);

    // Both runs use the same noise, so its randomness drops out of the ratio and a single bin is
    // enough. The lift is half done at 2 kHz.
    for (const auto& [frequencyHz, liftDb] : { std::pair { 200.0, 0.0 }, { 2000.0, 1.5 }, { 15000.0, 3.0 } })
        EXPECT_NEAR (toDb (amplitudeAt (bright, frequencyHz, 48000.0) / amplitudeAt (plain, frequencyHz, 48000.0)),
                     liftDb, 0.05);
}

TEST (HissGenerator, IsUnrelatedBetweenChannelsAndBetweenSeeds)
{
    Settings settings;
    const auto first = withHiss (settings);
    settings.seed = 2;
    const auto second = withHiss (settings);

    // But for the DC part that they share, the difference of unrelated noises is 3 dB above either.
    EXPECT_NEAR (nullDepthDb (withoutDc (first, 1), withoutDc (first, 0)), 3.0, 0.3);
    EXPECT_NEAR (nullDepthDb (withoutDc (second, 0), withoutDc (first, 0)), 3.0, 0.3);
}

TEST (HissGenerator, StaysQuietAtRatesTooLowForItsShelves)
{
    // Half of each of these rates lies below the 22 kHz of the high shelf, and at 8 kHz also below
    // the 5756.9 Hz peak. Over 96000 samples a filter that had become unstable would grow past the
    // limit.
    for (const auto sampleRate : { 8000.0, 11025.0, 22050.0, 32000.0 })
    {
        Settings settings;
        settings.sampleRate = sampleRate;

        EXPECT_LT (maxDifference (withHiss (settings), constant (0.0, length, 2)), fromDb (-30.0)) << sampleRate;
    }
}

TEST (HissGenerator, IsRealtimeSafe)
{
    stk::DSPContext context;
    HissGenerator hiss { context, RandomSource { 1 } };
    hiss.prepare (makeSpec());
    // Made before the check because they allocate. A short mono block followed by a longer stereo
    // one varies both the length and the channel count.
    std::array blocks { constant (0.0, 7, 1), constant (0.0, 512, 2) };

    EXPECT_TRUE (isRealtimeSafe (
        [&]
        {
            hiss.setFormulaFlag (true);

            for (auto& block : blocks)
                hiss.process (block);
        }));
}

} // namespace q570::test
