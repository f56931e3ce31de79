/*
 * Checks the peak filter of MultiTopologyBiquad against an analogue curve and its four topologies
 * against each other. A fresh filter runs for each measurement, so no state passes between them.
 * The frequency response is summed from an impulse response, and noise covers the agreement of the
 * forms, the identity at unity gain and the limits of the range.
 */
#include "dsp/filters/MultiTopologyBiquad.h"

#include "tests/support/signals/Measurements.h"

#include <gtest/gtest.h>

namespace q570::test
{

namespace
{
using Topology = MultiTopologyBiquad::Topology;

Signal filtered (const Signal& input, MultiTopologyBiquad::Band band, Topology form = Topology::transposedDirectFormII)
{
    MultiTopologyBiquad biquad { form };
    biquad.prepare (makeSpec());
    biquad.setBand (band);
    return processInBlocks (input, 100, [&] (Signal& block) { biquad.process (block); });
}

/** The analogue peak that the design imitates. */
double analogueGain (double hz, MultiTopologyBiquad::Band band)
{
    using juce::square;

    // In dB the edges of the band lie at 0.707 of the peak: a gain of 4 has 2.67 there, or 8.5 dB
    // of 12. The bandwidth between them is a fraction of the centre frequency. A gain of exactly 1
    // must not be passed in, as the width would become 0 / 0.
    const auto edgeGain = std::pow (band.gain, std::sqrt (0.5));
    const auto width = square (band.frequencyHz * band.bandwidth * hz) * (square (edgeGain) - 1.0)
                       / (square (band.gain) - square (edgeGain));
    const auto distance = square (square (hz) - square (band.frequencyHz));

    // At DC the width is 0 and the result 1; at the centre the distance is 0 and the result is the
    // gain.
    return std::sqrt ((distance + square (band.gain) * width) / (distance + width));
}
} // namespace

TEST (MultiTopologyBiquad, MeetsItsAnaloguePrototypeAtDcTheCentreAndNyquist)
{
    const MultiTopologyBiquad::Band bands[] = { { 1000.0, 1.0, 4.0 }, { 12000.0, 0.5, 4.0 }, { 12000.0, 0.3, 0.25 } };

    for (const auto& band : bands)
    {
        for (const auto hz : { 0.0, band.frequencyHz, 24000.0 })
        {
            const auto response = toVector (filtered (impulse (1000), band));
            std::complex<double> sum;

            // Sums the Fourier series by Horner's rule, from the last sample to the first. The
            // index is compared before it is decreased, so the unsigned count ends at 0 without
            // wrapping round.
            for (auto i = response.size(); i-- > 0;)
                sum = sum * std::polar (1.0, -juce::MathConstants<double>::twoPi * hz / 48000.0) + response[i];

            EXPECT_NEAR (std::abs (sum), analogueGain (hz, band), 1.0e-6) << band.frequencyHz << " at " << hz;
        }
    }
}

TEST (MultiTopologyBiquad, AllTopologiesAgreeOnBothChannels)
{
    const auto input = whiteNoise (0.5, 1000, 2);
    const auto expected = filtered (input, { 2000.0, 0.5, 3.0 });

    // The forms round differently, so they agree only to within a small tolerance.
    for (const auto form : { Topology::directFormI, Topology::directFormII, Topology::transposedDirectFormI })
        EXPECT_LT (maxDifference (filtered (input, { 2000.0, 0.5, 3.0 }, form), expected), 1.0e-12);
}

TEST (MultiTopologyBiquad, IsAnExactIdentityAtUnityGain)
{
    const auto input = whiteNoise (0.5, 200, 2);

    EXPECT_EQ (maxDifference (filtered (input, { 1000.0, 1.0, 1.0 }), input), 0.0);
}

TEST (MultiTopologyBiquad, StaysBoundedOverItsWholeRange)
{
    const auto input = whiteNoise (0.1, 2000);

    // The gains just beside 1 matter because the terms that set the width nearly vanish there, in
    // the numerator and the denominator alike.
    for (const auto hz : { 48000.0 / 24576.0, 20.0, 1000.0, 15000.0, 20000.0, 48000.0 / 2.125 })
        for (const auto bandwidth : { 0.2, 0.5, 1.0 })
            for (const auto gain : { 0.01, 0.5, 0.9999999, 1.0000001, 2.0, 5.0 })
                EXPECT_LT (maxDifference (filtered (input, { hz, bandwidth, gain }), input), 2.0)
                    << hz << " Hz, bandwidth " << bandwidth << ", gain " << gain;
}

} // namespace q570::test
