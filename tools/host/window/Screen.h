#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#if JUCE_WINDOWS
struct HDC__;
#else
struct _XDisplay;
#endif

namespace q570::host
{

/** What the display shows, read back from the X server or from Windows: a plug-in draws in a window of its own, out
    of the host's reach.
*/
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
#if JUCE_WINDOWS
    std::unique_ptr<HDC__, int (*) (HDC__*)> display;
#else
    std::unique_ptr<_XDisplay, int (*) (_XDisplay*)> display;
#endif
};

} // namespace q570::host
