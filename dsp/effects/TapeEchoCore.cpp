/*
 * Delays a wet copy of the block by a time that a sine sweeps around a centre, and lets the mixer
 * blend it with the dry signal. The setters only store values and pass them through one method,
 * which derives the ramp targets from them and from the bypass. During processing the rate ramp
 * moves sample by sample, while the depth ramp moves once per block. The audio is cut into chunks,
 * each with its own list of delay targets.
 */
#include "dsp/effects/TapeEchoCore.h"

#include "dsp/util/FastMath.h"
#include "dsp/util/Kernel.h"
#include "dsp/util/Loops.h"

#include <algorithm>
#include <cmath>

namespace q570
{

namespace
{

constexpr double longestDelaySeconds = 0.2;
constexpr double rampSeconds = 0.05;

/** Rounds the swing off above about 5.8 Hz at 44.1 kHz. */
constexpr float glideAmount = 17.0f;

} // namespace

void TapeEchoCore::prepare (const juce::dsp::ProcessSpec& spec)
{
    delay.prepare (spec, longestDelaySeconds);
    delay.setGlideAmount (glideAmount);
    mixer.prepare (spec);
    radiansPerHz = juce::MathConstants<double>::twoPi / spec.sampleRate;
    rateRamp.reset (spec.sampleRate, rampSeconds);
    depthRamp.reset (spec.sampleRate, rampSeconds);
    updateParameters();
    // The reset must follow the update of the targets, because it ends the ramps at whatever
    // targets they hold then.
    reset();
}

void TapeEchoCore::reset() noexcept
{
    delay.clear();
    lfoPhase = 0.0;
    skipRamps();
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
    // Otherwise only the modulation sends the line a delay, so without this the skip would not
    // land on the present centre.
    delay.setDelayMs (static_cast<float> (activeCentreMs()));
    delay.skipSmoothing();
    skipRamps();
}

void TapeEchoCore::skipRamps() noexcept
{
    rateRamp.setCurrentAndTargetValue (rateRamp.getTargetValue());
    depthRamp.setCurrentAndTargetValue (depthRamp.getTargetValue());
    mixer.skipSmoothing();
}

void TapeEchoCore::process (juce::AudioBuffer<double>& block) noexcept
{
    // The ramp jumps to its value at the end of the block before any audio is processed, so all
    // chunks of a block share one depth.
    depthRamp.skip (block.getNumSamples());
    mixer.process (block, [this] (juce::AudioBuffer<double>& wet) { modulate (wet); });
}

void TapeEchoCore::modulate (juce::AudioBuffer<double>& block) noexcept
{
    const auto left = samplesOf (block, 0), right = samplesOf (block, rightChannelOf (block));

    const auto modulateChunk = [&] (size_t start, size_t length)
    {
        Chunk<float> scratch;
        const std::span targets { scratch.data(), length };
        nextDelayTargets (targets);
        delay.process (left.subspan (start, length), right.subspan (start, length), targets);
    };

    forEachChunk (left.size(), modulateChunk);
}

void TapeEchoCore::nextDelayTargets (std::span<float> targets) noexcept
{
    constexpr auto pi = juce::MathConstants<double>::pi;

    for (auto& angle : targets)
    {
        // The phase runs from 0 to 2 pi, so the angle stays between -pi and pi. The shift also
        // turns the sine over: after a restart the delay first gets shorter.
        angle = static_cast<float> (lfoPhase - pi);
        lfoPhase += radiansPerHz * rateRamp.getNextValue();

        // One subtraction is enough, as a step is tiny: 5 Hz at 44.1 kHz advances the phase by
        // about 0.0007 radians.
        if (lfoPhase >= 2.0 * pi) [[unlikely]]
            lfoPhase -= 2.0 * pi;
    }

    const auto centre = activeCentreMs();
    // A centre of 1.1 ms and a depth of 0.1 give a swing of 0.11 ms, so the delay runs from 0.99
    // to 1.21 ms.
    const auto swing = static_cast<float> (centre * depthRamp.getCurrentValue());

    runExactKernel (
        [&]
        {
            // The span held angles until here; each is now replaced by its delay in samples.
            for (auto& target : targets)
                target = delay.toSamples (static_cast<float> (centre + swing * fastSin (target)));
        });
}

void TapeEchoCore::updateParameters() noexcept
{
    // The bypass overrides the targets but not the stored settings, so switching it off brings
    // rate, depth and mix back.
    rateRamp.setTargetValue (bypassed ? 0.0 : rateHz);
    depthRamp.setTargetValue (bypassed ? 0.0 : depth);
    mixer.setDryAmount (bypassed ? 1.0f : static_cast<float> (1.0 - mix));
}

} // namespace q570
