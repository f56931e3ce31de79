#include "editor/controls/MSlider.h"

namespace q570
{
namespace
{
const juce::Rectangle<float> textStripFractions { 0.1f, 0.8f, 0.8f, 0.2f };

// A fine drag, with Ctrl or the right button, moves a knob by this share of what a plain drag would.
constexpr auto fineDragShare = 0.05f;

bool isFineDrag (const juce::ModifierKeys& mods)
{
    return mods.isCtrlDown() || mods.isRightButtonDown();
}

/** Whether a typed text begins as a number does, with either separator before its decimals. */
bool startsWithNumber (const juce::String& text)
{
    auto rest = text.trim();

    if (rest.startsWithChar ('+') || rest.startsWithChar ('-'))
        rest = rest.substring (1);

    if (rest.startsWithChar ('.') || rest.startsWithChar (','))
        rest = rest.substring (1);

    return juce::CharacterFunctions::isDigit (rest[0]);
}
} // namespace

MSlider::Gesture::Gesture (MSlider& owner) : slider (owner)
{
    if (slider.openGestures++ == 0 && slider.attachment)
        slider.attachment->beginGesture();
}

MSlider::Gesture::~Gesture()
{
    if (--slider.openGestures == 0 && slider.attachment)
        slider.attachment->endGesture();
}

MSlider::MSlider (const juce::String& name, SliderImages images, Mode mode)
    : Slider (RotaryHorizontalVerticalDrag, NoTextBox),
      laf (*this, images, mode)
{
    setName (name);
    setRepaintsOnMouseActivity (false);
    setScrollWheelEnabled (! isSwitch());

    // JUCE's own fine mode goes by the speed of each mouse event, so that a drag of a hundred pixels would go further
    // in a few fast events than in many slow ones. `mouseDrag` scales the pixels instead.
    setVelocityModeParameters (1.0, 1, 0.0, false);
}

MSlider::MSlider (juce::AudioProcessorValueTreeState& parameters,
                  const juce::String& parameterId,
                  SliderImages images,
                  Mode mode)
    : MSlider (parameterId, images, mode)
{
    auto* parameter = parameters.getParameter (parameterId);

    if (parameter == nullptr)
        return;

    {
        // JUCE's attachment leaves the parameter's range, texts, default and value behind. It is not kept, because
        // it opens a gesture for drags alone and cannot tell an edit from automation.
        const juce::SliderParameterAttachment setUp (*parameter, *this);
    }

    updateText();
    setDoubleClickReturnValue (mode == Mode::knob, getDoubleClickReturnValue());
    attachment.emplace (*parameter, [this] (float value) { follow (value); });
    attachment->sendInitialUpdate();
}

bool MSlider::isSwitch() const noexcept
{
    return laf.getMode() == Mode::selector || laf.getMode() == Mode::stepped;
}

void MSlider::follow (float parameterValue)
{
    const juce::ScopedValueSetter following (isFollowingParameter, true);
    setValue (parameterValue, juce::sendNotificationSync);
}

void MSlider::valueChanged()
{
    if (! isFollowingParameter)
    {
        const Gesture gesture (*this);

        if (onEdit)
            setValue (onEdit (previousValue, getValue()), juce::dontSendNotification);

        if (attachment)
            attachment->setValueAsPartOfGesture (static_cast<float> (getValue()));
    }

    previousValue = getValue();
}

void MSlider::lookAndFeelChanged()
{
    Slider::lookAndFeelChanged();
    keepKeysFromValueLabel();
}

void MSlider::enablementChanged()
{
    Slider::enablementChanged();
    keepKeysFromValueLabel();
}

// JUCE lets an editable label take the focus, and a click anywhere in the window would give it to the first one,
// whose slider then takes the arrow keys. Only the label's editor, which takes the focus as it opens, is for keys.
void MSlider::keepKeysFromValueLabel()
{
    for (auto* child : getChildren())
        if (dynamic_cast<juce::Label*> (child) != nullptr)
            child->setWantsKeyboardFocus (false);
}

void MSlider::startedDragging()
{
    if (! dragGesture)
        dragGesture.emplace (*this);
}

void MSlider::stoppedDragging()
{
    dragGesture.reset();
}

double MSlider::getValueFromText (const juce::String& text)
{
    const auto value = Slider::getValueFromText (text);

    // A text that is neither a number nor the name of a value, such as "OFF", is a slip, which changes nothing.
    return startsWithNumber (text) || getTextFromValue (value).equalsIgnoreCase (text.trim()) ? value : getValue();
}

void MSlider::mouseDown (const juce::MouseEvent& press)
{
    if (! isSwitch())
    {
        dragPosition = lastDragPosition = press.position;
        Slider::mouseDown (press);
    }
    else if (const auto position = laf.positionAfterPress (press); position && isEnabled())
    {
        // The base class never hears of this press, so no drag follows from it.
        setValue (*position, juce::sendNotificationSync);
    }
}

void MSlider::mouseDrag (const juce::MouseEvent& drag)
{
    if (isSwitch())
    {
        Slider::mouseDrag (drag);
        return;
    }

    // The base class drags by the distance from the press, so the pointer that it is shown moves by the scaled
    // pixels: a fine drag goes as far whatever the number of events, and Ctrl can come or go in mid-drag.
    dragPosition += (drag.position - lastDragPosition) * (isFineDrag (drag.mods) ? fineDragShare : 1.0f);
    lastDragPosition = drag.position;
    Slider::mouseDrag (drag.withNewPosition (dragPosition));
}

void MSlider::mouseDoubleClick (const juce::MouseEvent& click)
{
    if (laf.getMode() == Mode::valueEntry)
        showTextBox();
    else
        Slider::mouseDoubleClick (click);
}

void MSlider::setHitRect (juce::Rectangle<float> fractions)
{
    hitRect = fractions;
    hitRadius.reset();
}

void MSlider::setHitDisc (juce::Point<float> centre, float radius)
{
    hitRect = textStripFractions;
    hitCentre = centre;
    hitRadius = radius;
}

bool MSlider::hitTest (int x, int y)
{
    const auto bounds = getLocalBounds().toFloat();
    const auto point = juce::Point { x, y }.toFloat();
    const auto largestRadius = std::min (getWidth(), getHeight()) / 2;

    return bounds.getProportion (hitRect).contains (point)
           || (hitRadius
               && point.getDistanceFrom (bounds.getCentre() * hitCentre)
                      <= static_cast<float> (largestRadius) * *hitRadius);
}

} // namespace q570
