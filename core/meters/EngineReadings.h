#pragma once

#include "dsp/voicing/VoicingSlot.h"

#include <atomic>
#include <cstdint>

namespace q570
{

class Engine;

/** What the engine was doing at the end of the last block, for any thread to read. Bands count from 0. */
class EngineReadings
{
public:
    /** Audio thread. */
    void publish (const Engine&) noexcept;

    float getVoicingSlot (int band, BandSlot) const noexcept;

    /** The gain that a dynamic EQ band is applying, peak-held, in dB. */
    float getGainMeter (int band) const noexcept;

    /** In dB, 0 or more. */
    float getBWLimiterGainReduction() const noexcept { return limiterReduction.load (std::memory_order_relaxed); }

    /** The limiter counts nothing, so that its meter goes by the gain reduction alone. */
    static std::uint32_t getBWLimiterCounter() noexcept { return 0; }

private:
    std::array<std::atomic<float>, numBandSlots> bandSlots {};
    std::array<std::atomic<float>, numBands> gainMeters {};
    std::atomic<float> limiterReduction { 0.0f };
};

} // namespace q570
