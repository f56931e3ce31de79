#pragma once

#include "dsp/stk/Filter.h"

#include <vector>

namespace q570::stk
{

/** A recursive filter of any order, in direct form I.

    It sums the earlier inputs from the oldest, then the newest input, then the outputs from the oldest.
    New coefficients of the same order keep the filter's history. Another order allocates, and clears it.
    An empty set, or a denominator that starts with 0, throws an `StkError`.
*/
class Iir final : public Filter
{
public:
    using Coefficients = std::vector<double>;

    explicit Iir (DSPContext&, const Coefficients& numerator = { 1.0 }, const Coefficients& denominator = { 1.0 });

    void setNumerator (const Coefficients&);

    /** Divides the numerator and the rest of the denominator by the first coefficient. */
    void setDenominator (const Coefficients&);

    void setCoefficients (const Coefficients& numerator, const Coefficients& denominator);

    double tick (double input) noexcept;
    void tick (StkFrames&, unsigned int channel) noexcept override;

private:
    Coefficients b;
    Coefficients a;
};

} // namespace q570::stk
