#pragma once

#include "editor/controls/MSlider.h"
#include "editor/controls/MToggleButton.h"

namespace q570
{

/** A two-position lever that is dragged, or thrown by a click on the invisible hot spot at either end. Up is 1. */
struct Lever
{
    /** The drag that throws it, in heights of its slider. */
    static constexpr auto dragLength = 0.8f;

    Lever (juce::AudioProcessorValueTreeState& parameters, const juce::String& parameterId, SliderImages images)
        : slider (parameters, parameterId, images)
    {
        slider.laf.hideValueLabel();
        upperHotSpot.onClick = [this] { slider.setValue (1.0, juce::sendNotificationSync); };
        lowerHotSpot.onClick = [this] { slider.setValue (0.0, juce::sendNotificationSync); };
    }

    MSlider slider;
    MToggleButton upperHotSpot, lowerHotSpot;
};

} // namespace q570
