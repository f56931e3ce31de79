#include "core/meters/FallingMeter.h"

#include "core/meters/MeterFloor.h"

#include <algorithm>

namespace q570
{

namespace
{
constexpr auto relaxed = std::memory_order_relaxed;
constexpr float stepsToFloor = 20.0f;
} // namespace

void FallingMeter::reset() noexcept
{
    fallPerStep.store (0.0f, relaxed);
    level.store (meterFloor, relaxed);
}

void FallingMeter::updatePeakMeter (float blockLevel) noexcept
{
    const auto current = getLevel();

    if (current < blockLevel)
    {
        fallPerStep.store (0.0f, relaxed);
        level.store (blockLevel, relaxed);
    }
    else if (fallPerStep.load (relaxed) == 0.0f)
    {
        fallPerStep.store ((current - meterFloor) / stepsToFloor, relaxed);
    }
}

void FallingMeter::fall() noexcept
{
    // The exchange fails where the audio thread has just jumped up, and the jump should stand.
    auto current = getLevel();
    level.compare_exchange_strong (current, std::max (current - fallPerStep.load (relaxed), meterFloor), relaxed);
}

} // namespace q570
