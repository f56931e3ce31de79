/*
 * Tests the resampler that repeats samples on the way up and filters on the way down, and the FIR
 * filter that decimates. The resampler is prepared before use, and filter() takes the raised
 * signal that resample() wrote.
 */
#include "dsp/machine/ZeroOrderHoldResampler.h"

#include "tests/support/signals/Measurements.h"

#include <gmock/gmock.h>

namespace q570::test
{

TEST (ZeroOrderHoldResampler, RepeatsEachSampleInSinglePrecision)
{
    ZeroOrderHoldResampler resampler;
    Signal raised;

    resampler.prepare (makeSpec());
    resampler.resample (signalOf ({ 1.0, 0.1, 3.0 }), raised);
    // The ratio is 2 until it is set. 0.1 comes back as 0.1f, since it passes through a float on
    // its way, while 1 and 3 fit a float exactly.
    EXPECT_THAT (toVector (raised), testing::ElementsAre (1.0, 1.0, 0.1f, 0.1f, 3.0, 3.0));

    resampler.setRatio (3.0f);
    resampler.prepare (makeSpec());
    resampler.resample (signalOf ({ 1.0, 2.0 }), raised);
    EXPECT_THAT (toVector (raised), testing::ElementsAre (1.0, 1.0, 1.0, 2.0, 2.0, 2.0));
}

TEST (ZeroOrderHoldResampler, ARoundTripDroopsAsAHoldDoes)
{
    for (const auto frequencyHz : { 100.0, 10000.0, 18000.0 })
    {
        ZeroOrderHoldResampler resampler;
        resampler.prepare (makeSpec());
        Signal raised;

        const auto roundTrip = [&] (Signal& block)
        {
            resampler.resample (block, raised);
            resampler.filter (block, raised);
        };

        // Holding each sample for two at 96 kHz averages neighbours, which gives cos (pi * f /
        // 96000): 0.831, or -1.6 dB, at 18 kHz.
        const auto droop = std::cos (juce::MathConstants<double>::pi * frequencyHz / 96000.0);
        EXPECT_NEAR (gainAtDb (frequencyHz, makeSpec(), roundTrip, 0.1, 1), toDb (droop), 0.01) << frequencyHz;
    }
}

TEST (PolyphaseFir, IsHalfWayDownAtItsCutoffAndStopsWhatWouldAlias)
{
    const auto gainDb = [] (double frequencyHz, double heardAtHz)
    {
        PolyphaseFir fir;
        fir.design (48000.0, 0.43 * 48000.0, 2, 80);
        std::vector<double> output (9600);
        fir.process (toVector (sine (frequencyHz, 1.0, 96000.0, 19200)), output);
        // Skips the first 100 outputs, in which the 80 taps are still filling.
        return toDb (amplitudeAt (slice (signalOf (output), 100), heardAtHz, 48000.0));
    };

    // The half-way point, 22320 Hz, lies midway between the 20640 Hz passed to design() and half
    // the output rate, 24000 Hz.
    EXPECT_NEAR (gainDb (0.465 * 48000.0, 0.465 * 48000.0), toDb (0.5), 0.02);

    // Halving the rate folds a tone about 24 kHz, so 33000 Hz would be heard at 15000 Hz.
    for (const auto frequencyHz : { 26500.0, 33000.0, 45000.0 })
        EXPECT_LT (gainDb (frequencyHz, 48000.0 - frequencyHz), -70.0) << frequencyHz;
}

TEST (PolyphaseFir, DelaysByHalfItsTapsRoundedUp)
{
    for (const auto& [factor, taps, delay] : { std::tuple { 2, 80, 40 }, { 2, 81, 41 }, { 3, 80, 40 }, { 4, 30, 15 } })
    {
        PolyphaseFir fir;
        fir.design (48000.0, 20000.0, factor, taps);

        // An output belongs to the last of its group of inputs; this impulse is due at output 30.
        std::vector<double> input (static_cast<size_t> (factor) * 64), output (64);
        // With factor 2 and 80 taps the impulse goes in at 61 - 40 = 21, where 61 is the last
        // input of output 30.
        input[static_cast<size_t> (31 * factor - 1 - delay)] = 1.0;
        fir.process (input, output);

        EXPECT_EQ (peakIndex (signalOf (output)), 30) << taps;
        // Equal neighbours show that the response is centred on that very output.
        EXPECT_NEAR (output[29], output[31], 1.0e-12) << taps;
    }
}

} // namespace q570::test
