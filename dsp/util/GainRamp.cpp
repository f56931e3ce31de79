/*
 * Ramps each block from the gain last reached to the target, then records the target as reached,
 * so the following block is steady unless the target moves.
 */
#include "dsp/util/GainRamp.h"

#include "dsp/util/Buffers.h"

#include <algorithm>

namespace q570
{

void GainRamp::setImmediate (float gain) noexcept
{
    setTarget (std::clamp (gain, 0.0f, 100.0f));
    skipSmoothing();
}

void GainRamp::process (juce::AudioBuffer<double>& block) noexcept
{
    if (isSteady())
        applyGain (block, target);
    else
        block.applyGainRamp (0, block.getNumSamples(), reached, target);

    reached = target;
}

} // namespace q570
