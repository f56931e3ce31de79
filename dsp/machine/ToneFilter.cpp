/*
 * Keeps two high-pass filters tuned to one cut-off and runs one of them on the block. A change of
 * cut-off retunes both, so stateVariableTone can switch between them without any retuning. The
 * sample rate must be known before the cut-off arrives, so prepare comes before settingChanged.
 */
#include "dsp/machine/ToneFilter.h"

#include "dsp/machine/ConfigureFilter.h"
#include "dsp/util/DesignFrequency.h"

#include <algorithm>

namespace q570
{
namespace
{

constexpr float lowestCutoffHz = 10.0f;
constexpr float biquadQ = 0.5f;

} // namespace

ToneFilter::ToneFilter (const MachineSettings& machineSettings) : settings (machineSettings)
{
    stateVariable.setType (juce::dsp::StateVariableTPTFilterType::highpass);
}

void ToneFilter::prepare (const juce::dsp::ProcessSpec& spec)
{
    sampleRate = spec.sampleRate;
    biquad.prepare (spec);
    stateVariable.prepare (spec);
}

void ToneFilter::settingChanged (Setting setting) noexcept
{
    if (setting != Setting::toneCutoff)
        return;

    const auto cutoffHz = settings[setting];
    stateVariable.setCutoffFrequency (holdBelowNyquist (std::max (cutoffHz, 0.0f), sampleRate));
    configureFilter (biquad, cutoffHz, biquadQ, 1.0f);
}

void ToneFilter::process (juce::AudioBuffer<double>& block) noexcept
{
    FilterCascade cascade (block);
    addTo (cascade);
}

void ToneFilter::addTo (FilterCascade& cascade) noexcept
{
    // A cut-off below 10 Hz turns the filter off: 9.9 leaves the cascade as it was, 10 filters.
    if (settings[Setting::toneCutoff] < lowestCutoffHz)
        return;

    if (settings.isOn (Setting::stateVariableTone))
    {
        // The state-variable filter cannot join the cascade and works on the samples themselves,
        // so the filters gathered before it are flushed first to keep the series in order.
        juce::dsp::AudioBlock<double> samples { cascade.flush() };
        stateVariable.process (juce::dsp::ProcessContextReplacing<double> { samples });
    }
    else
    {
        biquad.addTo (cascade);
    }
}

} // namespace q570
