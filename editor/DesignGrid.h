#pragma once

#include "editor/Layout.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace q570
{

/** Turns the design units of a section into the pixels of the component that shows it. */
class DesignGrid
{
public:
    /** Only the size of `section` counts: it is stretched over the whole of `panel`. */
    DesignGrid (const juce::Component& panel, const DesignArea& section) noexcept
        : pixels (panel.getLocalBounds().toFloat()),
          units (section)
    {
    }

    /** Exact, so that a picture drawn there lines up with the background. */
    juce::Rectangle<float> areaOf (const DesignArea& area) const noexcept
    {
        return { area.x * pixels.getWidth() / units.width, area.y * pixels.getHeight() / units.height,
                 area.width * pixels.getWidth() / units.width, area.height * pixels.getHeight() / units.height };
    }

    /** Position and size, each cut down to whole pixels. */
    juce::Rectangle<int> boundsOf (const DesignArea& area) const noexcept
    {
        const auto exact = areaOf (area);
        return { static_cast<int> (exact.getX()), static_cast<int> (exact.getY()), static_cast<int> (exact.getWidth()),
                 static_cast<int> (exact.getHeight()) };
    }

    /** Every pixel that a picture drawn in `area` touches: what to repaint when it changes. */
    juce::Rectangle<int> pixelsUnder (const DesignArea& area) const noexcept
    {
        return areaOf (area).getSmallestIntegerContainer();
    }

    void place (juce::Component& child, const DesignArea& area) const { child.setBounds (boundsOf (area)); }

private:
    juce::Rectangle<float> pixels;
    DesignArea units;
};

} // namespace q570
