#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace q570
{

/** Fades a window to black, has something done while it is dark, and fades it back in. Clicks pass through it. */
class TransitionComponent final : public juce::Component, public juce::Timer
{
public:
    TransitionComponent();
    ~TransitionComponent() override;

    /** A transition that is under way darkens from where it stands, and runs only the latest action. */
    void start (juce::Component& parent, std::function<void()> action);

    void paint (juce::Graphics&) override;
    void timerCallback() override;

private:
    int darkness = 0;
    std::function<void()> pendingAction;
};

} // namespace q570
