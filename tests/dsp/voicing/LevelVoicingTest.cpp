#include "dsp/voicing/LevelVoicing.h"

#include "tests/support/signals/Measurements.h"

#include <gtest/gtest.h>

namespace q570::test
{

namespace
{
using SentSlots = std::map<VoicingSlot, float>;

struct Follower
{
    explicit Follower (int blockSize)
    {
        voicing.prepare (makeSpec (48000.0, blockSize));
        voicing.select (TapeFormula::formula456, TapeSpeed::ips15);
    }

    /** What the last of `numBlocks` equal blocks sends. */
    SentSlots feed (const Signal& block, int numBlocks)
    {
        SentSlots sent;

        for (int i = 0; i < numBlocks; ++i)
        {
            sent.clear();
            voicing.updateLevelVoicing (block, [&] (VoicingSlot slot, float value) { sent[slot] = value; });
        }

        return sent;
    }

    LevelVoicing voicing;
};

Signal levelOf (double decibels)
{
    return constant (fromDb (decibels), 16, 2);
}
} // namespace

TEST (LevelVoicing, InterpolatesBetweenLevelPointsAndSendsWhatDiffers)
{
    const struct
    {
        double levelDb;
        float limiterThreshold;
        bool everySlot;
    } cases[] { { -6.0, 0.0f, true },
                { -16.9, -1.4f, false },
                { -20.75, -3.7f, false },
                { -36.3, -5.85f, false },
                { -50.1, -7.1f, true } };

    for (const auto& [levelDb, limiterThreshold, everySlot] : cases)
    {
        const auto sent = Follower (512).feed (levelOf (levelDb), 27);

        EXPECT_NEAR (sent.at (VoicingSlot::limiterThreshold), limiterThreshold, 1.0e-3) << levelDb;
        EXPECT_EQ (sent.contains (VoicingSlot::harmonics), everySlot) << levelDb;
        EXPECT_EQ (sent.size() == numVoicingSlots, everySlot) << levelDb;
    }
}

TEST (LevelVoicing, StartsFromFullScaleAndAveragesOverItsWindow)
{
    // Ten of the window's 27 entries at -45.63 dB and the rest at 0 dB make -16.9 dB.
    EXPECT_NEAR (Follower (512).feed (levelOf (-45.63), 10).at (VoicingSlot::limiterThreshold), -1.4, 1.0e-3);
}

TEST (LevelVoicing, AveragesTheChannelsInDecibels)
{
    auto oneSided = levelOf (0.0);
    oneSided.applyGain (1, 0, oneSided.getNumSamples(), fromDb (-33.8));

    EXPECT_NEAR (Follower (512).feed (oneSided, 27).at (VoicingSlot::limiterThreshold), -1.4, 1.0e-3);
    EXPECT_NEAR (Follower (512).feed (constant (fromDb (-16.9), 16), 27).at (VoicingSlot::limiterThreshold), -1.4,
                 1.0e-3);
}

TEST (LevelVoicing, SendsEverySlotOnItsFirstPassHoweverShortTheWindow)
{
    Follower follower (65536);
    EXPECT_EQ (follower.feed (levelOf (-20.0), 1).size(), numVoicingSlots);
    EXPECT_LT (follower.feed (levelOf (-20.0), 1).size(), numVoicingSlots);

    follower.voicing.select (TapeFormula::formula900, TapeSpeed::ips30);
    EXPECT_EQ (follower.feed (levelOf (-20.0), 1).size(), numVoicingSlots);
}

TEST (VoicingTables, HoldBandsThatAreInRangeKeyedOnThemselvesAndSteadyInMode)
{
    const auto& sets = tapeVoicingTables;

    for (const auto& set : { sets.formula900At15, sets.formula900At30, sets.formula456At15, sets.formula456At30 })
    {
        for (const auto& table : set.tables)
        {
            for (int band = 0; band < numBands; ++band)
            {
                const auto value = [&] (BandSlot slot) { return table[slotOf (band, slot)]; };
                const auto lies = [&] (BandSlot slot, float low, float high)
                { return value (slot) >= low && value (slot) <= high; };

                SCOPED_TRACE (value (BandSlot::frequency));
                EXPECT_TRUE (lies (BandSlot::keyHighPass, 10.0f, value (BandSlot::frequency)));
                EXPECT_TRUE (lies (BandSlot::keyLowPass, value (BandSlot::frequency), 20000.0f));
                EXPECT_TRUE (lies (BandSlot::threshold, -36.6f, -9.4f));
                EXPECT_TRUE (lies (BandSlot::q, 0.24f, 3.69f));
                EXPECT_TRUE (lies (BandSlot::gain, -0.3f, 0.5f));
                EXPECT_EQ (value (BandSlot::dynamicMode), set.tables[0][slotOf (band, BandSlot::dynamicMode)]);
                EXPECT_EQ (value (BandSlot::solo), 0.0f);
            }
        }
    }
}

} // namespace q570::test
