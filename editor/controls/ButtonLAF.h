#pragma once

#include "editor/ScaledImage.h"

namespace q570::LAFs
{

/** Draws one toggle button from the frames of an image set, stretched over its bounds, and times its release. */
class ButtonLAF final : public juce::LookAndFeel_V4, public juce::MultiTimer, private juce::MouseListener
{
public:
    enum class Mode
    {
        latching,
        momentary, ///< goes off again, without telling its listeners, `releaseDelayMs` after the mouse is released
        blinking,  ///< alternates between its two frames while it is on
        blinkingMomentary ///< both
    };

    enum TimerId
    {
        releaseTimer = 3,
        blinkTimer = 4
    };

    ButtonLAF (juce::Button&, ButtonImages, Mode);
    ~ButtonLAF() override;

    /** The inactive look is for a button that has no effect at the moment: a dark lamp, or else the off frame. */
    void selectFrameSet (bool inactive);

    void setColourBlind (bool);

    /** Points the arrow of the copy button at the slot that is not active. */
    void loadStateCopyImages (bool slotBActive);

    /** A section's lamp is orange while the section is on but its knob rests at 0. */
    void setLinkedSliderValue (const juce::Slider&);

    void drawToggleButton (juce::Graphics&, juce::ToggleButton&, bool isHighlighted, bool isDown) override;
    void timerCallback (int timerId) override;

    int releaseDelayMs = 300;

private:
    void loadImageSet();
    void mouseUp (const juce::MouseEvent&) override;

    juce::Button& button;
    const ButtonImages imageSet;
    const bool momentary, blink;

    bool colourBlind = false, inactiveLook = false, linkedValueIsZero = true, blinkedOff = false;
    int offFrame = 0;

    ScaledImage frames, inactiveImage, zeroValueImage;
    ShowingWatcher watcher { button, [this] (bool) { loadImageSet(); } };
};

} // namespace q570::LAFs
