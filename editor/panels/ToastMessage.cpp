/*
 * Shows a message in a centred banner that fades in, holds and fades out, with one timer for each
 * phase. Each phase stops its own timer and starts the next, and `alpha` carries the opacity to
 * the painting.
 */
#include "editor/panels/ToastMessage.h"

#include "editor/Fonts.h"

namespace q570
{
namespace
{
constexpr int fadeTickMs = 25, holdMs = 4000;
constexpr auto fadeStep = 0.2f;

constexpr int bannerWidth = 600, bannerHeight = 90, maximumLines = 3;
constexpr auto bannerOpacity = 0.8f, cornerSize = 5.0f, fontHeight = 27.0f;
} // namespace

ToastMessage::ToastMessage()
{
    // Clicks pass through to what lies beneath, while any children can still take them.
    setInterceptsMouseClicks (false, true);
}

void ToastMessage::showMessage (const juce::String& message)
{
    text = message;
    alpha = 0.0f;

    // Timers left over from an earlier message would cut the new one short.
    stopTimer (holdTimer);
    stopTimer (fadeOutTimer);
    startTimer (fadeInTimer, fadeTickMs);
}

void ToastMessage::timerCallback (int timerId)
{
    if (timerId == holdTimer)
    {
        stopTimer (holdTimer);
        startTimer (fadeOutTimer, fadeTickMs);
        return;
    }

    alpha += timerId == fadeInTimer ? fadeStep : -fadeStep;

    if (alpha >= 1.0f)
    {
        alpha = 1.0f;
        stopTimer (fadeInTimer);
        startTimer (holdTimer, holdMs);
    }
    else if (alpha <= fadeStep / 2)
    {
        // Half a step as the limit absorbs rounding errors, and the first step of a fade-in, 0.2,
        // stays above it.
        alpha = 0.0f;
        text.clear();
        stopTimer (fadeOutTimer);
    }

    repaint (getMessageArea());
}

void ToastMessage::paintOverChildren (juce::Graphics& g)
{
    g.setColour (juce::Colours::black.withAlpha (alpha * bannerOpacity));
    g.fillRoundedRectangle (getMessageArea().toFloat(), cornerSize);

    g.setColour (juce::Colours::white.withAlpha (alpha));
    g.setFont (editorFont (fontHeight));
    g.drawFittedText (text, getMessageArea(), juce::Justification::topLeft, maximumLines);
}

juce::Rectangle<int> ToastMessage::getMessageArea() const
{
    return getLocalBounds().withSizeKeepingCentre (bannerWidth, bannerHeight);
}

} // namespace q570
