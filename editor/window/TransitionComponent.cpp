/*
 * Darkens a window in steps of a timer, runs an action at full black and lightens it again. One
 * count, darkness, holds the progress, and a pending action means that the fade is still on its
 * way down.
 */
#include "editor/window/TransitionComponent.h"

namespace q570
{
namespace
{
constexpr int stepIntervalMs = 5;
constexpr int stepsToBlack = 10;

/** Enough to go on covering a window that grows from its shortest layout to its tallest. */
constexpr int heightInParents = 3;
} // namespace

TransitionComponent::TransitionComponent()
{
    setInterceptsMouseClicks (false, false);
}

TransitionComponent::~TransitionComponent()
{
    stopTimer();
}

void TransitionComponent::start (juce::Component& parent, std::function<void()> action)
{
    pendingAction = std::move (action);
    parent.addAndMakeVisible (this);
    setBounds (0, 0, parent.getWidth(), parent.getHeight() * heightInParents);
    startTimer (stepIntervalMs);
}

void TransitionComponent::paint (juce::Graphics& g)
{
    const auto alpha = static_cast<float> (darkness) / stepsToBlack;
    g.fillAll (juce::Colours::black.withAlpha (alpha));
}

void TransitionComponent::timerCallback()
{
    repaint();

    // Ten steps of 5 ms reach black, and the action runs on the tick after that.
    if (pendingAction && darkness < stepsToBlack)
    {
        ++darkness;
    }
    else if (pendingAction)
    {
        // The member is emptied before the call, so an action may itself start another transition.
        std::exchange (pendingAction, nullptr)();
    }
    else if (--darkness == 0)
    {
        stopTimer();
        setVisible (false);
    }
}

} // namespace q570
