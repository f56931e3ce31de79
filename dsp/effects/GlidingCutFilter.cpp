/*
 * Redesigns its filter once in every block, at the cut-off the smoother has just reached, and then
 * adds it to the caller's cascade. The filter keeps its state from block to block until it is
 * cleared.
 */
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
    clear();
}

void GlidingCutFilter::addTo (FilterCascade& cascade) noexcept
{
    using Designs = juce::dsp::IIR::ArrayCoefficients<double>;
    // The upper bound is applied last, so it wins: at 44.1 kHz a request for 30000 Hz ends at
    // 19845 Hz.
    const auto hz = std::min (std::max (cutoffSmoother.getNextValue (cutoffHz), 1.0), 0.45 * sampleRate);

    filter.setCoefficients (type == Type::lowPass ? Designs::makeLowPass (sampleRate, hz)
                                                  : Designs::makeHighPass (sampleRate, hz));
    cascade.add (filter);
}

} // namespace q570
