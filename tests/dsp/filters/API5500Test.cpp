/*
 * Holds the gain of an API5500 band, measured at one frequency or with a row of ones for DC,
 * against closed forms. A band carries its state from one measurement into the next, so the fade
 * and the redraws are timed by adding up the samples fed so far.
 */
#include "dsp/filters/API5500.h"

#include "tests/support/realtime/RealtimeCheck.h"
#include "tests/support/signals/Measurements.h"

#include <gtest/gtest.h>

namespace q570::test
{

namespace
{
using Type = API5500::Type;

API5500 makeBand (Type type, double gain, double sampleRate = 48000.0)
{
    API5500 band { RandomSource { 1 } };
    band.prepare (makeSpec (sampleRate));
    band.setType (type);
    band.setGain (gain);
    return band;
}

/** With a low-pass this is the gain in use after `numSamples`. */
double dcOutputAfter (API5500& band, int numSamples, int numChannels = 1)
{
    const auto output =
        processInBlocks (constant (1.0, numSamples, numChannels), 100, [&] (Signal& block) { band.process (block); });

    return output.getSample (numChannels - 1, numSamples - 1);
}
} // namespace

TEST (API5500, MixesEachOutputInByItsGain)
{
    // At the centre the low-pass is -jQ, the band-pass Q and the high-pass jQ. Q is 2 here.
    const struct
    {
        Type type;
        // A shelf of -0.5 is expected to mix in -0.25: 1 - 0.25 = 0.75 at DC, and 0.25 * 2 = 0.5
        // at right angles to the input at the centre. A bell adds 0.63 in full but takes away only
        // a third of it, 0.21.
        double gain, atCentre, atDc;
    } cases[] = {
        { Type::lowPass, 0.3, 0.6, 0.3 },
        { Type::highPass, 0.3, 0.6, 0.0 },
        { Type::bandPass, 0.3, 0.6, 0.0 },
        { Type::lowShelf, -0.5, std::hypot (1.0, 0.5), 0.75 },
        { Type::highShelf, -0.5, std::hypot (1.0, 0.5), 1.0 },
        { Type::bell, 0.63, 1.63, 1.0 },
        { Type::bell, -0.63, 1.0 - 0.21, 1.0 },
    };

    for (const auto& [type, gain, atCentre, atDc] : cases)
    {
        SCOPED_TRACE (static_cast<int> (type));
        auto band = makeBand (type, gain);
        band.setFrequency (800.0);
        band.setQ (2.0);

        EXPECT_NEAR (gainAtDb (800.0, makeSpec(), [&] (Signal& block) { band.process (block); }), toDb (atCentre),
                     0.001);
        EXPECT_NEAR (dcOutputAfter (band, 2000, 2), atDc, 1.0e-6);
    }
}

TEST (API5500, FadesInOverOneRampThatTheChannelsShare)
{
    auto band = makeBand (Type::lowPass, 0.5);
    band.setUseSmoothedGain (true);
    // Copied before a sample has run, so that all three start at the same point of the fade.
    auto stereo = band, skipped = band;
    skipped.skipSmoothing();

    EXPECT_NEAR (dcOutputAfter (band, 2205), 0.1, 1.0e-6);
    // Mono gets a fifth of the way to 0.5 in 2205 samples. Two channels take 4410 steps from the
    // shared ramp, so they get two fifths of the way.
    EXPECT_NEAR (dcOutputAfter (stereo, 2205, 2), 0.2, 1.0e-6);
    EXPECT_NEAR (dcOutputAfter (skipped, 500), 0.5, 1.0e-6);
}

TEST (API5500, RedrawsItsGainWithinTheToleranceEveryTenSeconds)
{
    auto band = makeBand (Type::lowPass, 2.0, 8000.0);
    band.setTolerance (5.0);
    EXPECT_NEAR (dcOutputAfter (band, 80000), 2.0, 1.0e-9);

    // Ten seconds at 8 kHz have passed, so these 100 samples follow a redraw, and 5 percent of 2.0
    // allows up to 2.1. The next 79900 complete that interval, and the 100 after them must show
    // another gain.
    const auto drawn = dcOutputAfter (band, 100);
    EXPECT_GT (drawn, 2.000001);
    EXPECT_LT (drawn, 2.1);

    EXPECT_NEAR (dcOutputAfter (band, 79900), drawn, 1.0e-9);
    EXPECT_GT (std::abs (dcOutputAfter (band, 100) - drawn), 1.0e-6);
}

TEST (API5500, StaysStableWhenTunedAboveHalfTheSampleRate)
{
    auto band = makeBand (Type::highShelf, -0.5, 8000.0);
    // Half of 8 kHz is 4 kHz, which lies below this tuning.
    band.setFrequency (5000.0);

    EXPECT_NEAR (gainAtDb (1000.0, makeSpec (8000.0), [&] (Signal& block) { band.process (block); }), 0.0, 0.001);
}

TEST (API5500, IsRealtimeSafe)
{
    auto band = makeBand (Type::bell, 1.0);
    auto block = whiteNoise (0.5, 64, 2);

    EXPECT_TRUE (isRealtimeSafe (
        [&]
        {
            band.setFrequency (95.0);
            band.setGain (0.5);
            band.process (block);
        }));
}

} // namespace q570::test
