#pragma once

#include "editor/controls/SliderLAF.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>
#include <optional>

namespace q570
{

/** A knob or switch together with its look-and-feel and, if it has one, its tie to a parameter.

    Any notifying change of its value that does not come from the parameter is the user's edit, a plain `setValue` from
    a hot spot included, and reaches the host inside a gesture. So it needs no SliderAttachment, and must not have one.
*/
class MSlider final : public juce::Slider
{
public:
    using Mode = LAFs::SliderLAF::Mode;

    MSlider (const juce::String& name, SliderImages, Mode = Mode::knob);

    /** A slider that is named after a parameter, follows it and sets it. */
    MSlider (juce::AudioProcessorValueTreeState&, const juce::String& parameterId, SliderImages, Mode = Mode::knob);

    /** While any of these lives the slider's edits are one gesture to the host. */
    class Gesture
    {
    public:
        explicit Gesture (MSlider&);
        ~Gesture();

    private:
        MSlider& slider;

        JUCE_DECLARE_NON_COPYABLE (Gesture)
    };

    /** Hears of each edit before the host does, and returns the value to settle on. */
    std::function<double (double from, double to)> onEdit;

    /** Narrows where the slider can be clicked to a rectangle, in fractions of its width and height. */
    void setHitRect (juce::Rectangle<float> fractions);

    /** Narrows it to a disc and the strip of the value label. The centre is in fractions of half the width and half
        the height, and the radius a fraction of the smaller of those.
    */
    void setHitDisc (juce::Point<float> centre, float radius);

    /** Text that reads as no value leaves the value as it is. */
    double getValueFromText (const juce::String&) override;

    bool hitTest (int x, int y) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseDoubleClick (const juce::MouseEvent&) override;

    LAFs::SliderLAF laf;

private:
    void valueChanged() override;
    void lookAndFeelChanged() override;
    void enablementChanged() override;
    void startedDragging() override;
    void stoppedDragging() override;
    void parentHierarchyChanged() override { resized(); }

    bool isSwitch() const noexcept;
    void follow (float parameterValue);
    void keepKeysFromValueLabel();

    juce::Rectangle<float> hitRect { 1.0f, 1.0f };
    juce::Point<float> hitCentre;
    std::optional<float> hitRadius;

    /** Where the base class sees the pointer during a drag, and where it really was at the last event. */
    juce::Point<float> dragPosition, lastDragPosition;

    std::optional<juce::ParameterAttachment> attachment;
    bool isFollowingParameter = false;
    double previousValue = 0.0;

    // A window that closes in mid-drag ends the gesture through this, so it comes after all that a gesture uses.
    int openGestures = 0;
    std::optional<Gesture> dragGesture;
};

} // namespace q570
