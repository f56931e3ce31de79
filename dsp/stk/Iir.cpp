/*
 * Computes each output from past inputs and outputs, held in two histories as long as their
 * coefficient sets. The setters size the histories and scale the coefficients, so that `tick` need
 * not divide.
 */
#include "dsp/stk/Iir.h"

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

    // Divides whatever `b` holds now, so a second denominator starting with 2 would halve it
    // again.
    for (auto& coefficient : b)
        coefficient /= a[0];

    // `a[0]` stays undivided, as the divisor for the rest; `tick` does not read it.
    for (std::size_t i = 1; i < a.size(); ++i)
        a[i] /= a[0];
}

void Iir::setCoefficients (const Coefficients& numerator, const Coefficients& denominator)
{
    // The numerator goes first, because `setDenominator` scales it: { 4 } over { 2, 1 } leaves 2
    // in `b`.
    setNumerator (numerator);
    setDenominator (denominator);
}

double Iir::tick (double input) noexcept
{
    const auto scaled = gain * input;
    auto output = 0.0;

    inputs[0] = scaled;
    outputs[0] = lastOutput;

    // Running downwards uses each old input before its newer neighbour overwrites it.
    for (auto i = b.size() - 1; i > 0; --i)
    {
        output += b[i] * inputs[i];
        inputs[i] = inputs[i - 1];
    }

    output += b[0] * scaled;

    for (auto i = a.size() - 1; i > 0; --i)
    {
        // Unlike the inputs, the outputs move before use, so `a[1]` meets the previous output.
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
