#pragma once

#include "dsp/util/Kernel.h"

#include <juce_dsp/juce_dsp.h>

#include <span>

namespace q570
{

/** The engine is mono or stereo throughout. */
inline constexpr int maxChannels = 2;

/** The only channel of a mono block counts as its right one too. */
inline int rightChannelOf (const juce::AudioBuffer<double>& block) noexcept
{
    return block.getNumChannels() > 1 ? 1 : 0;
}

/** One channel of a block, to be changed in place. */
inline std::span<double> samplesOf (juce::AudioBuffer<double>& block, int channel) noexcept
{
    return { block.getWritePointer (channel), static_cast<size_t> (block.getNumSamples()) };
}

inline std::span<const double> samplesOf (const juce::AudioBuffer<double>& block, int channel) noexcept
{
    return { block.getReadPointer (channel), static_cast<size_t> (block.getNumSamples()) };
}

/** Gives a scratch buffer room for the largest block of `spec`, so that `copyBlock` need not allocate. */
inline void allocateBlock (juce::AudioBuffer<double>& scratch, const juce::dsp::ProcessSpec& spec)
{
    // Only `setSize` adds the padding that it asks for later, when a full block follows a short one.
    scratch = {};
    scratch.setSize (static_cast<int> (spec.numChannels), static_cast<int> (spec.maximumBlockSize));
    scratch.clear();
}

/** Gives `scratch` the shape of `block`, within the room that it already has. Its samples are then undefined. */
inline void shapeLike (juce::AudioBuffer<double>& scratch, const juce::AudioBuffer<double>& block) noexcept
{
    scratch.setSize (block.getNumChannels(), block.getNumSamples(), false, false, true);
}

/** Makes `destination` a copy of `source`, in its shape too, within the room that `destination` already has. */
inline void copyBlock (juce::AudioBuffer<double>& destination, const juce::AudioBuffer<double>& source) noexcept
{
    destination.makeCopyOf (source, true);
}

/** Adds `gain` times `source` to `destination`, channel by channel: what JUCE's `addFrom` gives, to the bit, in a
    loop that the wide instructions run four samples at a time. */
inline void
addBlock (juce::AudioBuffer<double>& destination, const juce::AudioBuffer<double>& source, double gain = 1.0) noexcept
{
    if (gain == 0.0 || source.hasBeenCleared())
        return;

    runExactKernel (
        [&destination, &source, gain]
        {
            for (int channel = 0; channel < destination.getNumChannels(); ++channel)
            {
                const auto sums = samplesOf (destination, channel);
                const auto terms = samplesOf (source, channel);

                for (size_t i = 0; i < sums.size(); ++i)
                    sums[i] += terms[i] * gain;
            }
        });
}

/** Runs one of JUCE's processors over a block. */
template <typename Processor>
void processInPlace (Processor& processor, juce::AudioBuffer<double>& block) noexcept
{
    juce::dsp::AudioBlock<double> samples (block);
    processor.process (juce::dsp::ProcessContextReplacing<double> (samples));
}

/** What `block.applyGain (gain)` does, to the bit, in a loop that the wide instructions run four samples at a time.
    The block's many gains each cost a pass over it, and on short blocks JUCE's own pass spends much of its time on
    its set-up. */
inline void applyGain (juce::AudioBuffer<double>& block, double gain) noexcept
{
    if (gain == 1.0 || block.hasBeenCleared())
        return;

    if (gain == 0.0)
    {
        for (int channel = 0; channel < block.getNumChannels(); ++channel)
            block.clear (channel, 0, block.getNumSamples());

        return;
    }

    runExactKernel (
        [&block, gain]
        {
            for (int channel = 0; channel < block.getNumChannels(); ++channel)
                for (auto& sample : samplesOf (block, channel))
                    sample *= gain;
        });
}

inline void invertPolarity (juce::AudioBuffer<double>& block) noexcept
{
    applyGain (block, -1.0);
}

} // namespace q570
