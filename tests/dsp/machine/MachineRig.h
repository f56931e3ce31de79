#pragma once

#include "dsp/machine/TapeMachine.h"
#include "tests/support/signals/Measurements.h"

#include <gtest/gtest.h>

#include <vector>

namespace q570::test
{

using Settings = std::vector<SettingValue>;

template <typename Choice>
SettingValue choose (Setting setting, Choice choice)
{
    return { setting, static_cast<float> (choice) };
}

/** A prepared machine that is a plain wire but for the given settings, so that one stage can be measured alone. */
struct MachineRig
{
    explicit MachineRig (const Settings& settings = {}, const juce::dsp::ProcessSpec& newSpec = makeSpec())
        : spec (newSpec)
    {
        using enum Setting;

        // At this drive the soft saturator is idle and its trim is 0 dB.
        constexpr auto idleDrive = -300.0f / 7.0f;

        machine.prepare (spec);
        set ({ { inputTrim, 0 }, { outputTrim, 0 }, { wetGain, 0 }, { limiterPosition, -1 }, { toneCutoff, 0 } });
        set ({ { sectionAOn, 0 }, { sectionBOn, 0 }, { sectionDOn, 0 }, { ratio, 1 }, { harmonicsDrive, 0 } });
        set ({ { saturationCharacter, 0.5f }, { saturationDrive, idleDrive } });
        set (settings);
    }

    void set (const Settings& settings)
    {
        for (const auto& [setting, value] : settings)
            machine.setParameter (setting, value);

        machine.skipSmoothing();
    }

    Processing processing()
    {
        return [this] (Signal& block) { machine.process (block); };
    }

    Signal run (const Signal& input)
    {
        return processInBlocks (input, static_cast<int> (spec.maximumBlockSize), processing());
    }

    double gainDb (double frequencyHz, double amplitude = 0.01)
    {
        return gainAtDb (frequencyHz, spec, processing(), amplitude);
    }

    /** Where the output stands after `seconds` of a steady stereo input. */
    std::array<double, 2> settle (double left, double right, double seconds = 0.25)
    {
        const auto length = static_cast<int> (seconds * spec.sampleRate);
        auto input = constant (1.0, length, 2);
        input.applyGain (0, 0, length, left);
        input.applyGain (1, 0, length, right);

        const auto output = run (input);
        return { output.getSample (0, length - 1), output.getSample (1, length - 1) };
    }

    double settle (double input) { return settle (input, input)[0]; }

    juce::dsp::ProcessSpec spec;
    TapeMachine machine { RandomSource { 1 } };
};

/** A row of a table of cases. */
struct MachineCase
{
    const char* name;
    Settings settings;
    double expected;
};

/** The gain that each curve gives a quiet signal at a level, from the curves' slopes at 0. */
inline double softSlope (double level)
{
    return 1.0 - level + level * 1.5 * 1.5 * 1.5 * fromDb (-4.0);
}

inline double foldSlope (double level)
{
    return 1.0 - level + level * 0.585896 * fromDb (4.0);
}

} // namespace q570::test
