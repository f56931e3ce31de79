#pragma once

#include <cmath>
#include <numbers>

namespace q570
{

/** The pole of a first-order filter with the given cut-off. */
inline double poleForCutoff (double cutoffHz, double sampleRate) noexcept
{
    return std::exp (-2.0 * std::numbers::pi * cutoffHz / sampleRate);
}

/** A first-order low-pass. Until it is given a cut-off it holds its state, whatever the input. */
class OnePoleLP
{
public:
    void setCutoff (double cutoffHz, double sampleRate) noexcept { pole = poleForCutoff (cutoffHz, sampleRate); }

    /** Puts the filter at rest on `value`. */
    void reset (double value = 0.0) noexcept { state = value; }

    double tick (double input) noexcept
    {
        state = (1.0 - pole) * input + pole * state;
        return state;
    }

private:
    double pole = 1.0;
    double state = 0.0;
};

} // namespace q570
