/*
 * Measures the machine's filters through a MachineRig, which makes the rest of the chain a plain
 * wire, so that a measured gain belongs to the filter under test. Settings go in through the
 * constructor or set(), which both end by skipping the smoothing, and gainDb() or run() then reads
 * the result. Sections A and B work on the main signal, while C, D and the tone filter work on the
 * key and are heard only with keyListen on.
 */
#include "tests/dsp/machine/MachineRig.h"

namespace q570::test
{

using enum Setting;

TEST (FilterBank, EachSectionShapesItsOwnSignalInEachMode)
{
    struct Section
    {
        Setting on, mode, amount, frequency;
        bool isOnKey;
        // A frequency far out on the shelf's own side, where it has reached its full gain: 20 Hz
        // for a low shelf, 20000 Hz for a high one.
        double shelfHz;
    };

    for (const auto& section :
         { Section { sectionAOn, sectionAMode, sectionAAmount, sectionAFrequency, false, 20.0 },
           Section { sectionBOn, sectionBMode, sectionBAmount, sectionBFrequency, false, 20000.0 },
           Section { sectionCOn, sectionCMode, sectionCAmount, sectionCFrequency, true, 20.0 },
           Section { sectionDOn, sectionDMode, sectionDAmount, sectionDFrequency, true, 20000.0 } })
    {
        SCOPED_TRACE (static_cast<int> (section.on));

        const auto gainDb = [&] (auto mode, double frequencyHz, bool hearsKey)
        {
            return MachineRig {
                { { section.on, 1 },
                  choose (section.mode, mode),
                  { section.amount, 0.6f },
                  { section.frequency, 1000 },
                  choose (keyListen, hearsKey) }
            }.gainDb (frequencyHz);
        };

        // The drift moves the gains by up to 0.013 dB.
        EXPECT_NEAR (gainDb (SectionMode::shelf, section.shelfHz, section.isOnKey), toDb (1.6), 0.02);
        // At its set frequency a shelf has reached half its gain in dB, 2.04 of 4.08.
        EXPECT_NEAR (gainDb (SectionMode::shelf, 1000.0, section.isOnKey), toDb (1.6) / 2.0, 0.02);
        EXPECT_NEAR (gainDb (SectionMode::parallelBand, 1000.0, section.isOnKey), toDb (1.6), 0.02);
        // An amount of 0.6 gives a dip of 1 - 0.6 / 2 = 0.7 and a peak of 1 + 0.6 / 6 = 1.1. At
        // the shared centre they multiply to 0.77, or -2.27 dB.
        EXPECT_NEAR (gainDb (SectionMode::peakPair, 1000.0, section.isOnKey), toDb (0.7 * 1.1), 0.03);
        EXPECT_NEAR (gainDb (3, 1000.0, section.isOnKey), 0.0, 0.001);
        // While the other signal is heard, the section must leave no trace.
        EXPECT_NEAR (gainDb (SectionMode::parallelBand, 1000.0, ! section.isOnKey), 0.0, 0.001);
    }
}

TEST (FilterBank, TwoBandsOnOneSignalAddInsteadOfMultiplying)
{
    MachineRig rig { { { sectionAOn, 1 }, { sectionAAmount, 1 }, { sectionAFrequency, 500 } } };
    rig.set ({ { sectionBOn, 1 }, { sectionBAmount, 1 }, { sectionBFrequency, 500 } });

    // The bands add to 1 + 1 + 1 = 3, or 9.54 dB; in series they would give 2 * 2 = 4, or 12.04
    // dB.
    EXPECT_NEAR (rig.gainDb (500.0), toDb (3.0), 0.01);
}

TEST (FilterBank, ThePeakPairNarrowsAsItsAmountRises)
{
    // The frequency comes last, so that the narrow peak takes twice the Q at which the dip has arrived.
    MachineRig rig { { { sectionAOn, 1 }, choose (sectionAMode, SectionMode::peakPair), { sectionAAmount, 1.2f } } };
    rig.set ({ { sectionAFrequency, 200 } });

    const auto peakDb = [] (double q, double gain)
    {
        // Zero at the centre of 200 Hz, where the formula below gives back the gain itself. At 250
        // Hz the dip's term is (2.002 * 0.45)^2 = 0.81.
        const auto detuning = juce::square (q * (250.0 / 200.0 - 200.0 / 250.0));
        return toDb (std::sqrt ((detuning + gain) / (detuning + 1.0 / gain)));
    };

    EXPECT_NEAR (rig.gainDb (250.0), peakDb (2.002, 0.4) + peakDb (4.004, 1.2), 0.02);
}

TEST (FilterBank, IsInTuneFromTheFirstSampleOnceSmoothingIsSkipped)
{
    const Settings settings {
        { keyListen, 1 }, { toneCutoff, 2000 }, { sectionDOn, 1 }, { sectionDAmount, 1 }, { sectionDFrequency, 5000 }
    };
    MachineRig fresh { settings }, settled { settings };
    // Silence gives this rig time to finish any glide, whereas the fresh one meets the impulse as
    // its very first input.
    settled.run (constant (0.0, 20 * 512, 2));

    EXPECT_LT (nullDepthDb (fresh.run (impulse (512, 2)), settled.run (impulse (512, 2))), -60.0);
}

TEST (ToneFilter, HighPassesTheKeyAlone)
{
    // The biquad's gain is f^2 / (f^2 + fc^2): a half at its cut-off, and 64 / 65 at 80 Hz with
    // the cut-off at 10 Hz. The state variable filter loses only 3 dB at its cut-off.
    const std::vector<MachineCase> cases {
        { "biquad", { { keyListen, 1 }, { toneCutoff, 80 } }, toDb (0.5) },
        { "state variable",
          { { keyListen, 1 }, { toneCutoff, 80 }, { stateVariableTone, 1 } },
          toDb (std::sqrt (0.5)) },
        { "lowest cut-off", { { keyListen, 1 }, { toneCutoff, 10 } }, toDb (64.0 / 65.0) },
        { "off below it", { { keyListen, 1 }, { toneCutoff, 9.9f } }, 0.0 },
        { "main signal", { { toneCutoff, 80 } }, 0.0 },
    };

    for (const auto& [name, settings, expected] : cases)
        EXPECT_NEAR (MachineRig { settings }.gainDb (80.0), expected, 0.005) << name;
}

TEST (ToneFilter, StaysStableWithACutoffAboveHalfTheRate)
{
    MachineRig rig { { { keyListen, 1 }, { stateVariableTone, 1 }, { toneCutoff, 30000 } } };

    EXPECT_LT (rig.gainDb (1000.0), -80.0);
}

} // namespace q570::test
