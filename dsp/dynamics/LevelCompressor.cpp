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
    quietBelow = std::exp2 ((threshold - knee / 2.0f) / dbPerDoubling - logMargin) - meanSquareOffset;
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

    return runExactKernel (
        [&]
        {
            return sumOf (meanSquares,
                          [&] (double meanSquare) {
                              return gainChangeAt (dbPerDoubling
                                                   * fastLog2 (static_cast<float> (meanSquare) + meanSquareOffset));
                          });
        });
}

float LevelCompressor::gainChangeAt (float levelDb) const noexcept
{
    const auto pastKneeStart = std::max (levelDb - (threshold - knee / 2.0f), 0.0f);
    const auto inKnee = std::min (pastKneeStart, knee);

    return slope * (inKnee * inKnee * kneeCurvature + (pastKneeStart - inKnee));
}

} // namespace q570
