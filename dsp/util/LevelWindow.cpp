#include "dsp/util/LevelWindow.h"

#include <algorithm>

namespace q570
{

void LevelWindow::prepare (int length)
{
    levels.resize (static_cast<std::size_t> (std::max (length, 1)));
    reset();
}

void LevelWindow::reset() noexcept
{
    std::fill (levels.begin(), levels.end(), 0.0f);
    oldest = 0;
    sum = 0.0;
}

float LevelWindow::push (float level) noexcept
{
    // A double holds sums of these floats all but exactly, so the running sum does not wander.
    sum += static_cast<double> (level) - static_cast<double> (levels[oldest]);
    levels[oldest] = level;

    if (++oldest == levels.size())
        oldest = 0;

    return getMean();
}

float LevelWindow::getMean (float partialLevel, float share) const noexcept
{
    const auto partial = static_cast<double> (share) * (partialLevel - static_cast<double> (levels[oldest]));
    return static_cast<float> ((sum + partial) / static_cast<double> (levels.size()));
}

} // namespace q570
