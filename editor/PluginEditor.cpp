/*
 * Builds the window around the processor and keeps it in step with the stored state.
 * applyWindowSize() carries size and sections from the state to the window: at construction, after
 * a section toggle, and when the follow timer finds sections in the state that differ from the
 * toggled ones. User actions go the other way, writing width and toggles into the state. After a
 * preset change the window's own width and sections overwrite the state's, so the layout stays.
 */
#include "editor/PluginEditor.h"

#include "core/ProcessWideFlags.h"
#include "core/state/StoredToggle.h"
#include "editor/DesignGrid.h"
#include "editor/window/DialogLook.h"
#include "editor/window/WindowSize.h"

#include <BuildInfo.h>

namespace q570
{
namespace
{
constexpr int followIntervalMs = 50;

// Each repaint waits a millisecond longer than the one before.
constexpr int firstRepaintIntervalMs = 100, lastRepaintIntervalMs = 126;
} // namespace

PluginEditor::PluginEditor (PluginProcessor& processorToEdit)
    : AudioProcessorEditor (processorToEdit),
      plugin (processorToEdit)
{
    installDialogLook();
    setOpaque (true);

    // A click anywhere gives the window itself the focus, and so the system's focus, which a value label's editor then
    // takes at once. No control takes keys, and the window uses none of its own.
    setWantsKeyboardFocus (true);

    addAndMakeVisible (pluginGUI);
    addAndMakeVisible (topBar);
    addAndMakeVisible (sizeButton);
    addChildComponent (about);

    pluginGUI.onSectionToggled = [this] (const char* key, bool isShown) { toggleSection (key, isShown); };
    topBar.presetPanel.presetChanged = [this] { refreshFromState(); };
    topBar.settingsMenu.onAbout = [this] { openAboutWindow(); };
    topBar.settingsMenu.onSetDefaultSize = [this] { setDefaultSize(); };
    about.onClose = [this] { setMainControlsVisible (true); };

    sizeButton.onClick = [this] { storeWindowWidth(); };

    state.setStateValue (buildInfo::version, keys::version);

    setResizable (true, true);
    applyWindowSize();
    // Called once here so that the stored link and the colour-blind flag show at once, not after
    // the first tick.
    followOutsideChanges();
    startTimer (followTimer, followIntervalMs);
}

PluginEditor::~PluginEditor()
{
    // Otherwise the host would hear of a last edit only when the window next opens.
    pluginGUI.getMainPanel().relayHostNotifyRequest();
}

void PluginEditor::paint (juce::Graphics& g)
{
    // setOpaque (true) promises that every pixel is painted, so the fill has to cover the whole
    // window.
    g.fillAll (juce::Colours::black);
}

void PluginEditor::resized()
{
    const auto sections = pluginGUI.getSections();
    const DesignGrid grid (*this, sections.window());

    pluginGUI.setBounds (getLocalBounds());
    topBar.setBounds (grid.pixelsUnder (layout::topBar::section));
    grid.place (sizeButton, sections.onBottomRail (layout::bottomRail::sizeButton));
    about.cover (getLocalBounds(), pluginGUI.getMainPanel().getBounds());
}

int PluginEditor::getControlParameterIndex (juce::Component& control)
{
    // A control's component name serves as its parameter ID; a name without a parameter gives -1.
    const auto* parameter = state.getValueTreeState().getParameter (control.getName());
    return parameter != nullptr ? parameter->getParameterIndex() : -1;
}

void PluginEditor::timerCallback (int timerId)
{
    if (timerId == followTimer)
    {
        followOutsideChanges();
        return;
    }

    repaint();

    // The intervals run 100, 101 and so on to 126 ms, which makes 27 repaints in about three
    // seconds. Another section change meanwhile starts again at 100.
    if (const auto interval = getTimerInterval (repaintTimer); interval < lastRepaintIntervalMs)
        startTimer (repaintTimer, interval + 1);
    else
        stopTimer (repaintTimer);
}

void PluginEditor::applyWindowSize()
{
    const auto sections = Sections::readFrom (state);
    const WindowSize rule (sections, WindowSize::getScreen());
    const auto size = rule.forStoredWidth (state.getStateValue (keys::windowWidth));

    plugin.editorDesignHeight = static_cast<float> (rule.getDesignHeight());
    // Has to precede setSize(), which calls resized() when the size changes, and that lays
    // everything out by the sections pluginGUI holds.
    pluginGUI.setSections (sections);
    rule.constrain (*getConstrainer());
    setSize (size.getWidth(), size.getHeight());
}

void PluginEditor::storeWindowWidth()
{
    state.setStateValue (getWidth(), keys::windowWidth);
    plugin.hostNotifyRequest = true;
}

void PluginEditor::setDefaultSize()
{
    plugin.getPresets().writeSetting (getWidth(), keys::windowWidth);
    storeWindowWidth();
}

void PluginEditor::toggleSection (const char* key, bool isShown)
{
    plugin.getPresets().writeSetting (toStoredToggle (isShown), key);
    state.setStateValue (toStoredToggle (isShown), key);
    transition.start (*this, [this] { applySectionLayout(); });
}

void PluginEditor::applySectionLayout()
{
    // applyWindowSize() works from the stored width. Without this, a window dragged from 800 to
    // 1000 pixels since the last store would be sized from 800 again.
    storeWindowWidth();
    applyWindowSize();
    startTimer (repaintTimer, firstRepaintIntervalMs);
}

void PluginEditor::refreshFromState()
{
    // Unlike storeWindowWidth(), this does not raise hostNotifyRequest. If the sections were not
    // written back too, the next followOutsideChanges() could find a difference and change the
    // layout.
    state.setStateValue (getWidth(), keys::windowWidth);
    pluginGUI.getToggledSections().writeTo (state);
    pluginGUI.getMainPanel().refreshFromState();
    plugin.getRouter().request (Request::resetGainMeters);
}

void PluginEditor::followOutsideChanges()
{
    if (Sections::readFrom (state) != pluginGUI.getToggledSections())
        applyWindowSize();

    pluginGUI.getMainPanel().showStoredLink (juce::dontSendNotification);
    pluginGUI.setColourBlind (colourBlindFlag);
}

void PluginEditor::openAboutWindow()
{
    plugin.updateInfoStrings();
    about.openOver (*this);
    // These stay hidden until about.onClose shows them again.
    setMainControlsVisible (false);
}

void PluginEditor::setMainControlsVisible (bool visible)
{
    pluginGUI.setVisible (visible);
    topBar.setVisible (visible);
    sizeButton.setVisible (visible);
}

} // namespace q570
