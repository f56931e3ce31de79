#pragma once

#include "dsp/machine/SaturatorPair.h"

namespace q570
{

/** The tape's steady saturation, by either curve, with a trim that takes back the level it adds. */
class SaturationStage
{
public:
    SaturationStage (const MachineSettings& machineSettings, const stk::DSPContext& context) noexcept
        : settings (machineSettings),
          saturators (context)
    {
    }

    void settingChanged (Setting) noexcept;

    /** Sets the saturators alone: the trim keeps to `Setting::saturationDrive`. */
    void setSaturationDrive (double percent) noexcept;

    const SaturatorPair& getSaturators() const noexcept { return saturators; }

    void process (juce::AudioBuffer<double>&) noexcept;

private:
    const MachineSettings& settings;
    SaturatorPair saturators;
    double foldTrim = 1.0, softTrim = 1.0;
};

} // namespace q570
