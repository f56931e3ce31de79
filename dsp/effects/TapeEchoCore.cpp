#include "dsp/effects/TapeEchoCore.h"

#include <algorithm>
#include <cmath>

namespace q570
{

namespace
{

constexpr double longestDelaySeconds = 0.2;
constexpr double depthRampSeconds = 0.05;

/** Rounds the swing off above about 5.8 Hz at 44.1 kHz. */
constexpr float glideAmount = 17.0f;

double lfoShape (double phase) noexcept
{
    return std::sin (phase);
}

} // namespace

TapeEchoCore::TapeEchoCore() : lfo (lfoShape) {}

void TapeEchoCore::prepare (const juce::dsp::ProcessSpec& spec)
{
    for (auto& delay : delays)
    {
        delay.prepare (spec, longestDelaySeconds);
        delay.setGlideAmount (glideAmount);
    }

    mixer.prepare (spec);
    lfo.prepare (spec);
    depthRamp.reset (spec.sampleRate, depthRampSeconds);
    updateParameters();
    reset();
}

void TapeEchoCore::reset() noexcept
{
    for (auto& delay : delays)
        delay.clear();

    lfo.reset();
    mixer.reset();
    depthRamp.setCurrentAndTargetValue (depthRamp.getTargetValue());
}

void TapeEchoCore::setRate (double frequencyHz) noexcept
{
    rateHz = frequencyHz;
    updateParameters();
}

void TapeEchoCore::setDepth (double fraction) noexcept
{
    depth = fraction;
    updateParameters();
}

void TapeEchoCore::setCentreDelay (double milliseconds) noexcept
{
    centreMs = milliseconds;
    updateParameters();
}

void TapeEchoCore::setMix (double proportion) noexcept
{
    mix = std::clamp (proportion, 0.0, 1.0);
    updateParameters();
}

void TapeEchoCore::setBypass (bool shouldBeBypassed) noexcept
{
    bypassed = shouldBeBypassed;
    updateParameters();
}

void TapeEchoCore::skipSmoothing() noexcept
{
    for (auto& delay : delays)
    {
        delay.setDelayMs (static_cast<float> (activeCentreMs()));
        delay.skipSmoothing();
    }

    lfo.setFrequency (lfo.getFrequency(), true);
    mixer.reset();
    depthRamp.setCurrentAndTargetValue (depthRamp.getTargetValue());
}

void TapeEchoCore::process (juce::AudioBuffer<double>& block) noexcept
{
    const auto numChannels = std::min (block.getNumChannels(), maxChannels);
    const auto blockDepth = static_cast<float> (depthRamp.skip (block.getNumSamples()));
    const auto centre = activeCentreMs();

    mixer.pushDrySamples (juce::dsp::AudioBlock<double> { block });

    for (int i = 0; i < block.getNumSamples(); ++i)
    {
        const auto swingMs = static_cast<float> (centre * (lfo.processSample (0.0) * blockDepth));

        for (int channel = 0; channel < numChannels; ++channel)
        {
            auto& delay = delays[static_cast<size_t> (channel)];
            delay.setDelayMs (static_cast<float> (swingMs + centre));
            delay.processSample (*block.getWritePointer (channel, i));
        }
    }

    mixer.mixWetSamples (block);
}

void TapeEchoCore::updateParameters() noexcept
{
    lfo.setFrequency (bypassed ? 0.0 : rateHz);
    depthRamp.setTargetValue (bypassed ? 0.0 : depth);
    mixer.setWetMixProportion (bypassed ? 0.0 : mix);
}

} // namespace q570
