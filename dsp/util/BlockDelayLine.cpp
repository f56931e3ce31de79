/*
 * Delays blocks through a ring that holds the delay plus one full block. Each block is written
 * first, and the read then works back from the advanced write position, so a read must follow the
 * write of its own block and have its length. Preparing the line or setting a delay goes through
 * restart, which sizes the ring and silences it.
 */
#include "dsp/util/BlockDelayLine.h"

#include <algorithm>

namespace q570
{

void BlockDelayLine::prepare (const juce::dsp::ProcessSpec& newSpec)
{
    spec = newSpec;
    prepare (spec, toSamples (delaySeconds));
}

void BlockDelayLine::prepare (const juce::dsp::ProcessSpec& newSpec, int newDelaySamples, int longestDelaySamples)
{
    spec = newSpec;
    ring.setSize (static_cast<int> (spec.numChannels), longestDelaySamples + static_cast<int> (spec.maximumBlockSize));
    restart (newDelaySamples);
}

void BlockDelayLine::setDelaySamples (int numSamples)
{
    bypassed = numSamples <= 0;
    restart (numSamples);
}

void BlockDelayLine::setDelaySeconds (float seconds)
{
    bypassed = ! (seconds > 0.0f);
    delaySeconds = bypassed ? 0.0f : seconds;
    restart (toSamples (delaySeconds));
}

void BlockDelayLine::clear() noexcept
{
    ring.clear();
    writePosition = 0;
}

void BlockDelayLine::process (juce::AudioBuffer<double>& block) noexcept
{
    if (bypassed)
        return;

    write (block);
    read (block);
}

void BlockDelayLine::write (const juce::AudioBuffer<double>& source) noexcept
{
    const auto numSamples = source.getNumSamples();
    // A block that reaches the end of the ring goes in as two pieces, the second of which is empty
    // when nothing wraps.
    const auto beforeWrap = std::min (numSamples, ringSize - writePosition);

    for (int channel = 0; channel < source.getNumChannels(); ++channel)
    {
        ring.copyFrom (channel, writePosition, source, channel, 0, beforeWrap);
        ring.copyFrom (channel, 0, source, channel, beforeWrap, numSamples - beforeWrap);
    }

    writePosition = (writePosition + numSamples) % ringSize;
}

void BlockDelayLine::read (juce::AudioBuffer<double>& destination) const noexcept
{
    const auto numSamples = destination.getNumSamples();
    // With a delay of 100 and blocks of 512, the ring has 612 samples. After the first write this
    // gives 512 - 512 - 100 = -100, which wraps to 512: 100 silent samples, then the block's first
    // 412.
    const auto readPosition = juce::negativeAwareModulo (writePosition - numSamples - delaySamples, ringSize);
    const auto beforeWrap = std::min (numSamples, ringSize - readPosition);

    for (int channel = 0; channel < destination.getNumChannels(); ++channel)
    {
        destination.copyFrom (channel, 0, ring, channel, readPosition, beforeWrap);
        destination.copyFrom (channel, beforeWrap, ring, channel, 0, numSamples - beforeWrap);
    }
}

void BlockDelayLine::restart (int newDelaySamples)
{
    delaySamples = std::max (newDelaySamples, 0);

    // A whole block goes in before the delayed one comes out.
    ringSize = delaySamples + static_cast<int> (spec.maximumBlockSize);

    // Storage may exceed ringSize, which alone decides where positions wrap.
    if (ringSize > ring.getNumSamples())
        ring.setSize (ring.getNumChannels(), ringSize);

    clear();
}

} // namespace q570
