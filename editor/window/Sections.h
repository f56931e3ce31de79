#pragma once

#include "core/state/PluginState.h"
#include "editor/Layout.h"

namespace q570
{

/** Which of the two folding sections the window shows, and where that puts everything, in doubled design units. */
struct Sections
{
    static constexpr bool deckShownDefault = true, barShownDefault = false;

    static Sections readFrom (const PluginState&);
    void writeTo (PluginState&) const;

    DesignArea window() const noexcept;
    DesignArea deck() const noexcept;
    DesignArea lowerBar() const noexcept;

    /** Where an area that is measured from the main panel's corner lies in the window. */
    DesignArea onMainPanel (const DesignArea&) const noexcept;
    DesignArea onBottomRail (const DesignArea&) const noexcept;

    bool operator== (const Sections&) const = default;

    bool deckShown = deckShownDefault, barShown = barShownDefault;
};

} // namespace q570
