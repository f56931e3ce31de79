#include "dsp/dynamics/LevelCompressor.h"

#include "tests/support/signals/Measurements.h"

#include <gtest/gtest.h>

namespace q570::test
{

TEST (LevelCompressor, FollowsItsCurveThroughAQuadraticKnee)
{
    const struct
    {
        double knee, keyDb, changeDb;
    } cases[] = { { 0, -21, 0 },       { 0, -20, 0 },     { 0, -8, -9 }, { 6, -23, 0 },
                  { 6, -20, -0.5625 }, { 6, -17, -2.25 }, { 6, -8, -9 } };

    for (const auto& [knee, keyDb, changeDb] : cases)
    {
        LevelCompressor compressor;
        compressor.setThreshold (-20.0);
        compressor.setRatio (4.0);
        compressor.setKnee (knee);
        compressor.setAttack (0.0);
        compressor.prepare (makeSpec());

        EXPECT_NEAR (compressor.processSample (fromDb (keyDb), -0.5), -0.5 * fromDb (changeDb), 1.0e-6) << keyDb;
        EXPECT_NEAR (compressor.getLastGainChange(), changeDb, 1.0e-5) << keyDb;
    }
}

} // namespace q570::test
