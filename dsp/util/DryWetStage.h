#pragma once

#include <juce_dsp/juce_dsp.h>

namespace q570
{

/** Holds the wet version of a block and mixes it with the dry one. A change of proportion takes 50 ms. */
class DryWetStage
{
public:
    void prepare (const juce::dsp::ProcessSpec&);

    /** The rule is linear until this is called. */
    void setMixingRule (juce::dsp::DryWetMixingRule rule) noexcept { mixer.setMixingRule (rule); }

    /** 0 gives the wet signal alone, as a new stage does, and 1 the dry signal alone. */
    void setDryAmount (float newDryAmount) noexcept;

    void skipSmoothing() noexcept;

    /** Mixes `block` with what `effect` makes of it. While only the wet signal is heard, that costs nothing. */
    template <typename Effect>
    void process (juce::AudioBuffer<double>& block, Effect&& effect) noexcept
    {
        if (dryAmount <= 0.0f && samplesToSettle == 0)
        {
            effect (block);
        }
        else
        {
            effect (copyToWet (block));
            mixInto (block);
        }
    }

    /** Makes the wet signal a copy of `block` and returns it, for the owner to process in place. */
    juce::AudioBuffer<double>& copyToWet (const juce::AudioBuffer<double>& block) noexcept;

    /** `block` holds the dry signal on entry and the mix on return. It has the shape of the wet signal. */
    void mixInto (juce::AudioBuffer<double>& block) noexcept;

private:
    juce::AudioBuffer<double> wet;
    juce::dsp::DryWetMixer<double> mixer;
    float dryAmount = 0.0f;
    int rampSamples = 0, samplesToSettle = 0;
};

} // namespace q570
