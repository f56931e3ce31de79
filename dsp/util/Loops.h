#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <span>

namespace q570
{

// Shapes for loops that the compiler can vectorise.

/** The most samples that one simple loop hands to the next through the stack. */
constexpr std::size_t chunkSize = 64;

/** Scratch space on the stack, for what one simple loop hands to the next. */
template <typename Value>
using Chunk = std::array<Value, chunkSize>;

/** Calls `function (start, length)` for consecutive ranges that each fit a `Chunk`. */
template <typename Function>
void forEachChunk (std::size_t total, Function&& function) noexcept
{
    for (std::size_t start = 0; start < total; start += chunkSize)
        function (start, std::min (chunkSize, total - start));
}

/** Folds `lanes` lanes into the first in halves, calling `combine (into, from)` for each pair, so that no lane waits
    on more than the logarithm of their number. */
template <std::size_t lanes, typename Combine>
constexpr void foldInHalves (Combine&& combine) noexcept
{
    static_assert (std::has_single_bit (lanes));

    if constexpr (lanes > 1)
    {
        for (std::size_t lane = 0; lane < lanes / 2; ++lane)
            combine (lane, lane + lanes / 2);

        foldInHalves<lanes / 2> (combine);
    }
}

/** The sum of `term (value)` over all values. It keeps many partial sums, which a compiler may not do by itself. */
template <typename Term>
auto sumOf (std::span<const double> values, Term term) noexcept
{
    using Sum = decltype (term (0.0));
    std::array<Sum, 8> sums {};

    for (; values.size() >= sums.size(); values = values.subspan (sums.size()))
        for (std::size_t i = 0; i < sums.size(); ++i)
            sums[i] += term (values[i]);

    for (const auto value : values)
        sums.front() += term (value);

    foldInHalves<sums.size()> ([&sums] (std::size_t into, std::size_t from) { sums[into] += sums[from]; });
    return sums.front();
}

/** Whether every one of `values` is 0. A silent block is read to its end, in a loop that vectorises; most others show
    themselves at their first value. */
inline bool isSilent (std::span<const double> values) noexcept
{
    if (! values.empty() && values.front() != 0.0)
        return false;

    // A value is 0 when all its bits but the sign's are.
    std::array<std::uint64_t, 8> bits {};

    for (; values.size() >= bits.size(); values = values.subspan (bits.size()))
        for (std::size_t i = 0; i < bits.size(); ++i)
            bits[i] |= std::bit_cast<std::uint64_t> (values[i]) << 1;

    for (const auto value : values)
        bits.front() |= std::bit_cast<std::uint64_t> (value) << 1;

    return std::ranges::all_of (bits, [] (std::uint64_t lane) { return lane == 0; });
}

} // namespace q570
