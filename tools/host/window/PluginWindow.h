#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace q570::host
{

/** A desktop window that shows a plug-in's editor and keeps to its size. Its close button ends the message loop. */
class PluginWindow final : public juce::DocumentWindow, private juce::Timer
{
public:
    /** Opens near the screen's top left corner, or to the right of `neighbour`. Throws a Failure if there is no editor. */
    explicit PluginWindow (juce::AudioPluginInstance&, const PluginWindow* neighbour = nullptr);

    void closeButtonPressed() override;

private:
    void timerCallback() override;
};

} // namespace q570::host
