#pragma once

#include "dsp/util/MSmoother.h"

#include <juce_dsp/juce_dsp.h>

namespace q570
{

/** A second-order Butterworth low-pass or high-pass whose cut-off glides a step with every block. */
class GlidingCutFilter
{
public:
    enum class Type
    {
        lowPass,
        highPass
    };

    GlidingCutFilter (Type typeToUse, double initialCutoffHz) : type (typeToUse), cutoffHz (initialCutoffHz) {}

    /** The glide starts again from 100 Hz. */
    void prepare (const juce::dsp::ProcessSpec&);

    /** The filter stays between 1 Hz and 0.45 times the sample rate. */
    void setCutoff (double frequencyHz) noexcept { cutoffHz = frequencyHz; }

    void skipSmoothing() noexcept { cutoffSmoother.setCurrentValue (cutoffHz); }
    void clear() noexcept { filter.reset(); }
    void process (juce::AudioBuffer<double>&) noexcept;

private:
    void tuneTo (double frequencyHz) noexcept;

    const Type type;
    double cutoffHz;
    double sampleRate = 44100.0;
    MSmoother cutoffSmoother { 0.1 };
    juce::dsp::ProcessorDuplicator<juce::dsp::IIR::Filter<double>, juce::dsp::IIR::Coefficients<double>> filter;
};

} // namespace q570
