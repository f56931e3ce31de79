#include "tools/host/window/PluginWindow.h"

#include "tools/host/Failure.h"

namespace q570::host
{

PluginWindow::PluginWindow (juce::AudioPluginInstance& plugin, const PluginWindow* neighbour)
    : juce::DocumentWindow (plugin.getName(), juce::Colours::black, minimiseButton | closeButton)
{
    constexpr int margin = 60;

    auto* editor = plugin.createEditorIfNeeded();

    if (editor == nullptr)
        throw Failure { plugin.getName() + " has no window" };

    setUsingNativeTitleBar (true);
    setContentOwned (editor, true);
    setTopLeftPosition (margin + (neighbour != nullptr ? neighbour->getRight() : 0), margin);
    setVisible (true);
}

void PluginWindow::closeButtonPressed()
{
    juce::MessageManager::getInstance()->stopDispatchLoop();
}

} // namespace q570::host
