#include "tools/host/window/PluginWindow.h"

#include "tools/host/Failure.h"

#if JUCE_WINDOWS
#include <windows.h>
#endif

namespace q570::host
{
namespace
{
/** JUCE's windows on Windows draw what has changed at the display's vertical blank, of which Wine 8 tells nothing:
    there a plug-in would draw its window once and never again.
*/
bool lacksVerticalBlanks()
{
#if JUCE_WINDOWS
    auto* const system = GetModuleHandleW (L"ntdll.dll");
    return system != nullptr && GetProcAddress (system, "wine_get_version") != nullptr;
#else
    return false;
#endif
}
} // namespace

PluginWindow::PluginWindow (juce::AudioPluginInstance& plugin, const PluginWindow* neighbour)
    : juce::DocumentWindow (plugin.getName(), juce::Colours::black, minimiseButton | closeButton)
{
    constexpr int margin = 60;
    constexpr int frameIntervalMs = 16;

    auto* editor = plugin.createEditorIfNeeded();

    if (editor == nullptr)
        throw Failure { plugin.getName() + " has no window" };

    setUsingNativeTitleBar (true);
    setContentOwned (editor, true);
    setTopLeftPosition (margin + (neighbour != nullptr ? neighbour->getRight() : 0), margin);
    setVisible (true);

    if (lacksVerticalBlanks())
        startTimer (frameIntervalMs);
}

void PluginWindow::closeButtonPressed()
{
    juce::MessageManager::getInstance()->stopDispatchLoop();
}

/** In place of the vertical blank, has the plug-in draw all of its window as often as a display would refresh. */
void PluginWindow::timerCallback()
{
#if JUCE_WINDOWS
    RedrawWindow (static_cast<HWND> (getWindowHandle()), nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
#endif
}

} // namespace q570::host
