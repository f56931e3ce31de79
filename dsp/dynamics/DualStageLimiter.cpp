#include "dsp/dynamics/DualStageLimiter.h"

#include "dsp/util/Kernel.h"
#include "dsp/util/Loops.h"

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
    const auto left = samplesOf (block, 0), right = samplesOf (block, rightChannelOf (block));

    // The compiler can keep the copies in registers, as it knows that no sample overlaps them.
    runFusedKernel (
        [&] (auto firstCopy, auto secondCopy)
        {
            forEachChunk (left.size(),
                          [&] (size_t start, size_t length)
                          {
                              firstCopy.process (left.subspan (start, length), right.subspan (start, length));
                              secondCopy.process (left.subspan (start, length), right.subspan (start, length));
                          });
            first = firstCopy;
            second = secondCopy;
        },
        first, second);

    firstStage.giveBack (first);
    secondStage.giveBack (second);
    return first.hasActed || second.hasActed;
}

} // namespace q570
