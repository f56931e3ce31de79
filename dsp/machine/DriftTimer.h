#pragma once

#include "dsp/util/RandomSource.h"

#include <limits>
#include <optional>

namespace q570
{

/** Decides, on the audio clock, when a drifting quantity makes its next move and how far. */
class DriftTimer
{
public:
    /** A move by the deviation d is due `(1 + spread * d) * intervalMs` after the last one. */
    struct Pace
    {
        double intervalMs;
        double spread;
    };

    DriftTimer (RandomSource randomSource, Pace newPace) noexcept : random (randomSource), pace (newPace) {}

    void prepare (double sampleRate) noexcept { msPerSample = 1000.0 / sampleRate; }

    /** Call once a block. If a move is due, as the first always is, gives its deviation: -0.01 to 0.0099. */
    std::optional<float> advance (int numSamples) noexcept;

private:
    RandomSource random;
    Pace pace;
    double msPerSample = 0.0;
    double msSinceMove = std::numeric_limits<double>::infinity();
    float appliedDeviation = -1.0f;
};

} // namespace q570
