/*
 * Works out where the parts of the window lie from two flags, and carries those flags to and from
 * the plug-in's state. The stack runs from the top bar through the deck, if shown, to the main
 * panel and then the lower bar or the bottom rail. Positions are computed afresh on each call, so
 * changing a flag needs no update.
 */
#include "editor/window/Sections.h"

#include "core/state/StoredToggle.h"

namespace q570
{
namespace
{
/** The main panel sits this much lower than the stack has it, which leaves a dark joint above it. */
constexpr auto jointHeight = 2.0f;

constexpr DesignArea movedDown (DesignArea area, float distance)
{
    area.y += distance;
    return area;
}

float bottomOfDeck (bool deckShown)
{
    return layout::topBar::section.height + (deckShown ? layout::deck::section.height : 0.0f);
}
} // namespace

Sections Sections::readFrom (const PluginState& state)
{
    // The values fill the members in the order of their declaration, so the deck has to come
    // first.
    return { fromStoredToggle (state.getStateValue (keys::deckExpanded), deckShownDefault),
             fromStoredToggle (state.getStateValue (keys::lowerBarExpanded), barShownDefault) };
}

void Sections::writeTo (PluginState& state) const
{
    state.setStateValue (toStoredToggle (deckShown), keys::deckExpanded);
    state.setStateValue (toStoredToggle (barShown), keys::lowerBarExpanded);
}

DesignArea Sections::window() const noexcept
{
    // With the bar folded away, the bottom rail takes its place directly below the main panel.
    const auto& lastSection = barShown ? layout::lowerBar::section : layout::bottomRail::section;
    return { 0, 0, layout::mainPanel::section.width, lowerBar().y + lastSection.height };
}

DesignArea Sections::deck() const noexcept
{
    return movedDown (layout::deck::section, layout::topBar::section.height);
}

DesignArea Sections::lowerBar() const noexcept
{
    return movedDown (layout::lowerBar::section, bottomOfDeck (deckShown) + layout::mainPanel::section.height);
}

DesignArea Sections::onMainPanel (const DesignArea& area) const noexcept
{
    // The joint shifts only what is placed through here; the window's height does not include it.
    return movedDown (area, bottomOfDeck (deckShown) + jointHeight);
}

DesignArea Sections::onBottomRail (const DesignArea& area) const noexcept
{
    return movedDown (area, window().height - layout::bottomRail::section.height);
}

} // namespace q570
