/*
 * Keeps a wet copy of the block beside the dry one and blends them through a JUCE mixer, while a
 * countdown tracks how much of the last ramp is left.
 */
#include "dsp/util/DryWetStage.h"

#include "dsp/util/Buffers.h"

#include <algorithm>

namespace q570
{

void DryWetStage::prepare (const juce::dsp::ProcessSpec& spec)
{
    constexpr double mixerRampSeconds = 0.05;

    allocateBlock (wet, spec);
    mixer.prepare (spec);
    rampSamples = static_cast<int> (std::ceil (mixerRampSeconds * spec.sampleRate));
    samplesToSettle = 0;
}

void DryWetStage::setDryAmount (float newDryAmount) noexcept
{
    if (std::exchange (dryAmount, newDryAmount) == newDryAmount)
        return;

    mixer.setWetMixProportion (std::clamp (1.0f - dryAmount, 0.0f, 1.0f));
    // Even at a dry amount of 0, process keeps mixing until this runs out, so the fade is not cut
    // short: 2400 samples at 48000 Hz.
    samplesToSettle = rampSamples;
}

void DryWetStage::skipSmoothing() noexcept
{
    mixer.reset();
    samplesToSettle = 0;
}

juce::AudioBuffer<double>& DryWetStage::copyToWet (const juce::AudioBuffer<double>& block) noexcept
{
    copyBlock (wet, block);
    return wet;
}

void DryWetStage::mixInto (juce::AudioBuffer<double>& block) noexcept
{
    // The dry samples must go in before the block is overwritten with the mix.
    mixer.pushDrySamples (juce::dsp::AudioBlock<double> { block });
    mixer.mixWetSamples (wet);
    copyBlock (block, wet);
    samplesToSettle = std::max (samplesToSettle - block.getNumSamples(), 0);
}

} // namespace q570
