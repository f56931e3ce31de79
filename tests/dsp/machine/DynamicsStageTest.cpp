#include "tests/dsp/machine/MachineRig.h"

namespace q570::test
{

using enum Setting;

namespace
{

const Settings fourToOne { { threshold, -20 }, { ratio, 4 },       { knee, 0 },
                           { range, 50 },      { autoRelease, 0 }, { randomAttack, 0 } };

/** The detector's level, read back from the gain that `fourToOne` gave an input. */
double detectedLevel (double input, double output)
{
    return fromDb (-20.0 - toDb (output / input) / 0.75);
}

/** What is left of a step in the detector after some samples, at 48 kHz. */
double remainderAfter (int numSamples, double timeMs, double constant)
{
    return std::exp (-juce::MathConstants<double>::twoPi * constant * numSamples / (48000.0 * timeMs));
}

} // namespace

TEST (DynamicsStage, FollowsItsCurve)
{
    // The gain in dB for an input of -8 dB.
    const std::vector<MachineCase> cases {
        { "12 dB over", {}, -9.0 },
        { "under", { { threshold, -7 } }, 0.0 },
        { "two to one", { { ratio, 2 } }, -6.0 },
        { "held by the range", { { range, 6 } }, -6.0 },
        { "in the knee", { { threshold, -8 }, { knee, 8 } }, -1.5 },
        { "expanding", { { threshold, -4 }, { expander, 1 } }, -3.0 },
        { "keyed before the drive", { { firstDriveGain, 5 } }, 5.0 - 9.0 },
        { "keyed through the tone filter", { { toneCutoff, 1000 }, { release, 0.001f } }, 0.0 },
    };

    for (const auto& [name, settings, expected] : cases)
    {
        MachineRig rig { fourToOne };
        rig.set (settings);

        EXPECT_NEAR (toDb (rig.settle (fromDb (-8.0))) + 8.0, expected, 0.001) << name;
    }
}

TEST (DynamicsStage, AttacksAndReleasesInTheSetTimes)
{
    for (const auto& [value, constant] : { std::pair { 3.2f, 388.0 }, { 20.0f, 1000.0 }, { -2.0f, 10.0 } })
    {
        MachineRig rig { fourToOne };
        rig.set ({ { attack, 0.002f }, { release, 0.05f }, { detectorConstant, value } });

        const auto risen = 1.0 - remainderAfter (240, 2.0, constant);
        EXPECT_NEAR (detectedLevel (1.0, rig.settle (1.0, 1.0, 0.005)[0]), risen, 1.0e-4) << value;

        const auto fallen = 0.125 + (risen - 0.125) * remainderAfter (480, 50.0, constant);
        EXPECT_NEAR (detectedLevel (0.125, rig.settle (0.125, 0.125, 0.01)[0]), fallen, 1.0e-4) << value;
    }
}

TEST (DynamicsStage, TakesAutomaticTimesFromTheCrestFactorOfTheKeysMean)
{
    // A steady key whose mean is 1 has a crest factor of 1, which gives 4 ms and 1998 ms before scaling.
    const auto remainder = [] (int numSamples, double timeMs) { return std::exp (-0.142 * numSamples / timeMs); };

    MachineRig rig { fourToOne };
    rig.set ({ { autoAttack, 1 }, { autoRelease, 1 }, { autoAttackScale, 10 }, { autoReleaseScale, -10 } });

    const auto attacked = rig.settle (1.5, 0.5, 0.001)[0];
    EXPECT_NEAR (detectedLevel (1.5, attacked), 1.5 * (1.0 - remainder (48, 1.8 * 4.0)), 1.0e-4);

    rig.settle (1.5, 0.5);
    const auto released = rig.settle (0.5, 1.5, 0.01)[0];
    EXPECT_NEAR (detectedLevel (0.5, released), 0.5 + remainder (480, 0.045 * 1998.0), 1.0e-4);
}

TEST (DynamicsStage, ResetMakesTheDetectorForget)
{
    MachineRig rig { fourToOne };
    rig.settle (1.0);
    rig.machine.reset();

    EXPECT_NEAR (rig.run (constant (0.01, 1, 2)).getSample (0, 0), 0.01, 1.0e-8);
}

TEST (DynamicsStage, LinkDrawsTheKeyChannelsTowardsTheirMean)
{
    for (const auto& [link, amount, halfSpread] :
         { std::tuple { 0.0f, 100.0f, 0.2 }, { 1.0f, 100.0f, 0.0 }, { 1.0f, 75.0f, 0.05 } })
    {
        MachineRig rig { { { keyListen, 1 }, { keyLink, link }, { keyLinkAmount, amount } } };
        const auto key = rig.settle (0.5, 0.1);

        EXPECT_NEAR (key[0], 0.3 + halfSpread, 1.0e-12);
        EXPECT_NEAR (key[1], 0.3 - halfSpread, 1.0e-12);
    }
}

TEST (DynamicsStage, SaturatesMoreTheMoreItReduces)
{
    for (const auto& [reductionDb, softLevel, foldLevel] :
         { std::tuple { 0.0f, 0.0, 0.0 }, { 8.0f, 0.06, 0.1 }, { 50.0f, 0.3, 0.5 } })
    {
        // With its threshold this low the compressor stays at the end of its range. The drive takes the signal back
        // up to -50 dB, where the curves are straight, whatever the reduction.
        MachineRig rig { fourToOne };
        rig.set ({ { threshold, -150 },
                   { range, reductionDb },
                   { firstDriveGain, reductionDb },
                   { saturationCharacter, 1 } });

        EXPECT_NEAR (rig.gainDb (2000.0, fromDb (-50.0)), toDb (softSlope (softLevel) * foldSlope (foldLevel)), 0.005)
            << reductionDb;
    }
}

TEST (GainReductionSaturator, JittersByOnePercentAndOnlyDrawsWhileReducing)
{
    const stk::DSPContext context;
    GainReductionSaturator steady { context, RandomSource { 1 } }, interrupted { context, RandomSource { 1 } };

    // The interrupted one takes every reduced sample after one that was not reduced, which must not draw.
    std::vector<double> samples (2000, 0.001), twins (4000, 0.001);
    std::vector<float> gains (2000, 0.001f), twinGains (4000, 0.001f);

    for (size_t i = 0; i < twins.size(); i += 2)
    {
        twins[i] = 0.5;
        twinGains[i] = 1.0f;
    }

    steady.process (samples, gains, 0);
    interrupted.process (twins, twinGains, 0);
    juce::StatisticsAccumulator<double> reducedGains;

    for (size_t i = 0; i < samples.size(); ++i)
    {
        ASSERT_EQ (twins[2 * i], 0.5);
        ASSERT_EQ (samples[i], twins[2 * i + 1]) << i;
        reducedGains.addValue (samples[i] / 0.001);
    }

    const auto gainAt = [] (double jitter) { return softSlope (0.3 * jitter) * foldSlope (0.5 * jitter); };
    const auto spread = gainAt (1.01) - gainAt (0.99);

    EXPECT_NEAR (reducedGains.getMaxValue() - reducedGains.getMinValue(), spread, 0.05 * spread);
}

} // namespace q570::test
