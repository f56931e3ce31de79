#pragma once

#include "dsp/dynamics/DualStageLimiter.h"
#include "dsp/util/LinearRamp.h"

namespace q570
{

/** The limiter that stands for the tape's ceiling, with a measure of how hard it is working. */
class BandWidthLimiter
{
public:
    void prepareBWLimiter (const juce::dsp::ProcessSpec&);

    void setThreshold (float decibels) noexcept { bwLimiter.setThreshold (decibels); }
    void setRelease (float milliseconds) noexcept { bwLimiter.setRelease (milliseconds); }

    /** In dB, 0 or more. It rises at once and falls over two seconds. */
    float getBWLimiterGainReduction() const noexcept
    {
        return static_cast<float> (bwLimiterGainReduction.getCurrentValue());
    }

    void processBWLimiter (juce::AudioBuffer<double>&) noexcept;

private:
    DualStageLimiter bwLimiter;
    LinearRamp<double> bwLimiterGainReduction;
};

} // namespace q570
