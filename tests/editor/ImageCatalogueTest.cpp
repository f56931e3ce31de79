/*
 * Gathers the artwork that the editor can ask for into one map and holds it against the resources
 * embedded in the binary, both for completeness and for the size and frames of each image. Other
 * tests cover the sharing of decoded images, the cutting of frames from a strip, and an overlay
 * that must hide the parts of the deck beneath it.
 */
#include "editor/ImageCatalogue.h"

#include "editor/Layout.h"
#include "tests/editor/support/Pixels.h"

#include <BinaryData.h>
#include <gmock/gmock.h>

#include <map>

namespace q570::test
{
namespace
{
std::map<std::string, Artwork> wholeCatalogue()
{
    using namespace artwork;

    std::vector all { topStrip,         deckBackground,    mainBackground,     barBackground,
                      woodStrip,        bypassOverlay,     hissLamp,           logo,
                      powerLamp,        speedLamp,         loadLamp,           preLamp,
                      playLamp,         recordLamp,        stopLamp,           syncLamp,
                      blackNeedle,      redNeedle,         leftOverloadMid,    leftOverloadHigh,
                      rightOverloadMid, rightOverloadHigh, gainReductionLabel, leftReel900,
                      leftReel456,      rightReel900,      rightReel456,       head,
                      headModule,       thruOverlay };

    // Goes through numbers instead of enumerators, so that a new set below 64 is covered without a
    // change here. Numbers without an image drop out later, at the check for existence.
    for (int set = 0; set < 64; ++set)
    {
        for (const auto colourBlind : { false, true })
        {
            const auto button = imagesOf (static_cast<ButtonImages> (set), colourBlind);
            const auto slider = imagesOf (static_cast<SliderImages> (set), colourBlind);
            all.insert (all.end(), { button.frames, button.inactive, button.zeroValue });
            all.insert (all.end(), { slider.frames, slider.inactive, slider.zeroValue });
            all.insert (all.end(), slider.segments.begin(), slider.segments.end());
        }
    }

    std::map<std::string, Artwork> byResource;

    // Several sets can name the same resource. The map keeps one entry for each name, the last one
    // added, so each image is tested once.
    for (const auto& art : all)
        if (art.exists())
            byResource[art.resource] = art;

    return byResource;
}
} // namespace

TEST (ImageCatalogue, ListsEveryEmbeddedImage)
{
    const auto catalogue = wholeCatalogue();

    for (int index = 0; index < BinaryData::namedResourceListSize; ++index)
    {
        const std::string resource = BinaryData::namedResourceList[index];
        // Works both ways: an embedded PNG that the catalogue lacks fails, and so does a
        // catalogued resource that is not a PNG.
        EXPECT_EQ (catalogue.contains (resource), resource.ends_with ("_png")) << resource;
    }
}

TEST (ImageCatalogue, EveryImageHasItsSizeAndFramesThatDifferFromTheirNeighbours)
{
    for (const auto& [resource, art] : wholeCatalogue())
    {
        SCOPED_TRACE (resource);
        ASSERT_EQ (decode (art).getWidth(), art.frameWidth);
        // Frames lie one below the other in a strip, so its height is that of all the frames
        // together.
        ASSERT_EQ (decode (art).getHeight(), art.frameHeight * art.frameCount);

        // Starts at the second frame, as each is compared with the one before it. An image of one
        // frame has nothing to compare.
        for (int frame = 1; frame < art.frameCount; ++frame)
            EXPECT_GT (largestDifference (frameOf (art, frame - 1), frameOf (art, frame)), 0) << "frame " << frame;
    }
}

TEST (ImageCatalogue, DecodesOnceThoughNobodyHoldsTheImage)
{
    const auto first = juce::ImagePixelData::Ptr (decode (artwork::logo).getPixelData());
    // The pointer above holds one reference itself, so a higher count means that the pixels are
    // kept elsewhere too.
    EXPECT_GT (first->getReferenceCount(), 1);

    juce::ImageCache::releaseUnusedImages();
    // Comparing addresses is sound since `first` keeps the old pixels alive, and a newly decoded
    // image could not take their place in memory.
    EXPECT_EQ (juce::ImagePixelData::Ptr (decode (artwork::logo).getPixelData()), first);
}

TEST (ImageCatalogue, CutsFramesThatShareTheStripAndDropTheRowsLeftOver)
{
    // Eleven rows make three frames of 3 and leave two over. Frame 2 covers rows 6 to 8.
    juce::Image strip (juce::Image::ARGB, 2, 11, true);
    const auto last = cutFrame (strip, 3, 2);
    // Painted after the cut, so the frame shows it only if it refers to the strip's pixels instead
    // of a copy. Row 6 of the strip is row 0 of the frame.
    strip.setPixelAt (1, 6, juce::Colours::red);

    EXPECT_EQ (last.getBounds(), juce::Rectangle (2, 3));
    EXPECT_EQ (last.getPixelAt (1, 0), juce::Colours::red);

    // Frame 3 would need rows 9 to 11, but the last row is 10.
    EXPECT_TRUE (cutFrame (strip, 3, 3).isNull());
    EXPECT_TRUE (cutFrame (strip, 3, -1).isNull());
    EXPECT_TRUE (cutFrame (decode ({ "absent_png", 1, 1 }), 1, 0).isNull());
}

// The animation neither loads nor draws what lies under the empty deck.
TEST (ImageCatalogue, TheEmptyDeckHidesTheReelsAndTheHead)
{
    using namespace layout::deck;
    // The areas of the deck's layout index the overlay's pixels directly, so the image must start
    // at the deck's origin and be drawn at its size.
    const auto overlay = decode (artwork::thruOverlay);

    for (const auto& area : { leftReel, rightReel, headModule, head })
        for (auto y = area.y; y < area.y + area.height; ++y)
            for (auto x = area.x; x < area.x + area.width; ++x)
                ASSERT_TRUE (overlay.getPixelAt (static_cast<int> (x), static_cast<int> (y)).isOpaque())
                    << x << ", " << y;
}

} // namespace q570::test
