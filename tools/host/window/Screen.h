#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

struct _XDisplay;

namespace q570::host
{

/** What the X server shows, read back from it: a plug-in draws in a window of its own, out of the host's reach. */
class Screen
{
public:
    /** Throws a Failure if there is no display. */
    Screen();

    juce::Rectangle<int> getArea() const;

    /** Where a desktop window's content is, within its frame. JUCE hears of a move only some time after it. */
    juce::Rectangle<int> getAreaOf (const juce::Component& window) const;

    /** The part of `area` that is on the screen; a null image if there is none. */
    juce::Image capture (juce::Rectangle<int> area) const;

private:
    std::unique_ptr<_XDisplay, int (*) (_XDisplay*)> display;
};

} // namespace q570::host
