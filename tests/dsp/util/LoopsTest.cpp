/*
 * Pins down what counts as silence: an empty block and zeros of either sign, but no block with a
 * single other value in it, wherever that stands.
 */
#include "dsp/util/Loops.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace q570::test
{

TEST (Loops, ABlockIsSilentOnlyWhenEveryValueIsZero)
{
    EXPECT_TRUE (isSilent ({}));

    for (const std::size_t length : std::array<std::size_t, 4> { 1, 8, 13, 512 })
    {
        std::vector<double> block (length, 0.0);
        // Equal to zero, though its sign bit is set, so comparing raw bits would take it for
        // sound.
        block.back() = -0.0;
        EXPECT_TRUE (isSilent (block)) << length;

        // The first is subnormal and would vanish if flushed to zero; a NaN would slip past a test
        // such as abs (x) > 0.
        for (const auto sounding : { 1.0e-310, -1.0, std::numeric_limits<double>::quiet_NaN() })
        {
            for (const auto at : { std::size_t { 0 }, length / 2, length - 1 })
            {
                auto withOne = block;
                withOne[at] = sounding;
                EXPECT_FALSE (isSilent (withOne)) << length << " " << at << " " << sounding;
            }
        }
    }
}

} // namespace q570::test
