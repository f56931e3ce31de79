#include "tests/support/signals/Measurements.h"
#include "tools/host/audio/DisplayedText.h"
#include "tools/host/command_line/Options.h"

#include <gmock/gmock.h>

namespace q570::test
{
namespace
{
constexpr auto doublePrecision = juce::AudioProcessor::doublePrecision;
constexpr int oneSecond = 48000;

// Every instance drifts in its own way, so two renders of the tape path are alike only to this depth.
constexpr double driftDb = -35.0;

struct Plugin : host::HostedPlugin
{
    explicit Plugin (const juce::StringArray& assignments = {}) : HostedPlugin (host::getBuiltBundle())
    {
        for (const auto& assignment : assignments)
            set (assignment);
    }

    Signal bounce (const Signal& input, host::Setup setup = {})
    {
        setup.numChannels = input.getNumChannels();
        prepare (setup);
        return render (input);
    }

    std::vector<juce::String> getSettings()
    {
        std::vector<juce::String> settings;

        for (const auto* parameter : getInstance().getParameters())
            settings.push_back (host::assignmentOf (*parameter));

        return settings;
    }
};

/** Pink noise at `loudDb` that falls to `quietDb` for the second half of every `periodMs`. */
Signal bursts (double loudDb, double quietDb, double periodMs, int numSamples)
{
    auto signal = pinkNoise (loudDb, 48000.0, numSamples, 2);
    const auto period = juce::roundToInt (periodMs * 48.0);

    for (int start = period / 2; start < numSamples; start += period)
        signal.applyGain (start, std::min (period / 2, numSamples - start), fromDb (quietDb - loudDb));

    return signal;
}

/** Plays a signal as a host does in real time, so that the plug-in's timers run as the blocks go by. Each change
    is made before the block that starts at its sample. */
Signal play (Plugin& plugin, const Signal& input, const std::map<int, juce::String>& changes, int blockSize = 480)
{
    plugin.prepare ({ .blockSize = blockSize, .numChannels = input.getNumChannels(), .isOffline = false });
    plugin.getTransport().setPlaying (true);
    auto output = input;

    for (int start = 0; start < output.getNumSamples(); start += blockSize)
    {
        if (const auto change = changes.find (start); change != changes.end())
            plugin.set (change->second);

        juce::AudioBuffer<double> block { output.getArrayOfWritePointers(), output.getNumChannels(), start,
                                          std::min (blockSize, output.getNumSamples() - start) };
        plugin.process (block);
        juce::MessageManager::getInstance()->runDispatchLoopUntil (blockSize / 48);
    }

    return output;
}

/** The levels of consecutive pieces of `length` samples, in dB. */
std::vector<double> levelsOf (const Signal& signal, int length = 480)
{
    std::vector<double> levels;

    for (int start = 0; start + length <= signal.getNumSamples(); start += length)
        levels.push_back (rmsDb (slice (signal, start, length)));

    return levels;
}

/** The greatest change of level from one piece of `length` samples to the next, up or down, in dB. */
double largestStepDb (const Signal& signal, int length = 480)
{
    const auto levels = levelsOf (signal, length);
    double largest = 0.0;

    for (size_t i = 1; i < levels.size(); ++i)
        largest = std::max (largest, std::abs (levels[i] - levels[i - 1]));

    return largest;
}

/** The greatest difference of the two signals' levels over 10 ms, in dB. */
double mostDifferentLevelDb (const Signal& signal, const Signal& reference)
{
    constexpr int length = 480;
    double most = 0.0;

    for (int start = 0; start + length <= signal.getNumSamples(); start += length)
        most = std::max (most,
                         std::abs (rmsDb (slice (signal, start, length)) - rmsDb (slice (reference, start, length))));

    return most;
}
} // namespace

TEST (Bundle, DelaysByTheLatencyThatItReports)
{
    const struct
    {
        juce::String setting;
        double sampleRate;
        int latency;
    } cases[] { { "Modulation SW=ON", 44100.0, 48 },
                { "Modulation SW=ON", 48000.0, 52 },
                { "Modulation SW=ON", 96000.0, 105 },
                { "Modulation SW=OFF", 48000.0, 0 },
                { "Flange SW=ON", 48000.0, 0 } };

    for (const auto& [setting, sampleRate, latency] : cases)
    {
        for (const juce::String path : { "Bypass=ON", "Tape SW=THRU" })
        {
            SCOPED_TRACE (path + ", " + setting + ", " + juce::String (sampleRate));
            Plugin plugin { { path, setting } };
            plugin.prepare ({ .sampleRate = sampleRate });

            auto block = impulse (512, 2);
            plugin.process (block);

            EXPECT_EQ (plugin.getInstance().getLatencySamples(), latency);
            EXPECT_EQ (peakIndex (block), latency);
        }
    }
}

TEST (Bundle, AnnouncesALatencyThatAutomationChanges)
{
    Plugin plugin;
    plugin.prepare ({ .isOffline = false });
    auto block = constant (0.0, 512, 2);

    // Once the transport has been seen running, a change reaches the plug-in only with the audio.
    plugin.process (block);
    plugin.set ("Modulation SW=OFF");
    plugin.process (block);

    EXPECT_TRUE (host::runMessageLoopUntil ([&] { return plugin.getInstance().getLatencySamples() == 0; }));
}

TEST (Bundle, BypassGivesBackTheInputExactly)
{
    for (const auto numChannels : { 1, 2 })
    {
        const auto input = whiteNoise (0.5, oneSecond / 4, numChannels);
        Plugin plugin { { "Bypass=ON", "Input=12", "Hiss=100", "Polarity Flip=ON" } };

        EXPECT_EQ (maxDifference (plugin.bounce (input, { .blockSize = 37, .precision = doublePrecision }), input),
                   0.0);
    }
}

TEST (Bundle, FollowsTheLevelOverTheSameTimeWhateverBlocksTheHostSends)
{
    // Steps across the level points, which the voicing follows over a window of a few hundred milliseconds.
    const juce::StringArray settings { "Formula SW=456", "IPS SW=30", "Modulation SW=OFF" };
    const auto input = bursts (-10.0, -40.0, 2000.0, 4 * oneSecond);

    Plugin whole { settings }, pieces { settings };
    whole.prepare ({ .blockSize = 4096 });
    pieces.prepare ({ .blockSize = 4096 });

    // What is left comes from the dynamic bands, which average their gain over each block.
    EXPECT_LT (mostDifferentLevelDb (pieces.render (input, 64), whole.render (input)), 1.5);
}

TEST (Bundle, SoundsTheSameAtOneLevelWhicheverWayItCame)
{
    // From below, the level passes through the ranges in which the quieter tables set what the loudest agree on.
    const auto approach = [] (double fromDb)
    {
        auto input = pinkNoise (fromDb, 48000.0, 4 * oneSecond, 2);
        input.applyGain (2 * oneSecond, 2 * oneSecond, test::fromDb (-17.0 - fromDb));
        return slice (Plugin { { "Formula SW=456", "Modulation SW=OFF" } }.bounce (input), -oneSecond);
    };

    EXPECT_LT (nullDepthDb (approach (-45.0), approach (-6.0)), -80.0);
}

TEST (Bundle, GoesOnWithoutAGapWhenItLeavesTheBypass)
{
    for (const juce::String path : { "Tape SW=ON", "Tape SW=THRU" })
    {
        for (const juce::String modulation : { "Mod. Mode=Slow", "Mod. Mode=Fast" })
        {
            SCOPED_TRACE (path + ", " + modulation);
            Plugin plugin { { path, modulation, "Wow=100", "Bypass=ON" } };
            plugin.prepare ({ .blockSize = 256 });
            auto output = sine (1000.0, 0.25, 48000.0, 256 * 100, 2);

            for (int start = 0; start < output.getNumSamples(); start += 256)
            {
                plugin.set (start < 256 * 50 ? "Bypass=ON" : "Bypass=OFF");
                juce::AudioBuffer<double> block { output.getArrayOfWritePointers(), 2, start, 256 };
                plugin.process (block);
            }

            // Over each third of a millisecond from where the output first follows the input.
            const auto levels = levelsOf (slice (output, 256), 16);
            EXPECT_GT (*std::ranges::min_element (levels), rmsDb (sine (1000.0, 0.25, 48000.0, 4800)) - 6.0);
        }
    }
}

TEST (Bundle, SwitchesBetweenTapeAndThruInsideTheDip)
{
    for (const auto& [from, to] : { std::pair { "Tape SW=ON", "Tape SW=THRU" }, { "Tape SW=THRU", "Tape SW=ON" } })
    {
        SCOPED_TRACE (juce::String (from) + " to " + to);
        Plugin plugin { { from, "Modulation SW=OFF" } };
        const auto input = sine (1000.0, 0.125, 48000.0, oneSecond, 2);
        const auto output = slice (play (plugin, input, { { oneSecond / 4, to } }), oneSecond / 8);
        const auto levels = levelsOf (output);

        // The fade steps by a tenth of full gain, and the two paths differ by a little.
        EXPECT_LT (largestStepDb (output), 2.0);
        EXPECT_LT (*std::ranges::min_element (levels), levels.front() - 4.0);
    }
}

TEST (Bundle, ChangesTheHissWithTheRestOfTheMachine)
{
    const auto hiss = [] (const juce::String& speed, const std::map<int, juce::String>& changes)
    {
        Plugin plugin { { "Hiss=100", "Modulation SW=OFF", speed } };
        return play (plugin, constant (0.0, oneSecond, 2), changes);
    };
    const auto output = hiss ("IPS SW=15", { { oneSecond / 4, "IPS SW=30" } });
    const auto levelDb = [&] (double fromSeconds, double toSeconds)
    {
        const auto start = juce::roundToInt (fromSeconds * oneSecond);
        return rmsDb (slice (output, start, juce::roundToInt (toSeconds * oneSecond) - start));
    };

    // Ahead of the switch, only the first steps of the fade; after it, the hiss of 30 ips.
    EXPECT_GT (levelDb (0.26, 0.31), levelDb (0.15, 0.25) - 3.0);
    EXPECT_NEAR (levelDb (0.75, 1.0), rmsDb (slice (hiss ("IPS SW=30", {}), oneSecond * 3 / 4)), 1.0);
}

TEST (Bundle, TapeColoursMonoAsItDoesACentredStereoSignal)
{
    const auto input = sine (440.0, 0.25, 48000.0, oneSecond, 1);
    const juce::StringArray settings { "Modulation SW=OFF", "Input=6", "Output=-6" };
    const auto mono = Plugin { settings }.bounce (input);
    const auto stereo = Plugin { settings }.bounce (sine (440.0, 0.25, 48000.0, oneSecond, 2));

    EXPECT_NEAR (rmsDb (mono), rmsDb (input), 3.5);
    EXPECT_GT (nullDepthDb (mono, input), driftDb);

    for (const auto channel : { 0, 1 })
        EXPECT_LT (nullDepthDb (signalOf (toVector (stereo, channel)), mono), driftDb);
}

TEST (Bundle, SoundsTheSameInSingleAndDoublePrecision)
{
    // Both precisions can hold this input, so only the output's rounding to 24 bits sets them apart.
    juce::AudioBuffer<float> rounded;
    rounded.makeCopyOf (whiteNoise (0.2, oneSecond, 2));
    Signal input;
    input.makeCopyOf (rounded);
    constexpr double roundingDb = -144.0;

    for (const auto& [path, depthDb] : { std::pair { "Tape SW=THRU", roundingDb }, { "Modulation SW=OFF", driftDb } })
    {
        const juce::StringArray settings { path, "LS Gain=4" };
        const auto single = Plugin { settings }.bounce (input);

        EXPECT_LT (nullDepthDb (single, Plugin { settings }.bounce (input, { .precision = doublePrecision })), depthDb);
        EXPECT_GT (nullDepthDb (single, input), driftDb) << "the shelf is not heard with " << path;
    }
}

TEST (Bundle, ASavedStateRestoresTheSettingsAndTheSound)
{
    Plugin saved { { "Formula SW=456", "IPS SW=30", "Input=5.25", "Output=-7", "HS Gain=-4", "Bias LO Range=3.5",
                     "Lo-fi SW=ON", "DLY SW=ON", "DLY Ips=30 Ips", "DLY FB=40", "DLY LP=4.5 kHz", "Stage Focus=1",
                     "Polarity Flip=ON", "Modulation SW=OFF" } };
    const auto input = whiteNoise (0.2, oneSecond, 2);
    const auto sound = saved.bounce (input);

    juce::MemoryBlock state;
    saved.getInstance().getStateInformation (state);

    Plugin restored;
    EXPECT_NE (restored.getSettings(), saved.getSettings());
    restored.getInstance().setStateInformation (state.getData(), static_cast<int> (state.getSize()));

    EXPECT_EQ (restored.getSettings(), saved.getSettings());
    EXPECT_LT (nullDepthDb (restored.bounce (input), sound), driftDb);
}

} // namespace q570::test
