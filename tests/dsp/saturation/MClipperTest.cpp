/*
 * Sends constant blocks through a clipper with a ceiling of -3 dB and compares both channels with
 * a table.
 */
#include "dsp/saturation/MClipper.h"

#include "tests/support/signals/Measurements.h"

#include <gtest/gtest.h>

namespace q570::test
{

TEST (MClipper, RoundsThePositiveHalfIntoTheCeilingAndCutsTheNegative)
{
    const auto ceiling = fromDb (-3.0);

    // The ceiling is 0.708. With the knee, 0.59 passes unchanged, 0.708 is rounded to 0.6748 and
    // 0.84 arrives at the ceiling; a knee of zero width rounds nothing. Output gain comes after
    // the clip, so 0.708 raised by 3 dB gives 1.
    const struct
    {
        bool softKnee;
        double kneeDb, outputDb, input, output;
    } cases[] {
        { true, 3.0, 0.0, 0.59, 0.59 },   { true, 3.0, 0.0, ceiling, 0.6748 },  { true, 3.0, 0.0, 0.84, ceiling },
        { true, 3.0, 0.0, 2.0, ceiling }, { true, 3.0, 0.0, -0.7, -0.7 },       { true, 3.0, 0.0, -2.0, -ceiling },
        { false, 3.0, 0.0, 0.7, 0.7 },    { true, 0.0, 0.0, ceiling, ceiling }, { true, 3.0, 3.0, 2.0, 1.0 },
    };

    for (const auto& [softKnee, kneeDb, outputDb, input, output] : cases)
    {
        MClipper clipper;
        clipper.setCeiling (-3.0);
        clipper.setSoftKnee (softKnee);
        clipper.setKneeWidth (kneeDb);
        clipper.setOutputGain (outputDb);
        auto block = constant (input, 1, 2);

        clipper.process (block);

        EXPECT_LT (maxDifference (block, constant (output, 1, 2)), 1.0e-4) << input;
    }
}

} // namespace q570::test
