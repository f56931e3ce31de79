#pragma once

#include "editor/controls/MSlider.h"

#include <optional>

namespace q570
{

/** Couples two knobs: an edit of either moves the other the opposite way while they are linked or Shift is held,
    and the same way while Shift and Alt are held. Both stop where one reaches the end of its range.

    Automation and recalled presets are no edits, and move one knob alone. Declare it after its knobs.
*/
class SliderLinker final : private juce::Slider::Listener
{
public:
    SliderLinker (MSlider&, MSlider&);
    ~SliderLinker() override;

    void setLinked (bool shouldBeLinked) noexcept { linked = shouldBeLinked; }

private:
    void sliderValueChanged (juce::Slider*) override {}
    void sliderDragStarted (juce::Slider*) override;
    void sliderDragEnded (juce::Slider*) override;

    /** -1 for the opposite way, 1 for the same way and 0 for no coupling. */
    int getDirection() const;
    double movePartner (MSlider& partner, double from, double to);

    MSlider &sliderA, &sliderB;
    bool linked = false, isDragging = false, isMovingPartner = false;
    std::optional<MSlider::Gesture> partnerGesture;
};

} // namespace q570
