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
    using Tick = double (Iir::*) (double) noexcept;

    /** Runs the difference equation with `fixedLength` coefficients above and below, or, for 0, as many as
        there are. */
    template <std::size_t fixedLength>
    double tickOfLength (double input) noexcept;

    void chooseTick() noexcept;

    Coefficients b;
    Coefficients a;
    Tick runTick = &Iir::tickOfLength<0>;
};

} // namespace q570::stk
