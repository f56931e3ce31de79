#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace q570::host
{

juce::String nameOf (const juce::AudioProcessorParameter&);

/** The text that a parameter shows for a value from 0 to 1. */
juce::String textOf (const juce::AudioProcessorParameter&, float value);

/** "NAME=TEXT" for a parameter as it stands. */
juce::String assignmentOf (const juce::AudioProcessorParameter&);

/** "from ... to ...", in the texts of a parameter's two ends. */
juce::String rangeOf (const juce::AudioProcessorParameter&);

/** Whether `typed` says what a parameter shows: the same words, or a number that rounds to the number shown.
    The unit may be left out, "k" stands for a thousand, and 1 and 0 stand for "ON" and "OFF".
*/
bool meansTheSame (const juce::String& typed, const juce::String& shown);

} // namespace q570::host
