#pragma once

#include "dsp/filters/MultiModeFilter.h"
#include "dsp/saturation/W_318.h"
#include "dsp/util/Levels.h"

namespace q570
{

/** Crosstalk between the two tracks: a trace of each, saturated and without its bass, is added to the other. */
class ParallelSaturation
{
public:
    explicit ParallelSaturation (const stk::DSPContext& context) : parallelSaturator (context) {}

    void prepareParallelSaturation (const juce::dsp::ProcessSpec&);
    void skipSmoothing() noexcept;

    /** The stage runs in the modes above 2. Modes 3 and 4 also set its drive and level, and 5 has another filter. */
    void setMode (float newMode) noexcept;

    void processParallelSaturation (juce::AudioBuffer<double>&) noexcept;

private:
    /** Adds a trace of each track of the branch to the other track of `block`. */
    void addTraces (juce::AudioBuffer<double>& block) noexcept;

    W_318 parallelSaturator;
    MultiModeFilter parallelHighPass { FilterType::highPass };
    juce::dsp::StateVariableTPTFilter<double> parallelSvf;
    juce::AudioBuffer<double> branch;

    // Until a mode sets it, the level is 10^-3.5 dB, practically 0 dB.
    double mixGain = dbToGain (std::pow (10.0, -3.5));
    float mode = 0.0f;
};

} // namespace q570
