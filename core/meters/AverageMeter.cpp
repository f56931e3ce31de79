/*
 * Smooths block levels over a short history on the audio thread and hands the highest average to
 * one reader, with a flag that tells new data from old.
 */
#include "core/meters/AverageMeter.h"

#include "core/meters/MeterFloor.h"

#include <cmath>

namespace q570
{

void AverageMeter::prepare (int maximumBlockSize)
{
    constexpr int fallbackLength = 16;
    // Smaller blocks get a longer history: 1024 samples give 2 blocks, 64 give 3. Only blocks over
    // 32768 come out below 1 and take the fallback.
    const auto meterHistoryLength = static_cast<int> (2.0 * std::pow (1024.0 / maximumBlockSize, 0.2));

    history.prepare (meterHistoryLength < 1 ? fallbackLength : meterHistoryLength);
}

void AverageMeter::updateAverageMeter (float blockLevel) noexcept
{
    const auto average = history.push (blockLevel);

    if (highest.load (std::memory_order_relaxed) < average)
        highest.store (average, std::memory_order_relaxed);

    fresh.store (true, std::memory_order_relaxed);
}

float AverageMeter::take() noexcept
{
    if (fresh.exchange (false, std::memory_order_relaxed))
        lastRead = highest.exchange (meterFloor, std::memory_order_relaxed);

    return lastRead;
}

} // namespace q570
