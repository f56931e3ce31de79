#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace q570
{

/** A banner of text that fades in, stays for four seconds and fades out, and lets clicks through. */
class ToastMessage final : public juce::Component, public juce::MultiTimer
{
public:
    enum TimerId
    {
        fadeInTimer,
        holdTimer,
        fadeOutTimer
    };

    ToastMessage();

    /** Replaces any message that is still showing. */
    void showMessage (const juce::String&);

    /** Empty once the message has gone. */
    const juce::String& getText() const noexcept { return text; }

    void paintOverChildren (juce::Graphics&) override;
    void timerCallback (int timerId) override;

private:
    juce::Rectangle<int> getMessageArea() const;

    juce::String text;
    float alpha = 0.0f;
};

} // namespace q570
