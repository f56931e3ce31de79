/*
 * Draws a switch as equal segments in a row or column and works out which position a press
 * chooses. The constructor fixes the segment count, which drawing and hit testing both use, and
 * load supplies the pictures. The position is not stored here: the caller passes it in and applies
 * the one returned.
 */
#include "editor/controls/SegmentSwitch.h"

#include <algorithm>

namespace q570
{
namespace
{
constexpr int unlitFrame = 0, litFrame = 1;

int countSegments (const SliderImageSet& images)
{
    // Just the number is kept, so the segments that exist must come first in the array.
    return static_cast<int> (std::count_if (images.segments.begin(), images.segments.end(),
                                            [] (const Artwork& segment) { return segment.exists(); }));
}
} // namespace

SegmentSwitch::SegmentSwitch (SliderImages set)
    : count (countSegments (imagesOf (set, false))),
      isColumn (set == SliderImages::tapeMode || set == SliderImages::delaySpeed)
{
}

void SegmentSwitch::load (const SliderImageSet& images)
{
    for (size_t segment = 0; segment < segmentImages.size(); ++segment)
        segmentImages[segment].load (images.segments[segment]);

    inactiveImage.load (images.inactive);
}

void SegmentSwitch::draw (juce::Graphics& g, juce::Rectangle<float> bounds, int position, bool inactive)
{
    for (int segment = 0; segment < count; ++segment)
    {
        const auto area = areaOf (segment, bounds);
        auto& image = segmentImages[static_cast<size_t> (segment)];

        // A position outside the range draws no segment images at all.
        if (inactive && inactiveImage.getArtwork().exists())
            inactiveImage.draw (g, area);
        else if (juce::isPositiveAndBelow (position, count))
            image.draw (g, area, unlitFrame);

        if (segment == position && ! inactive)
            image.draw (g, area, litFrame);
    }
}

std::optional<int>
SegmentSwitch::positionAfterPress (juce::Rectangle<float> bounds, int position, const juce::MouseEvent& press) const
{
    // The comparison is exact, so a press with Shift held matches neither button. With three
    // segments, position 2 wraps to 0.
    if (press.mods == juce::ModifierKeys::rightButtonModifier && ! isEmpty())
        return position + 1 < count ? position + 1 : 0;

    if (press.mods == juce::ModifierKeys::leftButtonModifier)
        for (int segment = 0; segment < count; ++segment)
            if (areaOf (segment, bounds).contains (press.getPosition().toFloat()))
                return segment;

    return {};
}

juce::Rectangle<float> SegmentSwitch::areaOf (int segment, juce::Rectangle<float> bounds) const
{
    // Callers loop up to `count`, so it is never zero here. In a column 90 high with three
    // segments, segment 1 covers 30 to 60.
    const auto size = (isColumn ? bounds.getHeight() : bounds.getWidth()) / static_cast<float> (count);
    const auto start = size * static_cast<float> (segment);

    return isColumn ? bounds.withTrimmedTop (start).withHeight (size) : bounds.withTrimmedLeft (start).withWidth (size);
}

} // namespace q570
