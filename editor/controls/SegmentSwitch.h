#pragma once

#include "editor/ScaledImage.h"

#include <array>
#include <optional>

namespace q570
{

/** The row or column of push buttons or lamps that a switch is made of, one to a position. */
class SegmentSwitch
{
public:
    /** An image set without segments makes an empty switch. */
    explicit SegmentSwitch (SliderImages);

    bool isEmpty() const noexcept { return count == 0; }

    void load (const SliderImageSet&);
    void draw (juce::Graphics&, juce::Rectangle<float> bounds, int position, bool inactive);

    /** The left button chooses the segment under it, and the right button the next one round. */
    std::optional<int> positionAfterPress (juce::Rectangle<float> bounds, int position, const juce::MouseEvent&) const;

private:
    juce::Rectangle<float> areaOf (int segment, juce::Rectangle<float> bounds) const;

    int count;
    bool isColumn;
    std::array<ScaledImage, 3> segmentImages;
    ScaledImage inactiveImage;
};

} // namespace q570
