#include "dsp/dynamics/LevelCompressor.h"

#include "dsp/util/Levels.h"

namespace q570
{

double LevelCompressor::computeGain (double key) noexcept
{
    lastGainChange = gainChangeAt (gainToDb (detector.processSample (key)));
    return dbToGain (lastGainChange);
}

float LevelCompressor::gainChangeAt (double levelDb) const noexcept
{
    const auto overshoot = static_cast<float> (levelDb - threshold);
    const auto halfKnee = static_cast<float> (knee) / 2.0f;
    const auto slope = 1.0f / static_cast<float> (ratio) - 1.0f;

    if (overshoot <= -halfKnee)
        return 0.0f;

    if (overshoot <= halfKnee)
        return static_cast<float> (juce::square (overshoot + halfKnee) * (slope / 2.0f) / knee);

    return overshoot * slope;
}

} // namespace q570
