#include "dsp/saturation/W_318.h"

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
    auto shaped = std::clamp (driven, -1.0f, 1.0f);

    for (int pass = 0; pass < 3; ++pass)
        shaped = static_cast<float> ((1.0 - juce::square (shaped) / 3.0) * (1.5 * shaped));

    return shaped * softClipTrim;
}

float sineFold (float driven) noexcept
{
    using juce::square;
    constexpr float offset = 0.1f;

    const auto first = std::sin (driven);
    const auto second = std::sin (square (square (square (first))) + first - offset);
    const auto third = std::sin (square (square (second)) + second - offset);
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

void W_318::processSample (double& sample, int channel) noexcept
{
    if (bypassed)
        return;

    const auto drive = static_cast<float> (levelRamp.getNextValue());
    const auto driven = static_cast<float> (drive * sample);
    const auto shaped = curve == Curve::sineFold ? foldWithoutOffset (driven, channel) : softClip (driven);
    sample = shaped + (1.0f - drive) * sample;
}

void W_318::process (juce::AudioBuffer<double>& block) noexcept
{
    for (int channel = 0; channel < block.getNumChannels(); ++channel)
        for (auto& sample : samplesOf (block, channel))
            processSample (sample, channel);
}

void W_318::tuneDcFilters (float cutoffHz) noexcept
{
    for (auto& filter : dcFilters)
        filter.setCutoff (cutoffHz, context.getSampleRate() / context.rateDivisor);
}

float W_318::foldWithoutOffset (float driven, int channel) noexcept
{
    auto folded = sineFold (driven);

    if (channel < maxChannels)
        folded = static_cast<float> (folded - dcFilters[static_cast<size_t> (channel)].tick (folded));

    return sineFoldTrim * folded;
}

} // namespace q570
