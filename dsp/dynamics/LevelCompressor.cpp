#include "dsp/dynamics/LevelCompressor.h"

#include "dsp/util/FastMath.h"
#include "dsp/util/Kernel.h"
#include "dsp/util/Loops.h"

namespace q570
{

namespace
{
// The offset is -100 dB, and keeps silence out of the logarithm.
constexpr auto meanSquareOffset = 1.0e-10f, dbPerDoubling = 3.01029996f;

// Wider than the error of `fastLog2`, so that no mean square below the knee's start is taken to lie above it.
constexpr auto logMargin = 1.0e-4f;

// The most that `sumOfLog2s` takes, less the offset.
constexpr auto loudestForProducts = 0x1p60 - meanSquareOffset;

/** How far a level lies past the knee's start, less what the knee's curve takes back, in the units of its arguments. */
float bentOver (float pastKneeStart, float kneeWidth, float curvature) noexcept
{
    const auto past = std::max (pastKneeStart, 0.0f), inKnee = std::min (past, kneeWidth);
    return past + inKnee * (inKnee * curvature - 1.0f);
}
} // namespace

// Owners send their settings again every block, most often unchanged, and then the edges of the knee are kept.

LevelCompressor::LevelCompressor() noexcept
{
    updateKneeEdges();
}

void LevelCompressor::setThreshold (double dB) noexcept
{
    const auto newThreshold = static_cast<float> (dB);

    if (newThreshold != threshold)
    {
        threshold = newThreshold;
        updateKneeEdges();
    }
}

void LevelCompressor::setKnee (double widthDb) noexcept
{
    const auto newKnee = std::max (static_cast<float> (widthDb), 0.0f);

    if (newKnee != knee)
    {
        knee = newKnee;
        kneeCurvature = knee > 0.0f ? 0.5f / knee : 0.0f;
        updateKneeEdges();
    }
}

void LevelCompressor::updateKneeEdges() noexcept
{
    quietBelow = std::exp2 (kneeStartDb() / dbPerDoubling - logMargin) - meanSquareOffset;
    linearFrom = std::exp2 ((threshold + knee / 2.0f) / dbPerDoubling) - meanSquareOffset;
}

float LevelCompressor::sumGainChanges (std::span<const double> meanSquares, Range range) const noexcept
{
    // A band often stays below its knee for a whole block, and then none of its logarithms is needed.
    if (range.loudest < quietBelow)
        return 0.0f;

    // Nothing downstream decides on the exact bits of this sum, so the fused form may round it its own way.
    return runFusedKernel (
        [&]
        {
            // Past the knee every sample's gain change is the slope times its level less the threshold, so a block
            // that lies wholly there needs only the sum of its levels, and one logarithm of their product gives it.
            if (range.quietest >= linearFrom && range.loudest <= loudestForProducts)
                return static_cast<float> (slope
                                           * (dbPerDoubling * sumOfLog2s (meanSquares, meanSquareOffset)
                                              - static_cast<double> (meanSquares.size()) * threshold));

            // Elsewhere the curve is followed in doublings of the mean square, which saves scaling each logarithm
            // to decibels; its slope, the same for every sample, scales the sum.
            const auto kneeStart = kneeStartDb() / dbPerDoubling, kneeWidth = knee / dbPerDoubling;
            const auto curvature = kneeCurvature * dbPerDoubling;

            return slope * dbPerDoubling
                   * sumOf (meanSquares,
                            [&] (double meanSquare)
                            {
                                const auto level = fastLog2 (static_cast<float> (meanSquare) + meanSquareOffset);
                                return bentOver (level - kneeStart, kneeWidth, curvature);
                            });
        });
}

} // namespace q570
