/*
 * Builds a toggle button through constructors that chain from parameter to name to images, and
 * limits its clicks to part of its bounds.
 */
#include "editor/controls/MToggleButton.h"

namespace q570
{

MToggleButton::MToggleButton (ButtonImages images, Mode mode) : laf (*this, images, mode) {}

MToggleButton::MToggleButton (const juce::String& name, ButtonImages images) : MToggleButton (images)
{
    setName (name);
}

MToggleButton::MToggleButton (juce::AudioProcessorValueTreeState& parameters,
                              const juce::String& parameterId,
                              ButtonImages images)
    : MToggleButton (parameterId, images)
{
    // An unknown ID leaves the button without an attachment.
    if (auto* parameter = parameters.getParameter (parameterId))
        attachment.emplace (*parameter, *this);
}

bool MToggleButton::hitTest (int x, int y)
{
    // Fractions of 0.5, 0, 0.5, 1 leave just the right half clickable.
    return getLocalBounds().toFloat().getProportion (hitArea).contains (juce::Point { x, y }.toFloat());
}

} // namespace q570
