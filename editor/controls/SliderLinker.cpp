#include "editor/controls/SliderLinker.h"

namespace q570
{

SliderLinker::SliderLinker (MSlider& first, MSlider& second) : sliderA (first), sliderB (second)
{
    sliderA.onEdit = [this] (double from, double to) { return movePartner (sliderB, from, to); };
    sliderB.onEdit = [this] (double from, double to) { return movePartner (sliderA, from, to); };

    sliderA.addListener (this);
    sliderB.addListener (this);
}

SliderLinker::~SliderLinker()
{
    for (auto* slider : { &sliderA, &sliderB })
    {
        slider->removeListener (this);
        slider->onEdit = nullptr;
    }
}

void SliderLinker::sliderDragStarted (juce::Slider*)
{
    isDragging = true;
}

void SliderLinker::sliderDragEnded (juce::Slider*)
{
    isDragging = false;
    partnerGesture.reset();
}

int SliderLinker::getDirection() const
{
    const auto keys = juce::ModifierKeys::getCurrentModifiers();

    if (keys.isShiftDown() && ! keys.isCtrlDown())
        return keys.isAltDown() ? 1 : -1;

    return linked ? -1 : 0;
}

double SliderLinker::movePartner (MSlider& partner, double from, double to)
{
    const auto direction = getDirection();

    if (direction == 0 || isMovingPartner)
        return to;

    if (isDragging && ! partnerGesture)
        partnerGesture.emplace (partner);

    const auto wanted = partner.getValue() + direction * (to - from);
    const auto possible = partner.getRange().clipValue (wanted);

    const juce::ScopedValueSetter moving (isMovingPartner, true);
    partner.setValue (possible, juce::sendNotificationSync);

    return to + direction * (possible - wanted);
}

} // namespace q570
