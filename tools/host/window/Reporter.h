#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <mutex>
#include <ostream>

namespace q570::host
{

/** Prints lines for a script to read at once, among them one for every edit that a plug-in tells its host of. */
class Reporter final : private juce::AudioProcessorParameter::Listener
{
public:
    Reporter (juce::AudioProcessor&, std::ostream&);
    ~Reporter() override;

    void print (const juce::String& line);

private:
    void parameterValueChanged (int index, float) override;
    void parameterGestureChanged (int index, bool isStarting) override;

    const juce::Array<juce::AudioProcessorParameter*> parameters;
    std::ostream& output;
    std::mutex outputMutex; // without a window, the plug-in's messages come on a thread of its own
};

} // namespace q570::host
