/*
 * Derives the smallest and largest window from the design and the screen, and fits stored widths
 * and a resizing constrainer to them.
 */
#include "editor/window/WindowSize.h"

namespace q570
{
namespace
{
constexpr auto shareOfScreen = 0.9;
constexpr int designUnitsPerPixel = 2;
} // namespace

// The largest size reads the smallest, which is declared and so initialised first. An empty screen
// gives the design size for both.
WindowSize::WindowSize (Sections sections, juce::Rectangle<int> screen)
    : smallest (static_cast<int> (sections.window().width) / designUnitsPerPixel,
                static_cast<int> (sections.window().height) / designUnitsPerPixel),
      largest (std::max (smallest.getWidth(), static_cast<int> (screen.getWidth() * shareOfScreen)),
               std::max (smallest.getHeight(), static_cast<int> (screen.getHeight() * shareOfScreen)))
{
}

juce::Rectangle<int> WindowSize::getScreen()
{
    const auto* display = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay();
    return display != nullptr ? display->userArea : juce::Rectangle<int>();
}

juce::Rectangle<int> WindowSize::forStoredWidth (const juce::var& stored) const
{
    // The largest width whose height still fits: for a design of 600 by 400 and limits of 1728 by
    // 972, this is 972 * 600 / 400 = 1458.
    const auto widest = std::min (largest.getWidth(), largest.getHeight() * smallest.getWidth() / smallest.getHeight());
    // A missing value converts to 0 and so ends up at the design width.
    const auto wanted = static_cast<double> (stored);

    // This way round, a NaN gets the design size too.
    const auto width =
        wanted > smallest.getWidth() ? static_cast<int> (std::min<double> (wanted, widest)) : smallest.getWidth();

    return { width, width * smallest.getHeight() / smallest.getWidth() };
}

void WindowSize::constrain (juce::ComponentBoundsConstrainer& constrainer) const
{
    constrainer.setSizeLimits (smallest.getWidth(), smallest.getHeight(), largest.getWidth(), largest.getHeight());
    constrainer.setFixedAspectRatio (smallest.toDouble().getAspectRatio());
}

} // namespace q570
