#pragma once

#include <juce_core/juce_core.h>

namespace q570
{

/** A seedable stream of chance. Each unit owns its own, so that one unit's draws never shift another's. */
class RandomSource
{
public:
    explicit RandomSource (juce::int64 seed) noexcept : generator (seed) {}

    /** Starts an unrelated stream, for a unit that this stream's owner holds. */
    RandomSource fork() noexcept { return RandomSource { generator.nextInt64() }; }

    /** Uniform in [0, limit). */
    int nextInt (int limit) noexcept { return generator.nextInt (limit); }

    /** Uniform in [0, 1). */
    float nextFloat() noexcept { return generator.nextFloat(); }

    /** Uniform in [-1, 1). */
    double nextNoise() noexcept { return generator.nextInt() * 0x1p-31; }

    /** A fraction between 0 and `percent` / 100, in 10000 steps. */
    double randomTolerance (double percent) noexcept { return percent * nextInt (10000) / 10000.0 / 100.0; }

private:
    juce::Random generator;
};

} // namespace q570
