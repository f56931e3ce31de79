/*
 * Checks the gain changes in dB that the compressor sums over a block of mean squares, against its
 * static curve. Besides the block, the call takes the quietest and loudest values in it, which a
 * helper finds first. The blocks lie below the knee, across it or past it, and each sum is
 * compared with one worked out by hand or sample by sample.
 */
#include "dsp/dynamics/LevelCompressor.h"

#include "tests/support/signals/Measurements.h"

#include <gtest/gtest.h>

namespace q570::test
{

namespace
{
float sumGainChanges (const LevelCompressor& compressor, const std::vector<double>& meanSquares)
{
    // The list must not be empty, as minmax needs at least one element.
    const auto [quietest, loudest] = std::ranges::minmax (meanSquares);
    return compressor.sumGainChanges (meanSquares, { quietest, loudest });
}
} // namespace

TEST (LevelCompressor, FollowsItsCurveThroughAQuadraticKnee)
{
    // The slope past the knee is 1 / 4 - 1 = -0.75. Within a knee of 6 dB the change is -0.75 *
    // past^2 / 12, where past counts from -23 dB: at -20 dB that is -0.75 * 9 / 12 = -0.5625, and
    // at -17 dB it meets the straight line at -2.25.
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

        EXPECT_NEAR (sumGainChanges (compressor, { juce::square (fromDb (keyDb)) }), changeDb, 1.0e-4) << keyDb;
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

    // Exactly zero, since even the loudest value lies under the start of the knee.
    EXPECT_EQ (sumGainChanges (compressor, quiet), 0.0f);

    // At -31 dB the level is 1 dB into the knee, which gives -0.5 * 1 / 8 = -0.0625. At -20 dB it
    // is 10 dB past the threshold, which gives -5.
    for (const auto& [loudDb, changeDb] : { std::pair { -31.0, -0.0625 }, { -20.0, -5.0 } })
    {
        auto block = quiet;
        block[37] = meanSquareAt (loudDb);
        EXPECT_NEAR (sumGainChanges (compressor, block), changeDb, 1.0e-4) << loudDb;

        compressor.setThreshold (-60.0);
        // With the threshold down at -60 dB, the 63 quiet values count too, each with (-32.001 +
        // 60) * -0.5 = -13.9995 dB.
        EXPECT_NEAR (sumGainChanges (compressor, block), 63 * -13.9995 + (loudDb + 60.0) * -0.5, 0.01) << loudDb;
        compressor.setThreshold (-30.0);
    }
}

TEST (LevelCompressor, SumsABlockWhollyPastItsKneeFromTheLevelsOfItsSamples)
{
    LevelCompressor compressor;
    compressor.setThreshold (-40.0);
    compressor.setRatio (3.0);
    compressor.setKnee (6.0);

    // The knee runs from -43 to -37 dB. The block's length is no multiple of the lanes in which it is taken.
    std::vector<double> levelsDb (1001);

    for (size_t i = 0; i < levelsDb.size(); ++i)
        levelsDb[i] = -36.5 + 44.5 * std::abs (std::sin (0.01 * static_cast<double> (i)));

    // Its quietest sample lies past the knee, then in it.
    for (const auto lowestDb : { -36.9, -38.0 })
    {
        // The other levels stay at -36.5 dB or above, so this one sets the minimum and decides
        // whether the block reaches into the knee.
        levelsDb[500] = lowestDb;
        std::vector<double> meanSquares;
        auto changeDb = 0.0;

        for (const auto dB : levelsDb)
        {
            meanSquares.push_back (std::pow (10.0, dB / 10.0));
            const auto past = dB + 43.0;
            // Both branches give 3 at the knee's end, where past is 6. Beyond it, past - 3 is the
            // distance above the threshold.
            changeDb += -2.0 / 3.0 * (past < 6.0 ? past * past / 12.0 : past - 3.0);
        }

        // Within 1e-5 dB a sample, which is also about the rounding of the sum in single precision.
        EXPECT_NEAR (sumGainChanges (compressor, meanSquares), changeDb, 1.0e-5 * static_cast<double> (levelsDb.size()))
            << lowestDb;
    }
}

} // namespace q570::test
