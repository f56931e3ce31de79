#pragma once

#include "dsp/dynamics/CompressorStage.h"
#include "dsp/machine/GainReductionSaturator.h"

#include <vector>

namespace q570
{

/** Tape compression: a keyed compressor whose times can follow the crest factor, and which saturates as it works. */
class DynamicsStage
{
public:
    DynamicsStage (const MachineSettings&, const stk::DSPContext&, RandomSource) noexcept;

    void prepare (const juce::dsp::ProcessSpec&);
    void reset() noexcept { compressor.reset(); }
    void settingChanged (Setting) noexcept;

    /** Draws the two channels of a stereo key towards their mean, so that they compress alike. */
    void linkKeyChannels (juce::AudioBuffer<double>& key) const noexcept;

    void processDynamics (const juce::AudioBuffer<double>& key, juce::AudioBuffer<double>& main) noexcept;

private:
    std::span<const double> mixToMono (const juce::AudioBuffer<double>& key) noexcept;

    const MachineSettings& settings;
    CompressorStage compressor;
    GainReductionSaturator saturator;
    std::vector<double> monoKey;
    std::vector<float> compressorGains; ///< Each sample's, for the saturation.
};

} // namespace q570
