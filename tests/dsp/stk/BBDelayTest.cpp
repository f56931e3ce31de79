/*
 * Sends impulses, tones and noise through a delay with a compander and checks the echo's arrival,
 * level, pitch and harmonics against formulas. The tests start from CleanEcho, whose settings
 * leave a bare echo, and change only the setting they are about. Calling skipSmoothing afterwards
 * makes the change immediate; leaving it out lets the setting glide, which the pitch and
 * block-size tests depend on. Successive runs on one echo continue from what the line still holds.
 */
#include "dsp/stk/BBDelay.h"

#include "tests/support/signals/Measurements.h"

#include <gtest/gtest.h>

#include <numbers>

namespace q570::test
{

namespace
{
constexpr int rate = 44100;
const auto spec = makeSpec (rate, 512, 1);

/** A delay of 0.1 s that gives the echo alone, without feedback or saturation. */
struct CleanEcho
{
    explicit CleanEcho (float longestSeconds = 0.5f) : delay (context, longestSeconds)
    {
        delay.prepare (spec);
        delay.setDelayTime (0.1);
        delay.setMix (1.0);
        delay.setFeedback (0.0);
        delay.setInputAmount (0.0f);
        // Has to come after the setters, or the first samples would be taken while the values
        // still glide.
        delay.skipSmoothing();
    }

    void operator() (Signal& block)
    {
        const juce::ScopedNoDenormals noDenormals;
        delay.process ({ block.getWritePointer (0), static_cast<size_t> (block.getNumSamples()) });
    }

    // std::ref passes this very object, so the line's content survives from one run to the next.
    Signal run (const Signal& input, int blockSize = 512)
    {
        return processInBlocks (input, blockSize, std::ref (*this));
    }

    // Must stay declared before delay, which is constructed from it: members are built in order of
    // declaration.
    stk::DSPContext context;
    stk::BBDelay delay;
};

/** The frequency of a sine, from the number of its upward zero crossings. */
double pitchOf (const Signal& signal)
{
    // Counts whole cycles, so half a second resolves 2 Hz and a full second 1 Hz. The signal must
    // not be empty, since its length is the divisor.
    auto cycles = 0;

    for (int i = 1; i < signal.getNumSamples(); ++i)
        cycles += signal.getSample (0, i - 1) < 0.0 && signal.getSample (0, i) >= 0.0 ? 1 : 0;

    return static_cast<double> (cycles) * rate / signal.getNumSamples();
}
} // namespace

TEST (BBDelay, EchoesAfterItsTimeWithinItsLimits)
{
    // A time of 0 is raised to 1 ms, and 3 s is cut to the longest time of 0.5 s.
    const struct
    {
        float longest;
        double seconds, expected;
    } cases[] { { 0.5f, 0.25, 0.25 }, { 0.5f, 0.0, 0.001 }, { 0.5f, 3.0, 0.5 }, { 18.0f, 1.5, 1.5 } };

    for (const auto& [longest, seconds, expected] : cases)
    {
        CleanEcho echo { longest };
        echo.delay.setDelayTime (seconds);
        echo.delay.skipSmoothing();
        const auto arrival = static_cast<int> (expected * rate);

        const auto output = echo.run (impulse (arrival + 1000));

        // The filters add less than a millisecond.
        EXPECT_EQ (output.getMagnitude (0, arrival), 0.0) << seconds;
        // Allows the peak 0 to 44 samples after the arrival, which is 1 ms at this rate.
        EXPECT_NEAR (peakIndex (output), arrival + 22, 22) << seconds;
    }
}

TEST (BBDelay, ExpandsWhatItCompressedAndSoDoublesTheFiltersResponse)
{
    const struct
    {
        double frequencyHz, amplitude, filtersDb;
    } cases[] { { 500.0, 0.5, 1.03 }, { 500.0, 0.005, 1.03 }, { 1400.0, 0.5, 3.37 }, { 2770.0, 0.5, -7.44 } };

    for (const auto& [frequencyHz, amplitude, filtersDb] : cases)
    {
        // The compressed amplitude g solves g (m g + 0.01) = 0.15 amplitude, where m is the mean of a rectified sine.
        constexpr auto m = 2.0 / std::numbers::pi;
        // For an amplitude of 0.5, g is about 0.335 and m g * g / 0.3 / 0.5 about 0.478, or -6.4
        // dB. Without the 0.01 it would be 0.5 at any amplitude; at 0.005 the loss grows to about
        // 10 dB. Expanding multiplies the signal by its own level, so the filters' decibels count
        // twice.
        const auto g = (std::sqrt (0.0001 + 0.6 * m * amplitude) - 0.01) / (2.0 * m);
        CleanEcho echo;

        EXPECT_NEAR (gainAtDb (frequencyHz, spec, std::ref (echo), amplitude),
                     toDb (m * g * g / 0.3 / amplitude) + 2.0 * filtersDb, 0.15)
            << frequencyHz << " Hz at " << amplitude;
    }
}

TEST (BBDelay, RepeatsAtTheLoopGain)
{
    CleanEcho echo;
    echo.delay.setDelayTime (0.5);
    echo.delay.setFeedback (0.4);
    echo.delay.skipSmoothing();

    // The tone lasts exactly as long as the delay, so its first echo fills the first half of the
    // silent run and the repeat fills the second.
    const auto first = echo.run (sine (500.0, 10.0, rate, rate / 2));
    const auto repeats = echo.run (constant (0.0, rate));
    // Measures the middle quarter second of each half, away from the edges of the tone.
    const auto levelAt = [&] (int start) { return rmsDb (slice (repeats, start + rate / 8, rate / 4)); };

    // The compander loses a little more on the quieter repeat.
    EXPECT_EQ (first.getMagnitude (0, rate / 2), 0.0);
    // 0.4 * 0.625 is -12.04 dB; with 2.06 dB from the filters and 0.2 dB lost, the repeat should
    // lie about 10.2 dB lower.
    EXPECT_NEAR (levelAt (rate / 2) - levelAt (0), toDb (0.4 * 0.625) + 2.0 * 1.03 - 0.2, 0.2);
}

TEST (BBDelay, PassesItsInputAtMixZero)
{
    CleanEcho echo;
    // Without skipSmoothing here, a mix that glided down from 1 would show in the first samples.
    echo.delay.setMix (0.0);
    const auto input = whiteNoise (1.0, rate / 4);

    EXPECT_LT (maxDifference (echo.run (input), input), 1.0e-15);
}

TEST (BBDelay, BendsThePitchUpWhileItsTimeShortens)
{
    CleanEcho echo;
    echo.delay.setDelayTime (0.25);
    echo.delay.skipSmoothing();
    const auto tone = sine (1000.0, 0.5, rate, 3 * rate);
    // One second holds 1000 whole cycles, so the next run, which starts the tone afresh, continues
    // it without a jump in phase.
    echo.run (slice (tone, 0, rate));

    echo.delay.setDelayTime (0.125);
    const auto output = echo.run (tone);

    // Two lags in series, of 10000 samples and of 2 Hz, have covered this much after half a second.
    constexpr auto slow = 10000.0 / rate, fast = 1.0 / (4.0 * std::numbers::pi);
    const auto covered = 1.0 - (slow * std::exp (-0.5 / slow) - fast * std::exp (-0.5 / fast)) / (slow - fast);
    // About 0.831 of the change is covered by then, so 0.104 s of extra tone is read within 0.5 s,
    // giving about 1208 Hz.
    EXPECT_NEAR (pitchOf (slice (output, 0, rate / 2)), 1000.0 * (1.0 + 0.125 * covered / 0.5), 3.0);
    EXPECT_NEAR (pitchOf (slice (output, -rate)), 1000.0, 1.5);
}

TEST (BBDelay, ProcessesABlockAsItDoesItsSamplesOneByOneWhileItsSettingsGlideAndOnceTheyHaveSettled)
{
    CleanEcho oneByOne, processed;
    const auto input = whiteNoise (0.5, 5 * rate);

    // The new settings start to glide with the noise, whose five seconds also leave time for them
    // to settle.
    for (auto* echo : { &oneByOne, &processed })
    {
        echo->delay.setDelayTime (0.05);
        echo->delay.setFeedback (0.6);
        echo->delay.setInputAmount (0.5f);
    }

    EXPECT_LT (maxDifference (processed.run (input), oneByOne.run (input, 1)), 1.0e-12);
}

TEST (BBDelay, SaturatesWithEvenHarmonicsOnlyWhenAskedTo)
{
    const auto secondHarmonicDb = [] (float inputAmount)
    {
        CleanEcho echo;
        echo.delay.setInputAmount (inputAmount);
        echo.delay.skipSmoothing();
        const auto output = slice (echo.run (sine (441.0, 1.0, rate, rate)), -rate / 2);
        return toDb (amplitudeAt (output, 882.0, rate) / amplitudeAt (output, 441.0, rate));
    };

    // The curve's term of x^2 / 8 on a compressed amplitude of about 0.5.
    EXPECT_NEAR (secondHarmonicDb (1.0f), toDb (0.5 / 16.0), 3.0);
    EXPECT_LT (secondHarmonicDb (0.0f), -100.0);
}

} // namespace q570::test
