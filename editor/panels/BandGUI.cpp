/*
 * Shows one page of band controls from a single table that gives each control an area and a
 * caption. The constructor, resized and paint all walk that table, so an entry there is enough to
 * get a control shown, placed and captioned. The two side-chain cutoffs also push each other along
 * to keep a gap between them.
 */
#include "editor/panels/BandGUI.h"

#include "core/PluginProcessor.h"
#include "editor/DesignGrid.h"
#include "editor/Fonts.h"

namespace q570
{
namespace
{
// The side-chain filters, in Hz.
constexpr auto lowestCutoff = 10.0, highestCutoff = 20000.0, smallestGap = 50.0;

// A knob 80 pixels high takes a drag of 104 pixels for its full range.
constexpr auto dragLengthInKnobHeights = 1.3;

constexpr DesignArea knobAt (float x)
{
    return { x, 650, 116, 160 };
}

void drawSliderCaption (juce::Graphics& g, const juce::Component& control, const juce::String& caption)
{
    const auto bounds = control.getBounds().toFloat();
    // The strip sits on top of the control, a quarter as high and 1.4 times as wide: a control of
    // 100 by 120 at (200, 300) gets a strip of 140 by 30 at (180, 270).
    const auto strip = bounds.getProportion (juce::Rectangle { -0.2f, -0.25f, 1.4f, 0.25f });

    g.setFont (editorFont (0.3f * bounds.getWidth()));
    g.drawFittedText (caption, wholePixelsOf (strip), juce::Justification::centred, 1);
}
} // namespace

struct BandGUI::Placement
{
    juce::Component& control;
    DesignArea area;
    const char* caption;
};

// The entries refer to the members themselves, so the table is cheap to build anew for each walk.
// A new control also needs the array's size raised.
std::array<BandGUI::Placement, 13> BandGUI::getPlacements()
{
    return { { { onSwitch, { 768, 550, 64, 64 }, "ON/OFF" },
               { frequencyKnob, knobAt (30), "Frequency" },
               { qKnob, knobAt (160), "Q" },
               { gainKnob, knobAt (290), "Gain" },
               { lowPassKnob, knobAt (1438), "SC LPF" },
               { highPassKnob, knobAt (1250), "SC HPF" },
               { listenSwitch, { 1370, 630, 64, 64 }, "Listen" },
               { dynamicsModeSwitch, { 595, 650, 70, 72 }, "" },
               { thresholdKnob, knobAt (450), "Threshold" },
               { attackKnob, knobAt (708), "Attack" },
               { releaseKnob, knobAt (838), "Release" },
               { ratioKnob, knobAt (968), "Ratio" },
               { kneeKnob, knobAt (1100), "Knee" } } };
}

BandGUI::BandGUI (const PluginProcessor& owner, juce::String pageTitle)
    : processor (owner),
      title (std::move (pageTitle))
{
    for (auto* knob : { &lowPassKnob, &highPassKnob })
        knob->setRange (lowestCutoff, highestCutoff, 1.0);

    // With the low-pass at its top and the high-pass left at its bottom, the side chain starts
    // wide open.
    lowPassKnob.setValue (highestCutoff, juce::dontSendNotification);

    for (const auto& placement : getPlacements())
    {
        addAndMakeVisible (placement.control);

        if (auto* knob = dynamic_cast<MSlider*> (&placement.control))
        {
            // Knobs that move in steps, such as the two cutoffs with their step of 1 Hz, show
            // whole numbers.
            knob->setNumDecimalPlacesToDisplay (knob->getInterval() > 0.0 ? 0 : 2);
            knob->setHitDisc ({ 1.0f, 0.816f }, 1.0f);
            knob->onValueChange = [this, knob] { keepFiltersApart (*knob); };
        }
    }
}

void BandGUI::keepFiltersApart (const MSlider& moved)
{
    // The filter that was moved wins and the other gives way: a low-pass brought down to 1000 with
    // the high-pass at 980 pushes the latter to 950. A gap of exactly 50 passes, so the callback
    // from the pushed knob finds nothing more to correct.
    if (highPassKnob.getValue() + smallestGap > lowPassKnob.getValue())
    {
        if (&moved == &lowPassKnob)
            highPassKnob.setValue (lowPassKnob.getValue() - smallestGap);
        else if (&moved == &highPassKnob)
            lowPassKnob.setValue (highPassKnob.getValue() + smallestGap);
    }

    // At the ends of the range the pushed knob cannot give way far enough. A low-pass at 30 leaves
    // the high-pass at 10, and is itself sent back to 60.
    if (lowPassKnob.getValue() < lowestCutoff + smallestGap)
        lowPassKnob.setValue (lowestCutoff + smallestGap);
    else if (highPassKnob.getValue() > highestCutoff - smallestGap)
        highPassKnob.setValue (highestCutoff - smallestGap);
}

void BandGUI::resized()
{
    // The design is twice the editor's height, so the table's y values are measured on that taller
    // scale.
    const DesignGrid grid (*this, { 0, 0, layout::mainPanel::section.width, 2 * processor.editorDesignHeight });

    for (const auto& placement : getPlacements())
    {
        grid.place (placement.control, placement.area);

        // The drag distance must stay above zero, even while a knob has no height yet.
        if (auto* knob = dynamic_cast<MSlider*> (&placement.control))
            knob->setMouseDragSensitivity (
                std::max (1, static_cast<int> (dragLengthInKnobHeights * knob->getHeight())));
    }
}

void BandGUI::paint (juce::Graphics& g)
{
    const auto titleBox =
        wholePixelsOf (getLocalBounds().toFloat().getProportion (juce::Rectangle { 1.0f / 3, 0.3f, 1.0f / 3, 0.04f }));

    g.setColour (juce::Colours::white);
    g.setFont (editorFont (0.2f * static_cast<float> (frequencyKnob.getHeight())));
    g.drawRect (titleBox);
    g.drawFittedText (title, titleBox, juce::Justification::centred, 1);

    for (const auto& placement : getPlacements())
        drawSliderCaption (g, placement.control, placement.caption);
}

} // namespace q570
