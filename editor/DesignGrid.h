#pragma once

#include "editor/Layout.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace q570
{

/** Position and size, each cut down to whole pixels. */
inline juce::Rectangle<int> wholePixelsOf (juce::Rectangle<float> area) noexcept
{
    return { static_cast<int> (area.getX()), static_cast<int> (area.getY()), static_cast<int> (area.getWidth()),
             static_cast<int> (area.getHeight()) };
}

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

    juce::Rectangle<int> boundsOf (const DesignArea& area) const noexcept { return wholePixelsOf (areaOf (area)); }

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
