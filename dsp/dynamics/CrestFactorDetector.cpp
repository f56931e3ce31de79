#include "dsp/dynamics/CrestFactorDetector.h"

#include "dsp/util/Kernel.h"

#include <algorithm>
#include <cmath>

namespace q570
{

namespace
{
constexpr double averagingSeconds = 0.2;

// The times of a sine, whose squared crest factor is 2.
constexpr double attackConstant = 0.001;
constexpr double releaseConstant = 1.0;
} // namespace

void CrestFactorDetector::prepare (double sampleRate) noexcept
{
    coefficient = std::exp (-1.0 / (sampleRate * averagingSeconds));
    oneMinusCoefficient = 1.0 - coefficient;
}

void CrestFactorDetector::process (std::span<const double> samples) noexcept
{
    if (samples.empty())
        return;

    if (peakSquare == 0.0)
        peakSquare = samples.front();

    if (meanSquare == 0.0)
        meanSquare = samples.front();

    // Within the kernel, so that its locals stay in registers.
    const auto inverseCrestSum = runFusedKernel (
        [&]
        {
            auto peak = peakSquare, mean = meanSquare, sum = 0.0;

            for (const auto sample : samples)
            {
                const auto square = sample * sample;

                mean = mean * coefficient + oneMinusCoefficient * square;
                peak = std::max (peak * coefficient + oneMinusCoefficient * square, square);

                if (std::min (peak, mean) > 0.0)
                    sum += mean / peak;
            }

            peakSquare = peak;
            meanSquare = mean;
            return sum;
        });

    const auto share = 2.0 * inverseCrestSum / static_cast<double> (samples.size());
    averageAttack = share * attackConstant;
    averageRelease = share * releaseConstant - averageAttack;
}

} // namespace q570
