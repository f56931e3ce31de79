#include "editor/controls/ValueLabelFade.h"

namespace q570
{
namespace
{
constexpr int opaque = 10;
constexpr int fadeInStep = 2, fadeInIntervalMs = 25;
constexpr int fadeOutStep = 1, fadeOutIntervalMs = 50;
constexpr int lingerMs = 1000;
} // namespace

ValueLabelFade::ValueLabelFade (juce::Slider& owner) : slider (owner)
{
    slider.addMouseListener (this, true);
}

ValueLabelFade::~ValueLabelFade()
{
    slider.removeMouseListener (this);
}

void ValueLabelFade::setLabel (juce::Label& newLabel)
{
    label = &newLabel;
    setOpacity (tenths);
}

void ValueLabelFade::mouseEnter (const juce::MouseEvent&)
{
    fadeIn();
}

void ValueLabelFade::mouseMove (const juce::MouseEvent&)
{
    fadeIn();
}

void ValueLabelFade::mouseExit (const juce::MouseEvent&)
{
    if (label != nullptr)
        startTimer (lingerTimer, lingerMs);
}

void ValueLabelFade::fadeIn()
{
    stopTimer (fadeOutTimer);

    if (label == nullptr)
        return;

    // The label takes a click from the moment that the mouse is over the knob, however far it has faded in.
    makeEditable (true);

    if (tenths < opaque && ! isTimerRunning (fadeInTimer))
        startTimer (fadeInTimer, fadeInIntervalMs);
}

bool ValueLabelFade::isInUse() const
{
    return slider.isShowing() && (slider.isMouseOverOrDragging (true) || label->isBeingEdited());
}

void ValueLabelFade::timerCallback (int timerId)
{
    if (label == nullptr)
    {
        stopTimer (timerId);
    }
    else if (timerId != lingerTimer)
    {
        setOpacity (tenths + (timerId == fadeInTimer ? fadeInStep : -fadeOutStep));

        if (tenths == 0 || tenths == opaque)
            stopTimer (timerId);
    }
    else if (! isInUse())
    {
        stopTimer (lingerTimer);
        startTimer (fadeOutTimer, fadeOutIntervalMs);
    }
}

void ValueLabelFade::setOpacity (int newTenths)
{
    tenths = juce::jlimit (0, opaque, newTenths);
    label->setAlpha (static_cast<float> (tenths) / opaque);
    makeEditable (tenths > 0 || isTimerRunning (fadeInTimer));

    if (tenths == 0)
        label->hideEditor (true);
}

void ValueLabelFade::makeEditable (bool isEditable)
{
    label->setEditable (isEditable);

    // The keys are for the label's editor, which takes the focus as it opens, and for nothing else after a click.
    label->setWantsKeyboardFocus (false);
}

} // namespace q570
