#include "dsp/saturation/W_318.h"

#include "dsp/util/FastMath.h"
#include "dsp/util/Loops.h"

#include <algorithm>
#include <cmath>

namespace q570
{

namespace
{

constexpr float bypassLevel = 0.0001f;
constexpr double levelRampSeconds = 0.6;
constexpr float softClipTrim = 0.63095737f; // -4 dB
constexpr float sineFoldTrim = 1.5848932f;  // +4 dB

float softClip (float driven) noexcept
{
    auto shaped = std::min (std::max (driven, -1.0f), 1.0f);

    for (int pass = 0; pass < 3; ++pass)
        shaped *= 1.5f - 0.5f * juce::square (shaped);

    return shaped * softClipTrim;
}

float sineFold (float driven) noexcept
{
    using juce::square;
    constexpr float offset = 0.1f;

    const auto first = fastSin (wrapAngle (driven));
    const auto second = fastSin (square (square (square (first))) + first - offset);
    const auto third = fastSin (square (square (second)) + second - offset);
    return square (third) + third - offset;
}

} // namespace

W_318::W_318 (const stk::DSPContext& contextToUse) noexcept : context (contextToUse)
{
    // Starting on the curve's offset for silence avoids a DC step.
    for (auto& filter : dcFilters)
        filter.reset (sineFold (0.0f));
}

void W_318::prepare (const juce::dsp::ProcessSpec& spec) noexcept
{
    tuneDcFilters (dcCutoff.load (std::memory_order_relaxed));
    levelRamp.reset (std::trunc (spec.sampleRate), levelRampSeconds);
}

void W_318::setLevel (float newLevel) noexcept
{
    bypassed = ! (newLevel > bypassLevel);
    level = bypassed ? 0.0f : std::min (newLevel, 1.0f);
    levelRamp.setTargetValue (level);
}

void W_318::setDcCutoff (float cutoffHz) noexcept
{
    dcCutoff.store (cutoffHz, std::memory_order_relaxed);
    tuneDcFilters (cutoffHz);
}

void W_318::skipSmoothing() noexcept
{
    levelRamp.setCurrentAndTargetValue (levelRamp.getTargetValue());
}

void W_318::process (std::span<double> samples, int channel) noexcept
{
    if (! bypassed)
        forEachChunk (samples.size(),
                      [&] (size_t start, size_t length) { processChunk (samples.subspan (start, length), channel); });
}

void W_318::processChunk (std::span<double> samples, int channel) noexcept
{
    Chunk<float> drives, scratch;
    const std::span shaped { scratch.data(), samples.size() };

    if (levelRamp.isSmoothing())
        std::generate_n (drives.begin(), samples.size(),
                         [this] { return static_cast<float> (levelRamp.getNextValue()); });
    else
        drives.fill (level);

    for (size_t i = 0; i < samples.size(); ++i)
        shaped[i] = drives[i] * static_cast<float> (samples[i]);

    if (curve == Curve::sineFold)
        foldWithoutOffset (shaped, channel);
    else
        for (auto& sample : shaped)
            sample = softClip (sample);

    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = shaped[i] + (1.0f - drives[i]) * samples[i];
}

void W_318::process (juce::AudioBuffer<double>& block) noexcept
{
    for (int channel = 0; channel < block.getNumChannels(); ++channel)
        process (samplesOf (block, channel), channel);
}

void W_318::tuneDcFilters (float cutoffHz) noexcept
{
    for (auto& filter : dcFilters)
        filter.setCutoff (cutoffHz, context.getSampleRate() / context.rateDivisor);
}

void W_318::foldWithoutOffset (std::span<float> samples, int channel) noexcept
{
    for (auto& sample : samples)
        sample = sineFold (sample);

    if (channel < maxChannels)
        for (auto& sample : samples)
            sample = static_cast<float> (sample - dcFilters[static_cast<size_t> (channel)].tick (sample));

    for (auto& sample : samples)
        sample *= sineFoldTrim;
}

} // namespace q570
