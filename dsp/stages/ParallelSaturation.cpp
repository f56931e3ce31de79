/*
 * Saturates a copy of the block, filters it as the mode demands and mixes a very faint trace of
 * each channel into the opposite one. The mode decides whether the stage runs at all, which filter
 * it uses and, in two cases, the drive and mix gain.
 */
#include "dsp/stages/ParallelSaturation.h"

#include "dsp/util/Buffers.h"
#include "dsp/util/Kernel.h"
#include "dsp/util/Levels.h"

#include <utility>

namespace q570
{

namespace
{
constexpr float parallelFrequency = 60.0f;
constexpr double parallelLevel = 0.04;

constexpr float highestIdleMode = 2.0f, gentleMode = 3.0f, drivenMode = 4.0f, svfMode = 5.0f;
} // namespace

void ParallelSaturation::prepareParallelSaturation (const juce::dsp::ProcessSpec& spec)
{
    allocateBlock (branch, spec);

    parallelSvf.prepare (spec);
    parallelSvf.setType (juce::dsp::StateVariableTPTFilterType::highpass);
    parallelSvf.setCutoffFrequency (parallelFrequency);
    parallelHighPass.prepare (spec, parallelFrequency, 0.707f);

    parallelSaturator.prepare (spec);
    parallelSaturator.setLevel (static_cast<float> (parallelLevel));
    parallelSaturator.setCurve (W_318::Curve::softClip);
}

void ParallelSaturation::skipSmoothing() noexcept
{
    parallelSaturator.skipSmoothing();
    parallelHighPass.skipSmoothing();
}

void ParallelSaturation::setMode (float newMode) noexcept
{
    mode = newMode;

    // Other modes keep the last drive and mix gain: mode 5 after mode 3 still uses those of mode
    // 3.
    if (mode == gentleMode || mode == drivenMode)
    {
        // The gentle mode drives the saturator at about 0.0247 instead of 0.04.
        parallelSaturator.setLevel (static_cast<float> (mode == gentleMode ? parallelLevel / 1.618 : parallelLevel));
        // -89.9 dB is a factor of about 0.000032, so the gentle mode is mixed 2 dB higher than the
        // driven one.
        mixGain = dbToGain (mode == gentleMode ? -89.9 : -91.9);
    }
}

void ParallelSaturation::processParallelSaturation (juce::AudioBuffer<double>& block) noexcept
{
    // Crosstalk needs two channels, so a mono block passes unchanged.
    if (mode <= highestIdleMode || block.getNumChannels() < 2)
        return;

    copyBlock (branch, block);
    parallelSaturator.process (branch);

    // The filter comes after the saturator, so it also thins out bass that the saturation creates.
    // A mode above 2 that matches neither case goes on unfiltered.
    if (mode == gentleMode || mode == drivenMode)
        parallelHighPass.process (branch);
    else if (mode == svfMode)
        processInPlace (parallelSvf, branch);

    addTraces (block);
}

void ParallelSaturation::addTraces (juce::AudioBuffer<double>& block) noexcept
{
    if (branch.hasBeenCleared())
        return;

    // What `addFrom` with the mix gain gives each track, to the bit, in one wide pass over both.
    const auto left = samplesOf (block, 0), right = samplesOf (block, 1);
    const auto leftTrace = samplesOf (std::as_const (branch), 0), rightTrace = samplesOf (std::as_const (branch), 1);

    runExactKernel (
        [&]
        {
            for (size_t i = 0; i < left.size(); ++i)
            {
                // The traces come from the separate branch, so writing one channel cannot leak
                // into what the other receives.
                right[i] += leftTrace[i] * mixGain;
                left[i] += rightTrace[i] * mixGain;
            }
        });
}

} // namespace q570
