#include "dsp/stk/Iir.h"

#include <array>
#include <utility>

namespace q570::stk
{

Iir::Iir (DSPContext& contextToUse, const Coefficients& numerator, const Coefficients& denominator)
    : Filter (contextToUse)
{
    setCoefficients (numerator, denominator);
}

void Iir::setNumerator (const Coefficients& numerator)
{
    if (numerator.empty())
        context.handleError ("Iir::setNumerator: coefficient vector must have size > 0!", StkError::Type::badArgument);

    if (numerator.size() != b.size())
        inputs.resize (numerator.size(), 0.0);

    b = numerator;
    chooseTick();
}

void Iir::setDenominator (const Coefficients& denominator)
{
    if (denominator.empty())
        context.handleError ("Iir::setDenominator: coefficient vector must have size > 0!",
                             StkError::Type::badArgument);

    if (denominator[0] == 0.0)
        context.handleError ("Iir::setDenominator: a[0] coefficient cannot == 0!", StkError::Type::badArgument);

    if (denominator.size() != a.size())
        outputs.resize (denominator.size(), 0.0);

    a = denominator;

    for (auto& coefficient : b)
        coefficient /= a[0];

    for (std::size_t i = 1; i < a.size(); ++i)
        a[i] /= a[0];

    chooseTick();
}

void Iir::setCoefficients (const Coefficients& numerator, const Coefficients& denominator)
{
    setNumerator (numerator);
    setDenominator (denominator);
}

// Short filters of equal numerator and denominator, as most are, run a tick whose loops the compiler unrolls.
// Every tick sums the same terms in the same order.
void Iir::chooseTick() noexcept
{
    static constexpr auto unrolled = []<std::size_t... lengths> (std::index_sequence<lengths...>)
    {
        return std::array<Tick, sizeof...(lengths)> { &Iir::tickOfLength<lengths + 1>... };
    }
    (std::make_index_sequence<8> {});

    const auto length = b.size();
    runTick = a.size() == length && length <= unrolled.size() ? unrolled[length - 1] : &Iir::tickOfLength<0>;
}

double Iir::tick (double input) noexcept
{
    return (this->*runTick) (input);
}

template <std::size_t fixedLength>
double Iir::tickOfLength (double input) noexcept
{
    const auto numeratorLength = fixedLength > 0 ? fixedLength : b.size();
    const auto denominatorLength = fixedLength > 0 ? fixedLength : a.size();

    const auto scaled = gain * input;
    auto output = 0.0;

    inputs[0] = scaled;
    outputs[0] = lastOutput;

    for (auto i = numeratorLength - 1; i > 0; --i)
    {
        output += b[i] * inputs[i];
        inputs[i] = inputs[i - 1];
    }

    output += b[0] * scaled;

    for (auto i = denominatorLength - 1; i > 0; --i)
    {
        outputs[i] = outputs[i - 1];
        output -= a[i] * outputs[i];
    }

    return lastOutput = output;
}

void Iir::tick (StkFrames& frames, unsigned int channel) noexcept
{
    frames.transformChannel (channel, [this] (double input) { return tick (input); });
}

} // namespace q570::stk
