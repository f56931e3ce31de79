#pragma once

#include <array>
#include <cstddef>

namespace q570::stk
{

/** A recursive filter of fixed order in direct form I, whose history a loop can keep close at hand.

    It has `length` coefficients above and below, the first below being 1. It sums the inputs' terms from the oldest
    to the newest, and then takes away the outputs' from the oldest, so that the newest input joins the sum late.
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
        newest = 0;
    }

    double tick (double input) noexcept
    {
        // x[j] and y[j] came j + 1 samples ago.
        const auto* const x = inputs.data() + newest;
        const auto* const y = outputs.data() + newest;
        auto output = b.back() * x[order - 1];

        for (auto i = order - 1; i > 0; --i)
            output += b[i] * x[i - 1];

        output += b[0] * input;

        for (auto i = order; i > 0; --i)
            output -= a[i] * y[i - 1];

        newest = newest == 0 ? order - 1 : newest - 1;
        remember (inputs, input);
        remember (outputs, output);
        return output;
    }

private:
    static constexpr auto order = length - 1;

    /** Each value twice over, so that the latest `order` lie side by side from `newest` on, without being moved. */
    using History = std::array<double, 2 * order>;

    void remember (History& history, double value) const noexcept { history[newest] = history[newest + order] = value; }

    Coefficients b, a;
    History inputs {}, outputs {};
    std::size_t newest = 0;
};

} // namespace q570::stk
