#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace q570
{

/** Fades a knob's value label in while the mouse is over the knob, and out a second after it has left. */
class ValueLabelFade final : public juce::MultiTimer, private juce::MouseListener
{
public:
    enum TimerId
    {
        fadeInTimer,
        fadeOutTimer,
        lingerTimer
    };

    explicit ValueLabelFade (juce::Slider&);
    ~ValueLabelFade() override;

    /** A slider replaces its label whenever its look changes; the new one takes over the old one's opacity. */
    void setLabel (juce::Label&);

    void timerCallback (int timerId) override;

private:
    void mouseEnter (const juce::MouseEvent&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;

    void fadeIn();
    bool isInUse() const;
    void setOpacity (int newTenths);
    void makeEditable (bool);

    juce::Slider& slider;
    juce::Component::SafePointer<juce::Label> label;
    int tenths = 0;
};

} // namespace q570
