#include "editor/ScaledImage.h"

#include "editor/Resampling.h"

namespace q570
{
namespace
{
/** Rounds to a fine grid, so that an edge a hair off a whole pixel does not cost a row or a blur. */
juce::Rectangle<float> withoutRoundingErrors (juce::Rectangle<float> area)
{
    constexpr auto stepsPerPixel = 16.0f;
    return (area * stepsPerPixel).toNearestIntEdges().toFloat() / stepsPerPixel;
}
} // namespace

ScaledImage::ScaledImage (const Artwork& artworkToDraw) : art (artworkToDraw) {}

ScaledImage::ScaledImage (juce::Component& owner, const Artwork& artworkToDraw) : art (artworkToDraw)
{
    watcher.emplace (owner,
                     [this] (bool isShowing)
                     {
                         if (isShowing)
                             load();
                     });
}

void ScaledImage::load()
{
    if (source.isNull())
        source = decode (art);
}

void ScaledImage::load (const Artwork& newArtwork)
{
    art = newArtwork;
    source = decode (art);
    copy = {};
}

void ScaledImage::draw (juce::Graphics& g, juce::Rectangle<float> area, int frame, float opacity)
{
    if (source.isNull() || opacity <= 0.0f || ! g.clipRegionIntersects (area.getSmallestIntegerContainer()))
        return;

    const auto scale = g.getInternalContext().getPhysicalPixelScaleFactor();
    const auto physicalArea = withoutRoundingErrors (area * scale);

    if (copy.isNull() || frame != copiedFrame || physicalArea != copiedArea)
    {
        copy = resample (cutFrame (source, art.frameCount, frame), physicalArea);
        copiedFrame = frame;
        copiedArea = physicalArea;
    }

    const auto corner = physicalArea.getSmallestIntegerContainer().getPosition().toFloat();
    const juce::Graphics::ScopedSaveState savedState (g);

    // At a scale such as 125 % a component may start between two pixels; this snaps the copy to one, unblurred.
    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
    g.setOpacity (opacity);
    g.drawImageTransformed (copy, juce::AffineTransform::translation (corner).scaled (1.0f / scale));
}

} // namespace q570
