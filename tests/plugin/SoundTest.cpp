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

TEST (Bundle, DriftsAlikeInEveryInstanceThatTheEnvironmentSeeds)
{
    const auto input = whiteNoise (0.2, oneSecond, 2);
    const juce::StringArray settings { "Lo-fi SW=ON", "Hiss=50" };
    const auto unseeded = Plugin { settings }.bounce (input);

    setenv ("Q570_SEED", "570", 1);
    const auto seeded = Plugin { settings }.bounce (input);
    const auto seededAgain = Plugin { settings }.bounce (input);
    unsetenv ("Q570_SEED");

    EXPECT_LT (nullDepthDb (seeded, seededAgain), -300.0); // alike to the last bit
    EXPECT_GT (nullDepthDb (seeded, unseeded), -80.0);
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
