#include "editor/panels/ControlDeactivator.h"

namespace q570
{
namespace
{
constexpr int checkIntervalMs = 20;
constexpr auto inactiveAlpha = 0.5f;

constexpr int ctrlAndAlt = juce::ModifierKeys::ctrlModifier | juce::ModifierKeys::altModifier;
} // namespace

ControlDeactivator::ControlDeactivator (juce::Component& panel, ParameterRouter& routerToTell)
    : router (routerToTell),
      watcher (panel, [this] (bool isShowing) { run (isShowing); })
{
}

ControlDeactivator::~ControlDeactivator()
{
    run (false);
}

void ControlDeactivator::watch (const Knobs& more)
{
    knobs.insert (knobs.end(), more.begin(), more.end());
}

void ControlDeactivator::run (bool isShowing)
{
    if (isShowing)
    {
        startTimer (checkIntervalMs);
        return;
    }

    stopTimer();
    reactivateControls();
}

void ControlDeactivator::timerCallback()
{
    deactivateControlOnModifierHover();

    // A plug-in seldom has the keyboard's focus, so only the system knows that the keys have come up.
    if (isAnyInactive && ! juce::ComponentPeer::getCurrentModifiersRealtime().testFlags (ctrlAndAlt))
        reactivateControls();
}

void ControlDeactivator::deactivateControlOnModifierHover()
{
    if (const auto held = juce::ModifierKeys::getCurrentModifiers(); ! held.isCtrlDown() || ! held.isAltDown())
        return;

    for (auto* knob : knobs)
    {
        if (knob->isMouseOver (true))
        {
            setActive (*knob, false);
            isAnyInactive = true;
        }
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
    if (router.isControlActive (knob.getName()) == active)
        return;

    router.setControlActive (knob.getName(), active);
    knob.setAlpha (active ? 1.0f : inactiveAlpha);
    knob.setEnabled (active);
}

} // namespace q570
