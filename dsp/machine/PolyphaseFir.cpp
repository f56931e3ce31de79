#include "dsp/machine/PolyphaseFir.h"

#include <juce_core/juce_core.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace q570
{
namespace
{

constexpr auto twoPi = juce::MathConstants<double>::twoPi;

double exactBlackman (int tap, int order)
{
    return 0.4265907136715391 - 0.4965606190885641 * std::cos (twoPi * tap / order)
           + 0.07684866723989682 * std::cos (2.0 * twoPi * tap / order);
}

double windowedSinc (int tap, int order, double omega)
{
    const auto offset = tap - order / 2;
    return offset == 0 ? omega : exactBlackman (tap, order) * std::sin (offset * omega) / offset;
}

} // namespace

void PolyphaseFir::design (double baseRate, double cutoffHz, int factor, int taps)
{
    const auto order = taps + taps % 2;
    const auto omega = twoPi * ((baseRate / 2.0 + cutoffHz) / 2.0) / (factor * baseRate);

    // Leading zeros make the length a multiple of the factor, so that a group of inputs never wraps round the history.
    coefficients.assign (static_cast<size_t> (factor - (order + 1) % factor), 0.0);

    for (int tap = 0; tap <= order; ++tap)
        coefficients.push_back (windowedSinc (tap, order, omega));

    const auto scale = static_cast<float> (1.0 / std::accumulate (coefficients.begin(), coefficients.end(), 0.0));

    for (auto& coefficient : coefficients)
        coefficient *= scale;

    decimation = static_cast<size_t> (factor);
    history.assign (coefficients.size(), 0.0);
    writePosition = 0;
}

void PolyphaseFir::process (std::span<const double> input, std::span<double> output) noexcept
{
    jassert (input.size() >= output.size() * decimation);

    for (size_t i = 0; i < output.size(); ++i)
    {
        std::copy_n (&input[i * decimation], decimation, &history[writePosition]);
        writePosition = (writePosition + decimation) % history.size();
        output[i] = convolve();
    }
}

double PolyphaseFir::convolve() const noexcept
{
    const auto oldest = history.begin() + static_cast<std::ptrdiff_t> (writePosition);
    const auto upToWrap = std::inner_product (oldest, history.end(), coefficients.begin(), 0.0);

    return std::inner_product (history.begin(), oldest, coefficients.begin() + (history.end() - oldest), upToWrap);
}

} // namespace q570
