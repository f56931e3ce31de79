/*
 * Drives the processor as a host does, through parameters, prepare and process calls, and ticks
 * its timer by hand instead of waiting for it. The tests cover bus layouts, latency, starting
 * presets, machine-wide settings, hiss and the marker for modified presets. Some of the state they
 * touch outlives a processor: stored presets and settings, and process-wide flags. A test that
 * depends on such a value therefore sets or checks it first.
 */
#include "core/PluginProcessor.h"

#include "core/ProcessWideFlags.h"
#include "tests/support/application/Track.h"
#include "tests/support/signals/Measurements.h"

#include <gtest/gtest.h>

#include <thread>

namespace q570::test
{

namespace
{
const auto noise = whiteNoise (0.1, 512, 2);

void onAnotherThread (const std::function<void()>& work)
{
    // Joining at once keeps captured references valid and lets the caller read the result without
    // a race.
    std::thread (work).join();
}
} // namespace

TEST (PluginProcessor, TakesMonoOrStereoWithAsManyOutputsAsInputs)
{
    using Set = juce::AudioChannelSet;
    const PluginProcessor processor;
    const auto accepts = [&] (const Set& in, const Set& out) {
        return processor.checkBusesLayoutSupported ({ { in }, { out } });
    };

    EXPECT_TRUE (accepts (Set::mono(), Set::mono()));
    EXPECT_TRUE (accepts (Set::stereo(), Set::stereo()));
    EXPECT_FALSE (accepts (Set::mono(), Set::stereo()));
    EXPECT_FALSE (accepts (Set::stereo(), Set::mono()));
    EXPECT_FALSE (accepts (Set::createLCR(), Set::createLCR()));
}

TEST (PluginProcessor, ReportsTheModulationDelayAsLatency)
{
    // The delay is about 1.09 ms at each rate, in whole samples: 52 / 48000 = 1.083 ms and 105 /
    // 96000 = 1.094 ms.
    for (const auto& [rate, latency] : { std::pair { 44100.0, 48 }, { 48000.0, 52 }, { 96000.0, 105 } })
        EXPECT_EQ (Track ({}, { rate }).processor.getLatencySamples(), latency);

    Track track;
    track.set (Param::flange, 1.0f);
    EXPECT_EQ (track.processor.getLatencySamples(), 0);

    // From any other thread the report waits for the timer.
    onAnotherThread ([&] { track.set (Param::flange, 0.0f); });
    EXPECT_EQ (track.processor.getLatencySamples(), 0);
    track.processor.timerCallback();
    EXPECT_EQ (track.processor.getLatencySamples(), 52);
}

TEST (PluginProcessor, StartsFromTheDefaultPresetInBothCompareSlots)
{
    Track first ({ { Param::output, -6.0f } });
    auto& presets = first.processor.getPresets();
    // A new instance starts from the first preset in the list, so it is overwritten here before
    // the second processor is built.
    ASSERT_TRUE (presets.savePreset (first.processor.getState(), presets.listPresets().front()));

    PluginProcessor second;
    EXPECT_NEAR (second.getRouter().getValue (Param::output), -6.0f, 1.0e-3);
    // The other slot must hold the preset as well, and not the layout's default of 0 dB.
    second.getCompareSlots().switchTo (true);
    EXPECT_NEAR (second.getRouter().getValue (Param::output), -6.0f, 1.0e-3);
}

TEST (PluginProcessor, FillsTheCompareSlotsEvenIfTheDefaultPresetIsDamaged)
{
    // A temporary processor supplies the list, and the file is spoilt before the Track below is
    // built and tries to load it.
    ASSERT_TRUE (PluginProcessor().getPresets().listPresets().front().replaceWithText ("not a preset"));

    Track edited ({ { Param::output, -6.0f } });
    edited.processor.getCompareSlots().switchTo (true);
    EXPECT_NEAR (edited.processor.getRouter().getValue (Param::output), 0.0f, 1.0e-3);
}

TEST (PluginProcessor, ReadsTheMachineWideSettingsWhenPrepared)
{
    Track track;
    // A flag left on by an earlier test would make the check after prepare meaningless.
    EXPECT_FALSE (colourBlindFlag);

    // Both settings are written after the Track was built, so it is prepare that has to pick them
    // up.
    track.processor.getPresets().writeSettingToAllPresets (2.0, keys::colourBlind);
    track.processor.getPresets().writeSettingToAllPresets (1, keys::dimmingTransition);
    track.prepare ({});
    // The flag is shared by the whole process, so it is read and cleared in one step.
    EXPECT_TRUE (colourBlindFlag.exchange (false));

    // A change before the first block never fades, so without this render the last check would
    // pass even with the fade enabled.
    track.render (noise);
    track.set (Param::tapeSpeed, 1.0f);
    track.render (noise);
    EXPECT_FALSE (track.processor.getTapeSelectionFade().isUnderWay());
}

TEST (PluginProcessor, WritesHissDimOffTheThreadThatChangedItOnceItHasRested)
{
    constexpr int ticksToRest = PluginProcessor::hissDimRestMs / PluginProcessor::timerIntervalMs;
    auto track = std::make_unique<Track>();
    auto& processor = track->processor;
    // This is a copy, so it can still read the settings after track.reset() has destroyed the
    // processor.
    const auto presets = processor.getPresets();
    presets.writeSetting (0.0, keys::hissDim);

    const auto tickFor = [&] (int ticks)
    {
        for (int tick = 0; tick < ticks; ++tick)
            processor.timerCallback();
    };

    // As automation that moves it at every block, from the host's thread and from the window's.
    for (int block = 1; block < 3 * ticksToRest; ++block)
    {
        // The values alternate and the last block is 3 * ticksToRest - 1, so they end on 1 only
        // while ticksToRest is even: with 4 ticks, the last block is 11.
        const auto value = static_cast<float> (block % 2);
        block % 3 == 0 ? track->set (Param::hissDim, value)
                       : onAnotherThread ([&] { track->set (Param::hissDim, value); });
        tickFor (1);
    }

    // The flag follows at once, but no write has happened because each tick found a fresh change.
    EXPECT_TRUE (hissDimFlag);
    EXPECT_EQ (presets.readSetting (keys::hissDim).toString(), "0.0");

    // The loop already ticked once after its last change, so this makes ticksToRest ticks in all,
    // and the write comes with the next one.
    tickFor (ticksToRest - 1);
    EXPECT_EQ (presets.readSetting (keys::hissDim).toString(), "0.0");
    tickFor (1);
    EXPECT_EQ (presets.readSetting (keys::hissDim).toString(), "1.0");

    // Nor is the last change lost with an instance that goes before it has rested.
    track->set (Param::hissDim, 0.0f);
    tickFor (1);
    track.reset();
    EXPECT_EQ (presets.readSetting (keys::hissDim).toString(), "0.0");
}

TEST (PluginProcessor, GivesEachInstanceItsOwnHiss)
{
    std::array<Signal, 2> hisses;

    for (auto& hiss : hisses)
    {
        PluginProcessor processor;
        processor.parameterChanged (keys::hiss, 100.0f);
        processor.prepareToPlay (48000.0, 512);

        juce::MidiBuffer midi;
        // The input is silent, so what comes out is hiss.
        hiss = constant (0.0, 4096, 2);
        processor.processBlock (hiss, midi);
    }

    // Unrelated noises differ by more than the level of either.
    EXPECT_GT (nullDepthDb (hisses[0], hisses[1]), 0.0);
}

TEST (ModifiedMarker, MarksParameterChangesOnlyWhileWatching)
{
    Track track;
    auto& marker = track.processor.getModifiedMarker();

    track.set (Param::wow, 20.0f);
    marker.startWatching();
    // Neither the change made before watching began nor a new prepare may set the marker.
    track.prepare ({});
    marker.timerCallback();
    EXPECT_FALSE (marker.isModified());

    track.set (Param::wow, 30.0f);
    marker.timerCallback();
    EXPECT_TRUE (marker.isModified());

    track.set (Param::wow, 40.0f);
    // Clearing must also drop the change to 40 that the timer has not seen yet.
    marker.clearModifiedFlag();
    marker.timerCallback();
    EXPECT_FALSE (marker.isModified());
}

} // namespace q570::test
