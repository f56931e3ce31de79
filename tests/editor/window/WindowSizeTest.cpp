/*
 * Checks how a stored width becomes a window size, and which limits the same rules give for
 * resizing, on screens that are large, too small or unknown.
 */
#include "editor/window/WindowSize.h"

#include <gtest/gtest.h>

namespace q570::test
{
namespace
{
const juce::Rectangle<int> desktop { 1920, 1040 }, tallScreen { 2560, 1920 }, netbook { 800, 480 };
} // namespace

TEST (WindowSize, HoldsAStoredWidthWithinTheLimits)
{
    // Widths lose their fraction, so "1176.9" gives 1176. For "inf" the height decides: 936 * 784
    // / 630 is 1164.8, hence 1164, whose height rounds down to 935. The netbook allows only 432 in
    // height, but the design size takes precedence.
    const struct
    {
        juce::var stored;
        Sections sections;
        juce::Rectangle<int> screen;
        int width, height;
    } cases[] { { PluginState::missingEntry, {}, desktop, 784, 630 },
                { "1176.9", { true, true }, tallScreen, 1176, 1180 },
                { 100, {}, desktop, 784, 630 },
                { -900, {}, desktop, 784, 630 },
                { "nan", {}, desktop, 784, 630 },
                { "1e30", { false, false }, desktop, 1728, 661 }, // 90 % of the screen's width
                { "inf", {}, desktop, 1164, 935 },                // 90 % of its height is 936
                { 1000, { true, true }, netbook, 784, 787 },
                { 1000, {}, {}, 784, 630 } };

    for (const auto& [stored, sections, screen, width, height] : cases)
        EXPECT_EQ (WindowSize (sections, screen).forStoredWidth (stored), juce::Rectangle (width, height))
            << stored.toString();
}

TEST (WindowSize, LimitsResizingToItsShapeAndNeverBelowTheDesignSize)
{
    juce::ComponentBoundsConstrainer limits;

    WindowSize ({}, desktop).constrain (limits);
    EXPECT_EQ (juce::Point (limits.getMinimumWidth(), limits.getMinimumHeight()), juce::Point (784, 630));
    // These are 90 % of each side taken separately, 1920 and 1040, and do not form the window's
    // shape. The fixed aspect ratio adds that.
    EXPECT_EQ (juce::Point (limits.getMaximumWidth(), limits.getMaximumHeight()), juce::Point (1728, 936));
    EXPECT_DOUBLE_EQ (limits.getFixedAspectRatio(), 784.0 / 630.0);

    WindowSize ({ true, true }, netbook).constrain (limits);
    EXPECT_EQ (juce::Point (limits.getMinimumWidth(), limits.getMinimumHeight()), juce::Point (784, 787));
    // Minimum and maximum coincide, so the window cannot be resized on this screen.
    EXPECT_EQ (juce::Point (limits.getMaximumWidth(), limits.getMaximumHeight()), juce::Point (784, 787));
}

} // namespace q570::test
