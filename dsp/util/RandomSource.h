#pragma once

#include <cstdint>
#include <limits>

namespace q570
{

/** A seedable stream of chance. Each unit owns its own, so that one unit's draws never shift another's.

    It is the 48-bit linear congruential generator of `juce::Random`, stream for stream, drawn inline: hot programme
    draws once a sample, where a call into the library for each draw costs more than the draw.
*/
class RandomSource
{
public:
    explicit RandomSource (std::int64_t seed) noexcept : state (static_cast<std::uint64_t> (seed)) {}

    /** Starts an unrelated stream, for a unit that this stream's owner holds. */
    RandomSource fork() noexcept
    {
        const std::uint64_t high = nextBits(), low = nextBits();
        return RandomSource { static_cast<std::int64_t> ((high << 32) | low) };
    }

    /** Uniform in [0, limit). */
    int nextInt (int limit) noexcept
    {
        return static_cast<int> ((std::uint64_t { nextBits() } * static_cast<std::uint64_t> (limit)) >> 32);
    }

    /** Uniform in [0, 1), in steps of 2^-32 rounded to single precision, short of 1. */
    float nextFloat() noexcept
    {
        constexpr auto largest = 1.0f - std::numeric_limits<float>::epsilon();
        const auto drawn = static_cast<float> (nextBits()) * 0x1p-32f;
        return drawn < largest ? drawn : largest;
    }

    /** Uniform in [-1, 1). */
    double nextNoise() noexcept { return static_cast<std::int32_t> (nextBits()) * 0x1p-31; }

    /** A fraction between 0 and `percent` / 100, in 10000 steps. */
    double randomTolerance (double percent) noexcept { return percent * nextInt (10000) / 10000.0 / 100.0; }

private:
    /** The next 32 bits of the stream. */
    std::uint32_t nextBits() noexcept
    {
        state = (state * 0x5deece66d + 11) & ((std::uint64_t { 1 } << 48) - 1);
        return static_cast<std::uint32_t> (state >> 16);
    }

    std::uint64_t state;
};

} // namespace q570
