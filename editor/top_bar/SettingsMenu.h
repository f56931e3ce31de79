#pragma once

#include "core/PluginProcessor.h"
#include "editor/controls/MToggleButton.h"
#include "editor/controls/SteadyPopup.h"

#include <functional>

namespace q570
{

/** The menu at the top right: the about window, the user guides, the default size and the machine-wide options. */
class SettingsMenu
{
public:
    explicit SettingsMenu (PluginProcessor&);

    /** Resets the tape machine's own settings, and opens the menu at the mouse. The menu may outlive this object. */
    void show (juce::Component& clicked);

    juce::PopupMenu build() const;
    void handleSettingsMenuResult (int itemId);

    std::function<void()> onAbout, onSetDefaultSize;

private:
    void open();
    void toggleDimmingTransition();
    void toggleHissDim();
    void toggleColourBlindMode();

    PluginProcessor& processor;

    /** Never shown: it carries the menu's edit to the host. */
    MToggleButton hissDimButton;

    bool isOpen = false;

    /** Of the size that it has in the window that it opens from; 0 is JUCE's own. */
    int itemHeight = 0;
    SteadyPopup steadiness { [this] { return isOpen; }, [this] { open(); } };

    JUCE_DECLARE_WEAK_REFERENCEABLE (SettingsMenu)
};

} // namespace q570
