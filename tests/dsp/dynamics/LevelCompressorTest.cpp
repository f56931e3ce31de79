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

TEST (LevelCompressor, SumsTheGainChangesOfABlockOfMeanSquares)
{
    LevelCompressor compressor;
    compressor.setThreshold (-30.0);
    compressor.setRatio (2.0);
    compressor.setKnee (4.0);

    // The knee starts at -32 dB.
    const auto meanSquareAt = [] (double dB) { return std::pow (10.0, dB / 10.0); };
    const std::vector quiet (64, meanSquareAt (-32.001));

    EXPECT_EQ (compressor.sumGainChanges (quiet), 0.0f);

    for (const auto& [loudDb, changeDb] : { std::pair { -31.0, -0.0625 }, { -20.0, -5.0 } })
    {
        auto block = quiet;
        block[37] = meanSquareAt (loudDb);
        EXPECT_NEAR (compressor.sumGainChanges (block), changeDb, 1.0e-4) << loudDb;

        compressor.setThreshold (-60.0);
        EXPECT_NEAR (compressor.sumGainChanges (block), 63 * -13.9995 + (loudDb + 60.0) * -0.5, 0.01) << loudDb;
        compressor.setThreshold (-30.0);
    }
}

} // namespace q570::test
