/*
 * Widens or narrows the stereo image by scaling the side signal against the mid. `setWidth` stores
 * a width in dB, `updateSideGain` turns it into the gain's target, and `processAt` applies that,
 * through a shorter path while the gain stands still.
 */
#include "dsp/stages/WidthStage.h"

#include "dsp/util/Levels.h"
#include "dsp/util/MidSide.h"

namespace q570
{

void WidthStage::prepare (const juce::dsp::ProcessSpec& spec)
{
    allocateBlock (sideBuffer, spec);
    sideGain.setImmediate (1.0f);
}

void WidthStage::setWidth (float decibels) noexcept
{
    constexpr int widestFocus = 2, centringSteps = 3;

    if (juce::isPositiveAndNotGreaterThan (stageFocus, widestFocus))
    {
        // Each step divides the width by 1.618. Focus 2 without centring keeps all of it; focus 0
        // with centring takes 5 steps, a division by about 11.09.
        const auto steps = widestFocus - stageFocus + (centred ? centringSteps : 0);
        widthDb = decibels / std::pow (1.618034f, static_cast<float> (steps));
    }
}

void WidthStage::updateSideGain (float limiterReductionDb) noexcept
{
    // A width of 4 dB with 2 dB or more of reduction gains about 2.47 dB.
    const auto extraDb =
        followsLimiter ? 0.5f * (widthDb / 1.618f) * std::clamp (limiterReductionDb, 0.0f, 2.0f) : 0.0f;
    sideGain.setTarget (sideGainOf (widthDb + extraDb));
}

void WidthStage::processAt (Position here, juce::AudioBuffer<double>& block) noexcept
{
    if (here != position || block.getNumChannels() < 2)
        return;

    if (sideGain.isSteady())
    {
        processSteady (block, sideGain.getTarget());
        return;
    }

    // The side must be taken first, because `extractMid` overwrites the block.
    extractSideInto (block, sideBuffer);
    extractMid (block);
    sideGain.process (sideBuffer);
    decodeMidSide (block, sideBuffer, block);
}

// While the side gain stands still, the passes of `processAt` as one. Each sample takes the same steps as it does
// there, so it comes out with the same bits.
void WidthStage::processSteady (juce::AudioBuffer<double>& block, double gain) noexcept
{
    auto left = samplesOf (block, 0), right = samplesOf (block, 1);

    runExactKernel (
        [gain] (std::span<double> leftIo, std::span<double> rightIo)
        {
            for (size_t i = 0; i < leftIo.size(); ++i)
            {
                const auto side = gain == 0.0 ? 0.0 : (leftIo[i] - rightIo[i]) * 0.5 * gain;
                // The detour through float is part of matching the other path bit for bit.
                const double mid = static_cast<float> ((leftIo[i] + rightIo[i]) * 0.5);
                leftIo[i] = mid + side;
                rightIo[i] = mid - side;
            }
        },
        left, right);
}

} // namespace q570
