#include "dsp/stk/DelayL.h"

#include "dsp/util/Buffers.h"

namespace q570::stk
{

DelayL::DelayL (DSPContext& contextToUse, double initialDelay, unsigned int maximumDelay) : Filter (contextToUse)
{
    if (initialDelay < 0.0 || maximumDelay == 0)
        context.handleError ("DelayL::DelayL: delay must be >= 0.0, maxDelay must be > 0!",
                             StkError::Type::badArgument);

    if (initialDelay > maximumDelay)
        context.handleError ("DelayL::DelayL: maxDelay must be > than delay argument!", StkError::Type::badArgument);

    setMaximumDelay (maximumDelay);
    setDelayTarget (initialDelay);
}

void DelayL::prepare (const juce::dsp::ProcessSpec& spec) noexcept
{
    glideSmoother.prepare (spec);
    glideSmoother.setTime (0.001);
}

void DelayL::setMaximumDelay (unsigned int maximumDelay)
{
    if (maximumDelay < inputs.size())
        return;

    inputs.resize (std::size_t { maximumDelay } + 1, 0.0);

    // A read position that had wrapped round the shorter line would now lie too far back.
    setDelay (delay);
}

void DelayL::setDelay (double newDelay) noexcept
{
    const auto length = static_cast<double> (inputs.size());
    delay = newDelay;

    if (delay + 1.0 > length)
    {
        context.handleError ("DelayL::setDelay: argument too big ... setting to maximum!", StkError::Type::warning);
        delay = length - 1.0;
    }
    else if (delay < 0.0)
    {
        context.handleError ("DelayL::setDelay: argument less than zero ... setting to zero!", StkError::Type::warning);
        delay = 0.0;
    }

    auto readPosition = static_cast<double> (writeIndex) - delay;

    if (readPosition < 0.0)
        readPosition += length;

    readIndex = static_cast<std::size_t> (readPosition);
    readFraction = readPosition - static_cast<double> (readIndex);

    // A position a hair below zero rounds to the length itself.
    if (readIndex == inputs.size())
        readIndex = 0;
}

void DelayL::setDelayTarget (double newTarget) noexcept
{
    delayTarget = newTarget;

    if (! glideOn)
        setDelay (delayTarget);
}

void DelayL::skipSmoothing() noexcept
{
    glideSmoother.setCurrentValue (delayTarget);
}

void DelayL::clear() noexcept
{
    Filter::clear();

    // The rounding of a fractional delay depends on the write position, so a cleared line starts where a new one does.
    writeIndex = 0;
    setDelay (delay);
}

void DelayL::tick (StkFrames& frames, unsigned int channel) noexcept
{
    advanceGlide();
    frames.transformChannel (channel, [this] (double input) { return writeAndRead (input); });
}

void DelayL::processChannel (juce::AudioBuffer<double>& block, int channel) noexcept
{
    const auto samples = samplesOf (block, channel);

    // Once the glide has settled, the delay stays where it is for the whole block.
    auto probe = glideSmoother;
    const auto settled =
        ! glideOn || (probe.getNextValue (delayTarget) == delay && probe.getNextValue (delayTarget) == delay);

    if (settled && ! samples.empty())
    {
        glideSmoother = probe;
        writeAndRead (samples);
    }
    else
    {
        for (auto& sample : samples)
            sample = tick (sample);
    }
}

void DelayL::writeAndRead (std::span<double> samples) noexcept
{
    // The same steps as for one sample, with the positions in registers.
    auto write = writeIndex, read = readIndex;
    const auto fraction = readFraction, scale = gain;
    const auto length = inputs.size();
    auto* const buffer = &inputs[0];

    for (auto& sample : samples)
    {
        buffer[write] = sample * scale;
        write = write + 1 < length ? write + 1 : 0;

        const auto next = read + 1 < length ? read + 1 : 0;
        sample = buffer[read] * (1.0 - fraction) + buffer[next] * fraction;
        read = next;
    }

    writeIndex = write;
    readIndex = read;
    lastOutput = samples.back();
}

} // namespace q570::stk
