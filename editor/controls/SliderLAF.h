#pragma once

#include "editor/DesignGrid.h"
#include "editor/controls/LabelDrag.h"
#include "editor/controls/SegmentSwitch.h"
#include "editor/controls/TypingFocus.h"
#include "editor/controls/ValueLabelFade.h"

#include <optional>

namespace q570::LAFs
{

/** Draws one knob or switch from an image set, and gives it its value label.

    The label, and a screw or lever, are sized from the width of the slider's parent, which spans the window.
*/
class SliderLAF final : public juce::LookAndFeel_V4
{
public:
    enum class Mode
    {
        knob = 0,      ///< is dragged; its label fades in under the mouse
        selector = 1,  ///< a switch whose segments are clicked
        stepped = 2,   ///< a left click steps up and a right click down, both wrapping round
        valueEntry = 3 ///< is dragged; a double click opens its label for typing
    };

    SliderLAF (juce::Slider&, SliderImages, Mode);
    ~SliderLAF() override;

    Mode getMode() const noexcept { return mode; }

    /** A switch that is not active lights none of its segments. */
    void setActive (bool isActive);

    void setColourBlind (bool);
    void hideValueLabel();

    /** Puts the value label at `area` of the panel, inside the slider, where the printing leaves room for it. */
    void placeValueLabel (const DesignGrid& panel, const DesignArea& area);

    /** The frame of its filmstrip that shows a value, and how many there are. */
    int frameShowing (double value) const;
    int getFrameCount() const noexcept { return frames.getArtwork().frameCount; }

    /** Where a press moves a selector or a stepped control to, if anywhere. */
    std::optional<int> positionAfterPress (const juce::MouseEvent&) const;

    void drawRotarySlider (juce::Graphics&, int, int, int, int, float position, float, float, juce::Slider&) override;
    juce::Slider::SliderLayout getSliderLayout (juce::Slider&) override;
    juce::Label* createSliderTextBox (juce::Slider&) override;
    juce::Font getLabelFont (juce::Label&) override;
    void fillTextEditorBackground (juce::Graphics&, int, int, juce::TextEditor&) override {}
    void drawTextEditorOutline (juce::Graphics&, int, int, juce::TextEditor&) override {}

    ValueLabelFade labelFade;

private:
    void loadImageSet();
    float getPanelWidth() const;
    int getLabelHeight() const;
    juce::Rectangle<float> getDrawArea() const;

    juce::Slider& slider;
    const SliderImages imageSet;
    const Mode mode;
    bool colourBlind = false, inactive = false;
    std::optional<juce::Rectangle<int>> labelArea;

    ScaledImage frames, overlayImage;
    SegmentSwitch segments { imageSet };
    TypingFocus typingFocus;
    LabelDrag labelDrag { slider };
    ShowingWatcher watcher { slider, [this] (bool) { loadImageSet(); } };
};

} // namespace q570::LAFs
