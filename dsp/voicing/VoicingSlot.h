#pragma once

#include <array>
#include <cstddef>

namespace q570
{

/** The thirteen voicing slots of a dynamic EQ band. */
enum class BandSlot
{
    on,
    frequency, ///< Hz
    q,
    gain,        ///< dB
    dynamicMode, ///< 1 lowers the band as its key gets louder; anything else raises it
    threshold,   ///< dB
    release,     ///< ms
    attack,      ///< ms
    knee,        ///< dB
    ratio,
    keyLowPass,  ///< Hz
    keyHighPass, ///< Hz
    solo
};

inline constexpr int numBands = 5;
inline constexpr int slotsPerBand = 13;
inline constexpr int numBandSlots = numBands * slotsPerBand;
inline constexpr int numVoicingSlots = 81;

/** The engine's internal settings. The bands' slots come first, and `slotOf` names them. */
enum class VoicingSlot
{
    wow = numBandSlots, ///< percent, of the slow unit
    flutter,            ///< percent, of the slow unit
    tapeMachineOn,
    lowEndOn,
    parallelSaturationMode,
    harmonics, ///< percent
    headBumpOn,
    headBumpFrequency, ///< Hz
    headBumpAmount,    ///< percent
    limiterOn,
    limiterThreshold, ///< dB
    limiterRelease,   ///< ms
    saturatorDrive,   ///< percent
    width,            ///< dB of side gain
    widthPosition,    ///< 0 ahead of the limiter, 1 after the shelves
    widthMode         ///< non-zero widens further while the limiter works
};

static_assert (static_cast<int> (VoicingSlot::widthMode) == numVoicingSlots - 1);

/** Bands count from 0. */
constexpr VoicingSlot slotOf (int band, BandSlot slot) noexcept
{
    return static_cast<VoicingSlot> (band * slotsPerBand + static_cast<int> (slot));
}

/** A value for every slot. */
struct VoicingTable
{
    std::array<float, numVoicingSlots> values;

    constexpr float& operator[] (VoicingSlot slot) noexcept { return values[static_cast<std::size_t> (slot)]; }
    constexpr float operator[] (VoicingSlot slot) const noexcept { return values[static_cast<std::size_t> (slot)]; }
};

} // namespace q570
