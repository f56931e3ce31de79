/*
 * Pins the order, names, keys, ranges and defaults of the parameters on an instance that plays no
 * audio. A row's place in the table serves both as the parameter's index and as its Param value,
 * so the table, the enum and the layout must keep the same order. Further tests fix the skew of
 * the levels and the hiss, and the default that Hiss Dim takes from a process-wide flag when an
 * instance is built.
 */
#include "core/parameters/ParameterLayout.h"

#include "core/ProcessWideFlags.h"
#include "tests/support/storage/BareInstance.h"

#include <gtest/gtest.h>

namespace q570::test
{

// Projects and automation lanes depend on every one of these.
TEST (ParameterLayout, IsWhatHostsHaveStored)
{
    struct Expected
    {
        const char* name;
        const char* key;
        float defaultValue;
        // Rows that give only a default describe a switch from 0 to 1.
        float start = 0.0f, end = 1.0f, step = 1.0f;
    };

    const std::vector<Expected> layout {
        { "InfoDump", "infodump_btn", 0 },
        { "Bypass", "bypass_btn", 0 },
        { "Polarity Flip", "pol_btn", 0 },
        { "Stage Focus", "widener_sldr", 2, 0, 2, 1 },
        { "Center SW", "widenerstage_sldr", 0 },
        { "DLY SW", "deciactv_btn", 0 },
        { "DLY Ips", "decirate_sldr", 0, 0, 2, 1 },
        { "DLY FB", "decifb_sldr", 0, 0, 100, 0.1f },
        { "DLY Offset", "decioffset_sldr", 0, 0, 10, 0.01f },
        { "DLY Blend", "deciblend_sldr", 50, 0, 100, 0.1f },
        { "DLY LP", "decilp_sldr", 21000, 500, 21000, 0.1f },
        { "DLY HP", "decihp_sldr", 1, 1, 2000, 0.1f },
        { "Input", "input_sldr", 0, -18, 18, 0.01f },
        { "Output", "output_sldr", 0, -18, 18, 0.01f },
        { "Hiss", "hiss_sldr", 0, 0, 100, 1 },
        { "Hiss Dim", "hissdim_sldr", 0 },
        { "SHLF Pos SW", "shelfPos_btn", 0 },
        { "LS SW", "lsactv_btn", 1 },
        { "LS Gain", "lsgain_sldr", 0, -10, 10, 0.01f },
        { "HS SW", "hsactv_btn", 1 },
        { "HS Gain", "hsgain_sldr", 0, -10, 10, 0.01f },
        { "IPS SW", "tapeips_sldr", 0 },
        { "Formula SW", "tapemodel_sldr", 0 },
        { "Tape SW", "tapemode_sldr", 0 },
        { "Lo-fi SW", "lofi_btn", 0 },
        { "Lo-fi Range", "lofirange_sldr", 0, -10, 10, 0.1f },
        { "Bias LO SW", "lowbiasactv_btn", 1 },
        { "Bias LO Range", "lowbias_sldr", 0, -10, 10, 0.1f },
        { "Bias HI SW", "highbiasactv_btn", 1 },
        { "Bias HI Range", "highbias_sldr", 0, -10, 10, 0.1f },
        { "Modulation SW", "wfactv_btn", 1 },
        { "Mod. Mode", "modmode_sldr", 1 },
        { "Wow", "wowperc_sldr", 10, 0, 100, 0.1f },
        { "Flutter", "flutterperc_sldr", 10, 0, 100, 0.1f },
        { "Flange SW", "flange_btn", 0 },
    };

    // The default of Hiss Dim comes from this flag, so it is cleared before the instance is built
    // for the table's 0 to hold.
    hissDimFlag = false;
    BareInstance instance;
    // The loop below walks the table alone and would miss a parameter added behind the last row.
    ASSERT_EQ (instance.getParameters().size(), 35);

    for (int index = 0; const auto& expected : layout)
    {
        SCOPED_TRACE (expected.name);
        const auto param = static_cast<Param> (index);
        const auto& parameter = instance.parameter (param);
        const auto& range = parameter.getNormalisableRange();

        // The index moves on here, so the checks that follow must use param, which was taken
        // before.
        EXPECT_EQ (parameter.getParameterIndex(), index++);
        EXPECT_EQ (parameter.name, expected.name);
        EXPECT_EQ (parameter.paramID, juce::String ("zk_q570_") + expected.key);
        EXPECT_EQ (parameter.getVersionHint(), 1);
        // No slider ends at 1, so the end of the range is enough to tell the switches. Stage Focus
        // and DLY Ips have three positions and end at 2.
        EXPECT_EQ (parameter.isBoolean(), expected.end == 1.0f);
        EXPECT_EQ (std::tie (range.start, range.end, range.interval),
                   std::tie (expected.start, expected.end, expected.step));
        EXPECT_NEAR (instance.get (param), expected.defaultValue, 1e-4);
    }
}

TEST (ParameterLayout, SkewsTheLevelsAndTheHiss)
{
    BareInstance instance;
    // With a skew of 0.8 mirrored around the centre, a quarter turn from the middle gives 18 *
    // 0.42 = 7.57 dB, where an even scale would give 9.
    const auto halfWayToTheEnd = 18.0 * std::pow (0.5, 1.0 / 0.8);

    EXPECT_NEAR (instance.parameter (Param::input).convertFrom0to1 (0.75f), halfWayToTheEnd, 0.005);
    EXPECT_NEAR (instance.parameter (Param::output).convertFrom0to1 (0.25f), -halfWayToTheEnd, 0.005);
    // The hiss follows a square root: at 0.25 of the travel it is 100 * 0.5 = 50.
    EXPECT_EQ (instance.parameter (Param::hiss).convertFrom0to1 (0.25f), 50.0f);
}

TEST (ParameterLayout, TakesTheDefaultOfHissDimFromTheOtherInstances)
{
    hissDimFlag = true;
    BareInstance instance;
    // Clearing the flag straight after construction keeps it from reaching other tests and shows
    // that the instance has kept the default it read while being built.
    hissDimFlag = false;

    EXPECT_EQ (instance.parameter (Param::hissDim).getDefaultValue(), 1.0f);
}

} // namespace q570::test
