#pragma once

#include <algorithm>

namespace q570
{

/** Holds a filter's design frequency just under half the sample rate, above which the design would be unstable. */
constexpr double holdBelowNyquist (double frequencyHz, double sampleRate) noexcept
{
    return std::min (frequencyHz, 0.499 * sampleRate);
}

} // namespace q570
