/*
 * Filters the side of a scaled copy of the block, subtracts the block from the result and
 * saturates the mid of that difference before mixing it back. The two work buffers are allocated
 * in `prepareLowEndStage`, which must therefore run first.
 */
#include "dsp/stages/LowEndStage.h"

#include "dsp/util/Levels.h"
#include "dsp/util/MidSide.h"

namespace q570
{

namespace
{
constexpr double filterHeadroomDb = 24.0, saturatorHeadroomDb = 19.0;
constexpr float differenceBoostDb = 6.0f;
} // namespace

void LowEndStage::prepareLowEndStage (const juce::dsp::ProcessSpec& spec)
{
    allocateBlock (branch, spec);
    allocateBlock (side, spec);

    sideHighPass.prepare (spec);
    sideHighPass.setType (juce::dsp::StateVariableTPTFilterType::highpass);
    setLowEndFrequency (1.0f);

    for (auto& saturator : lowEndSaturators)
    {
        saturator.setDcCutoff (3.0f);
        saturator.prepare (spec);
        saturator.setLevel (0.0f);
    }
}

void LowEndStage::setLowEndFrequency (float lowEndAmount) noexcept
{
    // An amount of 100 gives 90 Hz.
    sideHighPass.setCutoffFrequency (38.0 + 0.52 * lowEndAmount);
    sideHighPass.setResonance (0.55);
}

void LowEndStage::processLowEndStage (juce::AudioBuffer<double>& block) noexcept
{
    // Without a second channel there is no side signal to filter.
    if (block.getNumChannels() < 2)
        return;

    const auto down = dbToGain (-filterHeadroomDb), up = dbToGain (filterHeadroomDb);

    copyBlock (branch, block);
    applyGain (branch, down);
    copyBlock (side, branch);
    extractMid (branch);
    extractSide (side);
    processInPlace (sideHighPass, side);
    decodeMidSide (branch, side, branch);
    applyGain (branch, up);

    // The branch went through both gains, so the block is scaled by the same product. What remains
    // is the filtered signal minus the dry one.
    addBlock (branch, block, -down * up);
    applyGain (branch, dbToGain (differenceBoostDb));
    extractMid (branch);

    applyGain (branch, dbToGain (-saturatorHeadroomDb) + 2.0);
    processLowEndSaturators (branch);
    // That difference is the negative of what the filter took away, so the minus sign adds it
    // back.
    addBlock (block, branch, -(dbToGain (saturatorHeadroomDb) - 2.0));
}

void LowEndStage::processLowEndSaturators (juce::AudioBuffer<double>& block) noexcept
{
    lowEndSaturators[1].process (block);
    lowEndSaturators[0].process (block);
}

} // namespace q570
