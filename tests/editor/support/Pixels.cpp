/*
 * Turns components and artwork into images and compares them. A test takes a snapshot, builds the
 * expected picture with frameOf or stackOf, and gives both to largestDifference.
 */
#include "tests/editor/support/Pixels.h"

namespace q570::test
{

juce::Image snapshot (juce::Component& component, float scale)
{
    return component.createComponentSnapshot (component.getLocalBounds(), true, scale);
}

int largestDifference (const juce::Image& first, const juce::Image& second)
{
    if (first.isNull() || first.getBounds() != second.getBounds())
        return 255;

    // With both in one format, the bytes of a pixel stand for the same channels in the same order.
    const auto firstArgb = first.convertedToFormat (juce::Image::ARGB);
    const auto secondArgb = second.convertedToFormat (juce::Image::ARGB);
    const juce::Image::BitmapData a (firstArgb, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData b (secondArgb, juce::Image::BitmapData::readOnly);
    auto largest = 0;

    // Goes row by row through getLinePointer, because rows may be padded in memory.
    for (int y = 0; y < a.height; ++y)
        for (int byte = 0; byte < a.width * a.pixelStride; ++byte)
            largest = std::max (largest, std::abs (a.getLinePointer (y)[byte] - b.getLinePointer (y)[byte]));

    return largest;
}

juce::Image frameOf (const Artwork& art, int frame)
{
    return cutFrame (decode (art), art.frameCount, frame);
}

juce::Image stackOf (juce::Rectangle<int> size, const std::vector<Layer>& layers)
{
    // The image starts out transparent, and only the size of the rectangle counts, not its
    // position.
    juce::Image result (juce::Image::ARGB, size.getWidth(), size.getHeight(), true);
    juce::Graphics g (result);

    for (const auto& layer : layers)
    {
        // The opacity stays set in the graphics context, so each layer has to set its own.
        g.setOpacity (layer.opacity);
        g.drawImageAt (frameOf (layer.art, layer.frame), layer.corner.x, layer.corner.y);
    }

    return result;
}

} // namespace q570::test
