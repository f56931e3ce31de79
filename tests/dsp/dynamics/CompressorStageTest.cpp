#include "dsp/dynamics/CompressorStage.h"
#include "dsp/util/Levels.h"

#include "tests/support/realtime/RealtimeCheck.h"
#include "tests/support/signals/Measurements.h"

#include <gtest/gtest.h>

namespace q570::test
{

namespace
{
using Mode = CompressorStage::Mode;

constexpr double defaultTimeFactor = -juce::MathConstants<double>::twoPi * 100.0 / 48000.0;

/** 2:1, with a detector that follows at once. */
CompressorStage makeStage (double thresholdDb, Mode mode = Mode::compressor)
{
    CompressorStage stage { RandomSource { 1 } };
    stage.setThreshold (thresholdDb);
    stage.setRatio (2.0);
    stage.setMode (mode);
    stage.setAttack (0.0);
    stage.setRelease (0.0);
    stage.prepare (makeSpec());
    return stage;
}

/** Two stages alike, with short times, that the turns of the level may vary. */
std::array<CompressorStage, 2> makeTwins (double thresholdDb, LevelType type, bool variesAttack, bool variesRelease)
{
    std::array stages { makeStage (thresholdDb), makeStage (thresholdDb) };

    for (auto& stage : stages)
    {
        stage.setLevelType (type);
        stage.setAttack (0.5);
        stage.setRelease (5.0);
        stage.setProgramDependentAttack (variesAttack);
        stage.setProgramDependentRelease (variesRelease);
    }

    return stages;
}

/** Holds the key for a while, and reads the level back from the gain of a 2:1 compressor at -40 dB. */
double levelAfter (CompressorStage& stage, double key, int numSamples)
{
    for (int i = 0; i < numSamples; ++i)
        stage.processSample (0, key, 1.0);

    return 0.01 / juce::square (static_cast<double> (stage.getLastGain()));
}

/** The time in use, in ms, from how far the level moves towards `key` in a hundred samples. */
double measureTime (CompressorStage& stage, double key, double timeFactor = defaultTimeFactor)
{
    const auto before = levelAfter (stage, key, 1);
    const auto after = levelAfter (stage, key, 100);

    return 100.0 * timeFactor / std::log ((after - key) / (before - key));
}
} // namespace

TEST (CompressorStage, FollowsItsStaticCurves)
{
    const struct
    {
        Mode mode;
        double threshold, knee, keyDb, gainDb;
    } cases[] = {
        { Mode::compressor, -10, 0, -11, 0 },    { Mode::compressor, -10, 0, 0, -5 },
        { Mode::compressor, -10, 8, -15, 0 },    { Mode::compressor, -10, 8, -10, -1 },
        { Mode::compressor, -10, 8, -7, -1.75 }, { Mode::compressor, -10, 8, -5, -2.5 },
        { Mode::compressor, 0, 8, -2, -1 }, // Full scale ends the knee, which then has the whole slope.
        { Mode::compressor, 4, 8, 4, -1 },  // A knee that starts at full scale is an ordinary one.
        { Mode::compressor, 6, 8, 6, -1 },       { Mode::expander, -10, 0, -9, 0 },
        { Mode::expander, -10, 0, -30, -10 },    { Mode::expander, -10, 8, -5, 0 },
        { Mode::expander, -10, 8, -10, -1 },     { Mode::expander, -10, 8, -15, -2.5 },
    };

    for (const auto& [mode, threshold, knee, keyDb, gainDb] : cases)
    {
        for (const auto levelType : { LevelType::peak, LevelType::rms })
        {
            auto stage = makeStage (threshold, mode);
            stage.setKnee (knee);
            stage.setLevelType (levelType);

            EXPECT_NEAR (toDb (stage.processSample (1, -fromDb (keyDb), 0.5) / 0.5), gainDb, 1.0e-4)
                << "threshold " << threshold << ", knee " << knee << ", key " << keyDb;
        }
    }
}

TEST (CompressorStage, TheRangeCapsTheReduction)
{
    auto compressor = makeStage (-10.0);
    compressor.setRange (3.0);

    EXPECT_NEAR (toDb (compressor.processSample (0, 1.0, 1.0)), -3.0, 1.0e-5);
    EXPECT_TRUE (compressor.isRangeLimited());
    EXPECT_NEAR (toDb (compressor.processSample (0, fromDb (-6.0), 1.0)), -2.0, 1.0e-5);
    EXPECT_FALSE (compressor.isRangeLimited());

    EXPECT_NEAR (toDb (makeStage (-10.0, Mode::expander).processSample (0, 0.0, 1.0)), -50.0, 1.0e-5);
}

TEST (CompressorStage, TheDetectorConstantScalesBothTimes)
{
    auto stage = makeStage (-40.0);
    stage.setAttack (8.0);
    stage.setRelease (20.0);
    stage.setDetectorConstant (400.0f);
    levelAfter (stage, 1.0, 10);

    EXPECT_NEAR (measureTime (stage, 1.0), 2.0, 0.001);
    EXPECT_NEAR (measureTime (stage, 0.0), 5.0, 0.001);
}

TEST (CompressorStage, AutomaticTimesComeFromTheCrestFactorUntilASettingIsWritten)
{
    const auto steadyKey = toVector (constant (1.0, 16)); // 2 ms and 1998 ms.
    auto stage = makeStage (-40.0);
    stage.setRelease (5.0);
    stage.setAttackScale (10.0f);
    stage.setReleaseScale (0.05f);

    stage.setAutoAttack (true);
    stage.updateAutomaticTimes (steadyKey);
    levelAfter (stage, 1.0, 10);
    EXPECT_NEAR (measureTime (stage, 1.0, -0.142), 40.0, 0.01);
    EXPECT_NEAR (measureTime (stage, 0.0), 5.0, 0.01);

    stage.setAutoRelease (true);
    stage.updateAutomaticTimes (steadyKey);
    EXPECT_NEAR (measureTime (stage, 0.0, -0.142), 99.9, 0.01);

    stage.setKnee (0.0);
    EXPECT_NEAR (measureTime (stage, 0.0), 5.0, 0.01);
}

TEST (CompressorStage, TurnsOfTheLevelShortenTheTimesThatAreNotAutomatic)
{
    // Between -26 and -20 dB the reduction is 7 dB or more, which leaves at most 65 % of the variation.
    const struct
    {
        bool varies, automatic;
        double attackSpread, releaseSpread;
    } cases[] = { { true, false, 0.0066, 0.066 }, { false, false, 0.0, 0.0 }, { true, true, 0.0, 0.0 } };

    for (const auto& [varies, automatic, attackSpread, releaseSpread] : cases)
    {
        auto stage = makeStage (-40.0);
        stage.setAttack (1.0);
        stage.setRelease (1.0);
        stage.setProgramDependentAttack (varies);
        stage.setProgramDependentRelease (varies);
        stage.setAutoAttack (automatic);
        stage.setAutoRelease (automatic);
        levelAfter (stage, 0.05, 1000);
        juce::StatisticsAccumulator<double> attacks, releases;

        for (int turn = 0; turn < 50; ++turn)
        {
            attacks.addValue (measureTime (stage, 0.1));
            releases.addValue (measureTime (stage, 0.05));
        }

        // The draws are uniform, so the shortest of fifty lies in the far part of the spread.
        EXPECT_NEAR (1.0 - attacks.getMinValue(), 0.8 * attackSpread, 0.2 * attackSpread + 1.0e-4);
        EXPECT_NEAR (1.0 - releases.getMinValue(), 0.8 * releaseSpread, 0.2 * releaseSpread + 1.0e-4);
        EXPECT_LT (std::max (attacks.getMaxValue(), releases.getMaxValue()), 1.0001);
    }
}

TEST (CompressorStage, FollowingWhileIdleDrawsAsProcessingDoes)
{
    // A key that wanders about the gate of the variation, then sweeps from -80 to -6 dB and back, crosses every whole
    // decibel between, one channel at a time, through state that both channels share.
    const struct
    {
        LevelType type;
        bool variesAttack, variesRelease;
    } cases[] = { { LevelType::peak, true, false },
                  { LevelType::peak, false, true },
                  { LevelType::rms, true, true },
                  { LevelType::rms, false, false } };

    constexpr int blockSize = 200, numBlocks = 60, numSamples = blockSize * numBlocks;
    const auto noise = whiteNoise (1.0, numSamples, 2);
    const auto levelDbAt = [] (int sample)
    {
        const auto position = 2.0 * sample / numSamples;
        const auto turn = juce::MathConstants<double>::pi * position;
        return position < 1.0 ? -62.0 + 4.0 * std::sin (6.0 * turn) : -80.0 + 74.0 * std::sin (turn - 1.0);
    };

    for (const auto& [type, variesAttack, variesRelease] : cases)
    {
        auto stages = makeTwins (0.0, type, variesAttack, variesRelease);

        auto& processed = stages[0];
        auto& followed = stages[1];

        for (int block = 0; block < numBlocks; ++block)
        {
            for (int channel = 0; channel < 2; ++channel)
            {
                std::vector<double> key (blockSize);

                for (size_t i = 0; i < key.size(); ++i)
                {
                    const auto sample = block * blockSize + static_cast<int> (i);
                    key[i] = dbToGain (levelDbAt (sample)) * noise.getSample (channel, sample);
                    processed.processSample (channel, key[i], 1.0);
                }

                ASSERT_EQ (followed.followWhileIdle (channel, key), key.size());
            }
        }

        // Any difference in the detector, the times drawn or the turns so far shows in the gain of a loud key.
        for (int i = 0; i < 100; ++i)
        {
            const auto key = 4.0 * noise.getSample (0, i);
            ASSERT_EQ (processed.processSample (0, key, 1.0), followed.processSample (0, key, 1.0)) << i;
        }
    }
}

TEST (CompressorStage, ABlockGetsTheGainsAndDrawsOfProcessingEachSample)
{
    // A key that swells from far below a soft knee to far above it and back, in blocks that idle, work or do both.
    constexpr int blockSize = 300, numBlocks = 40, numSamples = blockSize * numBlocks;
    const auto noise = whiteNoise (1.0, numSamples, 2);

    for (const auto type : { LevelType::peak, LevelType::rms })
    {
        auto stages = makeTwins (-20.0, type, true, true);

        for (auto& stage : stages)
        {
            stage.setKnee (6.0);
            stage.setRange (12.0);
        }

        auto& eachSample = stages[0];
        auto& inBlocks = stages[1];

        for (int block = 0; block < numBlocks; ++block)
        {
            for (int channel = 0; channel < 2; ++channel)
            {
                std::vector<double> key (blockSize), samples (blockSize, 0.5), expected (blockSize);
                std::vector<float> gains (blockSize);

                for (size_t i = 0; i < key.size(); ++i)
                {
                    const auto sample = block * blockSize + static_cast<int> (i);
                    const auto levelDb =
                        -50.0 + 45.0 * std::sin (juce::MathConstants<double>::pi * sample / numSamples);
                    key[i] = dbToGain (levelDb) * noise.getSample (channel, sample);
                    expected[i] = eachSample.processSample (channel, key[i], 0.5);
                    ASSERT_EQ (expected[i], 0.5 * eachSample.getLastGain());
                }

                // A block that idles throughout leaves the gains to the caller, at 1.
                if (! inBlocks.process (channel, key, samples, gains))
                    std::ranges::fill (gains, 1.0f);

                for (size_t i = 0; i < key.size(); ++i)
                {
                    ASSERT_EQ (samples[i], expected[i]) << block << ", " << i;
                    ASSERT_EQ (0.5 * gains[i], expected[i]) << block << ", " << i;
                }
            }
        }
    }
}

TEST (CompressorStage, ItsHardKneeFormHasNoRangeOrModeAndKeepsSilenceAtTheLowestThreshold)
{
    auto stage = makeStage (-20.0, Mode::expander);
    stage.setKnee (12.0);
    stage.setRange (3.0);
    std::array left { 0.09, -0.9 }, right { 0.0, 0.0 };
    stage.takeHardKnee().process (left, right);

    // The gain is worked out in single precision, to within 1.5e-6 of itself.
    EXPECT_EQ (left[0], 0.09);
    EXPECT_NEAR (left[1], -0.3, 0.3 * 1.5e-6);
    EXPECT_EQ (right, (std::array { 0.0, 0.0 }));

    std::array silence { 0.0 };
    makeStage (-200.0).takeHardKnee().process (silence, silence);
    EXPECT_EQ (silence[0], 0.0);

    // A level 190 dB over the threshold, beyond the reach of the quicker power, beside one below it.
    std::array loud { 1.0 }, quiet { 1.0e-12 };
    makeStage (-190.0).takeHardKnee().process (loud, quiet);
    EXPECT_NEAR (loud[0], dbToGain (-95.0), dbToGain (-95.0) * 1.0e-6);
    EXPECT_EQ (quiet[0], 1.0e-12);
}

TEST (CompressorStage, ItsHardKneeFormFollowsEachChannelAsTheStageDoesSampleBySample)
{
    // Stereo noise that rises through the threshold, in chunks of a few frames and of 64, for both kinds of level.
    const auto noise = whiteNoise (1.0, 640, 2);

    for (const auto type : { LevelType::peak, LevelType::rms })
    {
        auto stage = makeTwins (-12.0, type, false, false)[0];
        auto bySample = stage;
        auto hardKnee = stage.takeHardKnee();
        std::vector<double> left (640), right (640);

        for (size_t i = 0; i < left.size(); ++i)
        {
            const auto gain = dbToGain (-40.0 + 50.0 * static_cast<double> (i) / 640.0);
            left[i] = gain * noise.getSample (0, static_cast<int> (i));
            right[i] = 0.5 * gain * noise.getSample (1, static_cast<int> (i));
        }

        const auto expectedLeft = left, expectedRight = right;

        for (size_t start = 0, length = 3; start < left.size(); start += length, length = 64)
            hardKnee.process (std::span { left }.subspan (start, std::min (length, left.size() - start)),
                              std::span { right }.subspan (start, std::min (length, left.size() - start)));

        // The hard knee's gain is worked out in single precision, to within 1.5e-6 of itself.
        for (size_t i = 0; i < left.size(); ++i)
        {
            const auto leftOut = bySample.processSample (0, expectedLeft[i], expectedLeft[i]);
            const auto rightOut = bySample.processSample (1, expectedRight[i], expectedRight[i]);
            ASSERT_NEAR (left[i], leftOut, std::abs (leftOut) * 2.0e-6) << i;
            ASSERT_NEAR (right[i], rightOut, std::abs (rightOut) * 2.0e-6) << i;
        }

        EXPECT_TRUE (hardKnee.hasActed);
        EXPECT_LT (std::abs (left.back()), 0.9 * std::abs (expectedLeft.back()));
    }
}

TEST (CompressorStage, IsRealtimeSafe)
{
    auto stage = makeStage (-20.0);
    auto block = whiteNoise (0.5, 64, 2);
    std::vector<float> gains (64);

    EXPECT_TRUE (isRealtimeSafe (
        [&]
        {
            stage.setAutoRelease (true);
            stage.setProgramDependentAttack (true);
            stage.setKnee (3.0);
            stage.updateAutomaticTimes (samplesOf (block, 0));
            stage.processSample (0, 1.0, 1.0);
            stage.process (1, samplesOf (block, 0), samplesOf (block, 1), gains);

            auto hardKnee = stage.takeHardKnee();
            hardKnee.process (samplesOf (block, 0), samplesOf (block, 1));
            stage.giveBack (hardKnee);
        }));
}

} // namespace q570::test
