#pragma once

#include <algorithm>
#include <array>
#include <numeric>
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

    return std::accumulate (sums.begin(), sums.end(), Sum {});
}

} // namespace q570
