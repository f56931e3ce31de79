/*
 * Runs the main panel: it places the controls, sets the lamps by bypass and THRU, and keeps the
 * link button, the knob linker and the stored state in agreement. A click on the link button goes
 * to the linker and the state, while refreshFromState brings the stored value back to the button.
 * A request flag on the processor is passed on by flipping another button.
 */
#include "editor/panels/MainGUI.h"

#include "core/state/StoredToggle.h"

namespace q570
{
namespace
{
namespace areas = layout::mainPanel;

constexpr int relayIntervalMs = 250;
constexpr auto linkedDefault = true;

// Each lamp's picture reaches further out than the lamp and its legend.
const juce::Rectangle<float> leftLampHitArea { 0.3f, 0.0f, 0.8f, 1.0f }, rightLampHitArea { 0.0f, 0.0f, 0.75f, 1.0f };
} // namespace

MainGUI::LampedKnob::LampedKnob (juce::AudioProcessorValueTreeState& parameters,
                                 const char* switchKey,
                                 const char* knobKey,
                                 SliderImages images)
    : button (parameters, switchKey, ButtonImages::sectionLed),
      knob (parameters, knobKey, images)
{
    // The low knob's lamp takes the area that leaves out the picture's left part, and the others
    // take the one that leaves out the right.
    button.setHitArea (images == SliderImages::lowKnob ? leftLampHitArea : rightLampHitArea);
    knob.onValueChange = [this] { button.laf.setLinkedSliderValue (knob); };
    // Called once by hand, because the lamp must match the knob's value before anything moves it.
    // The callback holds this object's address, so the object must stay where it was built.
    knob.onValueChange();
}

MainGUI::MainGUI (PluginProcessor& processorToEdit)
    : processor (processorToEdit),
      placements { { meterL, areas::meterL },
                   { meterR, areas::meterR },
                   { linkButton, areas::linkButton },
                   { inputKnob, areas::inputKnob },
                   { outputKnob, areas::outputKnob },
                   { shelfPosSwitch.slider, areas::shelfPosSwitch },
                   { shelfPosSwitch.upperHotSpot, areas::shelfUpperHotSpot },
                   { shelfPosSwitch.lowerHotSpot, areas::shelfLowerHotSpot },
                   { lowShelf.knob, areas::lsGainKnob },
                   { lowShelf.button, areas::lsButton },
                   { highShelf.knob, areas::hsGainKnob },
                   { highShelf.button, areas::hsButton },
                   { biasLo.button, areas::biasLoButton },
                   { biasLo.knob, areas::biasLoKnob },
                   { biasHi.button, areas::biasHiButton },
                   { biasHi.knob, areas::biasHiKnob },
                   { tapeModeSwitch, areas::tapeModeSwitch },
                   { tapeFormulaSwitch, areas::tapeFormulaSwitch },
                   { tapeSpeedSwitch, areas::tapeSpeedSwitch } }
{
    setOpaque (true);
    addAll (*this, placements);
    meterL.pairWith (meterR);

    linkButton.onClick = [this] { storeLink(); };
    tapeModeSwitch.onValueChange = [this] { updateLamps(); };

    // Silent, so that showing the stored value does not count as a click, which would store it
    // again and raise a request to the host.
    showStoredLink (juce::dontSendNotification);
    updateLamps();
    startTimer (relayIntervalMs);
}

MainGUI::~MainGUI()
{
    // No tick may arrive once the members start to go.
    stopTimer();
}

std::vector<juce::Slider*> MainGUI::getDeactivatableKnobs()
{
    return { &lowShelf.knob, &highShelf.knob, &biasLo.knob, &biasHi.knob };
}

void MainGUI::setColourBlind (bool colourBlind)
{
    for (auto* section : getLampedKnobs())
        section->button.laf.setColourBlind (colourBlind);
}

void MainGUI::refreshFromState()
{
    bandEditor.refreshFromState();
    // Here a button that changes also sends its click, so storeLink runs and the host is notified.
    showStoredLink (juce::sendNotificationSync);
}

void MainGUI::showStoredLink (juce::NotificationType notification)
{
    const auto isLinked = fromStoredToggle (processor.getState().getStateValue (keys::link), linkedDefault);

    linkButton.setToggleState (isLinked, notification);
    // The linker is set directly as well, since a silent or unchanged button sends no click.
    ioLinker.setLinked (isLinked);
}

void MainGUI::storeLink()
{
    ioLinker.setLinked (linkButton.getToggleState());
    processor.getState().setStateValue (toStoredToggle (linkButton.getToggleState()), keys::link);
    processor.hostNotifyRequest = true;
}

void MainGUI::relayHostNotifyRequest()
{
    // Reading the flag also clears it, so one request gives one flip, and requests that pile up in
    // between merge into one. The flip itself is the signal; on and off mean nothing different
    // here.
    if (std::exchange (processor.hostNotifyRequest, false))
        infoDumpButton.setToggleState (! infoDumpButton.getToggleState(), juce::sendNotificationSync);
}

void MainGUI::paint (juce::Graphics& g)
{
    backgroundImage.draw (g, getLocalBounds().toFloat());

    // Painted before the children, so the overlay covers the background but not the controls.
    if (bypass.isOn())
        bypassOverlayImage.draw (g, getLocalBounds().toFloat());
}

void MainGUI::resized()
{
    const DesignGrid grid (*this, areas::section);

    placeAll (grid, placements);
    inputKnob.laf.placeValueLabel (grid, areas::inputLabel);
    outputKnob.laf.placeValueLabel (grid, areas::outputLabel);
    highShelf.knob.laf.placeValueLabel (grid, areas::hsGainLabel);
    setDragLength (shelfPosSwitch.slider, Lever::dragLength);
    // The band editor's parts are placed on the same grid, so their areas share the main panel's
    // design units.
    bandEditor.layOut (grid);
}

void MainGUI::showBypass()
{
    updateLamps();
    // The overlay belongs to paint, so refreshing the lamps alone would not show or remove it.
    repaint();
}

void MainGUI::updateLamps()
{
    const auto isBypassed = bypass.isOn();
    // Any value but zero counts as THRU.
    const auto isThru = tapeModeSwitch.getValue() != 0.0;

    // The mode switch stays lit in THRU, as it is the way back to tape, while the formula and
    // speed switches go dark with the tape out of use. The link and section lamps below follow
    // bypass alone.
    tapeModeSwitch.laf.setActive (! isBypassed);
    tapeFormulaSwitch.laf.setActive (! isBypassed && ! isThru);
    tapeSpeedSwitch.laf.setActive (! isBypassed && ! isThru);
    linkButton.laf.selectFrameSet (isBypassed);

    for (auto* section : getLampedKnobs())
        section->button.laf.selectFrameSet (isBypassed);
}

} // namespace q570
