#pragma once

#include <array>
#include <cstddef>

namespace q570::stk
{

/** A recursive filter of fixed order in direct form I, whose history a loop can keep in registers.

    It has `length` coefficients above and below, the first below being 1, and sums its terms in the order of `Iir`,
    so that the newest input joins the sum late.
*/
template <std::size_t length>
class FixedIir
{
public:
    static_assert (length >= 2);

    using Coefficients = std::array<double, length>;

    constexpr FixedIir (const Coefficients& numerator, const Coefficients& denominator) noexcept
        : b (numerator),
          a (denominator)
    {
    }

    void clear() noexcept
    {
        inputs = {};
        outputs = {};
    }

    double tick (double input) noexcept
    {
        auto output = b.back() * inputs.back();

        for (auto i = length - 2; i > 0; --i)
            output += b[i] * inputs[i - 1];

        output += b[0] * input;

        for (auto i = length - 1; i > 0; --i)
            output -= a[i] * outputs[i - 1];

        push (inputs, input);
        push (outputs, output);
        return output;
    }

private:
    /** The newest first. */
    using History = std::array<double, length - 1>;

    static void push (History& history, double newest) noexcept
    {
        for (auto i = history.size() - 1; i > 0; --i)
            history[i] = history[i - 1];

        history[0] = newest;
    }

    Coefficients b, a;
    History inputs {}, outputs {};
};

} // namespace q570::stk
