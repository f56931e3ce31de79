/*
 * Takes a picture of the whole editor at two widths, cuts out the resize corner and counts its
 * very light and very dark pixels.
 */
#include "tests/editor/support/OpenEditor.h"
#include "tests/editor/support/Pixels.h"

#include <gtest/gtest.h>

namespace q570::test
{

TEST (DialogLook, DrillsTheResizeGripIntoTheWalnutAtEverySize)
{
    OpenEditor window (bothSections);

    for (const auto width : { 784, 1568 })
    {
        // Keeps the shape of 784 by 787, so the second size is 1568 by 1574.
        window.editor->setSize (width, width * 787 / 784);
        auto& grip = window.find<juce::ResizableCornerComponent>();
        const auto corner = snapshot (*window.editor).getClippedImage (grip.getBounds());

        int lightPixels = 0, holePixels = 0;

        for (int y = 0; y < corner.getHeight(); ++y)
        {
            for (int x = 0; x < corner.getWidth(); ++x)
            {
                // Light lines would be JUCE's own grip; the walnut itself is never so bright.
                const auto brightness = corner.getPixelAt (x, y).getBrightness();
                lightPixels += brightness > 0.7f ? 1 : 0;
                holePixels += brightness < 0.1f ? 1 : 0;
            }
        }

        // The width is printed on failure, as both sizes share these checks. The 12 is a lower
        // bound, so larger holes pass too.
        EXPECT_EQ (lightPixels, 0) << width;
        EXPECT_GE (holePixels, 12) << width;
    }
}

} // namespace q570::test
