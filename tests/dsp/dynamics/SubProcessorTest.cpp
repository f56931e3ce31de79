/*
 * Measures a dynamic filter band whose gain moves with the level of a separate key signal. Each
 * test sets up a band, sends a tone through it beside a steady key, and compares the response and
 * the gain meter with the static curve. A band can follow its key within process, or several bands
 * can follow it in one shared pass before each adds its filters to a cascade; both ways must give
 * identical samples.
 */
#include "dsp/dynamics/SubProcessor.h"

#include "tests/support/realtime/RealtimeCheck.h"
#include "tests/support/signals/Measurements.h"

#include <gtest/gtest.h>

namespace q570::test
{

namespace
{
using Setting = SubProcessor::Setting;
using Settings = std::vector<std::pair<Setting, float>>;

constexpr int blockSize = 480; // Whole cycles of the key.

/** +3 dB at 500 Hz, moving at 2:1 above -30 dB with the true RMS level of a key at 1 kHz. */
SubProcessor makeBand (const Settings& changes = {})
{
    const Settings defaults { { Setting::frequency, 500.0f },
                              { Setting::q, 1.0f },
                              { Setting::gain, 3.0f },
                              { Setting::threshold, -30.0f },
                              { Setting::ratio, 2.0f },
                              { Setting::attack, 100.0f },
                              { Setting::release, 100.0f },
                              { Setting::sideChainLowPass, 20000.0f },
                              { Setting::sideChainHighPass, 20.0f } };
    SubProcessor band;
    band.prepare (makeSpec (48000.0, blockSize));

    // The changes come second so that they override the defaults.
    for (const auto& settings : { defaults, changes })
        for (const auto& [setting, value] : settings)
            band.setParameter (setting, value);

    // Puts the settings into force at once; otherwise the first measurement would catch them still
    // gliding.
    band.skipSmoothing();
    return band;
}

Signal keyAt (double rmsLevelDb, int numChannels = 2)
{
    // A sine's peak is the square root of 2 times its RMS level.
    return sine (1000.0, std::sqrt (2.0) * fromDb (rmsLevelDb), 48000.0, blockSize, numChannels);
}

double responseDb (SubProcessor& band, const Signal& key, int channel = 0, double hz = 500.0)
{
    // The same key block is repeated for every block of the tone. It joins up without a step
    // because it holds ten whole cycles.
    return gainAtDb (
        hz, makeSpec (48000.0, blockSize), [&] (Signal& block) { band.process (block, key); }, 0.1, channel);
}
} // namespace

TEST (SubProcessor, MovesItsGainWithTheFilteredKey)
{
    // At 2:1 the gain moves by half the key's distance above -30 dB: a key at -10 dB gives 3 + 20
    // / 2 = 13 dB, or 3 - 10 = -7 dB when lowering. A 16 dB knee has covered 8 dB at the
    // threshold, so it adds 8^2 / 32 / 2 = 1 dB. A key filter at its corner takes 3 dB off the key
    // and so 1.5 dB off the gain. A sine's peak lies 3 dB above its RMS level, which adds 1.5 dB.
    const struct
    {
        const char* what;
        Settings changes;
        double keyDb, gainDb;
    } cases[] = {
        { "below the threshold", {}, -40.0, 3.0 },
        { "raising", {}, -10.0, 13.0 },
        { "lowering", { { Setting::dynamicMode, 1.0f } }, -10.0, -7.0 },
        { "in the knee", { { Setting::knee, 16.0f } }, -30.0, 4.0 },
        { "at the key's low-pass", { { Setting::sideChainLowPass, 1000.0f } }, -10.0, 13.0 + toDb (0.707) / 2.0 },
        { "at the key's high-pass", { { Setting::sideChainHighPass, 1000.0f } }, -10.0, 13.0 + toDb (0.707) / 2.0 },
        { "following peaks", { { Setting::attack, 0.0f }, { Setting::release, 1.0e4f } }, -10.0, 13.0 + toDb (2) / 4 },
    };

    for (const auto& [what, changes, keyDb, gainDb] : cases)
    {
        auto band = makeBand (changes);

        EXPECT_NEAR (responseDb (band, keyAt (keyDb), 1), gainDb, 0.02) << what;
        EXPECT_NEAR (band.getGainMeter(), gainDb, 0.2) << what;
    }
}

TEST (SubProcessor, AMonoKeyMovesOnlyTheLeftSide)
{
    auto band = makeBand();
    const auto key = keyAt (-10.0, 1);

    EXPECT_NEAR (responseDb (band, key, 0), 13.0, 0.02);
    EXPECT_NEAR (responseDb (band, key, 1), 3.0, 0.001);
    EXPECT_NEAR (band.getGainMeter(), 13.0, 0.2);

    // With the right channel silent, the meter shows the mean of both sides.
    auto silence = constant (0.0, blockSize, 2);
    // Clears the 13 dB left by the measurements, so that the next reading comes from the silent
    // block alone: (13 + 3) / 2 = 8 dB.
    band.resetGainMeter();
    band.process (silence, key);
    EXPECT_NEAR (band.getGainMeter(), 8.0, 0.02);
}

TEST (SubProcessor, KeepsMeteringWhileOff)
{
    auto band = makeBand ({ { Setting::on, 0.0f } });

    // The tone passes unchanged, yet the meter below still shows the gain that the key would have
    // given.
    EXPECT_NEAR (responseDb (band, keyAt (-10.0)), 0.0, 1.0e-6);
    EXPECT_NEAR (band.getGainMeter(), 13.0, 0.2);
}

TEST (SubProcessor, SoloPutsOutTheFilteredKey)
{
    auto band = makeBand ({ { Setting::solo, 1.0f }, { Setting::sideChainLowPass, 1000.0f } });

    // Measured at 1 kHz because the output is the key, not the 500 Hz tone. The key's RMS level of
    // -20 dB is 0.1, the same as the tone's amplitude, so what remains is the sine's peak factor
    // times the low-pass at its corner.
    EXPECT_NEAR (responseDb (band, keyAt (-20.0), 0, 1000.0), toDb (std::sqrt (2.0) * 0.707), 0.001);
}

TEST (SubProcessor, BandsKeyedTogetherMoveAsEachDoesAlone)
{
    // Side by side in one pass, no band may take another's filters, times, state or loudness. The first band's narrow
    // key stays below its knee while the second's goes above; the second band's attack, longer than its release, makes
    // its detector take the lower of its two slopes; and an odd count leaves one band over.
    const std::array<Settings, 3> settings {
        { { { Setting::sideChainLowPass, 30.0f }, { Setting::attack, 1.0f } },
          { { Setting::attack, 300.0f }, { Setting::release, 5.0f }, { Setting::threshold, -40.0f } },
          { { Setting::threshold, -40.0f }, { Setting::sideChainLowPass, 3000.0f } } }
    };
    std::array<SubProcessor, 3> together, alone;

    for (size_t band = 0; band < settings.size(); ++band)
    {
        // Both copies start from equal settings and state, so any later difference comes from the
        // way they are run.
        together[band] = makeBand (settings[band]);
        alone[band] = makeBand (settings[band]);
    }

    auto key = swellingNoise (-20.0, 12.0, blockSize * 8, 2);

    for (int start = 0; start < key.getNumSamples(); start += blockSize)
    {
        // Refers to the samples of key without copying them, which is why key is not const and
        // must outlive it.
        const Signal keyBlock (key.getArrayOfWritePointers(), 2, start, blockSize);
        // Moves all three detectors over this block, so it has to come before the addTo calls that
        // use the result. The bands run alone do both steps within process.
        SubProcessor::followKey (together, keyBlock);

        for (size_t band = 0; band < settings.size(); ++band)
        {
            // Both copies must hold the same noise, or the comparison would mean nothing.
            auto mainTogether = whiteNoise (0.5, blockSize, 2), mainAlone = mainTogether;
            {
                // The cascade's scope closes before the block is compared.
                FilterCascade cascade (mainTogether);
                together[band].addTo (cascade, keyBlock);
            }
            alone[band].process (mainAlone, keyBlock);

            for (int channel = 0; channel < 2; ++channel)
                EXPECT_EQ (toVector (mainTogether, channel), toVector (mainAlone, channel)) << band << " at " << start;
            EXPECT_EQ (together[band].getGainMeter(), alone[band].getGainMeter());
        }
    }

    // Guards against a pass in which the bands agree merely because none of them moved.
    EXPECT_NE (alone[0].getGainMeter(), alone[1].getGainMeter());
}

TEST (SubProcessor, IsRealtimeSafeWithBlocksOfChangingLength)
{
    auto band = makeBand ({ { Setting::solo, 1.0f } });

    // No length exceeds the 480 samples given to prepare. Going from 1 to 480 and back through 33
    // would expose a buffer that is resized to fit each block.
    for (const auto length : { 1, blockSize, 33, blockSize })
    {
        auto block = whiteNoise (0.5, length, 2);
        // Block and key are built out here because making them allocates, which the check would
        // report.
        const auto key = block;

        EXPECT_TRUE (isRealtimeSafe (
            [&]
            {
                // Touches each setting inside the check, so that recalculating filters and times
                // is covered as well as the processing.
                for (int id = 0; id < SubProcessor::numSettings; ++id)
                    band.setParameter (static_cast<Setting> (id), 2.0f);

                band.process (block, key);
            }));
    }
}

} // namespace q570::test
