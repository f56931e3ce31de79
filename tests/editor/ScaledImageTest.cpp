#include "editor/ScaledImage.h"

#include "editor/Resampling.h"
#include "tests/editor/support/Pixels.h"
#include "tests/editor/support/TestPanel.h"

#include <gtest/gtest.h>

namespace q570::test
{
namespace
{
struct Picture final : juce::Component
{
    void paint (juce::Graphics& g) override { image.draw (g, getLocalBounds().toFloat()); }

    ScaledImage image { *this, artwork::logo };
};
} // namespace

TEST (ScaledImage, LoadsWhenItsOwnerComesOnScreenAndNotWhenPainted)
{
    Picture picture;
    picture.setSize (512, 512);
    EXPECT_EQ (largestDifference (snapshot (picture), stackOf (picture.getBounds(), {})), 0);

    const TestWindow window (picture);
    EXPECT_EQ (largestDifference (snapshot (picture), frameOf (artwork::logo)), 0);
}

TEST (ScaledImage, UsesTheDisplaysOwnPixelsAtEveryScale)
{
    Picture picture;
    TestPanel panel;
    panel.add (picture, { 256, 256 });

    for (const auto scale : { 1.0f, 1.25f, 2.0f, 3.0f })
        EXPECT_EQ (largestDifference (snapshot (picture, scale),
                                      resample (frameOf (artwork::logo), { 256 * scale, 256 * scale })),
                   0)
            << scale;
}

TEST (ScaledImage, StaysSharpWhenItsOwnerStartsBetweenTwoPixels)
{
    Picture picture;
    TestPanel panel;
    panel.add (picture, { 1, 1, 256, 256 });

    // At 125 % the picture's 320 pixels start at 1.25; the outermost are clipped in part.
    const auto drawn = panel.createComponentSnapshot ({ 400, 400 }, true, 1.25f).getClippedImage ({ 3, 3, 316, 316 });
    const auto sharp = resample (frameOf (artwork::logo), { 320.0f, 320.0f }).getClippedImage ({ 2, 2, 316, 316 });

    EXPECT_EQ (largestDifference (drawn, sharp), 0);
}

} // namespace q570::test
