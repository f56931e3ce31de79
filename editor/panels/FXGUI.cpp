/*
 * Draws the tape deck from a table of lamps, each with a picture, an area and a condition.
 * updateLamps works out which are lit, from the timer and from the switches' callbacks, and paint
 * relies on that stored result. The hot spots only set parameters; the lamps follow from there.
 */
#include "editor/panels/FXGUI.h"

#include "editor/DesignGrid.h"

namespace q570
{
namespace
{
namespace areas = layout::deck;

// The transport is polled, unlike the switches, which call back; its lamps can trail it by about a
// quarter of a second.
constexpr int transportIntervalMs = 250;
} // namespace

FXGUI::FXGUI (PluginProcessor& processorToShow)
    : transportTimer (*this, transportIntervalMs, [this] { updateLamps(); }),
      processor (processorToShow),
      lamps { { { { *this, artwork::powerLamp }, areas::powerLamp, Condition::always },
                { { *this, artwork::speedLamp }, areas::speedLamp, Condition::tapeAt30Ips },
                { { *this, artwork::loadLamp }, areas::loadLamp, Condition::thru },
                { { *this, artwork::preLamp }, areas::preLamp, Condition::thru },
                { { *this, artwork::playLamp }, areas::playLamp, Condition::playing },
                { { *this, artwork::recordLamp }, areas::recordLamp, Condition::playing },
                { { *this, artwork::stopLamp }, areas::stopLamp, Condition::stopped },
                { { *this, artwork::syncLamp }, areas::syncLamp, Condition::tape } } }
{
    setOpaque (true);
    // Added before the hot spots, so that they lie above it: it fills the whole deck and would
    // otherwise cover them.
    addAndMakeVisible (animation);

    for (auto* hotSpot : { &powerHotSpot, &speedHotSpot, &thruHotSpot, &tapeHotSpot })
        addAndMakeVisible (hotSpot);

    powerHotSpot.onClick = [this] { bypass.toggle(); };
    speedHotSpot.onClick = [this] { highSpeed.toggle(); };
    // These two set a fixed state where the others toggle, so clicking the mode already in use
    // leaves it as it is.
    tapeHotSpot.onClick = [this] { thru.set (false); };
    thruHotSpot.onClick = [this] { thru.set (true); };
}

void FXGUI::paint (juce::Graphics& g)
{
    const DesignGrid grid (*this, areas::section);
    fxBackgroundImage.draw (g, getLocalBounds().toFloat());

    for (auto& lamp : lamps)
        if (lamp.isLit)
            lamp.image.draw (g, grid.areaOf (lamp.area));
}

void FXGUI::resized()
{
    const DesignGrid grid (*this, areas::section);

    animation.setBounds (getLocalBounds());
    grid.place (powerHotSpot, areas::powerHotSpot);
    grid.place (speedHotSpot, areas::speedHotSpot);
    grid.place (tapeHotSpot, areas::tapeHotSpot);
    grid.place (thruHotSpot, areas::thruHotSpot);
}

bool FXGUI::isMet (Condition condition) const noexcept
{
    // Without a default case, a compiler can warn about a condition that is added to the enum but
    // not handled here.
    switch (condition)
    {
        case Condition::always: return true;
        case Condition::tape: return ! thru.isOn();
        case Condition::tapeAt30Ips: return ! thru.isOn() && highSpeed.isOn();
        case Condition::thru: return thru.isOn();
        case Condition::playing: return processor.isPlaying();
        case Condition::stopped: return ! processor.isPlaying();
    }

    return false;
}

void FXGUI::updateLamps()
{
    // Bypass puts out all the lamps, the power lamp included. Only the areas of lamps that change
    // are repainted: going to THRU lights the load and pre lamps, and puts out the sync lamp and,
    // if it was lit, the speed lamp.
    for (auto& lamp : lamps)
        if (const auto isLit = ! bypass.isOn() && isMet (lamp.condition); std::exchange (lamp.isLit, isLit) != isLit)
            repaint (DesignGrid (*this, areas::section).pixelsUnder (lamp.area));
}

} // namespace q570
