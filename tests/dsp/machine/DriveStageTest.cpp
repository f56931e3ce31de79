/*
 * Checks oversampling in the two drive stages of the machine: its delay, its effect on aliases,
 * and its independence of channel count and block length. The expected delays come from JUCE's own
 * oversampler, built with the same kind of half-band filter. The signal passes both stages, so the
 * delay counts twice, and the dry signal has to be held back by as much or the mix would comb.
 */
#include "tests/dsp/machine/MachineRig.h"

namespace q570::test
{

using enum Setting;

namespace
{

constexpr std::array allModes { OversamplingMode::zeroOrderHold, OversamplingMode::twoTimes,
                                OversamplingMode::automatic };

Settings oversampledBy (OversamplingMode mode)
{
    return { { oversampling, 1 }, choose (oversamplingMode, mode) };
}

double halfBandLatency (size_t doublings)
{
    using Oversampler = juce::dsp::Oversampling<double>;
    // JUCE takes the number of doublings and not the factor, so 3 means 8x. The latency is in
    // samples at the outer rate and may have a fraction.
    return Oversampler { 1, doublings, Oversampler::filterHalfBandFIREquiripple }.getLatencyInSamples();
}

} // namespace

TEST (DriveStage, OversamplingDelaysTheWetAndTheDrySignalAlike)
{
    struct Case
    {
        OversamplingMode mode;
        // For one of the two stages. In the automatic mode the doublings fall as the rate rises:
        // three at 48 kHz, two at 96 kHz, one at 192 kHz. A mode outside the known ones is
        // expected to add no delay.
        double sampleRate, stageLatency;
    };

    for (const auto& [mode, sampleRate, stageLatency] :
         { Case { OversamplingMode::zeroOrderHold, 48000.0, 20.0 },
           Case { OversamplingMode::twoTimes, 48000.0, halfBandLatency (1) },
           Case { OversamplingMode::automatic, 48000.0, halfBandLatency (3) },
           Case { OversamplingMode::automatic, 64000.0, halfBandLatency (1) },
           Case { OversamplingMode::automatic, 88200.0, halfBandLatency (2) },
           Case { OversamplingMode::automatic, 96000.0, halfBandLatency (2) },
           Case { OversamplingMode::automatic, 192000.0, halfBandLatency (1) },
           Case { OversamplingMode { 5 }, 48000.0, 0.0 } })
    {
        SCOPED_TRACE (testing::Message() << static_cast<int> (mode) << " at " << sampleRate);
        MachineRig rig { oversampledBy (mode), makeSpec (sampleRate, 64) };
        // Switching off and on again must lead back to the same delay.
        rig.set ({ { oversampling, 0 }, { oversampling, 1 } });
        // The fraction is dropped for each stage before doubling. The dry signal must come after
        // exactly this whole number of samples, while the wet peak is compared with the unrounded
        // delay.
        const auto wholeLatency = 2 * static_cast<int> (stageLatency);

        EXPECT_EQ (rig.machine.getOversamplingLatency(), wholeLatency);
        EXPECT_NEAR (peakIndex (rig.run (impulse (512, 2)), 1), 2.0 * stageLatency, 0.5);

        // A half-band filter ripples as much as it leaks, and the 8x chain's weakest is at -55 dB.
        EXPECT_NEAR (rig.gainDb (500.0), 0.0, 0.05);

        rig.set ({ { dryProportion, 1 } });
        EXPECT_EQ (peakIndex (rig.run (impulse (512, 2)), 1), wholeLatency);

        rig.set ({ { oversampling, 0 }, { dryProportion, 0.5f } });
        EXPECT_EQ (rig.machine.getOversamplingLatency(), 0);
        // With half of each signal, a delay left over in either path would split the impulse in
        // two.
        EXPECT_LT (maxDifference (rig.run (impulse (512, 2)), impulse (512, 2)), 1.0e-6);
    }
}

TEST (DriveStage, OversamplingKeepsAliasesOut)
{
    for (const auto& [driveMode, driveGain] :
         { std::pair { firstDriveMode, firstDriveGain }, { secondDriveMode, secondDriveGain } })
    {
        // At 48 kHz the third harmonic of 11 kHz folds back to 15 kHz.
        const auto aliasDb = [mode = driveMode, gain = driveGain] (const Settings& settings)
        {
            MachineRig rig { settings };
            rig.set ({ choose (mode, DriveMode::fold), { gain, 12 } });
            const auto output = slice (rig.run (sine (11000.0, 0.3, 48000.0, 24000, 2)), 4800);
            // Measured against the fundamental, so a change in the overall level does not pass for
            // fewer aliases.
            return toDb (amplitudeAt (output, 15000.0, 48000.0, 1) / amplitudeAt (output, 11000.0, 48000.0, 1));
        };

        const auto plainDb = aliasDb ({});
        // Makes sure that there are aliases to remove, as an improvement of 60 dB would mean
        // little without them.
        EXPECT_GT (plainDb, -70.0);
        EXPECT_LT (aliasDb (oversampledBy (OversamplingMode::twoTimes)), plainDb - 60.0);
        EXPECT_LT (aliasDb (oversampledBy (OversamplingMode::automatic)), plainDb - 60.0);
    }
}

TEST (DriveStage, OversamplesBothChannelsAfterHavingBeenPreparedForMono)
{
    for (const auto mode : allModes)
    {
        MachineRig rig { oversampledBy (mode), makeSpec (48000.0, 64, 1) };
        // Uses the mono setup once, so that the oversamplers have really run with one channel
        // before the switch to two.
        rig.run (constant (0.0, 64));

        rig.spec = makeSpec();
        rig.machine.reset();
        rig.machine.prepare (rig.spec);
        rig.set (oversampledBy (mode));
        const auto output = rig.run (sine (1000.0, 0.1, 48000.0, 4800, 2));

        EXPECT_EQ (toVector (output, 0), toVector (output, 1));
        // The channels would also be equal if both were silent, so the level is checked too: a
        // sine of 0.1 has an RMS level of about -23 dB.
        EXPECT_NEAR (rmsDb (output, 1), toDb (0.1 / std::sqrt (2.0)), 0.5);
    }
}

TEST (DriveStage, SoundsTheSameHoweverTheBlocksAreCut)
{
    for (const auto mode : allModes)
    {
        auto settings = oversampledBy (mode);
        // Folding makes the wet signal differ from the dry one, and the equal mix lets a slip in
        // either path show in the output.
        settings.insert (settings.end(),
                         { choose (firstDriveMode, DriveMode::fold), { firstDriveGain, 12 }, { dryProportion, 0.5f } });
        MachineRig whole { settings }, cut { settings };
        const auto noise = whiteNoise (0.3, 4096, 2);

        // Nor does choosing a curve again disturb the delayed dry signal.
        const auto output = processInBlocks (noise, 37,
                                             [&] (Signal& block)
                                             {
                                                 cut.machine.setParameter (firstDriveMode, 1);
                                                 cut.machine.process (block);
                                             });

        // The 4096 samples make 110 blocks of 37 and a last one of 26, so the cuts drift against
        // any fixed block length of the other rig.
        EXPECT_LT (maxDifference (output, whole.run (noise)), 1.0e-12);
    }
}

} // namespace q570::test
