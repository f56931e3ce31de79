#pragma once

#include "dsp/machine/SaturatorPair.h"

namespace q570
{

/** Adds what saturating a little harder would add: the difference between a driven and a plain pair of saturators. */
class ParallelHarmonics
{
public:
    /** `levelsToFollow` sets the plain pair's levels, and must hear of a new setting first. */
    ParallelHarmonics (const MachineSettings& machineSettings,
                       const stk::DSPContext& context,
                       const SaturatorPair& levelsToFollow) noexcept
        : settings (machineSettings),
          followed (levelsToFollow),
          plain (context),
          driven (context)
    {
    }

    void settingChanged (Setting) noexcept;

    /** Sets the saturators alone: the gain of what they add keeps to `Setting::harmonicsDrive`. */
    void setParallelHarmonicsDrive (float drive) noexcept;

    void process (juce::AudioBuffer<double>&) noexcept;

private:
    void addHarmonics (std::span<double> chunk, int channel, double scale) noexcept;

    const MachineSettings& settings;
    const SaturatorPair& followed;
    SaturatorPair plain, driven;
    float harmonicsGain = 1.0f;
};

} // namespace q570
