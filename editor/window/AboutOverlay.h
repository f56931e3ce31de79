#pragma once

#include "editor/panels/VersionWindowGui.h"

#include <functional>

namespace q570
{

/** Shows the about window over a blurred picture of the editor, until a click anywhere but on its web link. */
class AboutOverlay final : public juce::Component
{
public:
    explicit AboutOverlay (PluginProcessor&);

    /** Takes the picture of `window` as it is now, and covers it. */
    void openOver (juce::Component& window);

    /** The about window is half as wide as the main panel and as tall, and keeps to the middle. */
    void cover (juce::Rectangle<int> window, juce::Rectangle<int> mainPanel);

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;

    std::function<void()> onClose;

private:
    VersionWindowGui aboutWindow;
    juce::Image blurredSnapshot;
};

} // namespace q570
