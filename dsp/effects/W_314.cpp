/*
 * Runs a wet copy of the block through gain, a plain delay and an echo for each channel, two cut
 * filters, a saturator, a second gain and a clipper, and then mixes it back into the block. Most
 * setters pass their value straight to the stage concerned. The blend is different: processing
 * only reads it, and the caller has to advance it separately for every block. Delay offsets are
 * stored in seconds, so that they can be converted again when the sample rate changes.
 */
#include "dsp/effects/W_314.h"

#include <algorithm>
#include <cmath>

namespace q570
{

namespace
{

constexpr double blendRampSeconds = 0.01f;
constexpr double clipperCeilingDb = -3.0;
constexpr double clipperKneeDb = 3.0;

} // namespace

W_314::Channel::Channel (stk::DSPContext& context, float longestDelaySeconds)
    : offset (context, 0.0, 1),
      echo (context, longestDelaySeconds)
{
    offset.glideOn = true;
    echo.setMix (1.0);
}

W_314::W_314 (stk::DSPContext& context, float longestDelaySeconds, float longestOffsetSeconds)
    : longestOffset (longestOffsetSeconds),
      channels { Channel { context, longestDelaySeconds }, Channel { context, longestDelaySeconds } },
      saturator (context)
{
    context.rateDivisor = 1;
    clipper.setCeiling (clipperCeilingDb);
    clipper.setKneeWidth (clipperKneeDb);
}

void W_314::prepare (const juce::dsp::ProcessSpec& spec)
{
    // The rate must be stored first, since the conversion of offsets to samples below uses it.
    sampleRate = spec.sampleRate;

    for (auto& channel : channels)
    {
        channel.offset.prepare (spec);
        // Rounding up leaves room for a longest offset that falls between two samples. The maximum
        // is set before the offsets are sent as targets at the end.
        channel.offset.setMaximumDelay (static_cast<unsigned int> (std::ceil (offsetInSamples (longestOffset))));
        channel.echo.prepare (spec);
    }

    lowPass.prepare (spec);
    highPass.prepare (spec);
    blend.reset (sampleRate, blendRampSeconds);
    blend.setCurrentAndTargetValue (1.0);
    dryWet.prepare (spec);
    updateOffsets();
    clear();
}

void W_314::clear() noexcept
{
    for (auto& channel : channels)
    {
        channel.offset.clear();
        channel.echo.clear();
    }

    lowPass.clear();
    highPass.clear();
}

void W_314::setStereoOffsets (float leftSeconds, float rightSeconds) noexcept
{
    channels[0].offsetSeconds = leftSeconds;
    channels[1].offsetSeconds = rightSeconds;
    updateOffsets();
}

void W_314::setDelayTime (float leftSeconds, float rightSeconds) noexcept
{
    channels[0].echo.setDelayTime (leftSeconds);
    channels[1].echo.setDelayTime (rightSeconds);
}

void W_314::setFeedback (float amount) noexcept
{
    for (auto& channel : channels)
        channel.echo.setFeedback (amount);
}

void W_314::setInputAmount (float proportion) noexcept
{
    for (auto& channel : channels)
        channel.echo.setInputAmount (proportion);
}

void W_314::setSnapFactor (double factor) noexcept
{
    for (auto& channel : channels)
        channel.echo.setSnapFactor (factor);
}

void W_314::skipSmoothing() noexcept
{
    for (auto& channel : channels)
    {
        channel.offset.skipSmoothing();
        channel.echo.skipSmoothing();
    }

    inputGain.skipSmoothing();
    lowPass.skipSmoothing();
    highPass.skipSmoothing();
    outputGain.skipSmoothing();
    // The order matters: the blend has to reach its target before the dry amount is worked out
    // from it, and only then can the mixer skip to that amount.
    blend.setCurrentAndTargetValue (blend.getTargetValue());
    updateDryAmount();
    dryWet.skipSmoothing();
}

void W_314::process (juce::AudioBuffer<double>& block) noexcept
{
    // The block itself stays untouched as the dry signal until the final mix.
    auto& wet = dryWet.copyToWet (block);

    inputGain.process (wet);
    processDelays (wet);
    limitBand (wet);
    saturator.process (wet);
    outputGain.process (wet);
    clipper.process (wet);

    // The blend is read once per block, so the mixer gets one new dry amount each time: a blend of
    // 0.25 gives 0.75.
    updateDryAmount();
    dryWet.mixInto (block);
}

void W_314::limitBand (juce::AudioBuffer<double>& wet) noexcept
{
    FilterCascade cascade (wet);
    lowPass.addTo (cascade);
    highPass.addTo (cascade);
}

double W_314::offsetInSamples (float seconds) const noexcept
{
    // At 44.1 kHz, 0.01 s becomes 441 samples, 0 s becomes 1, and 2 s with a longest offset of 1 s
    // becomes 44100.
    return std::max (std::min (seconds, longestOffset) * sampleRate, 1.0);
}

void W_314::updateOffsets() noexcept
{
    for (auto& channel : channels)
        channel.offset.setDelayTarget (offsetInSamples (channel.offsetSeconds));
}

void W_314::updateDryAmount() noexcept
{
    dryWet.setDryAmount (1.0f - static_cast<float> (blend.getCurrentValue()));
}

void W_314::processDelays (juce::AudioBuffer<double>& wet) noexcept
{
    // A mono block uses the first channel's delays alone, and the second channel's keep their
    // state. Channels beyond the maximum pass through undelayed.
    for (int index = 0; index < std::min (wet.getNumChannels(), maxChannels); ++index)
    {
        auto& channel = channels[static_cast<size_t> (index)];
        // The offset runs over the whole block before the echo does. This works because the echo's
        // feedback never returns to the offset.
        channel.offset.processChannel (wet, index);
        channel.echo.process (samplesOf (wet, index));
    }
}

} // namespace q570
