#pragma once

#include "dsp/saturation/W_318.h"

namespace q570
{

/** Adds back, saturated, the mid of what a high-pass on the side signal takes away.

    A filter on the side leaves the mid alone, so all that is added is the error of holding the mid in single precision.
*/
class LowEndStage
{
public:
    explicit LowEndStage (const stk::DSPContext& context) : lowEndSaturators { W_318 { context }, W_318 { context } } {}

    /** Leaves `W_318::dcCutoff` at 3 Hz. */
    void prepareLowEndStage (const juce::dsp::ProcessSpec&);

    /** The cut-off is 38 Hz and 0.52 Hz for each unit of `lowEndAmount`. */
    void setLowEndFrequency (float lowEndAmount) noexcept;

    /** Whether it would add more than that error. */
    bool isAudible() const noexcept { return ! std::ranges::all_of (lowEndSaturators, &W_318::isBypassed); }

    void processLowEndStage (juce::AudioBuffer<double>&) noexcept;

private:
    void processLowEndSaturators (juce::AudioBuffer<double>&) noexcept;

    juce::dsp::StateVariableTPTFilter<double> sideHighPass;
    std::array<W_318, 2> lowEndSaturators;
    juce::AudioBuffer<double> branch, side;
};

} // namespace q570
