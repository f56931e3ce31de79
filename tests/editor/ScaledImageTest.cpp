/*
 * Compares what ScaledImage draws with pictures made directly by resample, pixel by pixel, where a
 * largest difference of 0 means identical. Picture is a component that paints one such image over
 * its whole bounds. Order matters in the scaling tests: a snapshot at a new scale comes first, and
 * the exact picture is expected only once the static endResizing has been called.
 */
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

    // Knowing its owner, the image loads by itself when that comes on screen; the needle further
    // down has no owner and needs a call to load.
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
    {
        // Drawn for its effect alone: it makes the new size known before endResizing, and the next
        // snapshot is the one compared.
        snapshot (picture, scale);
        ScaledImage::endResizing();

        EXPECT_EQ (largestDifference (snapshot (picture, scale),
                                      resample (frameOf (artwork::logo), { 256 * scale, 256 * scale })),
                   0)
            << scale;
    }
}

TEST (ScaledImage, StretchesWhatItHasUntilTheResizingEndsAndThenNeedsNoPictureAtFullSize)
{
    Picture picture, other;
    TestPanel panel;
    panel.add (picture, { 256, 256 });
    panel.add (other, { 300, 0, 256, 256 });

    snapshot (panel);
    EXPECT_FALSE (isHeld (artwork::logo));

    // 256 at 125 % is 320 pixels. The snapshot is taken twice to show that painting again does not
    // sharpen the picture by itself.
    const auto exact = resample (frameOf (artwork::logo), { 320.0f, 320.0f });
    EXPECT_NE (largestDifference (snapshot (picture, 1.25f), exact), 0);
    EXPECT_NE (largestDifference (snapshot (picture, 1.25f), exact), 0);

    ScaledImage::endResizing();
    EXPECT_EQ (largestDifference (snapshot (picture, 1.25f), exact), 0);

    // What one has made at a size, another finds there.
    EXPECT_EQ (largestDifference (snapshot (other, 1.25f), exact), 0);
    EXPECT_FALSE (isHeld (artwork::logo));
}

TEST (ScaledImage, FindsWhereEachFrameIsNotClear)
{
    juce::Image canvas (juce::Image::ARGB, 269, 122, true);
    juce::Graphics g (canvas);
    ScaledImage needle (artwork::redNeedle);
    needle.load();

    const juce::Rectangle area { 0.0f, 0.0f, 269.0f, 122.0f };
    // Until a frame has been drawn, the answer is the whole area, so nothing visible can be
    // missed.
    EXPECT_EQ (needle.getVisibleArea (area, 70), area);

    needle.draw (g, area);

    for (const auto frame : { 0, 70, 139 })
    {
        const auto visible = needle.getVisibleArea (area, frame).toNearestInt();
        const auto image = frameOf (artwork::redNeedle, frame);
        auto outside = 0, inside = 0;

        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                if (image.getPixelAt (x, y).getAlpha() != 0)
                    ++(visible.contains (x, y) ? inside : outside);

        EXPECT_EQ (outside, 0) << frame;
        EXPECT_GT (inside, 0) << frame;
        // Rules out the whole area as an answer, which would pass both checks above.
        EXPECT_LT (visible.getWidth() * visible.getHeight(), 269 * 122 / 2) << frame;
    }

    EXPECT_TRUE (needle.getVisibleArea (area, 140).isEmpty());
}

TEST (ScaledImage, StaysSharpWhenItsOwnerStartsBetweenTwoPixels)
{
    Picture picture;
    TestPanel panel;
    panel.add (picture, { 1, 1, 256, 256 });

    // At 125 % the picture's 320 pixels start at 1.25; the outermost are clipped in part.
    const auto drawn = panel.createComponentSnapshot ({ 400, 400 }, true, 1.25f).getClippedImage ({ 3, 3, 316, 316 });
    // Pixel 3 of the snapshot matches pixel 2 of the picture, so the picture is expected to start
    // at whole pixel 1 and not at 1.25. The crop leaves two of its 320 pixels out at each edge.
    const auto sharp = resample (frameOf (artwork::logo), { 320.0f, 320.0f }).getClippedImage ({ 2, 2, 316, 316 });

    EXPECT_EQ (largestDifference (drawn, sharp), 0);
}

} // namespace q570::test
