#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <string>

namespace q570::test
{

/** What a host hears of one parameter: "(" for a gesture's begin, ")" for its end and "v" for a run of values. */
class GestureLog final : private juce::AudioProcessorParameter::Listener
{
public:
    explicit GestureLog (juce::AudioProcessorParameter& source) : parameter (source) { parameter.addListener (this); }
    ~GestureLog() override { parameter.removeListener (this); }

    /** All since the last call. */
    std::string take() { return std::exchange (heard, {}); }

private:
    void parameterValueChanged (int, float) override { heard += heard.ends_with ('v') ? "" : "v"; }
    void parameterGestureChanged (int, bool isStarting) override { heard += isStarting ? '(' : ')'; }

    juce::AudioProcessorParameter& parameter;
    std::string heard;
};

} // namespace q570::test
