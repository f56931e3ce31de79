/*
 * Reduces one channel to its RMS level, summing the squares in parallel lanes.
 */
#include "dsp/util/Levels.h"

#include "dsp/util/Buffers.h"
#include "dsp/util/Loops.h"

namespace q570
{

double rmsOf (const juce::AudioBuffer<double>& block, int channel) noexcept
{
    return std::sqrt (sumOf (samplesOf (block, channel), [] (double sample) { return sample * sample; })
                      / block.getNumSamples());
}

float blockLevelDb (const juce::AudioBuffer<double>& block, int channel) noexcept
{
    // An empty block makes 0 / 0, a NaN, which `meterDb` shows as -100.
    return meterDb (static_cast<float> (rmsOf (block, channel)));
}

} // namespace q570
