#pragma once

#include "editor/window/Sections.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace q570
{

/** The sizes, in pixels, that the window may have: the shape of its design, from design size up to 90 % of the screen.

    On a screen that is too small for that, the design size is the only one.
*/
class WindowSize
{
public:
    WindowSize (Sections, juce::Rectangle<int> screen);

    /** The primary display without its task bar. */
    static juce::Rectangle<int> getScreen();

    int getDesignHeight() const noexcept { return smallest.getHeight(); }

    /** The size for a width that a state holds, which may be missing or any nonsense. */
    juce::Rectangle<int> forStoredWidth (const juce::var& width) const;

    void constrain (juce::ComponentBoundsConstrainer&) const;

private:
    juce::Rectangle<int> smallest, largest;
};

} // namespace q570
