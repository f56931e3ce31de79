#include "editor/ScaledImage.h"

#include "editor/Resampling.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string_view>
#include <tuple>
#include <utility>

namespace q570
{
namespace
{
constexpr auto stepsPerPixel = 16.0f;

/** Rounds to a fine grid, so that an edge a hair off a whole pixel does not cost a row or a blur. */
juce::Rectangle<float> withoutRoundingErrors (juce::Rectangle<float> area)
{
    return (area * stepsPerPixel).toNearestIntEdges().toFloat() / stepsPerPixel;
}

using Frames = ScaledImage::Frames;

/** The strip with each frame scaled to the area, in one block of memory as the strip is; the strip itself at its own size. */
juce::Image scaledStrip (const Artwork& art, const juce::Image& source, juce::Rectangle<float> area)
{
    const auto firstFrame = cutFrame (source, art.frameCount, 0);

    if (firstFrame.isNull() || area == firstFrame.getBounds().toFloat())
        return source;

    juce::Image strip;

    for (int frame = 0; frame < art.frameCount; ++frame)
    {
        const auto scaled = resample (cutFrame (source, art.frameCount, frame), area);
        const auto width = scaled.getWidth(), height = scaled.getHeight();

        if (strip.isNull())
            strip = juce::Image (juce::Image::ARGB, width, height * art.frameCount, false, juce::SoftwareImageType());

        const juce::Image::BitmapData from (scaled, juce::Image::BitmapData::readOnly);
        const juce::Image::BitmapData to (strip, 0, frame * height, width, height, juce::Image::BitmapData::writeOnly);

        const auto lineBytes = static_cast<size_t> (width) * static_cast<size_t> (from.pixelStride);

        for (int y = 0; y < height; ++y)
            std::memcpy (to.getLinePointer (y), from.getLinePointer (y), lineBytes);
    }

    return strip;
}

/** Calls `row` with the alpha of each pixel of each line of an ARGB image, until it says to stop. */
template <typename Row>
void forEachLine (const juce::Image& image, Row&& row)
{
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);
    std::vector<juce::uint8> alphas (static_cast<size_t> (pixels.width));

    for (int y = 0; y < pixels.height; ++y)
    {
        const auto* line = reinterpret_cast<const juce::PixelARGB*> (pixels.getLinePointer (y));
        std::transform (line, line + pixels.width, alphas.begin(), [] (const auto& pixel) { return pixel.getAlpha(); });

        if (! row (y, alphas))
            return;
    }
}

/** Where the frame has any pixel that is not clear, as a proportion of its size. */
juce::Rectangle<float> visibleProportionOf (const juce::Image& frame)
{
    if (frame.isNull())
        return {};

    if (! frame.hasAlphaChannel())
        return { 1.0f, 1.0f };

    auto left = frame.getWidth(), right = 0, top = frame.getHeight(), bottom = 0;

    forEachLine (frame,
                 [&] (int y, const auto& alphas)
                 {
                     const auto isSeen = [] (auto alpha) { return alpha != 0; };
                     const auto first = std::ranges::find_if (alphas, isSeen);

                     if (first != alphas.end())
                     {
                         const auto last = std::ranges::find_if (alphas.rbegin(), alphas.rend(), isSeen);
                         left = std::min (left, static_cast<int> (first - alphas.begin()));
                         right = std::max (right, static_cast<int> (alphas.rend() - last));
                         top = std::min (top, y);
                         bottom = y + 1;
                     }

                     return true;
                 });

    if (right <= left)
        return {};

    const auto width = static_cast<float> (frame.getWidth()), height = static_cast<float> (frame.getHeight());
    return { static_cast<float> (left) / width, static_cast<float> (top) / height,
             static_cast<float> (right - left) / width, static_cast<float> (bottom - top) / height };
}

/** An opaque picture without its alpha channel, which JUCE copies instead of blending. */
juce::Image withoutNeedlessAlpha (const juce::Image& strip)
{
    if (strip.isNull() || ! strip.hasAlphaChannel())
        return strip;

    auto isOpaque = true;

    forEachLine (strip, [&] (int, const auto& alphas)
                 { return isOpaque = std::ranges::all_of (alphas, [] (auto alpha) { return alpha == 0xff; }); });

    return isOpaque ? strip.convertedToFormat (juce::Image::RGB) : strip;
}

/** The frames of every picture at every size that somebody draws, and the end of a resizing. */
struct ScaledFrames final : juce::DeletedAtShutdown, private juce::Timer
{
    using Key = std::tuple<std::string_view, int, int, int, int>;

    ~ScaledFrames() override
    {
        stopTimer();
        clearSingletonInstance();
    }

    static Key keyOf (const Artwork& art, juce::Rectangle<float> area)
    {
        const auto steps = (area * stepsPerPixel).toNearestInt();
        return { art.resource, steps.getX(), steps.getY(), steps.getWidth(), steps.getHeight() };
    }

    std::shared_ptr<const Frames> find (const Artwork& art, juce::Rectangle<float> area)
    {
        std::erase_if (bySize, [] (const auto& entry) { return entry.second.expired(); });
        const auto found = bySize.find (keyOf (art, area));
        return found != bySize.end() ? found->second.lock() : nullptr;
    }

    std::shared_ptr<const Frames> make (const Artwork& art, const juce::Image& source, juce::Rectangle<float> area)
    {
        auto made = std::make_shared<Frames>();
        made->area = area;
        const auto strip = withoutNeedlessAlpha (scaledStrip (art, source, area));

        for (int frame = 0; frame < art.frameCount; ++frame)
        {
            made->images.push_back (cutFrame (strip, art.frameCount, frame));
            made->visibleProportions.push_back (visibleProportionOf (made->images.back()));
        }

        bySize[keyOf (art, area)] = made;
        return made;
    }

    /** Counts the ends of resizings: a picture that waits for one is made when the count has moved on. */
    int resizing()
    {
        startTimer (settlingMs);
        return settledCount;
    }

    int getSettledCount() const noexcept { return settledCount; }

    void endResizing()
    {
        stopTimer();
        ++settledCount;

        for (int index = juce::ComponentPeer::getNumPeers(); --index >= 0;)
            juce::ComponentPeer::getPeer (index)->getComponent().repaint();
    }

    JUCE_DECLARE_SINGLETON_SINGLETHREADED_MINIMAL (ScaledFrames)

private:
    // Scaling a reel's frames takes a while, which a window dragged to a new size should not wait for at every step.
    static constexpr int settlingMs = 250;

    void timerCallback() override { endResizing(); }

    std::map<Key, std::weak_ptr<const Frames>> bySize;
    int settledCount = 0;
};

JUCE_IMPLEMENT_SINGLETON (ScaledFrames)
} // namespace

void ScaledImage::endResizing()
{
    ScaledFrames::getInstance()->endResizing();
}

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

ScaledImage::~ScaledImage()
{
    held.clear();
    letSourceGo();
    returnFreedMemorySoon();
}

void ScaledImage::letSourceGo()
{
    if (std::exchange (source, {}).isValid())
        releaseUnusedImages();
}

void ScaledImage::load()
{
    if (source.isNull() && held.empty())
        source = decode (art);
}

void ScaledImage::load (const Artwork& newArtwork)
{
    art = newArtwork;
    held.clear();
    waitingSinceResize.reset();
    source = decode (art);
}

const ScaledImage::Frames* ScaledImage::framesFor (juce::Rectangle<float> area)
{
    for (const auto& frames : held)
        if (frames->area == area)
            return frames.get();

    auto& scaled = *ScaledFrames::getInstance();
    const auto isOtherSize = [&] (const auto& frames)
    { return frames->area.getWidth() != area.getWidth() || frames->area.getHeight() != area.getHeight(); };

    if (auto found = scaled.find (art, area))
    {
        std::erase_if (held, isOtherSize);
        letSourceGo();
        return held.emplace_back (std::move (found)).get();
    }

    if (! held.empty() && std::ranges::all_of (held, isOtherSize))
    {
        // What is on screen keeps its old size until the window has stopped changing its own.
        if (! waitingSinceResize.has_value() || waitingSinceResize->count == scaled.getSettledCount())
        {
            if (! waitingSinceResize.has_value() || waitingSinceResize->area != area)
                waitingSinceResize = { scaled.resizing(), area };

            return nullptr;
        }

        std::erase_if (held, isOtherSize);
    }

    waitingSinceResize.reset();

    // Only a picture that has been made at another size has let its source go.
    if (source.isNull())
        source = decode (art);

    held.push_back (scaled.make (art, source, area));
    letSourceGo();
    return held.back().get();
}

juce::Rectangle<float> ScaledImage::getVisibleArea (juce::Rectangle<float> area, int frame) const
{
    if (held.empty())
        return area;

    const auto& proportions = held.front()->visibleProportions;
    return juce::isPositiveAndBelow (frame, static_cast<int> (proportions.size()))
               ? area.getProportion (proportions[static_cast<size_t> (frame)])
               : juce::Rectangle<float> {};
}

void ScaledImage::draw (juce::Graphics& g, juce::Rectangle<float> area, int frame, float opacity)
{
    if ((source.isNull() && held.empty()) || opacity <= 0.0f
        || ! g.clipRegionIntersects (area.getSmallestIntegerContainer()))
        return;

    const auto scale = g.getInternalContext().getPhysicalPixelScaleFactor();
    const auto physicalArea = withoutRoundingErrors (area * scale);
    const auto corner = physicalArea.getSmallestIntegerContainer().getPosition().toFloat();
    const auto* frames = framesFor (physicalArea - corner);
    const auto& images = (frames != nullptr ? frames : held.front().get())->images;

    if (! juce::isPositiveAndBelow (frame, static_cast<int> (images.size())))
        return;

    const juce::Graphics::ScopedSaveState savedState (g);
    g.setOpacity (opacity);

    if (frames == nullptr)
    {
        g.drawImage (images[static_cast<size_t> (frame)], area);
        return;
    }

    // At a scale such as 125 % a component may start between two pixels; this snaps the copy to one, unblurred.
    g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
    g.drawImageTransformed (images[static_cast<size_t> (frame)],
                            juce::AffineTransform::translation (corner).scaled (1.0f / scale));
}

} // namespace q570
