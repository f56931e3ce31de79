/*
 * Paints one toggle button from image frames and runs the two timers that follow a mouse release.
 * The state that the setters keep is read by drawToggleButton at the next paint, while images load
 * in loadImageSet, when the button comes on screen or the colour-blind choice changes.
 */
#include "editor/controls/ButtonLAF.h"

#include "editor/Repainting.h"

namespace q570::LAFs
{
namespace
{
constexpr int blinkIntervalMs = 500;
constexpr int firstFrameOfArrowToA = 2;
} // namespace

ButtonLAF::ButtonLAF (juce::Button& buttonToDraw, ButtonImages images, Mode mode)
    : button (buttonToDraw),
      imageSet (images),
      momentary (mode == Mode::momentary || mode == Mode::blinkingMomentary),
      blink (mode == Mode::blinking || mode == Mode::blinkingMomentary)
{
    button.setLookAndFeel (this);
    button.addMouseListener (this, true);

    // A click leaves the keyboard with the host: a Return would otherwise click whichever button had the focus.
    button.setWantsKeyboardFocus (false);
}

ButtonLAF::~ButtonLAF()
{
    // As a member of MToggleButton this object dies before the button's base class, which must not
    // keep pointers to it.
    button.removeMouseListener (this);
    button.setLookAndFeel (nullptr);
}

void ButtonLAF::selectFrameSet (bool inactive)
{
    setAndRepaint (button, inactiveLook, inactive);
}

void ButtonLAF::setColourBlind (bool shouldBeColourBlind)
{
    if (std::exchange (colourBlind, shouldBeColourBlind) != shouldBeColourBlind)
        loadImageSet();
}

void ButtonLAF::loadStateCopyImages (bool slotBActive)
{
    // Frames come in off and on pairs: with slot B active, offFrame is 2 and the lit button draws
    // frame 3.
    if (imageSet == ButtonImages::stateCopy)
        setAndRepaint (button, offFrame, slotBActive ? firstFrameOfArrowToA : 0);
}

void ButtonLAF::setLinkedSliderValue (const juce::Slider& slider)
{
    // The knobs step by 0.01, which as a float can fall just short of it.
    setAndRepaint (button, linkedValueIsZero, std::abs (slider.getValue()) < 0.00999);
}

void ButtonLAF::loadImageSet()
{
    // A hidden button loads nothing; the watcher calls this again when it appears.
    if (! button.isShowing())
        return;

    const auto images = imagesOf (imageSet, colourBlind);
    frames.load (images.frames);
    inactiveImage.load (images.inactive);
    zeroValueImage.load (images.zeroValue);
    button.repaint();
}

void ButtonLAF::drawToggleButton (juce::Graphics& g, juce::ToggleButton&, bool, bool)
{
    const auto area = button.getLocalBounds().toFloat();
    const auto isLit = button.getToggleState() && ! inactiveLook;

    if (inactiveLook && inactiveImage.getArtwork().exists())
        inactiveImage.draw (g, area);
    else
        frames.draw (g, area, isLit && ! blinkedOff ? offFrame + 1 : offFrame);

    if (isLit && linkedValueIsZero)
        zeroValueImage.draw (g, area);
}

void ButtonLAF::mouseUp (const juce::MouseEvent&)
{
    if (momentary)
        startTimer (releaseTimer, releaseDelayMs);

    if (blink)
    {
        setAndRepaint (button, blinkedOff, false);
        startTimer (blinkTimer, blinkIntervalMs);
    }
}

void ButtonLAF::timerCallback (int timerId)
{
    if (timerId == releaseTimer)
    {
        // JUCE timers repeat, so this one is stopped to fire once per release.
        stopTimer (releaseTimer);
        button.setToggleState (false, juce::dontSendNotification);
        return;
    }

    // mouseUp starts the blink timer even when the click turned the button off; the first tick
    // then finds it off, clears blinkedOff and stops.
    const auto keepsBlinking = button.getToggleState() && button.isShowing();
    setAndRepaint (button, blinkedOff, keepsBlinking && ! blinkedOff);

    if (! keepsBlinking)
        stopTimer (blinkTimer);
}

} // namespace q570::LAFs
