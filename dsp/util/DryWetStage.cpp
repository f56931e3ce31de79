#include "dsp/util/DryWetStage.h"

#include "dsp/util/Buffers.h"

#include <algorithm>

namespace q570
{

void DryWetStage::prepare (const juce::dsp::ProcessSpec& spec)
{
    allocateBlock (wet, spec);
    mixer.prepare (spec);
}

void DryWetStage::setDryAmount (float dryAmount) noexcept
{
    mixer.setWetMixProportion (std::clamp (1.0f - dryAmount, 0.0f, 1.0f));
}

juce::AudioBuffer<double>& DryWetStage::copyToWet (const juce::AudioBuffer<double>& block) noexcept
{
    copyBlock (wet, block);
    return wet;
}

void DryWetStage::mixInto (juce::AudioBuffer<double>& block) noexcept
{
    mixer.pushDrySamples (juce::dsp::AudioBlock<double> { block });
    mixer.mixWetSamples (wet);
    copyBlock (block, wet);
}

} // namespace q570
