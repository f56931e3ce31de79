#include "dsp/stages/ParallelSaturation.h"

#include "dsp/util/Buffers.h"
#include "dsp/util/Levels.h"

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

    if (mode == gentleMode || mode == drivenMode)
    {
        parallelSaturator.setLevel (static_cast<float> (mode == gentleMode ? parallelLevel / 1.618 : parallelLevel));
        mixGain = dbToGain (mode == gentleMode ? -89.9 : -91.9);
    }
}

void ParallelSaturation::processParallelSaturation (juce::AudioBuffer<double>& block) noexcept
{
    if (mode <= highestIdleMode || block.getNumChannels() < 2)
        return;

    copyBlock (branch, block);
    parallelSaturator.process (branch);

    if (mode == gentleMode || mode == drivenMode)
        parallelHighPass.process (branch);
    else if (mode == svfMode)
        processInPlace (parallelSvf, branch);

    for (int channel = 0; channel < maxChannels; ++channel)
        block.addFrom (1 - channel, 0, branch, channel, 0, block.getNumSamples(), mixGain);
}

} // namespace q570
