#pragma once

#include "editor/panels/PluginGUI.h"
#include "editor/top_bar/TopBar.h"
#include "editor/window/AboutOverlay.h"
#include "editor/window/TransitionComponent.h"

namespace q570
{

/** The plug-in's window: it holds the panels and the top bar, and keeps its size and sections in step with the state.

    A preset or an A/B switch changes the sound and leaves the window as it is; a state from the host changes both.
*/
class PluginEditor final : public juce::AudioProcessorEditor, public juce::MultiTimer
{
public:
    enum TimerId
    {
        followTimer = 8,  ///< notices what the host and other instances have changed
        repaintTimer = 18 ///< keeps repainting while a host catches up with a new layout
    };

    explicit PluginEditor (PluginProcessor&);
    ~PluginEditor() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    int getControlParameterIndex (juce::Component&) override;
    void timerCallback (int timerId) override;

private:
    void applyWindowSize();
    void storeWindowWidth();
    void setDefaultSize();

    void toggleSection (const char* key, bool isShown);
    void applySectionLayout();

    void refreshFromState();
    void followOutsideChanges();

    void openAboutWindow();
    void setMainControlsVisible (bool);

    PluginProcessor& plugin;
    PluginState& state = plugin.getState();

    PluginGUI pluginGUI { plugin };
    BarGUI spareBar { plugin };
    TopBar topBar { plugin };
    MToggleButton sizeButton { ButtonImages::size, MToggleButton::Mode::momentary };
    AboutOverlay about { plugin };
    TransitionComponent transition;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PluginEditor)
};

} // namespace q570
