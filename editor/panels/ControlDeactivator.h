#pragma once

#include "core/ModifiedMarker.h"
#include "core/parameters/ParameterRouter.h"
#include "editor/ShowingWatcher.h"

#include <vector>

namespace q570
{

/** Greys out each knob that the mouse passes over while Ctrl and Alt are held, and takes its effect out of the sound.

    They all come back when both keys are up, or when the panel leaves the screen.
*/
class ControlDeactivator final : public juce::Timer, private juce::MouseListener
{
public:
    using Knobs = std::vector<juce::Slider*>;

    ControlDeactivator (juce::Component& panel, ParameterRouter&, ModifiedMarker&);
    ~ControlDeactivator() override;

    /** The knobs must be named after their parameters, and outlive this object. */
    void watch (const Knobs&);

    /** Runs from the mouse entering a knob until there is nothing left to watch. */
    void timerCallback() override;

private:
    void mouseEnter (const juce::MouseEvent&) override;
    void deactivateControlOnModifierHover (juce::Slider&);
    void reactivateControls();
    void setActive (juce::Slider&, bool active);

    ParameterRouter& router;
    ModifiedMarker& marker;
    Knobs knobs;
    bool isAnyInactive = false;
    ShowingWatcher watcher;
};

} // namespace q570
