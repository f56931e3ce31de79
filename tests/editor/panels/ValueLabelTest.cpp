/*
 * Checks the value labels of the knobs in a whole editor. One test looks at the background artwork
 * under each label for dark pixels, at two window sizes. The other drags from a label and expects
 * the knob's parameter to move in a single gesture, without the label opening for text.
 */
#include "tests/editor/support/OpenEditor.h"
#include "tests/editor/support/Pixels.h"

#include <gtest/gtest.h>

namespace q570::test
{
namespace
{
/** The pixels of a panel's background under each of its knobs' value labels, and a pixel beside and above them, that
    are dark on the metal: lettering, or a screw. */
std::map<juce::String, int> printingUnderLabels (juce::Component& panel, const Artwork& background)
{
    const auto printed = frameOf (background);
    // Artwork pixels for each pixel of the panel, which changes with the window's size.
    const auto unitsPerPixel = static_cast<float> (background.frameWidth) / static_cast<float> (panel.getWidth());
    std::map<juce::String, int> inkPixels;

    for (auto* child : panel.getChildren())
    {
        auto* knob = dynamic_cast<MSlider*> (child);
        auto* label = knob != nullptr ? findBelow<juce::Label> (*knob) : nullptr;

        if (label == nullptr)
            continue;

        // The label's bounds are relative to its knob, so the knob's position brings them into the
        // panel. The margin is added before scaling and is therefore one pixel of the panel, not
        // of the artwork.
        const auto area =
            (label->getBounds() + knob->getPosition()).withTrimmedTop (-1).expanded (1, 0).toFloat() * unitsPerPixel;
        // This makes an entry even when no ink is found, so the size of the map tells how many
        // labels were looked at.
        auto& ink = inkPixels[knob->getName()];

        for (auto y = static_cast<int> (area.getY()); y < static_cast<int> (area.getBottom()); ++y)
            for (auto x = static_cast<int> (area.getX()); x < static_cast<int> (area.getRight()); ++x)
                ink += printed.getPixelAt (x, y).getBrightness() < 0.5f ? 1 : 0;
    }

    return inkPixels;
}
} // namespace

TEST (ValueLabel, CoversNoPrintingInTheSmallestWindowOrTheLargest)
{
    OpenEditor open (bothSections);

    for (const auto width : { 784, 1568 })
    {
        // Multiplying comes first, as 787 / 784 alone would be 1 in whole numbers. The heights are
        // 787 and 1574.
        open.editor->setSize (width, width * 787 / 784);

        for (const auto& [panel, background] :
             { std::pair<juce::Component*, Artwork> { &open.find<MainGUI>(), artwork::mainBackground },
               { &open.find<BarGUI>(), artwork::barBackground } })
        {
            const auto inkPixels = printingUnderLabels (*panel, background);
            // Without this the test would also pass if no labels were found.
            EXPECT_GE (inkPixels.size(), 6u);

            for (const auto& [knob, ink] : inkPixels)
                EXPECT_EQ (ink, 0) << knob << " at " << width;
        }
    }
}

TEST (ValueLabel, PassesADragOnToItsKnob)
{
    const struct
    {
        Param param;
        int pixelsUp;
        float result;
    } drags[] { // As from anywhere else on the knob: 250 pixels for Input's range, twice its height for a screw.
                { Param::input, 125, 18 },
                { Param::hiss, 90, 60 },
                { Param::dlyLowPass, -35, 10750 },
                { Param::dlyHighPass, 35, 1000.5f }
    };

    // The four knobs are spread over the main panel and the bar, so both have to be open.
    OpenEditor open (mainPanelAndBar);

    for (const auto& [param, pixelsUp, result] : drags)
    {
        auto log = open.listenTo (param);
        const auto* label = findBelow<juce::Label> (open.slider (param));
        ASSERT_NE (label, nullptr) << keyOf (param);

        // Up is negative in y, so -35 in the table is a drag downwards. The press lands on the
        // centre of the label.
        open.window->drag (*label, { 0, -pixelsUp });

        EXPECT_NEAR (open.get (param), result, 0.01f) << keyOf (param);
        // One begin, one run of values and one end: a host records the drag as a single gesture.
        EXPECT_EQ (log.take(), "(v)") << keyOf (param);
        EXPECT_FALSE (label->isBeingEdited()) << keyOf (param);
    }
}

} // namespace q570::test
