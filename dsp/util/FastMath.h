#pragma once

#include "dsp/util/Loops.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <numbers>
#include <span>

namespace q570
{

// The engine's approximations. They have no branches, so that loops over them vectorise.

/** The sine from -pi to pi, within 1e-6. */
constexpr float fastSin (float x) noexcept
{
    const auto x2 = x * x, x4 = x2 * x2;
    const auto series =
        (-1.666666569e-1f + 8.333317808e-3f * x2)
        + x4 * ((-1.984038129e-4f + 2.753292332e-6f * x2) + x4 * (-2.470312123e-8f + 1.352846359e-10f * x2));

    return x + x * x2 * series;
}

/** Takes an angle of up to 1e9 radians to its equal between -pi and pi, within 2e-7 times its size. */
constexpr float wrapAngle (float x) noexcept
{
    constexpr auto twoPi = 2.0f * std::numbers::pi_v<float>;
    const auto turns = static_cast<std::int32_t> (x * (1.0f / twoPi) + (x < 0.0f ? -0.5f : 0.5f));

    return x - static_cast<float> (turns) * twoPi;
}

/** The binary logarithm of a positive, normal number, within 5e-6 from 1e-10 to 1e10. */
constexpr float fastLog2 (float x) noexcept
{
    constexpr int mantissaBits = 23;
    constexpr auto rootOfHalf = std::bit_cast<std::int32_t> (0.70710678f);

    // Splits x into 2^exponent * (1 + m), with 1 + m between the roots of 1/2 and 2.
    const auto bits = std::bit_cast<std::int32_t> (x);
    const auto exponent = (bits - rootOfHalf) >> mantissaBits;
    const auto m = std::bit_cast<float> (bits - exponent * (1 << mantissaBits)) - 1.0f;

    const auto m2 = m * m;
    const auto series = (1.442713486f - 0.7211318256f * m)
                        + m2 * ((0.4793477447f - 0.3674904669f * m) + m2 * (0.3221578990f - 0.2065934193f * m));

    return static_cast<float> (exponent) + m * series;
}

/** The binary logarithm of a positive, normal double, within 3e-14 of the library's.

    It splits x into 2^exponent * m, with m between the roots of 1/2 and 2, and takes log2 m as 2 atanh (s) / ln 2 for
    s = (m - 1) / (m + 1), whose odd series converges fast, as |s| stays below 0.172. No step has a branch, and all of
    them vectorise.
*/
constexpr double preciseLog2 (double x) noexcept
{
    constexpr int mantissaBits = 52;
    constexpr std::uint64_t exponentOffset = 1024, rootOfHalf = std::bit_cast<std::uint64_t> (0.70710678118654752);

    // The offset keeps the difference from the root's bits positive, so that a plain shift takes the exponent off.
    const auto bits = std::bit_cast<std::uint64_t> (x);
    const auto offsetExponent = (bits - rootOfHalf + (exponentOffset << mantissaBits)) >> mantissaBits;
    const auto m = std::bit_cast<double> (bits - ((offsetExponent - exponentOffset) << mantissaBits));
    // 1.5 * 2^52 with a whole number of less than 2^51 added holds it in its low bits, which turns the exponent into a
    // double without a conversion from 64 bits, which the wide forms lack.
    constexpr auto wholeNumbers = 0x1.8p52;
    const auto exponent = std::bit_cast<double> (std::bit_cast<std::uint64_t> (wholeNumbers) + offsetExponent)
                          - (wholeNumbers + static_cast<double> (exponentOffset));

    const auto s = (m - 1.0) / (m + 1.0), s2 = s * s, s4 = s2 * s2;
    constexpr auto twoOverLn2 = 2.0 / std::numbers::ln2;

    // 1 + s^2 / 3 + ... + s^14 / 15, in pairs, so that fewer steps wait on each other.
    const auto series = (1.0 + s2 * (1.0 / 3.0))
                        + s4
                              * ((1.0 / 5.0 + s2 * (1.0 / 7.0))
                                 + s4 * ((1.0 / 9.0 + s2 * (1.0 / 11.0)) + s4 * (1.0 / 13.0 + s2 * (1.0 / 15.0))));

    return exponent + twoOverLn2 * s * series;
}

/** The binary logarithm of a positive, normal float, as `preciseLog2` takes it with fewer terms of its series: within
    2e-7 of the exact value, and of its size where that is above 1. It vectorises eight wide.
*/
constexpr float fineLog2 (float x) noexcept
{
    constexpr int mantissaBits = 23;
    constexpr auto rootOfHalf = std::bit_cast<std::int32_t> (0.70710678f);

    const auto bits = std::bit_cast<std::int32_t> (x);
    const auto exponent = (bits - rootOfHalf) >> mantissaBits;
    const auto m = std::bit_cast<float> (bits - exponent * (1 << mantissaBits));
    const auto s = (m - 1.0f) / (m + 1.0f), s2 = s * s;
    const auto series = 1.0f + s2 * (1.0f / 3.0f + s2 * (1.0f / 5.0f + s2 * (1.0f / 7.0f)));

    return static_cast<float> (exponent) + (2.0f / std::numbers::ln2_v<float>) *s * series;
}

/** 2 to the power of x in single precision, for x from -126 to 127: within 3e-7 of the exact value, relatively. It
    vectorises eight wide. Adding and taking away 1.5 * 2^23 rounds x to a whole number, which the sum holds in its
    low bits, and leaves a fraction between -1/2 and 1/2, of which e^r is taken to its sixth power.
*/
constexpr float fineExp2 (float x) noexcept
{
    constexpr int mantissaBits = 23;
    constexpr std::uint32_t exponentBias = 127;
    constexpr auto rounder = 0x1.8p23f;

    const auto shifted = x + rounder;
    const auto r = (x - (shifted - rounder)) * std::numbers::ln2_v<float>;
    const auto series =
        1.0f
        + r
              * (1.0f
                 + r
                       * (1.0f / 2.0f
                          + r * (1.0f / 6.0f + r * (1.0f / 24.0f + r * (1.0f / 120.0f + r * (1.0f / 720.0f))))));

    return series * std::bit_cast<float> ((std::bit_cast<std::uint32_t> (shifted) + exponentBias) << mantissaBits);
}

/** x to the power of y in single precision: within 1.5e-6 of the exact value, relatively, for x from 2^-30 to 2^30
    and y from -1 to 1. It vectorises eight wide.
*/
constexpr float finePow (float x, float y) noexcept
{
    return fineExp2 (y * fineLog2 (x));
}

/** The sum of log2 (value + offset) over `values`, within 5e-6 however many they are, for values that with the offset
    lie between 2^-60 and 2^60. It multiplies them in eight lanes, and each lane keeps its product as a whole exponent
    and a significand from 1 to 2, split off every sixteen rows so that no product leaves a double's range. A single
    logarithm of the significands' product ends it.
 */
inline double sumOfLog2s (std::span<const double> values, double offset) noexcept
{
    constexpr std::size_t lanes = 8, rowsToAProduct = 16;
    constexpr std::uint64_t significandBits = (std::uint64_t { 1 } << 52) - 1,
                            bitsOfOne = std::bit_cast<std::uint64_t> (1.0);

    std::array<double, lanes> significands;
    significands.fill (1.0);
    std::array<std::int64_t, lanes> exponents {};

    const auto splitOffExponents = [&]() noexcept
    {
        for (std::size_t lane = 0; lane < lanes; ++lane)
        {
            const auto bits = std::bit_cast<std::uint64_t> (significands[lane]);
            exponents[lane] += static_cast<std::int64_t> (bits >> 52) - 1023;
            significands[lane] = std::bit_cast<double> ((bits & significandBits) | bitsOfOne);
        }
    };

    while (values.size() >= lanes)
    {
        const auto rows = std::min (values.size() / lanes, rowsToAProduct);

        for (std::size_t row = 0; row < rows; ++row)
            for (std::size_t lane = 0; lane < lanes; ++lane)
                significands[lane] *= values[row * lanes + lane] + offset;

        splitOffExponents();
        values = values.subspan (rows * lanes);
    }

    // Fewer than eight are left, and the lanes without one multiply by 1.
    if (! values.empty())
    {
        std::array<double, lanes> last;
        last.fill (1.0);
        std::ranges::transform (values, last.begin(), [offset] (double value) { return value + offset; });

        for (std::size_t lane = 0; lane < lanes; ++lane)
            significands[lane] *= last[lane];

        splitOffExponents();
    }

    // The eight significands' product lies below 2^8, where a float is close enough.
    foldInHalves<lanes> (
        [&] (std::size_t into, std::size_t from)
        {
            significands[into] *= significands[from];
            exponents[into] += exponents[from];
        });

    return static_cast<double> (exponents.front()) + fastLog2 (static_cast<float> (significands.front()));
}

} // namespace q570
