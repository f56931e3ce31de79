/*
 * Swings a needle of 140 frames tick by tick and checks where it rests and how fast it gets there.
 */
#include "editor/meters/Needle.h"

#include <gtest/gtest.h>

namespace q570::test
{

TEST (Needle, ComesToRestOnItsScale)
{
    // The frames follow 139 * (1 + dB / 60) ^ 3.1: -20 gives about 39.5, rounded to 40, and levels
    // above 0 stay at 139.
    for (const auto& [levelDb, frame] : { std::pair { 12.0f, 139 },
                                          { 0.0f, 139 },
                                          { -3.0f, 119 },
                                          { -10.0f, 79 },
                                          { -20.0f, 40 },
                                          { -40.0f, 5 },
                                          { -60.0f, 0 } })
    {
        Needle needle (140);

        for (int tick = 0; tick < 100; ++tick)
            needle.swingTowards (levelDb);

        EXPECT_EQ (needle.getFrame(), frame) << levelDb;
        EXPECT_FALSE (needle.swingTowards (levelDb));
    }
}

TEST (Needle, RisesFasterThanItFalls)
{
    // A tick upwards closes 1 - 0.75205 of the gap in power, so the first reaches 0.248, about -6
    // dB or frame 100; a tick downwards keeps 0.81584 of the power.
    const auto frameAtPower = [] (double power) { return 139 * std::pow (1 + 10 * std::log10 (power) / 60, 3.1); };
    Needle needle (140);

    EXPECT_TRUE (needle.swingTowards (0.0f));
    EXPECT_NEAR (needle.getFrame(), frameAtPower (1 - 0.75205), 0.5);

    for (int tick = 0; tick < 10; ++tick)
        needle.swingTowards (-60.0f);

    EXPECT_NEAR (needle.getFrame(), frameAtPower ((1 - 0.75205) * std::pow (0.81584, 10)), 0.5);
}

} // namespace q570::test
