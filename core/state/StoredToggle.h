#pragma once

#include <juce_core/juce_core.h>

// Entries and settings hold a toggle as 1 (off) or 2 (on), so that a missing one can be told from one that is off.
namespace q570
{

constexpr int toStoredToggle (bool isOn) noexcept
{
    return isOn ? 2 : 1;
}

/** Takes what `getStateValue` or `readSetting` returned. */
inline bool fromStoredToggle (const juce::var& stored, bool whenMissing)
{
    const auto number = static_cast<double> (stored);
    return number >= toStoredToggle (false) ? number >= toStoredToggle (true) : whenMissing;
}

} // namespace q570
