#include "dsp/dynamics/CrestFactorDetector.h"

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

    auto attackSum = 0.0, releaseSum = 0.0;

    for (const auto sample : samples)
    {
        const auto square = sample * sample;

        meanSquare = meanSquare * coefficient + oneMinusCoefficient * square;
        peakSquare = std::max (peakSquare * coefficient + oneMinusCoefficient * square, square);

        // Silence makes this 0 / 0, which fails the test too.
        if (const auto crestSquared = peakSquare / meanSquare; crestSquared > 0.0)
        {
            const auto attack = 2.0 * attackConstant / crestSquared;

            attackSum += attack;
            releaseSum += 2.0 * releaseConstant / crestSquared - attack;
        }
    }

    averageAttack = attackSum / static_cast<double> (samples.size());
    averageRelease = releaseSum / static_cast<double> (samples.size());
}

} // namespace q570
