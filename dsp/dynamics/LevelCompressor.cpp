#include "dsp/dynamics/LevelCompressor.h"

#include "dsp/util/FastMath.h"
#include "dsp/util/Kernel.h"
#include "dsp/util/Levels.h"
#include "dsp/util/Loops.h"

namespace q570
{

namespace
{
// The offset is -100 dB, and keeps silence out of the logarithm.
constexpr auto meanSquareOffset = 1.0e-10f, dbPerDoubling = 3.01029996f;

// Wider than the error of `fastLog2`, so that no mean square below the knee's start is taken to lie above it.
constexpr auto logMargin = 1.0e-4f;

/** How far a level lies past the knee's start, less what the knee's curve takes back, in the units of its arguments. */
float bentOver (float pastKneeStart, float kneeWidth, float curvature) noexcept
{
    const auto past = std::max (pastKneeStart, 0.0f), inKnee = std::min (past, kneeWidth);
    return past + inKnee * (inKnee * curvature - 1.0f);
}
} // namespace

void LevelCompressor::setThreshold (double dB) noexcept
{
    threshold = static_cast<float> (dB);
    updateKneeStart();
}

void LevelCompressor::setKnee (double widthDb) noexcept
{
    knee = std::max (static_cast<float> (widthDb), 0.0f);
    kneeCurvature = knee > 0.0f ? 0.5f / knee : 0.0f;
    updateKneeStart();
}

void LevelCompressor::updateKneeStart() noexcept
{
    quietBelow = std::exp2 (kneeStartDb() / dbPerDoubling - logMargin) - meanSquareOffset;
}

double LevelCompressor::computeGain (double key) noexcept
{
    lastGainChange = gainChangeAt (static_cast<float> (gainToDb (detector.processSample (key))));
    return dbToGain (lastGainChange);
}

float LevelCompressor::sumGainChanges (std::span<const double> meanSquares) const noexcept
{
    return meanSquares.empty() ? 0.0f : sumGainChanges (meanSquares, std::ranges::max (meanSquares));
}

float LevelCompressor::sumGainChanges (std::span<const double> meanSquares, double loudest) const noexcept
{
    // A band often stays below its knee for a whole block, and then none of its logarithms is needed.
    if (loudest < quietBelow)
        return 0.0f;

    // The curve is followed in doublings of the mean square, which saves scaling each logarithm to decibels; its
    // slope, which is the same for every sample, scales the sum.
    const auto kneeStart = kneeStartDb() / dbPerDoubling, kneeWidth = knee / dbPerDoubling;
    const auto curvature = kneeCurvature * dbPerDoubling;

    // Nothing downstream decides on the exact bits of this sum, so the fused form may round it its own way.
    return slope * dbPerDoubling
           * runKernel (
               [&]
               {
                   return sumOf (meanSquares,
                                 [&] (double meanSquare)
                                 {
                                     const auto level = fastLog2 (static_cast<float> (meanSquare) + meanSquareOffset);
                                     return bentOver (level - kneeStart, kneeWidth, curvature);
                                 });
               });
}

float LevelCompressor::gainChangeAt (float levelDb) const noexcept
{
    return slope * bentOver (levelDb - kneeStartDb(), knee, kneeCurvature);
}

} // namespace q570
