/*
 * Measures a short modulated delay by sending a ramp through it and reading the delay off the
 * difference. Wow sets the depth of the swing and flutter its rate, and a one-pole glide then
 * softens the movement. Other tests cover the mix, the fade to and from bypass, and starting
 * without any glide.
 */
#include "dsp/effects/TapeEcho.h"

#include "tests/support/realtime/RealtimeCheck.h"
#include "tests/support/signals/Measurements.h"

#include <gtest/gtest.h>

#include <numbers>

namespace q570::test
{

namespace
{
constexpr int rate = 48000;
const auto spec = makeSpec (rate);

Signal outputOf (TapeEcho& unit, const Signal& input)
{
    return processInBlocks (input, 512, [&] (Signal& block) { unit.process (block); });
}

/** The delay in ms at each sample, read off a ramp that rises by 1 in a millisecond. */
Signal delayTrace (TapeEcho& unit, int numSamples)
{
    Signal ramp (2, numSamples);

    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < numSamples; ++i)
            ramp.setSample (channel, i, i * 1000.0 / rate);

    // Fully wet, the output is the ramp as it was one delay ago, so ramp less output is the delay
    // in ms. Until the first delayed sample arrives, the output is zero and the trace shows just
    // the elapsed time.
    addBlock (ramp, outputOf (unit, ramp), -1.0);
    return ramp;
}
} // namespace

TEST (TapeEcho, SwingsTheDelayByTheWowAtTheRateOfTheFlutter)
{
    // Wow runs from 0.0394 to 0.1, or to 1 in the wide range; flutter from 1.88 to 5 Hz, or to 20
    // Hz. Halfway in the wide range gives (0.0394 + 1) / 2 = 0.5197 and (1.88 + 20) / 2 = 10.94
    // Hz.
    const struct
    {
        bool wide;
        float wow, flutter;
        double depth, rateHz;
    } cases[] {
        { false, 0.0f, 100.0f, 0.0394, 5.0 },
        { false, 100.0f, 0.0f, 0.1, 1.88 },
        { true, 50.0f, 50.0f, 0.5197, 10.94 },
        { true, 100.0f, 100.0f, 1.0, 20.0 },
    };

    for (const auto& [wide, wow, flutter, depth, rateHz] : cases)
    {
        TapeEcho unit;

        if (wide)
            unit.enableWideRange();

        unit.setWow (wow);
        unit.setFlutter (flutter);
        unit.prepare (spec);

        // Drops the first second, in which the delay is still settling.
        const auto trace = slice (delayTrace (unit, 7 * rate), rate);

        // The glide's coefficient per sample amounts to a low-pass at about 6.35 Hz. At 20 Hz it
        // cuts the full swing of 1.1 ms to about 0.33 ms.
        const auto glideHz = 0.0008317 * rate / (2.0 * std::numbers::pi);
        const auto swingMs = 1.1 * depth / std::hypot (1.0, rateHz / glideHz);
        EXPECT_NEAR (amplitudeAt (trace, rateHz, rate), swingMs, 0.01 * swingMs) << rateHz;
        // A constant reads as twice its value at 0 Hz, hence the division by 2.
        EXPECT_NEAR (amplitudeAt (trace, 0.0, rate) / 2.0, 1.1, 0.001);
        EXPECT_EQ (toVector (trace, 0), toVector (trace, 1));
    }
}

TEST (TapeEcho, StartsAtItsSettingsAfterSkippingTheSmoothing)
{
    TapeEcho unit;
    unit.prepare (spec);
    unit.setMix (0.5);
    unit.skipSmoothing();

    const auto output = outputOf (unit, impulse (100));

    // 1.1 ms is 52.8 samples.
    EXPECT_EQ (output.getSample (0, 0), 0.5);
    // Half of the impulse is wet, and its 0.5 is shared between the neighbours of sample 52.8: 0.2
    // of it here and 0.8 in the next.
    EXPECT_NEAR (output.getSample (0, 52), 0.1, 0.001);
    EXPECT_NEAR (output.getSample (0, 53), 0.4, 0.001);

    // A quarter of a cycle at 5 Hz, through the glide, has shortened the delay by this much.
    unit.setMix (1.0);
    // Takes the swing back to its start, since the trace below is read at a fixed point of the
    // cycle.
    unit.reset();
    unit.skipSmoothing();
    const auto ratio = 2.0 * std::numbers::pi * 5.0 / (0.0008317 * rate);
    // The response of a one-pole lag to a sine that starts from rest, taken where the sine is 1
    // and the cosine 0. The ratio is about 0.787 and the swing 0.684, for a delay near 1.070 ms.
    const auto swing = (1.0 + ratio * std::exp (-0.0008317 * 2400.0)) / (1.0 + ratio * ratio);
    EXPECT_NEAR (delayTrace (unit, 2401).getSample (0, 2400), 1.1 * (1.0 - 0.0394 * swing), 0.0005);
}

TEST (TapeEcho, FadesToTheDrySignalWhenBypassedAndBackAgain)
{
    TapeEcho unit;
    unit.prepare (spec);
    unit.skipSmoothing();
    const auto input = whiteNoise (1.0, rate / 10, 2);

    unit.setBypass (true);
    const auto output = outputOf (unit, input);
    // The echo must still be heard in the first 50 ms, so bypass may not switch at once, and the
    // output must equal the input exactly after that.
    EXPECT_GT (maxDifference (slice (output, 0, 2400), slice (input, 0, 2400)), 0.5);
    EXPECT_EQ (maxDifference (slice (output, 2400), slice (input, 2400)), 0.0);

    unit.setBypass (false);
    // The mean delay reads 1.1 ms only if the output is fully wet again, as any dry part would
    // lower it.
    EXPECT_NEAR (amplitudeAt (slice (delayTrace (unit, 3 * rate), rate), 0.0, rate) / 2.0, 1.1, 0.001);
}

TEST (TapeEcho, IsRealtimeSafe)
{
    TapeEcho unit;
    unit.prepare (spec);
    std::array blocks { constant (1.0, 7, 2), constant (1.0, 512, 2), constant (1.0, 100, 1) };

    EXPECT_TRUE (isRealtimeSafe (
        [&]
        {
            for (auto& block : blocks)
            {
                unit.setWow (50.0f);
                unit.setFlutter (50.0f);
                unit.setMix (0.5);
                unit.setBypass (false);
                unit.process (block);
                unit.skipSmoothing();
            }
        }));
}

} // namespace q570::test
