#include "dsp/dynamics/LevelCompressor.h"

#include "dsp/util/FastMath.h"
#include "dsp/util/Levels.h"
#include "dsp/util/Loops.h"

namespace q570
{

void LevelCompressor::setKnee (double widthDb) noexcept
{
    knee = std::max (static_cast<float> (widthDb), 0.0f);
    kneeCurvature = knee > 0.0f ? 0.5f / knee : 0.0f;
}

double LevelCompressor::computeGain (double key) noexcept
{
    lastGainChange = gainChangeAt (static_cast<float> (gainToDb (detector.processSample (key))));
    return dbToGain (lastGainChange);
}

float LevelCompressor::sumGainChanges (std::span<const double> meanSquares) const noexcept
{
    // The offset is -100 dB, and keeps silence out of the logarithm.
    constexpr auto offset = 1.0e-10f, dbPerDoubling = 3.01029996f;

    return sumOf (meanSquares, [&] (double meanSquare)
                  { return gainChangeAt (dbPerDoubling * fastLog2 (static_cast<float> (meanSquare) + offset)); });
}

float LevelCompressor::gainChangeAt (float levelDb) const noexcept
{
    const auto pastKneeStart = std::max (levelDb - (threshold - knee / 2.0f), 0.0f);
    const auto inKnee = std::min (pastKneeStart, knee);

    return slope * (inKnee * inKnee * kneeCurvature + (pastKneeStart - inKnee));
}

} // namespace q570
