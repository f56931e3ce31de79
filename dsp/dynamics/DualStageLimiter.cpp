#include "dsp/dynamics/DualStageLimiter.h"

namespace q570
{

DualStageLimiter::DualStageLimiter() noexcept
{
    firstStage.setThreshold (-1.0);
    firstStage.setRatio (4.0);
    firstStage.setAttack (2.0);
    firstStage.setRelease (200.0);

    secondStage.setRatio (1000.0);
    secondStage.setAttack (0.001);
}

void DualStageLimiter::prepare (const juce::dsp::ProcessSpec& spec) noexcept
{
    firstStage.prepare (spec);
    secondStage.prepare (spec);
}

void DualStageLimiter::reset() noexcept
{
    firstStage.reset();
    secondStage.reset();
}

bool DualStageLimiter::process (juce::AudioBuffer<double>& block) noexcept
{
    auto first = firstStage.takeHardKnee(), second = secondStage.takeHardKnee();
    processFrames (block, block, first, second);
    firstStage.giveBack (first);
    secondStage.giveBack (second);
    return first.hasActed || second.hasActed;
}

} // namespace q570
