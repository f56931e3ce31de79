#pragma once

#include "dsp/filters/MultiModeFilter.h"
#include "dsp/machine/MachineSettings.h"

namespace q570
{

/** The high-pass that keeps the bass from working the compressor, as a gentle biquad or a state-variable filter. */
class ToneFilter
{
public:
    explicit ToneFilter (const MachineSettings&);

    void prepare (const juce::dsp::ProcessSpec&);
    void reset() noexcept { stateVariable.reset(); }
    void settingChanged (Setting) noexcept;
    void skipSmoothing() noexcept { biquad.skipSmoothing(); }

    void process (juce::AudioBuffer<double>&) noexcept;

    /** `process`, as one of several filters in series. */
    void addTo (FilterCascade&) noexcept;

private:
    const MachineSettings& settings;
    double sampleRate = 44100.0;
    MultiModeFilter biquad { FilterType::highPass };
    juce::dsp::StateVariableTPTFilter<double> stateVariable;
};

} // namespace q570
