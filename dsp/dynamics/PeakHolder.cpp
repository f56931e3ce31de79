#include "dsp/dynamics/PeakHolder.h"

#include <algorithm>
#include <cmath>

namespace q570
{

void PeakHolder::prepare (const juce::dsp::ProcessSpec& spec) noexcept
{
    sampleRate = spec.sampleRate;
    blockSize = static_cast<int> (spec.maximumBlockSize);
    updateRampLength();
}

void PeakHolder::setReleaseTime (float ms) noexcept
{
    releaseTime = ms;
    updateRampLength();
    reset();
}

void PeakHolder::push (double reading, int numSamples) noexcept
{
    if (releasing)
        value.skip (blockSize);

    if (reading > std::max (getValue(), 0.0) || reading < std::min (getValue(), 0.0))
        hold (reading);
    else if (releasing)
        value.setTargetValue (reading == 0.0 ? 0.0 : restValue);

    if (holdSamplesLeft > 0)
    {
        holdSamplesLeft -= numSamples;
        releasing = holdSamplesLeft <= 0;
    }
}

void PeakHolder::updateRampLength() noexcept
{
    value.reset (sampleRate, releaseTime / 1000.0);
}

void PeakHolder::hold (double peak) noexcept
{
    value.setCurrentAndTargetValue (peak);
    releasing = false;
    holdSamplesLeft = std::max (1, static_cast<int> (std::trunc (holdTime) * sampleRate / 1000.0));
}

} // namespace q570
