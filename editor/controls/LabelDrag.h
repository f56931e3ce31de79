#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace q570
{

/** Lets a drag that starts on a slider's value label turn the slider, as a drag anywhere else on it does.

    The label lies over the foot of the slider, which for a small screw is half of it. A click on the label, which
    does not move, is left to the label.
*/
class LabelDrag final : public juce::MouseListener
{
public:
    explicit LabelDrag (juce::Slider& sliderToTurn) : slider (sliderToTurn) {}

    void mouseDrag (const juce::MouseEvent& drag) override
    {
        if (! drag.mouseWasDraggedSinceMouseDown() || isEditing (drag))
            return;

        if (! isForwarding)
        {
            isForwarding = true;
            slider.mouseDown (drag.withNewPosition (drag.mouseDownPosition).getEventRelativeTo (&slider));
        }

        slider.mouseDrag (drag.getEventRelativeTo (&slider));
    }

    void mouseUp (const juce::MouseEvent& release) override
    {
        if (std::exchange (isForwarding, false))
            slider.mouseUp (release.getEventRelativeTo (&slider));
    }

private:
    static bool isEditing (const juce::MouseEvent& event)
    {
        const auto* label = dynamic_cast<juce::Label*> (event.eventComponent);
        return label != nullptr && label->isBeingEdited();
    }

    juce::Slider& slider;
    bool isForwarding = false;
};

} // namespace q570
