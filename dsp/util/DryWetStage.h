#pragma once

#include <juce_dsp/juce_dsp.h>

namespace q570
{

/** Holds the wet version of a block and mixes it with the dry one. A change of proportion takes 50 ms.

    @code
    effect.process (stage.copyToWet (block));
    stage.mixInto (block);
    @endcode
*/
class DryWetStage
{
public:
    void prepare (const juce::dsp::ProcessSpec&);

    /** The rule is linear until this is called. */
    void setMixingRule (juce::dsp::DryWetMixingRule rule) noexcept { mixer.setMixingRule (rule); }

    /** 0 gives the wet signal alone, as a new stage does, and 1 the dry signal alone. */
    void setDryAmount (float dryAmount) noexcept;

    void skipSmoothing() noexcept { mixer.reset(); }

    /** Makes the wet signal a copy of `block` and returns it, for the owner to process in place. */
    juce::AudioBuffer<double>& copyToWet (const juce::AudioBuffer<double>& block) noexcept;

    /** `block` holds the dry signal on entry and the mix on return. It has the shape of the wet signal. */
    void mixInto (juce::AudioBuffer<double>& block) noexcept;

private:
    juce::AudioBuffer<double> wet;
    juce::dsp::DryWetMixer<double> mixer;
};

} // namespace q570
