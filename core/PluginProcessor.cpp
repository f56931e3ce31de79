/*
 * Connects the host's calls to the driver, the state and the presets. Parameter changes may come
 * from any thread: they go into the router, from which the audio thread picks them up at its next
 * block, and whatever may not be done there is left as an atomic flag. A 10 ms timer collects
 * those flags, reports the latency and writes Hiss Dim to the presets once it has settled. Audio
 * blocks go straight to the driver, together with the transport and rendering conditions read for
 * that block.
 */
#include "core/PluginProcessor.h"

#include "core/ProcessWideFlags.h"
#include "core/state/StoredToggle.h"

namespace q570
{

PluginProcessor::PluginProcessor (juce::int64 seed)
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo())
                          .withOutput ("Output", juce::AudioChannelSet::stereo())),
      driver (router, seed)
{
    // When constructed on another thread, the id stays null until the first timer tick fills it
    // in, and `defer` leaves its jobs to the timer until then.
    if (juce::MessageManager::existsAndIsCurrentThread())
        messageThread = juce::Thread::getCurrentThreadId();

    updateInfoStrings();

    // Listening begins before the default preset is loaded, so parameters that the load changes
    // come through `parameterChanged` as well.
    for (const auto* id : parameterIdList)
        state.getValueTreeState().addParameterListener (id, this);

    presets.loadDefaultPreset (state);
    compareSlots.reset();

    setProcessingPrecision (doublePrecision);
    startTimer (timerIntervalMs);
}

PluginProcessor::~PluginProcessor()
{
    stopTimer();

    // A change may still be waiting for its first tick or for the end of its rest. Either way no
    // further tick will come, so it is written now.
    if (hissDimChanged || ticksUntilHissDimRests > 0)
        storeHissDim();

    for (const auto* id : parameterIdList)
        state.getValueTreeState().removeParameterListener (id, this);
}

bool PluginProcessor::isBusesLayoutSupported (const BusesLayout& layout) const
{
    const auto output = layout.getMainOutputChannelSet();

    return (output == juce::AudioChannelSet::mono() || output == juce::AudioChannelSet::stereo())
           && layout.getMainInputChannelSet() == output;
}

const juce::String PluginProcessor::getProgramName (int)
{
    const auto name = state.getStateValue (keys::presetName).toString();
    return name.isNotEmpty() && name != PluginState::missingEntry ? name : juce::String (defaultPresetName);
}

void PluginProcessor::updateInfoStrings()
{
    wrapperTypeName = getWrapperTypeDescription (wrapperType);
    osName = juce::SystemStats::getOperatingSystemName();
}

void PluginProcessor::prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock)
{
    // Some hosts prepare before they know these, and the last good values serve until they do.
    if (sampleRate > 0.0)
        currentSpec.sampleRate = sampleRate;

    if (maximumExpectedSamplesPerBlock > 0)
        currentSpec.maximumBlockSize = static_cast<juce::uint32> (maximumExpectedSamplesPerBlock);

    // Without a main input the count would be 0, and the clamp still prepares one channel.
    currentSpec.numChannels = static_cast<juce::uint32> (std::clamp (getMainBusNumInputChannels(), 1, maxChannels));

    driver.prepare (currentSpec);
    // Has to follow `prepare`, which works out the delay in samples from the new sample rate.
    updateLatency();

    dimmingTransition = readDimmingTransition();
    colourBlindFlag = fromStoredToggle (presets.readSetting (keys::colourBlind), false);
    hissDimFlag = router.isOn (Param::hissDim);
    storeHissDim();
}

bool PluginProcessor::readDimmingTransition() const
{
    constexpr auto dimmingTransitionDefault = true;
    return fromStoredToggle (presets.readSetting (keys::dimmingTransition), dimmingTransitionDefault);
}

void PluginProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    driver.process (buffer, readConditions());
}

void PluginProcessor::processBlock (juce::AudioBuffer<double>& buffer, juce::MidiBuffer&)
{
    driver.process (buffer, readConditions());
}

void PluginProcessor::processBlockBypassed (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    driver.processBypassed (buffer);
}

void PluginProcessor::processBlockBypassed (juce::AudioBuffer<double>& buffer, juce::MidiBuffer&)
{
    driver.processBypassed (buffer);
}

BlockDriver::Conditions PluginProcessor::readConditions() noexcept
{
    const auto* head = getPlayHead();
    // Without a play head, or with one that gives no position, the transport counts as stopped.
    const auto position = head != nullptr ? head->getPosition() : juce::nullopt;
    playing.store (position.hasValue() && position->getIsPlaying(), std::memory_order_relaxed);

    return { isPlaying(), isNonRealtime(), dimmingTransition.load (std::memory_order_relaxed) };
}

void PluginProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    state.getStateInformation (destData);
}

void PluginProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    state.setStateInformation (data, sizeInBytes);
}

void PluginProcessor::parameterChanged (const juce::String& parameterID, float newValue)
{
    modifiedMarker.noteParameterChange (parameterID);

    if (parameterID == keys::dimmingTransition)
        dimmingTransition = newValue != 0.0f;

    // The audio thread follows a change of the tape selection by itself, fading or not, at its next block.
    const auto param = router.store (parameterID, newValue);

    // The driver reports a latency only while modulation is on and flange is off, so these two
    // parameters are the ones that can change it.
    if (param == Param::modulationOn || param == Param::flange)
    {
        defer (latencyJob);
    }
    else if (param == Param::hissDim)
    {
        // The flag acts on the hiss from the next block, while the slow write to the presets waits
        // for the timer.
        hissDimFlag = newValue != 0.0f;
        hissDimChanged = true;
    }
}

void PluginProcessor::defer (std::atomic<bool>& job)
{
    // The flag is raised before the thread is checked, so the message thread does the job at once
    // and other threads leave it for the next tick.
    job = true;

    if (juce::Thread::getCurrentThreadId() == messageThread)
        doDeferredJobs();
}

void PluginProcessor::timerCallback()
{
    messageThread = juce::Thread::getCurrentThreadId();
    doDeferredJobs();
    storeHissDimOnceRested();
}

void PluginProcessor::doDeferredJobs()
{
    // Cleared before the update, so that a change arriving meanwhile raises it again and is not
    // lost.
    if (latencyJob.exchange (false))
        updateLatency();
}

void PluginProcessor::storeHissDimOnceRested()
{
    // Each new change restarts the count at 500 / 10 = 50 ticks. If one comes with 20 ticks left,
    // the count returns to 50, and the single write follows about half a second after the last
    // change.
    if (hissDimChanged.exchange (false))
        ticksUntilHissDimRests = hissDimRestMs / timerIntervalMs;
    else if (ticksUntilHissDimRests > 0 && --ticksUntilHissDimRests == 0)
        storeHissDim();
}

void PluginProcessor::updateLatency()
{
    setLatencySamples (driver.getLatencySamples());
}

void PluginProcessor::storeHissDim()
{
    presets.writeSettingToAllPresets (router.isOn (Param::hissDim) ? 1.0 : 0.0, keys::hissDim);
}

} // namespace q570
