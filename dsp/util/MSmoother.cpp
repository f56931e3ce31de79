/*
 * Converts a step fraction given for 44.1 kHz to the running rate, on every change of either.
 */
#include "dsp/util/MSmoother.h"

#include <algorithm>

namespace q570
{

void MSmoother::prepare (const juce::dsp::ProcessSpec& spec) noexcept
{
    sampleRate = spec.sampleRate;
    updateCoefficient();
}

void MSmoother::setTime (double newTime) noexcept
{
    if (newTime > 0.0)
        time = newTime;

    updateCoefficient();
}

void MSmoother::updateCoefficient() noexcept
{
    // 0.001 at 88200 Hz becomes 0.0005.
    coefficient = static_cast<float> (std::clamp (time, minimumTime, maximumTime)) * referenceRate / sampleRate;
}

} // namespace q570
