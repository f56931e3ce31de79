#include "dsp/util/Levels.h"

namespace q570
{

float blockLevelDb (const juce::AudioBuffer<double>& block, int channel) noexcept
{
    return static_cast<float> (gainToDb (block.getRMSLevel (channel, 0, block.getNumSamples())));
}

} // namespace q570
