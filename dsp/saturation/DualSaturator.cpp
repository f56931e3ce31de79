/*
 * Spreads one drive over two saturators that process the block in turn, each with its own level
 * ramp; prepare fixes curve and DC cut-off, so that setDrive only has to move the levels.
 */
#include "dsp/saturation/DualSaturator.h"

namespace q570
{

void DualSaturator::prepare (const juce::dsp::ProcessSpec& spec) noexcept
{
    constexpr float dcCutoffHz = 15.0f;

    for (auto* stage : { &firstStage, &secondStage })
    {
        stage->prepare (spec);
        stage->setCurve (W_318::Curve::softClip);
        stage->setDcCutoff (dcCutoffHz);
        stage->setLevel (0.0f);
    }
}

void DualSaturator::setDrive (float drive) noexcept
{
    // Each stage limits its level to [0, 1].
    firstStage.setLevel (drive);
    // A drive of 1.4 gives levels of 1 and 0.4. A drive of 0.6 gives 0.6 and -0.4, and a level
    // below zero bypasses the second stage.
    secondStage.setLevel (drive - 1.0f);
}

void DualSaturator::skipSmoothing() noexcept
{
    firstStage.skipSmoothing();
    secondStage.skipSmoothing();
}

void DualSaturator::process (juce::AudioBuffer<double>& block) noexcept
{
    firstStage.process (block);
    secondStage.process (block);
}

} // namespace q570
