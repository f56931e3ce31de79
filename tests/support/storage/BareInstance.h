/*
 * Gives tests a real juce::AudioProcessor around a PluginState, without any audio work. Values go
 * in through the path that notifies the host and come back from the raw values of the value tree
 * state, while save() returns the chunk that the state writes. The private overrides are there
 * because the base class leaves them pure virtual.
 */
#pragma once

#include "core/parameters/ParameterLayout.h"
#include "core/state/PluginState.h"

namespace q570::test
{

/** A processor that has the plug-in's state and parameters, and nothing else. */
class BareInstance final : public juce::AudioProcessor
{
public:
    juce::RangedAudioParameter& parameter (Param param)
    {
        return *state.getValueTreeState().getParameter (keyOf (param));
    }

    /** The value as the parameter's listeners were told it. */
    float get (Param param) { return *state.getValueTreeState().getRawParameterValue (keyOf (param)); }
    // Takes the value in the parameter's own units, while the notifying call expects 0 to 1. In a
    // linear range from 0 to 200, 50 becomes 0.25.
    void set (Param param, float value)
    {
        parameter (param).setValueNotifyingHost (parameter (param).convertTo0to1 (value));
    }

    juce::MemoryBlock save()
    {
        juce::MemoryBlock chunk;
        state.getStateInformation (chunk);
        return chunk;
    }

    // Receives this processor while it is still being constructed; by then the AudioProcessor base
    // is complete.
    PluginState state { *this };

private:
    const juce::String getName() const override { return {}; }
    void prepareToPlay (double, int) override {}
    void releaseResources() override {}
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override {}
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    juce::AudioProcessorEditor* createEditor() override { return nullptr; }
    bool hasEditor() const override { return false; }
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return {}; }
    void changeProgramName (int, const juce::String&) override {}
    // Saving and restoring go through `state` directly, so the processor's own pair does nothing.
    void getStateInformation (juce::MemoryBlock&) override {}
    void setStateInformation (const void*, int) override {}
};

} // namespace q570::test
