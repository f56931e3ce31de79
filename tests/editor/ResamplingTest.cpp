/*
 * Checks resample on small grey pictures whose results can be worked out by hand. greys builds a
 * row or column of levels, resample fits it to an area given in fractional pixels, and lineOf
 * reads one channel back along the first row or column. Together the tests cover the weighting of
 * levels, fractional positions and opacity.
 */
#include "editor/Resampling.h"

#include <gmock/gmock.h>

namespace q570::test
{
namespace
{
using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;

/** Two rows, or two columns, of opaque greys. */
juce::Image greys (const std::vector<int>& levels, bool upright = false)
{
    const auto length = static_cast<int> (levels.size());
    juce::Image image (juce::Image::ARGB, upright ? 2 : length, upright ? length : 2, true);
    auto place = 0;

    for (const auto level : levels)
    {
        const auto byte = static_cast<juce::uint8> (level);
        image.clear (upright ? juce::Rectangle (0, place, 2, 1) : juce::Rectangle (place, 0, 1, 2),
                     { byte, byte, byte });
        ++place;
    }

    return image;
}

std::vector<int> lineOf (const juce::Image& image, juce::uint8 (juce::Colour::*channel)() const, bool upright = false)
{
    std::vector<int> line (static_cast<size_t> (upright ? image.getHeight() : image.getWidth()));
    auto place = 0;

    for (auto& value : line)
        value = ((upright ? image.getPixelAt (0, place++) : image.getPixelAt (place++, 0)).*channel)();

    return line;
}
} // namespace

TEST (Resampling, AveragesWhenReducingAndInterpolatesWhenEnlarging)
{
    const struct
    {
        // Reducing weighs each source pixel by the part of it covered: from three to two, each
        // result spans 1.5 pixels, so { 0, 90, 30 } becomes (0 + 45) / 1.5 = 30 and (45 + 30) /
        // 1.5 = 50. Enlarging interpolates between pixel centres and holds the end levels beyond
        // the outermost ones.
        std::vector<int> source, expected;
    } cases[] {
        { { 0, 100, 200, 40 }, { 50, 120 } },
        { { 200, 0, 0, 0, 0, 200, 0, 0 }, { 50, 50 } }, // a thin line weighs the same wherever it falls
        { { 0, 90, 30 }, { 30, 50 } },
        { { 0, 200 }, { 0, 50, 150, 200 } },
    };

    for (const auto& [source, expected] : cases)
    {
        const auto length = static_cast<float> (expected.size());
        EXPECT_THAT (lineOf (resample (greys (source), { length, 1.0f }), &juce::Colour::getRed),
                     ElementsAreArray (expected));
        EXPECT_THAT (lineOf (resample (greys (source, true), { 1.0f, length }), &juce::Colour::getRed, true),
                     ElementsAreArray (expected));
    }
}

TEST (Resampling, PlacesAPictureBetweenPixelsWithoutBlurringIt)
{
    // A width of 3 from 10.5 touches result pixels 10 to 13, with two source pixels to a whole
    // one. The end pixels are half covered, hence alpha 128, yet their colour stays 255.
    const auto result = resample (greys ({ 255, 0, 0, 200, 200, 255 }), { 10.5f, 0.0f, 3.0f, 1.0f });

    EXPECT_THAT (lineOf (result, &juce::Colour::getRed), ElementsAre (255, 0, 200, 255));
    EXPECT_THAT (lineOf (result, &juce::Colour::getAlpha), ElementsAre (128, 255, 255, 128));
}

TEST (Resampling, KeepsAnOpaquePictureOpaqueAtAnySize)
{
    const auto source = greys (std::vector (97, 255));

    // Sweeps from strong reduction to enlargement past 97, as weights that add up to less than one
    // would show as alpha below 255.
    for (int width = 1; width < 300; ++width)
        EXPECT_THAT (lineOf (resample (source, juce::Rectangle (width, 3).toFloat()), &juce::Colour::getAlpha),
                     Each (255))
            << width;

    EXPECT_TRUE (resample (source, {}).isNull());
}

} // namespace q570::test
