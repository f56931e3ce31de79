/*
 * Runs the lower bar: it places the controls, keeps their lamps in step with bypass, THRU and the
 * section buttons, and draws a dark veil in THRU. A change of THRU starts a timer that moves
 * dimSteps towards its target one step at a time, and paintOverChildren turns that count into
 * darkness.
 */
#include "editor/panels/BarGUI.h"

namespace q570
{
namespace
{
namespace areas = layout::lowerBar;

constexpr auto knobDragLength = 2.0f;

// The full change takes 8 steps of 25 ms, 200 ms in all, and ends at an alpha of 8 * 0.05 = 0.4.
constexpr int dimIntervalMs = 25, stepsToDim = 8;
constexpr auto dimAlphaPerStep = 0.05f;

/** The metal, without the wood around it. */
const juce::Rectangle<float> dimmedFractions { 0.05f, 0.0f, 0.9f, 0.88f };
} // namespace

BarGUI::BarGUI (PluginProcessor& processor)
    : parameters (processor.getState().getValueTreeState()),
      bypass (processor, Param::bypass, [this] { updateLamps(); }),
      thru (processor, Param::tapeMode, [this] { startDimming(); }),
      placements { { wfButton, areas::wfButton },
                   { modModeSwitch.slider, areas::modModeSwitch },
                   { modModeSwitch.lowerHotSpot, areas::modModeLowerHotSpot },
                   { modModeSwitch.upperHotSpot, areas::modModeUpperHotSpot },
                   { flutterKnob, areas::flutterKnob },
                   { wowKnob, areas::wowKnob },
                   { flangeButton, areas::flangeButton },
                   { lofiButton, areas::lofiButton },
                   { lofiRangeKnob, areas::lofiRangeKnob },
                   { dlyRateSwitch, areas::dlyRateSwitch },
                   { dlyFeedbackKnob, areas::dlyFeedbackKnob },
                   { dlyOffsetKnob, areas::dlyOffsetKnob },
                   { dlyBlendKnob, areas::dlyBlendKnob },
                   { dlyLowPassKnob, areas::dlyLowPassKnob },
                   { dlyHighPassKnob, areas::dlyHighPassKnob },
                   { dlyButton, areas::dlyButton } }
{
    // This promises JUCE that paint covers the whole bar, so nothing behind it gets drawn.
    setOpaque (true);
    addAll (*this, placements);

    lofiButton.setHitArea ({ 0.0f, 0.0f, 0.6f, 1.0f });
    dlyRateSwitch.setHitRect ({ 0.0f, 0.0f, 0.35f, 1.0f });

    // Other lamps depend on these two buttons, the flange lamp on the first and the delay's speed
    // lamp on the second, so a click has to refresh them.
    wfButton.onClick = dlyButton.onClick = [this] { updateLamps(); };
    updateLamps();
}

BarGUI::~BarGUI()
{
    // Stopped here, while the members that the callback uses still exist.
    stopTimer();
}

std::vector<juce::Slider*> BarGUI::getDeactivatableKnobs()
{
    return { &wowKnob,        &flutterKnob,     &lofiRangeKnob, &dlyHighPassKnob,
             &dlyLowPassKnob, &dlyFeedbackKnob, &dlyOffsetKnob, &dlyBlendKnob };
}

void BarGUI::setColourBlind (bool colourBlind)
{
    for (auto* button : { &lofiButton, &wfButton, &dlyButton })
        button->laf.setColourBlind (colourBlind);

    dlyRateSwitch.laf.setColourBlind (colourBlind);
}

void BarGUI::paint (juce::Graphics& g)
{
    barBackgroundImage.draw (g, getLocalBounds().toFloat());
}

void BarGUI::paintOverChildren (juce::Graphics& g)
{
    if (dimSteps == 0)
        return;

    // Drawn over the children, so the controls darken together with the metal: four steps give an
    // alpha of 0.2.
    const auto dimAlpha = static_cast<float> (dimSteps) * dimAlphaPerStep;
    g.setColour (juce::Colours::black.withAlpha (dimAlpha));
    g.fillRect (getLocalBounds().toFloat().getProportion (dimmedFractions));
}

void BarGUI::resized()
{
    const DesignGrid grid (*this, areas::section);

    placeAll (grid, placements);
    wowKnob.laf.placeValueLabel (grid, areas::wowLabel);
    dlyHighPassKnob.laf.placeValueLabel (grid, areas::dlyHighPassLabel);
    dlyLowPassKnob.laf.placeValueLabel (grid, areas::dlyLowPassLabel);

    for (auto* knob : getDeactivatableKnobs())
        setDragLength (*knob, knobDragLength);

    setDragLength (modModeSwitch.slider, Lever::dragLength);
}

void BarGUI::updateLamps()
{
    // The effects count as heard only with the tape in use and the plug-in not bypassed.
    const auto isHeard = ! thru.isOn() && ! bypass.isOn();

    for (auto* button : { &lofiButton, &wfButton, &dlyButton })
        button->laf.selectFrameSet (! isHeard);

    // These two need their own section switched on as well.
    flangeButton.laf.selectFrameSet (! (isHeard && wfButton.getToggleState()));
    dlyRateSwitch.laf.setActive (isHeard && dlyButton.getToggleState());
}

int BarGUI::getDimTarget() const noexcept
{
    return thru.isOn() ? stepsToDim : 0;
}

void BarGUI::startDimming()
{
    updateLamps();

    // Out of sight there is nothing to animate; the watcher calls skipDimming when the bar's
    // showing changes, and that settles the count.
    if (isShowing())
        startTimer (dimIntervalMs);
}

void BarGUI::skipDimming()
{
    stopTimer();
    // Jumps straight to the end state, so the bar never appears with a stale dimming.
    dimSteps = getDimTarget();
}

void BarGUI::timerCallback()
{
    // The clamp moves one step towards the target, whichever way it lies: from 3, a target of 8
    // gives 4 and a target of 0 gives 2. Switching THRU back halfway therefore turns the fade
    // round where it stands.
    dimSteps = std::clamp (getDimTarget(), dimSteps - 1, dimSteps + 1);
    repaint();

    if (dimSteps == getDimTarget())
        stopTimer();
}

} // namespace q570
