/*
 * Switches knobs off while the mouse passes over them with Ctrl and Alt held, and on again
 * afterwards. Entering a knob starts a timer, which polls the keys and the mouse until no knob is
 * hovered or inactive. Each switch goes through setActive, which keeps the router, the marker and
 * the knob's look in step.
 */
#include "editor/panels/ControlDeactivator.h"

namespace q570
{
namespace
{
constexpr int checkIntervalMs = 20;
constexpr auto inactiveAlpha = 0.5f;

// testFlags is true if either of the two is down, so letting go of one key leaves the knobs off.
constexpr int ctrlAndAlt = juce::ModifierKeys::ctrlModifier | juce::ModifierKeys::altModifier;
} // namespace

ControlDeactivator::ControlDeactivator (juce::Component& panel,
                                        ParameterRouter& routerToTell,
                                        ModifiedMarker& markerToTell)
    : router (routerToTell),
      marker (markerToTell),
      watcher (panel, [this] (bool) { reactivateControls(); })
{
}

ControlDeactivator::~ControlDeactivator()
{
    // The knobs must come back before this object goes, or their effects would stay out of the
    // sound.
    stopTimer();
    reactivateControls();

    for (auto* knob : knobs)
        knob->removeMouseListener (this);
}

void ControlDeactivator::watch (const Knobs& more)
{
    for (auto* knob : more)
    {
        knobs.push_back (knob);
        // The flag asks for events from the knob's child components too.
        knob->addMouseListener (this, true);
    }
}

void ControlDeactivator::mouseEnter (const juce::MouseEvent&)
{
    if (! isTimerRunning())
        startTimer (checkIntervalMs);
}

void ControlDeactivator::timerCallback()
{
    // A plug-in seldom has the keyboard's focus, so only the system knows that the keys have come up.
    if (isAnyInactive && ! juce::ComponentPeer::getCurrentModifiersRealtime().testFlags (ctrlAndAlt))
        reactivateControls();

    const auto hovered =
        std::find_if (knobs.begin(), knobs.end(), [] (auto* knob) { return knob->isMouseOverOrDragging (true); });

    // The mouse may already rest on a knob when the keys go down, so hovering alone keeps the
    // timer alive.
    if (hovered != knobs.end())
        deactivateControlOnModifierHover (**hovered);
    else if (! isAnyInactive)
        stopTimer();
}

void ControlDeactivator::deactivateControlOnModifierHover (juce::Slider& knob)
{
    if (const auto held = juce::ModifierKeys::getCurrentModifiers();
        held.isCtrlDown() && held.isAltDown() && knob.isMouseOver (true))
    {
        setActive (knob, false);
        isAnyInactive = true;
    }
}

void ControlDeactivator::reactivateControls()
{
    for (auto* knob : knobs)
        setActive (*knob, true);

    isAnyInactive = false;
}

void ControlDeactivator::setActive (juce::Slider& knob, bool active)
{
    // The router holds the truth. Without this return, each tick over an inactive knob, and each
    // reactivation of an untouched one, would mark a parameter change again.
    if (router.isControlActive (knob.getName()) == active)
        return;

    router.setControlActive (knob.getName(), active);
    marker.noteParameterChange (knob.getName());
    knob.setAlpha (active ? 1.0f : inactiveAlpha);
    knob.setEnabled (active);
}

} // namespace q570
