/*
 * Feeds blocks of known level to the voicing and reads the slots that it sends, above all the
 * limiter threshold, whose value shows which level was measured. A follower prepares the voicing
 * and selects a formula and speed first, then passes the values held so far into each update and
 * stores what comes back. The tests cover interpolation, averaging over time and channels,
 * independence of block size and of the way a level was reached, and the first pass. The last one
 * checks the tables themselves.
 */
#include "dsp/voicing/LevelVoicing.h"

#include "tests/support/signals/Measurements.h"

#include <gmock/gmock.h>

namespace q570::test
{

namespace
{
using SentSlots = std::map<VoicingSlot, float>;

// Joins a voicing with the slot values it has sent so far. A temporary one starts a case without
// any history.
struct Follower
{
    explicit Follower (int maximumBlockSize)
    {
        voicing.prepare (makeSpec (48000.0, maximumBlockSize));
        voicing.select (TapeFormula::formula456, TapeSpeed::ips15);
    }

    /** What the last of `numBlocks` equal blocks sends. */
    SentSlots feed (const Signal& block, int numBlocks)
    {
        SentSlots sent;

        for (int i = 0; i < numBlocks; ++i)
        {
            // Earlier blocks count only through `held`: the result is what the last update sent,
            // and it may lack slots that were sent before.
            sent.clear();
            // Stores each value in the held table too, so that the next update starts from what
            // has really been sent.
            voicing.updateLevelVoicing (block, held,
                                        [&] (VoicingSlot slot, float value) { held[slot] = sent[slot] = value; });
        }

        return sent;
    }

    /** Feeds a signal in blocks of `blockSize`. */
    void feedInBlocks (const Signal& signal, int blockSize)
    {
        // The last block is shorter where the size does not divide the signal: 98304 samples in
        // blocks of 1000 end with one of 304.
        for (int start = 0; start < signal.getNumSamples(); start += blockSize)
            feed (slice (signal, start, std::min (blockSize, signal.getNumSamples() - start)), 1);
    }

    LevelVoicing voicing;
    VoicingTable held = initialVoicingSlots;
};

Signal levelOf (double decibels, int numSamples = 512)
{
    return constant (fromDb (decibels), numSamples, 2);
}

std::vector<float> valuesOf (const VoicingTable& table)
{
    std::vector<float> values;

    for (int index = 0; index < numVoicingSlots; ++index)
        values.push_back (table[static_cast<VoicingSlot> (index)]);

    return values;
}
} // namespace

TEST (LevelVoicing, InterpolatesBetweenLevelPointsAndSendsWhatDiffers)
{
    const struct
    {
        double levelDb;
        float limiterThreshold;
        // Whether the last update sends all the slots. It does at the loudest and the quietest
        // level here; at those between it sends fewer, and harmonics is not among them.
        bool everySlot;
    } cases[] { { -6.0, 0.0f, true },
                { -16.9, -1.4f, false },
                { -20.75, -3.7f, false },
                { -36.3, -5.85f, false },
                { -50.1, -7.1f, true } };

    for (const auto& [levelDb, limiterThreshold, everySlot] : cases)
    {
        // The window starts full of 0 dB entries. It takes all 27 blocks to push them out, and one
        // fewer would still read too loud.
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

    // So do twenty blocks of half the size; nineteen make 9.5 entries, and -16.06 dB.
    EXPECT_NEAR (Follower (512).feed (levelOf (-45.63, 256), 20).at (VoicingSlot::limiterThreshold), -1.4, 1.0e-3);
    // Here 9.5 / 27 * -45.63 = -16.06 dB, which is 0.84 dB above -16.9. The threshold moves by 0.7
    // for each dB in this stretch, so it stands 0.59 above -1.4.
    EXPECT_NEAR (Follower (512).feed (levelOf (-45.63, 256), 19).at (VoicingSlot::limiterThreshold), -0.809, 1.0e-3);
}

TEST (LevelVoicing, SpansTheSameTimeAndReadsTheSameLevelsWhateverTheBlocks)
{
    // Bursts that cross the level points, and a block size that does not divide the frame.
    auto bursts = constant (0.0, 24 * 4096, 2);

    // A burst of 5000 samples starts every 12288, eight in all. Each outlasts a block of 4096, so
    // that its end falls inside the next one.
    for (int start = 0; start < bursts.getNumSamples(); start += 3 * 4096)
        for (int channel = 0; channel < 2; ++channel)
            juce::FloatVectorOperations::fill (bursts.getWritePointer (channel, start), fromDb (-9.0), 5000);

    Follower whole (4096);
    whole.feedInBlocks (bursts, 4096);

    for (const auto blockSize : { 64, 1000 })
    {
        // Prepared for the same 4096 as the reference, though smaller blocks follow, so the two
        // differ only in how the signal is cut.
        Follower pieces (4096);
        pieces.feedInBlocks (bursts, blockSize);

        EXPECT_THAT (valuesOf (pieces.held), testing::Pointwise (testing::FloatNear (1.0e-3f), valuesOf (whole.held)))
            << blockSize;
    }
}

TEST (LevelVoicing, HoldsTheSameVoicingAtOneLevelWhicheverWayItCame)
{
    // Between -14.9 and -18.9 dB the two loudest tables agree on slots that the quieter ones set otherwise.
    const auto heldAfter = [] (double startDb)
    {
        Follower follower (512);
        follower.feed (levelOf (startDb), 100);
        // A hundred blocks outlast the 27 entries, so nothing of the start level is left in the
        // average. Any difference must come from slots that were held on the way.
        follower.feed (levelOf (-17.0), 100);
        return valuesOf (follower.held);
    };

    // Coming from -45 dB the average passes the quieter tables, coming from -6 dB it does not.
    // Slots on which the two loudest tables agree must still be set back on the way up.
    EXPECT_EQ (heldAfter (-45.0), heldAfter (-6.0));
}

TEST (LevelVoicing, AveragesTheChannelsInDecibels)
{
    auto oneSided = levelOf (0.0);
    // With the other channel at 0 dB the mean is -33.8 / 2 = -16.9 dB. Averaging the power instead
    // would give about -3 dB.
    oneSided.applyGain (1, 0, oneSided.getNumSamples(), fromDb (-33.8));

    EXPECT_NEAR (Follower (512).feed (oneSided, 27).at (VoicingSlot::limiterThreshold), -1.4, 1.0e-3);
    EXPECT_NEAR (Follower (512).feed (constant (fromDb (-16.9), 512), 27).at (VoicingSlot::limiterThreshold), -1.4,
                 1.0e-3);
}

TEST (LevelVoicing, SendsEverySlotOnItsFirstPassHoweverShortTheWindow)
{
    // A single block is now longer than the 27 * 512 = 13824 samples that filled the window above,
    // so the very first pass already reads the new level.
    Follower follower (65536);
    EXPECT_EQ (follower.feed (levelOf (-20.0, 65536), 1).size(), numVoicingSlots);
    EXPECT_LT (follower.feed (levelOf (-20.0, 65536), 1).size(), numVoicingSlots);

    follower.voicing.select (TapeFormula::formula900, TapeSpeed::ips30);
    // Choosing another formula and speed makes the next pass a first one again, though the level
    // has not changed.
    EXPECT_EQ (follower.feed (levelOf (-20.0, 65536), 1).size(), numVoicingSlots);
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
                // Both lambdas read the slots of the current band in the current table, which
                // keeps the checks below free of indices.
                const auto value = [&] (BandSlot slot) { return table[slotOf (band, slot)]; };
                const auto lies = [&] (BandSlot slot, float low, float high)
                { return value (slot) >= low && value (slot) <= high; };

                SCOPED_TRACE (value (BandSlot::frequency));
                // With the next line this puts the band's own frequency between the two key
                // filters, so that the key can hear what the band works on.
                EXPECT_TRUE (lies (BandSlot::keyHighPass, 10.0f, value (BandSlot::frequency)));
                EXPECT_TRUE (lies (BandSlot::keyLowPass, value (BandSlot::frequency), 20000.0f));
                EXPECT_TRUE (lies (BandSlot::threshold, -36.6f, -9.4f));
                EXPECT_TRUE (lies (BandSlot::q, 0.24f, 3.69f));
                EXPECT_TRUE (lies (BandSlot::gain, -0.3f, 0.5f));
                // Each table of a set must repeat the mode of its first one, so that no change of
                // level can switch a band's mode.
                EXPECT_EQ (value (BandSlot::dynamicMode), set.tables[0][slotOf (band, BandSlot::dynamicMode)]);
                EXPECT_EQ (value (BandSlot::solo), 0.0f);
            }
        }
    }
}

} // namespace q570::test
