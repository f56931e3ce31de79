#pragma once

#include "dsp/machine/TapeMachineDefaults.h"
#include "dsp/util/Levels.h"

namespace q570
{

/** The stored value of each setting. The machine writes them, and its stages read them. */
class MachineSettings
{
public:
    MachineSettings() noexcept
    {
        for (const auto& [setting, value] : tapeMachineDefaults)
            set (setting, value);
    }

    static bool exists (Setting setting) noexcept { return indexOf (setting) < numSettings; }

    void set (Setting setting, float value) noexcept
    {
        values[indexOf (setting)] = value;
        gains[indexOf (setting)] = dbToGain (value);
    }

    float operator[] (Setting setting) const noexcept { return values[indexOf (setting)]; }

    bool isOn (Setting setting) const noexcept { return (*this)[setting] != 0.0f; }

    /** Whether the setting holds exactly this number or enumerator. */
    template <typename Choice>
    bool is (Setting setting, Choice choice) const noexcept
    {
        return (*this)[setting] == static_cast<float> (choice);
    }

    /** The linear factor of a setting in decibels. */
    float gainOf (Setting setting) const noexcept { return gains[indexOf (setting)]; }

private:
    static size_t indexOf (Setting setting) noexcept { return static_cast<size_t> (setting); }

    std::array<float, numSettings> values {};
    std::array<float, numSettings> gains {}; ///< Worked out as a setting is written, not as each block reads it.
};

} // namespace q570
