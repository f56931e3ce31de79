#include "editor/controls/SliderLAF.h"

#include "editor/Fonts.h"
#include "editor/Layout.h"
#include "editor/Repainting.h"

namespace q570::LAFs
{
namespace
{
constexpr int stepCount = 3;

// The label's size, as fractions of the panel's width.
constexpr auto labelWidth = 0.16f;
constexpr auto labelHeight = 0.835f * 0.027f;

constexpr auto fontHeightInLabel = 0.8f;
constexpr juce::uint32 labelBackground = 0x99000000;

bool isLever (SliderImages set)
{
    return set == SliderImages::shelfLever || set == SliderImages::barLever;
}
} // namespace

SliderLAF::SliderLAF (juce::Slider& sliderToDraw, SliderImages images, Mode behaviour)
    : labelFade (sliderToDraw),
      slider (sliderToDraw),
      imageSet (images),
      mode (behaviour)
{
    slider.setLookAndFeel (this);

    if (mode == Mode::knob || mode == Mode::valueEntry)
        slider.setTextBoxStyle (juce::Slider::TextBoxBelow, false, 0, 0);
}

SliderLAF::~SliderLAF()
{
    hideValueLabel();
    slider.setLookAndFeel (nullptr);
}

void SliderLAF::setActive (bool isActive)
{
    setAndRepaint (slider, inactive, ! isActive);
}

void SliderLAF::setColourBlind (bool shouldBeColourBlind)
{
    if (std::exchange (colourBlind, shouldBeColourBlind) != shouldBeColourBlind)
        loadImageSet();
}

void SliderLAF::hideValueLabel()
{
    slider.setTextBoxStyle (juce::Slider::NoTextBox, false, 0, 0);
}

void SliderLAF::loadImageSet()
{
    if (! slider.isShowing())
        return;

    const auto images = imagesOf (imageSet, colourBlind);
    frames.load (images.frames);
    overlayImage.load (images.zeroValue);
    segments.load (images);
    slider.repaint();
}

std::optional<int> SliderLAF::positionAfterPress (const juce::MouseEvent& press) const
{
    const auto position = static_cast<int> (slider.getValue());

    if (mode == Mode::selector)
        return segments.positionAfterPress (slider.getLocalBounds().toFloat(), position, press);

    if (mode == Mode::stepped && (press.mods.isLeftButtonDown() || press.mods.isRightButtonDown()))
        return juce::negativeAwareModulo (position + (press.mods.isLeftButtonDown() ? 1 : -1), stepCount);

    return {};
}

int SliderLAF::frameShowing (double value) const
{
    if (mode == Mode::stepped)
        return static_cast<int> (value);

    const auto position = static_cast<float> (slider.valueToProportionOfLength (value));
    return static_cast<int> (std::round (position * static_cast<float> (getFrameCount() - 1)));
}

void SliderLAF::drawRotarySlider (juce::Graphics& g, int, int, int, int, float, float, float, juce::Slider&)
{
    const auto value = slider.getValue();

    if (! segments.isEmpty())
    {
        segments.draw (g, slider.getLocalBounds().toFloat(), static_cast<int> (value), inactive);
        return;
    }

    if (! frames.getArtwork().exists())
        return;

    const auto area = getDrawArea();
    frames.draw (g, area, frameShowing (value));

    if (std::abs (value) < 0.00005)
        overlayImage.draw (g, area);
}

juce::Rectangle<float> SliderLAF::getDrawArea() const
{
    const auto& art = frames.getArtwork();
    const auto sliderWidth = static_cast<float> (slider.getWidth());
    const auto pixelsPerUnit = getPanelWidth() / layout::mainPanel::section.width;

    const auto width = isLever (imageSet)                ? layout::drawnSize::lever.width * pixelsPerUnit
                       : imageSet == SliderImages::screw ? layout::drawnSize::screw.width * pixelsPerUnit
                                                         : sliderWidth;
    const auto height = width * static_cast<float> (art.frameHeight) / static_cast<float> (art.frameWidth);

    return { (sliderWidth - width) / 2, isLever (imageSet) ? height / 2 : 0.0f, width, height };
}

float SliderLAF::getPanelWidth() const
{
    const auto* panel = slider.getParentComponent();
    return panel != nullptr ? static_cast<float> (panel->getWidth()) : 0.0f;
}

int SliderLAF::getLabelHeight() const
{
    return static_cast<int> (getPanelWidth() * labelHeight);
}

void SliderLAF::placeValueLabel (const DesignGrid& panel, const DesignArea& area)
{
    labelArea = panel.boundsOf (area) - slider.getPosition();
    slider.resized();
}

juce::Slider::SliderLayout SliderLAF::getSliderLayout (juce::Slider&)
{
    if (labelArea)
        return { slider.getLocalBounds(), *labelArea };

    // No wider than the slider, so that a long value is squeezed and not cut off.
    const auto width = std::min (static_cast<int> (getPanelWidth() * labelWidth), slider.getWidth());
    const auto centreY = static_cast<float> (slider.getHeight()) - getPanelWidth() * labelHeight / 2;
    const juce::Point centre { slider.getWidth() / 2, static_cast<int> (centreY) };

    return { slider.getLocalBounds(), juce::Rectangle { width, getLabelHeight() }.withCentre (centre) };
}

juce::Font SliderLAF::getLabelFont (juce::Label&)
{
    return editorFont (static_cast<float> (getLabelHeight()) * fontHeightInLabel);
}

juce::Label* SliderLAF::createSliderTextBox (juce::Slider&)
{
    auto* label = LookAndFeel_V4::createSliderTextBox (slider);
    label->setBorderSize ({ 1, 1, 1, 1 });
    label->setColour (juce::Label::textColourId, juce::Colours::white);
    label->setColour (juce::Label::textWhenEditingColourId, juce::Colours::white);
    label->setColour (juce::Label::backgroundColourId,
                      juce::Colour (imageSet == SliderImages::mix ? 0 : labelBackground));
    label->setColour (juce::Label::backgroundWhenEditingColourId, juce::Colours::black);
    label->setColour (juce::Label::outlineColourId, juce::Colours::transparentBlack);
    label->addMouseListener (&labelDrag, false);

    label->onEditorShow = [this, label]
    {
        auto& editor = *label->getCurrentTextEditor();
        editor.setJustification (juce::Justification::centred);
        editor.setIndents (0, 0);
        editor.setBorder ({});
        label->setAlpha (1.0f);
        typingFocus.keepIn (editor);
    };

    label->onEditorHide = [this, label]
    {
        typingFocus.release();

        if (mode == Mode::valueEntry)
            label->setAlpha (0.0f);
    };

    if (mode == Mode::valueEntry)
    {
        label->setAlpha (0.0f);
        label->setInterceptsMouseClicks (false, true);
    }
    else
    {
        labelFade.setLabel (*label);
    }

    return label;
}

} // namespace q570::LAFs
