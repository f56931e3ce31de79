/*
 * Tests the whole machine: its settings, routing, levels, limiter positions, mid/side work,
 * repeatability and real-time behaviour. Most tests start from a MachineRig, a wire with a fixed
 * seed, change a few settings and compare the measured gain or settled level with one worked out
 * by hand. A quiet sine reads the slope of the curves at 0, while a steady input shows signs,
 * mixes and limits. Settings are applied in the order listed, so a later entry for the same
 * setting acts on the state that the earlier one left.
 */
#include "tests/dsp/machine/MachineRig.h"
#include "tests/support/realtime/RealtimeCheck.h"

#include <complex>

namespace q570::test
{

using enum Setting;

namespace
{

// In dB, a factor of 2, so that the expected gains come out as round numbers.
constexpr float doubleDb = 6.0206f;

/** What the harmonics stage does to a quiet signal, on top of the saturation stage's levels. */
double harmonicsGain (double drive, double softLevel, double foldLevel)
{
    // The drive raises both saturation levels by the same amount, on top of what the saturation
    // stage already asks for.
    const auto extra = 0.22 * drive;
    const auto driven = softSlope (softLevel + extra) * foldSlope (foldLevel + extra);
    // Only the change made by the extra levels is added to the signal, so a drive of 0 gives
    // exactly 1. At drive 1 with both levels 0, the curves give 1.2485 * 0.9843 = 1.2289, and 1 +
    // 0.2289 * 0.7499 = 1.1716, or 1.38 dB.
    return 1.0 + (driven - softSlope (softLevel) * foldSlope (foldLevel)) * fromDb (-2.5 * drive);
}

} // namespace

TEST (TapeMachine, PreparingBringsBackEveryDefault)
{
    MachineRig rig;

    // Starts one below the first id and ends one past the last, so that it also writes to ids that
    // belong to no setting.
    for (int id = -1; id <= numSettings; ++id)
        rig.machine.setParameter (static_cast<Setting> (id), 0.75f);

    EXPECT_EQ (rig.machine.getParameter (knee), 0.75f);
    // An id past the end reads as 0, although 0.75 was just written to it.
    EXPECT_EQ (rig.machine.getParameter (static_cast<Setting> (numSettings)), 0.0f);

    rig.machine.prepare (rig.spec);

    // The table of defaults is indexed by id, so its rows must stand in the order of the enum.
    for (int id = 0; id < numSettings; ++id)
        EXPECT_EQ (rig.machine.getParameter (static_cast<Setting> (id)),
                   tapeMachineDefaults[static_cast<size_t> (id)].value)
            << id;
}

TEST (TapeMachine, WithItsDefaultsColoursAQuietSignalByTheLowBandAndTheSaturation)
{
    for (const auto frequencyHz : { 20.0, 60.0, 1000.0, 15000.0 })
    {
        MachineRig rig;
        // Replaces the rig's wire settings with the defaults, which are what is measured here.
        rig.machine.applyDefaults();

        // A resonance at 60 Hz with a Q of 0.4. It is 1 at its centre, where the low band
        // therefore adds its full 2.3 %, and it fades towards both sides.
        const auto band = 1.0 / std::complex { 1.0, 0.4 * (frequencyHz / 60.0 - 60.0 / frequencyHz) };
        const auto gain = std::abs (1.0 + 0.023 * band) * softSlope (0.02) * harmonicsGain (0.0035, 0.02, 0.025);

        // The 0.475 dB is the trim that goes with the default saturation. At 60 Hz the sum is
        // 0.198 + 0.194 + 0.007 - 0.475, or about -0.08 dB.
        EXPECT_NEAR (rig.gainDb (frequencyHz), toDb (gain) - 0.475, 0.001) << frequencyHz;
    }
}

TEST (TapeMachine, RoutesItsGainsPolaritiesMixAndListens)
{
    // Mixes show where a setting acts. With a quarter dry, an inverted input gives 0.25 - 0.75 =
    // -0.5, but an inverted output turns the whole mix to -1. Wet gain before an even mix gives
    // 0.5 + 0.5 * 2 = 1.5, and after it 2. The difference is the input less the output, 1 - 0.25 =
    // 0.75. The key takes the input trim but neither the input polarity nor the output trim.
    const std::vector<MachineCase> cases {
        { "a wire", {}, 1.0 },
        { "input trim", { { inputTrim, doubleDb } }, 2.0 },
        { "input trim skipped", { { inputTrim, doubleDb }, { skipInputTrim, 1 } }, 1.0 },
        { "output trim", { { outputTrim, -doubleDb } }, 0.5 },
        { "-100 dB is silence", { { wetGain, -100 } }, 0.0 },
        { "both drives", { { firstDriveGain, doubleDb }, { secondDriveGain, doubleDb } }, 4.0 },
        { "output polarity", { { invertOutput, 1 }, { dryProportion, 0.25f } }, -1.0 },
        { "input polarity spares the dry", { { invertInput, 1 }, { dryProportion, 0.25f } }, -0.5 },
        { "the dry is trimmed", { { dryProportion, 1 }, { inputTrim, doubleDb }, { firstDriveGain, 12 } }, 2.0 },
        { "wet gain after the mix", { { dryProportion, 0.5f }, { wetGain, doubleDb } }, 2.0 },
        { "wet gain before it", { { dryProportion, 0.5f }, { wetGain, doubleDb }, { wetGainBeforeMix, 1 } }, 1.5 },
        { "difference", { { differenceListen, 1 }, { outputTrim, -2 * doubleDb } }, 0.75 },
        { "key", { { keyListen, 1 }, { inputTrim, doubleDb }, { invertInput, 1 }, { outputTrim, 12 } }, 2.0 },
        { "inverted key", { { keyListen, 1 }, { invertOutput, 1 } }, -1.0 },
    };

    for (const auto& [name, settings, expected] : cases)
        EXPECT_NEAR (MachineRig { settings }.settle (0.1) / 0.1, expected, 1.0e-5) << name;
}

TEST (TapeMachine, SaturatesAtTheLevelsItsDrivesCallFor)
{
    // The soft level expected from 6 dB on the first drive or 12 dB on the second, about 0.029.
    // The subtracted term makes it 0 when there is no drive.
    const auto softDriveLevel = 0.1 * (std::pow (6.0, 0.3 - 0.5) - std::pow (6.0, -0.5));
    const auto firstFolds = choose (firstDriveMode, DriveMode::fold);
    const auto secondFolds = choose (secondDriveMode, DriveMode::fold);

    // The fold level is the gain over 20 dB for the first drive and over 40 dB for the second, so
    // 6 dB gives 0.3 and 0.15. The first then measures 6 - 0.19 = 5.81 dB. The rows that list a
    // gain twice raise it and then cut it: the first drive lets go of its level, while the second
    // keeps the 0.15 it had. A fully dry mix hides the saturation, which leaves only harmonics
    // added after the mix to be heard.
    const std::vector<MachineCase> cases {
        { "first fold", { firstFolds, { firstDriveGain, 6 } }, 6.0 + toDb (foldSlope (0.3)) },
        { "first soft", { { firstDriveMode, 2.5f }, { firstDriveGain, 6 } }, 6.0 + toDb (softSlope (softDriveLevel)) },
        { "second fold", { secondFolds, { secondDriveGain, 6 } }, 6.0 + toDb (foldSlope (0.15)) },
        { "second soft",
          { { secondDriveMode, 2 }, { secondDriveGain, 12 } },
          12.0 + toDb (softSlope (softDriveLevel)) },
        { "a cut idles the first", { firstFolds, { firstDriveGain, 6 }, { firstDriveGain, -3 } }, -3.0 },
        { "but not the second",
          { secondFolds, { secondDriveGain, 6 }, { secondDriveGain, -3 } },
          -3.0 + toDb (foldSlope (0.15)) },
        { "soft saturation", { { saturationDrive, 100 } }, toDb (softSlope (0.08)) - 1.0 },
        { "fold saturation", { { saturationCharacter, 0 }, { saturationDrive, 100 } }, toDb (foldSlope (0.1)) - 0.2 },
        { "idle fold saturation", { { saturationCharacter, 0 }, { saturationDrive, 0 } }, 0.1 },
        { "harmonics", { { harmonicsDrive, 1 } }, toDb (harmonicsGain (1.0, 0.0, 0.0)) },
        { "harmonics follow the saturation",
          { { harmonicsDrive, 1 }, { saturationDrive, 100 }, { dryProportion, 1 } },
          toDb (harmonicsGain (1.0, 0.08, 0.1)) },
        { "harmonics before the mix", { { harmonicsDrive, 1 }, { dryProportion, 1 }, { harmonicsAfterMix, 0 } }, 0.0 },
        { "and on the wet", { { harmonicsDrive, 1 }, { harmonicsAfterMix, 0 } }, toDb (harmonicsGain (1.0, 0.0, 0.0)) },
    };

    // The drift of the harmonics drive is worth up to 0.002 dB.
    for (const auto& [name, settings, expected] : cases)
        EXPECT_NEAR (MachineRig { settings }.gainDb (2000.0, 0.002), expected, 0.003) << name;
}

TEST (TapeMachine, TheDcChoiceSetsHowFastAFoldersOffsetDiesAway)
{
    for (const auto& [choice, cutoffHz] :
         { std::pair { 0.0f, 3.0 }, { 1.0f, 5.0 }, { 2.0f, 10.0 }, { 3.0f, 15.0 }, { 4.0f, 20.0 }, { 2.5f, 3.0 } })
    {
        // At level 1 the folder has no dry part, and a step decays through its DC filter alone.
        MachineRig rig { { choose (firstDriveMode, DriveMode::fold), { firstDriveGain, 20 }, { dcCutoff, choice } },
                         makeSpec (96000.0) };
        // 961 samples, so that the last one lies exactly 960 samples, or 10 ms, after the first.
        const auto step = rig.run (constant (0.05, 961, 2));

        // Dividing by the first sample cancels the folder's gain. At 3 Hz 0.828 of the step is
        // left, and at 20 Hz 0.285. The choice of 2.5 must act as 3 Hz.
        EXPECT_NEAR (step.getSample (1, 960) / step.getSample (1, 0),
                     std::exp (-juce::MathConstants<double>::twoPi * cutoffHz * 0.01), 1.0e-4)
            << choice;
    }
}

TEST (TapeMachine, LimitsWhereTheLimitersAreSetToStand)
{
    // The gains all differ, so the output's level tells which of them came after a limiter.
    const Settings gains { { firstDriveGain, 1 }, { secondDriveGain, 2 },    { wetGain, 4 },
                           { outputTrim, 8 },     { limiterThreshold, -30 }, { outputThreshold, -40 } };

    // The input of 0.1 is -20 dB, and the gains add up to 15 dB. A limiter sets the level to its
    // threshold, and only later gains count: 2 + 4 + 8 = 14 after saturation, 4 + 8 = 12 at the
    // output position, and the output trim's 8 after the output limiter. On the key none of these
    // gains is heard.
    const std::vector<MachineCase> cases {
        { "nowhere", {}, -20.0 + 15.0 },
        { "input", { choose (limiterPosition, LimiterPosition::input) }, -30.0 + 15.0 },
        { "after saturation", { choose (limiterPosition, LimiterPosition::afterSaturation) }, -30.0 + 14.0 },
        { "output", { choose (limiterPosition, LimiterPosition::output) }, -30.0 + 12.0 },
        { "key", { choose (limiterPosition, LimiterPosition::key) }, -20.0 + 15.0 },
        { "key, heard", { choose (limiterPosition, LimiterPosition::key), { keyListen, 1 } }, -30.0 },
        { "output limiter", { { outputLimiter, 1 } }, -40.0 + 8.0 },
    };

    for (const auto& [name, settings, expected] : cases)
    {
        MachineRig rig { gains };
        rig.set (settings);

        // The threshold drifts by 0.5 % of 30 dB.
        EXPECT_NEAR (toDb (rig.settle (0.1)), expected, 0.17) << name;
    }
}

TEST (TapeMachine, WorksOnTheMidOrTheSideAlone)
{
    // Left is mid plus side and right is mid minus side. Doubling the mid alone gives 0.6 + 0.1 =
    // 0.7 and 0.6 - 0.1 = 0.5; with solo on, the untouched part drops out and both sides are 0.6.
    // In stereo mode the solo has no effect.
    struct Case
    {
        MidSideMode mode;
        float solo;
        double left, right;
    };

    // The input has a mid of 0.3 and a side of 0.1, and the chain doubles what it is given.
    for (const auto& [mode, solo, left, right] :
         { Case { MidSideMode::stereo, 1, 0.8, 0.4 }, Case { MidSideMode::mid, 0, 0.7, 0.5 },
           Case { MidSideMode::mid, 1, 0.6, 0.6 }, Case { MidSideMode::side, 0, 0.5, 0.1 },
           Case { MidSideMode::side, 1, 0.2, -0.2 } })
    {
        const Settings settings { choose (midSideMode, mode), { midSideSolo, solo }, { secondDriveGain, doubleDb } };
        SCOPED_TRACE (left);

        const auto stereo = MachineRig { settings }.settle (0.4, 0.2);
        EXPECT_NEAR (stereo[0], left, 1.0e-6);
        EXPECT_NEAR (stereo[1], right, 1.0e-6);

        // Prepared for mono, it has no side to split off and leaves a second channel alone.
        const auto mono = MachineRig { settings, makeSpec (48000.0, 512, 1) }.settle (0.4, 0.2);
        EXPECT_NEAR (mono[0], 0.8, 1.0e-6);
        EXPECT_EQ (mono[1], 0.2);
    }
}

TEST (TapeMachine, ReapplyingTheDefaultsToARunningMachineIsNotHeard)
{
    const auto programme = whiteNoise (2.0, 96000, 2);
    MachineRig leftAlone, disturbed;

    for (auto* rig : { &leftAlone, &disturbed })
    {
        rig->machine.applyDefaults();
        // Both rigs must start with the defaults fully reached, or the glide away from the wire
        // settings would be part of the comparison.
        rig->machine.skipSmoothing();
    }

    const auto output = processInBlocks (programme, 512,
                                         [&] (Signal& block)
                                         {
                                             disturbed.machine.process (block);
                                             disturbed.machine.applyDefaults();
                                         });

    // An exact match is possible because both rigs draw their drift from the same seed. Applying
    // the defaults again must therefore neither start a glide nor disturb the random sequence.
    EXPECT_EQ (maxDifference (output, leftAlone.run (programme)), 0.0);
}

TEST (TapeMachine, RepeatsARunFromItsSeed)
{
    const auto render = [] (juce::int64 seed)
    {
        TapeMachine machine { RandomSource { seed } };
        machine.prepare (makeSpec());
        return processInBlocks (whiteNoise (2.0, 9600, 2), 512, [&] (Signal& block) { machine.process (block); });
    };

    EXPECT_EQ (maxDifference (render (1), render (1)), 0.0);
    EXPECT_GT (maxDifference (render (1), render (2)), 0.0);
}

TEST (TapeMachine, TakesAnySettingAndAnyBlockLengthInRealTime)
{
    TapeMachine machine { RandomSource { 1 } };
    auto noise = whiteNoise (1.5, 441, 2);
    Signal block;
    // Allocated here, at the longest length used, to keep that allocation out of the code under
    // the real-time check.
    allocateBlock (block, makeSpec (44100.0, 441));
    auto allFinite = true;

    const auto exercise = [&]
    {
        // Each pass piles one value onto setting after setting, which takes the chain through all its branches.
        for (const auto value : { 1.0f, 2.0f, 0.0f })
        {
            machine.applyDefaults();
            // Has to follow the defaults, which would overwrite it. The loop below then leaves
            // oversampling and ratio alone.
            machine.setParameter (oversampling, 1);

            for (int id = 0; id < numSettings; ++id)
            {
                if (const auto setting = static_cast<Setting> (id); setting != oversampling && setting != ratio)
                    machine.setParameter (setting, value);

                // The longest block, a single sample, an empty block and a part block, each run
                // after every change of a setting.
                for (const auto length : { 441, 1, 0, 100 })
                {
                    copyBlock (block, Signal { noise.getArrayOfWritePointers(), 2, length });
                    machine.process (block);
                    // One sample that is not finite spoils the RMS, and the flag stays false from
                    // then on, through both runs of the exercise.
                    allFinite = allFinite && std::isfinite (block.getRMSLevel (1, 0, length));
                }
            }

            machine.skipSmoothing();
            machine.reset();
        }
    };

    EXPECT_TRUE (isRealtimeSafe (exercise)) << "before it is prepared";
    machine.prepare (makeSpec (44100.0, 441));
    EXPECT_TRUE (isRealtimeSafe (exercise));
    EXPECT_TRUE (allFinite);
}

} // namespace q570::test
