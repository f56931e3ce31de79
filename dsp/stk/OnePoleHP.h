#pragma once

#include "dsp/stk/OnePoleLP.h"

namespace q570
{

/** A first-order high-pass in single precision. Until it is given a cut-off it passes its input. */
class OnePoleHP
{
public:
    void setCutoff (double cutoffHz, double sampleRate) noexcept
    {
        pole = static_cast<float> (poleForCutoff (cutoffHz, sampleRate));
    }

    void reset() noexcept { lowEnd = 0.0f; }

    float tick (float input) noexcept
    {
        lowEnd = (1.0f - pole) * input + pole * lowEnd;
        return input - lowEnd;
    }

private:
    float pole = 1.0f;
    float lowEnd = 0.0f;
};

} // namespace q570
