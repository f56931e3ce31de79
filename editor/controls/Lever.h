#pragma once

#include "editor/controls/MSlider.h"
#include "editor/controls/MToggleButton.h"

namespace q570
{

/** A two-position lever that is dragged, thrown by a click on it, or by a click on the invisible hot spot at either
    end. Up is 1.
*/
struct Lever final : private juce::MouseListener
{
    /** The drag that throws it, in heights of its slider. */
    static constexpr auto dragLength = 0.8f;

    Lever (juce::AudioProcessorValueTreeState& parameters, const juce::String& parameterId, SliderImages images)
        : slider (parameters, parameterId, images)
    {
        slider.laf.hideValueLabel();
        slider.addMouseListener (this, false);
        upperHotSpot.onClick = [this] { slider.setValue (1.0, juce::sendNotificationSync); };
        lowerHotSpot.onClick = [this] { slider.setValue (0.0, juce::sendNotificationSync); };
    }

    ~Lever() override { slider.removeMouseListener (this); }

    MSlider slider;
    MToggleButton upperHotSpot, lowerHotSpot;

private:
    void mouseUp (const juce::MouseEvent& release) override
    {
        if (release.mouseWasClicked() && release.getNumberOfClicks() == 1 && slider.isEnabled())
            slider.setValue (slider.getValue() < 0.5 ? 1.0 : 0.0, juce::sendNotificationSync);
    }

    JUCE_DECLARE_NON_COPYABLE (Lever)
};

} // namespace q570
