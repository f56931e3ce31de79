#pragma once

#include "tools/host/audio/Transport.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>

namespace q570::host
{

/** How the host runs a plug-in. */
struct Setup
{
    double sampleRate = 48000.0;
    int blockSize = 512;
    int numChannels = 2;
    juce::AudioProcessor::ProcessingPrecision precision = juce::AudioProcessor::singlePrecision;
    bool isOffline = true;
};

/** One instance of a VST3 plug-in, reached through its binary alone.
    All but `process` belongs to the message thread, and throws a Failure when it cannot do as asked.
*/
class HostedPlugin
{
public:
    explicit HostedPlugin (const juce::File& bundle);

    juce::AudioPluginInstance& getInstance() noexcept { return *instance; }
    Transport& getTransport() noexcept { return transport; }

    /** Finds a parameter by its displayed name, in any case. */
    juce::AudioProcessorParameter& getParameter (const juce::String& name);

    /** Sets a parameter from "NAME=TEXT", where the text is one that the parameter can show. */
    void set (const juce::String& assignment);

    /** Returns once the plug-in is ready and the host has been told its latency. */
    void prepare (const Setup&);

    /** Processes one block, of at most the prepared size, in the prepared precision. */
    void process (juce::AudioBuffer<double>& block);

    /** Processes a whole signal block by block, in blocks of the prepared size unless `blockSize` is smaller.
        The result has the input's length, and the latency taken off. */
    juce::AudioBuffer<double> render (const juce::AudioBuffer<double>& input, int blockSize = 0);

private:
    Transport transport;
    std::unique_ptr<juce::AudioPluginInstance> instance;
    juce::AudioBuffer<float> singlePrecisionBlock;
    juce::MidiBuffer noMidi;
};

/** Runs the message loop until `condition` holds. Gives up, and returns false, after many seconds. */
bool runMessageLoopUntil (const std::function<bool()>& condition);

} // namespace q570::host
