#pragma once

#include "core/BlockDriver.h"
#include "core/ModifiedMarker.h"
#include "core/presets/PresetStore.h"
#include "core/state/CompareSlots.h"
#include "core/state/PluginState.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace q570
{

/** The plug-in as the host sees it: a front desk that owns the sound, the state and the presets.

    Its timer does what the audio thread may not: reporting the latency and writing settings.
*/
class PluginProcessor final : public juce::AudioProcessor,
                              public juce::AudioProcessorValueTreeState::Listener,
                              public juce::Timer
{
public:
    /** The timer's period, and how long Hiss Dim has to keep its value before it is written into the presets. */
    static constexpr int timerIntervalMs = 10, hissDimRestMs = 500;

    /** Two instances with one `seed` hiss and drift alike. */
    explicit PluginProcessor (juce::int64 seed = juce::Random().nextInt64());
    ~PluginProcessor() override;

    const juce::String getName() const override { return productName; }
    bool supportsDoublePrecisionProcessing() const override { return true; }
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    bool isBusesLayoutSupported (const BusesLayout&) const override;
    juce::AudioProcessorParameter* getBypassParameter() const override { return bypassParameter; }

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    /** The one program bears the name of the preset that the state comes from. */
    const juce::String getProgramName (int) override;
    void changeProgramName (int, const juce::String&) override {}

    bool hasEditor() const override;
    juce::AudioProcessorEditor* createEditor() override;

    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    void processBlock (juce::AudioBuffer<double>&, juce::MidiBuffer&) override;
    void processBlockBypassed (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    void processBlockBypassed (juce::AudioBuffer<double>&, juce::MidiBuffer&) override;

    void getStateInformation (juce::MemoryBlock&) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    /** Takes a new value from any thread. Besides the host parameters it knows the mix, the band selector and the
        audio dimming transition. */
    void parameterChanged (const juce::String& parameterID, float newValue) override;

    void timerCallback() override;

    PluginState& getState() noexcept { return state; }
    PresetStore& getPresets() noexcept { return presets; }
    CompareSlots& getCompareSlots() noexcept { return compareSlots; }
    ModifiedMarker& getModifiedMarker() noexcept { return modifiedMarker; }
    const TapeSelectionFade& getTapeSelectionFade() const noexcept { return driver.getTapeSelectionFade(); }
    ParameterRouter& getRouter() noexcept { return router; }
    LevelMeters& getMeters() noexcept { return driver.getMeters(); }
    const EngineReadings& getEngineReadings() const noexcept { return driver.getEngineReadings(); }

    /** Whether the host's transport was running during the last block. */
    bool isPlaying() const noexcept { return playing.load (std::memory_order_relaxed); }

    /** Whether the stored setting asks for a fade around a change of tape selection. */
    bool readDimmingTransition() const;

    /** Brings `wrapperTypeName` and `osName` up to date. */
    void updateInfoStrings();

    // The editor's, on the message thread. They live here because they outlast the window.
    juce::String wrapperTypeName, osName;
    float editorDesignHeight = 100.0f;
    bool hostNotifyRequest = false;

private:
    BlockDriver::Conditions readConditions() noexcept;
    void defer (std::atomic<bool>& job);
    void doDeferredJobs();
    void updateLatency();
    void storeHissDimOnceRested();
    void storeHissDim();

    PluginState state { *this };
    PresetStore presets;
    CompareSlots compareSlots { state };
    ModifiedMarker modifiedMarker { state };
    ParameterRouter router { state.getValueTreeState() };
    BlockDriver driver;
    juce::AudioProcessorParameter* bypassParameter = state.getValueTreeState().getParameter (keys::bypass);

    juce::dsp::ProcessSpec currentSpec { 44100.0, 512, 2 };

    std::atomic<bool> playing { false }, dimmingTransition { true };
    std::atomic<bool> latencyJob { false }, hissDimChanged { false };

    // Automation may move Hiss Dim at every block, and each write reads every preset.
    int ticksUntilHissDimRests = 0;

    // Asking the MessageManager takes a mutex in some versions of JUCE.
    std::atomic<juce::Thread::ThreadID> messageThread { nullptr };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PluginProcessor)
};

} // namespace q570
