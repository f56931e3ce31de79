#pragma once

#include "dsp/filters/FilterCascade.h"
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
    /** Takes this block's step of the glide, and filters the cascade's block. */
    void addTo (FilterCascade&) noexcept;

private:
    const Type type;
    double cutoffHz;
    double sampleRate = 44100.0;
    MSmoother cutoffSmoother { 0.1 };
    StereoBiquad filter;
};

} // namespace q570
