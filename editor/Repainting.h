#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <utility>

namespace q570
{

/** Stores something that `component` draws, and repaints it only if that is a change. */
template <typename Value>
void setAndRepaint (juce::Component& component, Value& drawn, const Value& newValue)
{
    if (std::exchange (drawn, newValue) != newValue)
        component.repaint();
}

} // namespace q570
