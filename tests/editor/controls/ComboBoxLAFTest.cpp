/*
 * Checks the look of combo boxes and their menus by drawing them and measuring grey levels.
 * rangeOfGreys reduces a picture to its darkest and brightest red value, which is enough as the
 * expected colours are greys. Expected levels are fractions of the background grey, 0xc9 or 201,
 * so they follow from the opacity of black drawn over it.
 */
#include "editor/controls/ComboBoxLAF.h"

#include "tests/editor/support/Pixels.h"

#include <gtest/gtest.h>

namespace q570::test
{
namespace
{
const juce::Colour grey { 0xffc9c9c9 };

juce::Range<int> rangeOfGreys (const juce::Image& image)
{
    // Starts empty at the first pixel, as a range starting at 0 would count black in from the
    // outset. The end is the brightest level itself, not one past it.
    auto range = juce::Range<int>::emptyRange (image.getPixelAt (0, 0).getRed());

    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            range = range.getUnionWith (image.getPixelAt (x, y).getRed());

    return range;
}
} // namespace

TEST (ComboBoxLAF, OpensAColumnForEveryFifteenItems)
{
    for (const auto& [items, columns] : { std::pair { 14, 1 }, { 15, 2 }, { 30, 3 } })
    {
        ComboBoxLAF laf;
        juce::ComboBox box;
        juce::Label label;

        for (int id = 1; id <= items; ++id)
            box.addItem ("Preset", id);

        // The expected columns equal items / 15 + 1 in whole numbers: 14 gives 1, 15 gives 2 and
        // 30 gives 3.
        EXPECT_EQ (laf.getOptionsForComboBoxPopupMenu (box, label).getMinimumNumColumns(), columns);
    }
}

TEST (ComboBoxLAF, DrawsAGreyBoxWithBlackTextAndDimsItsChevronWhenDisabled)
{
    ComboBoxLAF laf;
    juce::ComboBox box;
    box.setLookAndFeel (&laf);
    box.setColour (juce::ComboBox::textColourId, juce::Colours::red);
    box.setColour (juce::ComboBox::arrowColourId, juce::Colours::black);
    box.setSize (125, 19);

    const auto darkestOfChevron = [&] {
        return rangeOfGreys (snapshot (box).getClippedImage ({ 101, 4, 18, 12 })).getStart();
    };

    EXPECT_EQ (snapshot (box).getPixelAt (50, 9), grey);
    EXPECT_EQ (box.findColour (juce::ComboBox::textColourId), juce::Colours::black);
    // Black at 90 % opacity over 201 leaves about 20; the disabled chevron, at 20 %, leaves about
    // 161.
    EXPECT_NEAR (darkestOfChevron(), 0.1 * grey.getRed(), 3);

    box.setEnabled (false);
    EXPECT_NEAR (darkestOfChevron(), 0.8 * grey.getRed(), 3);
}

TEST (ComboBoxLAF, DrawsItemsBlackFaintOrHighlightedInsideABlackBorder)
{
    const auto greysOfItem = [] (bool isActive, bool isHighlighted)
    {
        ComboBoxLAF laf;
        juce::Image image (juce::Image::ARGB, 400, 80, true);

        {
            // The inner scope ends the drawing before the pixels are read. At four times the size,
            // the item of 100 by 20 fills the image.
            juce::Graphics g (image);
            g.addTransform (juce::AffineTransform::scale (4.0f));
            laf.drawPopupMenuItem (g, { 100, 20 }, false, isActive, isHighlighted, false, false, "HIM", {}, nullptr,
                                   nullptr);
        }

        EXPECT_EQ (image.getPixelAt (200, 1), juce::Colours::black);
        // Cuts off 4 pixels, one unscaled pixel, on each side, so that the black border does not
        // count as text.
        return rangeOfGreys (image.getClippedImage (image.getBounds().reduced (4)));
    };

    EXPECT_EQ (greysOfItem (true, false), juce::Range<int> (0, grey.getRed()));
    EXPECT_EQ (greysOfItem (true, true).getEnd(), 255);
    // Highlighted but inactive, the item still has faint text: black at half opacity over 201 is
    // about 100.
    EXPECT_NEAR (greysOfItem (false, true).getStart(), 0.5 * grey.getRed(), 2);
}

} // namespace q570::test
