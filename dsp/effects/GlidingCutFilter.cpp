#include "dsp/effects/GlidingCutFilter.h"

#include <algorithm>

namespace q570
{

void GlidingCutFilter::prepare (const juce::dsp::ProcessSpec& spec)
{
    constexpr double startHz = 100.0;

    sampleRate = spec.sampleRate;
    cutoffSmoother.prepare (spec);
    cutoffSmoother.setCurrentValue (startHz);

    // The filters size their state from the order of the coefficients that they find.
    tuneTo (startHz);
    filter.prepare (spec);
}

void GlidingCutFilter::process (juce::AudioBuffer<double>& buffer) noexcept
{
    tuneTo (cutoffSmoother.getNextValue (cutoffHz));

    juce::dsp::AudioBlock<double> block { buffer };
    filter.process (juce::dsp::ProcessContextReplacing<double> { block });
}

void GlidingCutFilter::tuneTo (double frequencyHz) noexcept
{
    using Designs = juce::dsp::IIR::ArrayCoefficients<double>;

    const auto limitedHz = std::min (std::max (frequencyHz, 1.0), 0.45 * sampleRate);
    *filter.state = type == Type::lowPass ? Designs::makeLowPass (sampleRate, limitedHz)
                                          : Designs::makeHighPass (sampleRate, limitedHz);
}

} // namespace q570
