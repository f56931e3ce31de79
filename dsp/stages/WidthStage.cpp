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
        const auto steps = widestFocus - stageFocus + (centred ? centringSteps : 0);
        widthDb = decibels / std::pow (1.618034f, static_cast<float> (steps));
    }
}

void WidthStage::updateSideGain (float limiterReductionDb) noexcept
{
    const auto extraDb =
        followsLimiter ? 0.5f * (widthDb / 1.618f) * std::clamp (limiterReductionDb, 0.0f, 2.0f) : 0.0f;
    sideGain.setTarget (sideGainOf (widthDb + extraDb));
}

void WidthStage::processAt (Position here, juce::AudioBuffer<double>& block) noexcept
{
    if (here != position || block.getNumChannels() < 2)
        return;

    extractSideInto (block, sideBuffer);
    extractMid (block);
    sideGain.process (sideBuffer);
    decodeMidSide (block, sideBuffer, block);
}

} // namespace q570
