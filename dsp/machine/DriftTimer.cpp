/*
 * Draws a new deviation each block and reports it only if it differs from the last one applied and
 * its own waiting time has passed.
 */
#include "dsp/machine/DriftTimer.h"

namespace q570
{

std::optional<float> DriftTimer::advance (int numSamples) noexcept
{
    const auto deviation = static_cast<float> (random.nextInt (200) - 100) / 100.0f / 100.0f;
    const auto isDue =
        deviation != appliedDeviation && msSinceMove >= (pace.spread * deviation + 1.0) * pace.intervalMs;

    if (isDue)
    {
        appliedDeviation = deviation;
        msSinceMove = 0.0;
    }

    // Counted after the check, so the block in which a move happens belongs to the next wait.
    msSinceMove += numSamples * msPerSample;
    return isDue ? std::optional { deviation } : std::nullopt;
}

} // namespace q570
