/*
 * Loads a VST3 bundle through JUCE, sets its parameters from text and runs audio through it in
 * blocks. A caller constructs the object, may set parameters, then calls prepare, which fixes the
 * channels, precision and block size and waits for the latency to settle. process and render come
 * after that, since they rely on the block size, precision and scratch buffer that prepare set up.
 * Trouble in loading, setting or preparing leaves as a thrown Failure.
 */
#include "tools/host/audio/HostedPlugin.h"

#include "tools/host/Failure.h"
#include "tools/host/audio/DisplayedText.h"

#include <pluginterfaces/vst/ivstaudioprocessor.h>

#include <chrono>

namespace q570::host
{
namespace
{
std::unique_ptr<juce::AudioPluginInstance> load (const juce::File& bundle)
{
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> descriptions;
    // This reason reaches the message when no description is found; a failed creation replaces it
    // with JUCE's own.
    juce::String error = "it is not a VST3 plug-in";

    if (bundle.isDirectory())
        format.findAllTypesForFile (descriptions, bundle.getFullPathName());

    // The first type found in the bundle is the one used. Its rate and block size are zero here
    // because prepare supplies the real ones.
    if (const auto* description = descriptions.getFirst())
        if (auto instance = format.createInstanceFromDescription (*description, 0.0, 0, error))
            return instance;

    throw Failure { "Cannot load " + bundle.getFullPathName().quoted() + ": " + error };
}

/** The latency that the plug-in has now. JUCE's own figure follows it only when the plug-in's message arrives. */
int askForLatency (const juce::AudioPluginInstance& instance)
{
    struct Enquiry final : juce::ExtensionsVisitor
    {
        void visitVST3Client (const VST3Client& client) override
        {
            const Steinberg::FUnknownPtr<Steinberg::Vst::IAudioProcessor> processor { client.getIComponentPtr() };
            latency = static_cast<int> (processor->getLatencySamples());
        }

        // Stays 0 when the instance presents no VST3 client to the visitor.
        int latency = 0;
    };

    Enquiry enquiry;
    instance.getExtensions (enquiry);
    return enquiry.latency;
}
} // namespace

HostedPlugin::HostedPlugin (const juce::File& bundle) : instance (load (bundle))
{
    // The plug-in keeps a plain pointer to the transport, which is declared before the instance
    // and therefore destroyed after it.
    instance->setPlayHead (&transport);
}

juce::AudioProcessorParameter& HostedPlugin::getParameter (const juce::String& name)
{
    for (auto* parameter : instance->getParameters())
        if (nameOf (*parameter).equalsIgnoreCase (name))
            return *parameter;

    throw Failure { "There is no parameter named " + name.quoted() + " (--list shows them all)" };
}

void HostedPlugin::set (const juce::String& assignment)
{
    if (! assignment.containsChar ('='))
        throw Failure { "Expected NAME=TEXT, not " + assignment.quoted() };

    // Splits at the first "=", so the text may hold further ones: "Tape SW = THRU" gives "Tape SW"
    // and "THRU".
    auto& parameter = getParameter (assignment.upToFirstOccurrenceOf ("=", false, false).trim());
    const auto text = assignment.fromFirstOccurrenceOf ("=", false, false).trim();

    // A plug-in makes some value of any text at all, so only reading it back tells whether it understood.
    const auto value = parameter.getValueForText (text);

    // Throws before setValue, so a refused text leaves the parameter as it was.
    if (! meansTheSame (text, textOf (parameter, value)))
        throw Failure { nameOf (parameter) + " cannot be " + text.quoted() + ": it runs " + rangeOf (parameter) };

    parameter.setValue (value);
}

void HostedPlugin::prepare (const Setup& setup)
{
    // A VST3 component takes a new bus arrangement only while inactive, so a repeated prepare has
    // to release first.
    instance->releaseResources();

    const auto channels = juce::AudioChannelSet::canonicalChannelSet (setup.numChannels);

    if (! instance->setBusesLayout ({ { channels }, { channels } }))
        throw Failure { instance->getName() + " does not take " + juce::String (setup.numChannels) + " channels" };

    // Allocated here so that process can reuse the memory for blocks up to this size.
    singlePrecisionBlock.setSize (setup.numChannels, setup.blockSize);
    // Precision and offline mode are part of the setup that prepareToPlay hands to the plug-in, so
    // they have to be set before it.
    instance->setProcessingPrecision (setup.precision);
    instance->setNonRealtime (setup.isOffline);
    instance->prepareToPlay (setup.sampleRate, setup.blockSize);

    // The latency message arrives only while the message loop runs. Without this wait, render
    // could cut off the wrong number of samples. Other pending callbacks, such as timers, may run
    // in here too.
    if (! runMessageLoopUntil ([this] { return instance->getLatencySamples() == askForLatency (*instance); }))
        throw Failure { instance->getName() + " did not announce its latency" };
}

void HostedPlugin::process (juce::AudioBuffer<double>& block)
{
    if (instance->isUsingDoublePrecision())
    {
        instance->processBlock (block, noMidi);
    }
    else
    {
        // The caller's block is double in either mode; here it goes through the float buffer and
        // back.
        singlePrecisionBlock.makeCopyOf (block, true);
        instance->processBlock (singlePrecisionBlock, noMidi);
        block.makeCopyOf (singlePrecisionBlock, true);
    }

    // Moved after processing, so that during a block the plug-in sees the time of its first
    // sample.
    transport.advance (block.getNumSamples());
}

juce::AudioBuffer<double> HostedPlugin::render (const juce::AudioBuffer<double>& input, int blockSize)
{
    const auto numChannels = input.getNumChannels();
    const auto latency = instance->getLatencySamples();

    // With 512 prepared, a request of 0 or 1024 becomes 512, while 100 stays 100.
    if (blockSize <= 0 || blockSize > instance->getBlockSize())
        blockSize = instance->getBlockSize();

    auto padded = input;
    // The added silence pushes the delayed tail out: 1000 samples with a latency of 64 become
    // 1064, run as blocks of 512, 512 and 40.
    padded.setSize (numChannels, input.getNumSamples() + latency, true, true);

    for (int start = 0; start < padded.getNumSamples(); start += blockSize)
    {
        // Refers to the memory of padded rather than copying it, so process writes its result in
        // place.
        juce::AudioBuffer<double> block { padded.getArrayOfWritePointers(), numChannels, start,
                                          std::min (blockSize, padded.getNumSamples() - start) };
        process (block);
    }

    juce::AudioBuffer<double> output { numChannels, input.getNumSamples() };

    // Skips the first latency samples; in the example above, samples 64 to 1063 become the output.
    for (int channel = 0; channel < numChannels; ++channel)
        output.copyFrom (channel, 0, padded, channel, latency, output.getNumSamples());

    return output;
}

bool runMessageLoopUntil (const std::function<bool()>& condition)
{
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::seconds { 20 };

    // The condition is tested first, so one that already holds returns without dispatching any
    // message.
    while (! condition())
    {
        if (Clock::now() > deadline)
            return false;

        juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
    }

    return true;
}

} // namespace q570::host
