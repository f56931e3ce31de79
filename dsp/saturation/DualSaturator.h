#pragma once

#include "dsp/saturation/W_318.h"

namespace q570
{

/** Two soft-clip saturators in series on one drive control; the second starts where the first is at full level. */
class DualSaturator
{
public:
    explicit DualSaturator (const stk::DSPContext& context) noexcept : firstStage (context), secondStage (context) {}

    /** Puts the drive at 0, and leaves `W_318::dcCutoff` at 15 Hz. */
    void prepare (const juce::dsp::ProcessSpec&) noexcept;

    /** `drive` runs from 0 to 2. */
    void setDrive (float drive) noexcept;

    void skipSmoothing() noexcept;
    void process (juce::AudioBuffer<double>&) noexcept;

private:
    W_318 firstStage;
    W_318 secondStage;
};

} // namespace q570
