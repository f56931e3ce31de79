#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace q570
{

/** Reports when a component comes on screen or leaves it, whichever of its parents is the cause.

    It is meant to be a member of that component, which is not yet showing while it is being constructed.
*/
class ShowingWatcher final : private juce::ComponentMovementWatcher
{
public:
    ShowingWatcher (juce::Component& owner, std::function<void (bool isShowing)> callback)
        : ComponentMovementWatcher (&owner),
          onChange (std::move (callback))
    {
    }

private:
    using ComponentMovementWatcher::componentMovedOrResized;
    using ComponentMovementWatcher::componentVisibilityChanged;

    void componentMovedOrResized (bool, bool) override {}
    void componentPeerChanged() override {}
    void componentVisibilityChanged() override { onChange (getComponent()->isShowing()); }

    std::function<void (bool)> onChange;
};

} // namespace q570
