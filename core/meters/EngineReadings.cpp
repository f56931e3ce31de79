/*
 * Copies the engine's state into separate relaxed atomics after a block. A reader gets each value
 * whole, but two values read together may come from different blocks.
 */
#include "core/meters/EngineReadings.h"

#include "dsp/Engine.h"

namespace q570
{

namespace
{
constexpr auto relaxed = std::memory_order_relaxed;
}

void EngineReadings::publish (const Engine& engine) noexcept
{
    for (size_t slot = 0; slot < bandSlots.size(); ++slot)
        bandSlots[slot].store (engine.getVoicingSlot (static_cast<VoicingSlot> (slot)), relaxed);

    for (size_t band = 0; band < gainMeters.size(); ++band)
        gainMeters[band].store (static_cast<float> (engine.getGainMeter (static_cast<int> (band))), relaxed);

    limiterReduction.store (engine.getBWLimiterGainReduction(), relaxed);
}

float EngineReadings::getVoicingSlot (int band, BandSlot slot) const noexcept
{
    // The index from slotOf() has to follow the VoicingSlot numbering, as publish() stores by
    // that.
    return bandSlots[static_cast<size_t> (slotOf (band, slot))].load (relaxed);
}

float EngineReadings::getGainMeter (int band) const noexcept
{
    return gainMeters[static_cast<size_t> (band)].load (relaxed);
}

} // namespace q570
