#pragma once

#include "dsp/machine/MachineSettings.h"
#include "dsp/util/Buffers.h"

namespace q570
{

/** Lets the chain work on the mid or the side alone, keeping the other aside meanwhile. Mono passes untouched. */
class MidSideSplit
{
public:
    explicit MidSideSplit (const MachineSettings& machineSettings) noexcept : settings (machineSettings) {}

    void prepare (const juce::dsp::ProcessSpec& spec) { allocateBlock (keptAside, spec); }

    /** Leaves the chosen component on both channels. */
    void split (juce::AudioBuffer<double>&) noexcept;

    /** Turns the processed component back into left and right. */
    void rejoin (juce::AudioBuffer<double>&) noexcept;

private:
    bool splits (const juce::AudioBuffer<double>&) const noexcept;
    bool worksOnMid() const noexcept { return settings.is (Setting::midSideMode, MidSideMode::mid); }

    const MachineSettings& settings;
    juce::AudioBuffer<double> keptAside;
};

} // namespace q570
