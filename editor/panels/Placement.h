#pragma once

#include "editor/DesignGrid.h"

#include <vector>

namespace q570
{

/** One row of a panel's table of controls. */
struct Placement
{
    juce::Component& control;
    DesignArea area;
};

/** Makes the controls children of `panel`, each in front of those before it. */
inline void addAll (juce::Component& panel, const std::vector<Placement>& placements)
{
    for (const auto& placement : placements)
        panel.addAndMakeVisible (placement.control);
}

inline void placeAll (const DesignGrid& grid, const std::vector<Placement>& placements)
{
    for (const auto& [control, area] : placements)
        grid.place (control, area);
}

/** Has a drag of `heights` times the slider's own height cover its whole range. */
inline void setDragLength (juce::Slider& slider, float heights)
{
    slider.setMouseDragSensitivity (std::max (1, static_cast<int> (heights * static_cast<float> (slider.getHeight()))));
}

} // namespace q570
