/*
 * Paints a combo box and its popup list in flat grey, keeping no state between calls. When the
 * list opens, getOptionsForComboBoxPopupMenu sets its size and columns, and each row then goes
 * through drawPopupMenuItem. That method passes one shrinking rectangle along: the mark takes its
 * left, a submenu arrow its right, and the texts share what remains. The helpers set no colour, so
 * the caller has to choose it before calling them.
 */
#include "editor/controls/ComboBoxLAF.h"

namespace q570
{
namespace
{
const juce::Colour fillColour { 0xffc9c9c9 };
const juce::Colour highlightTextColour { 0xffffffff };

constexpr int itemsPerColumn = 15, maximumColumns = 9;
constexpr auto lineThickness = 2.0f;

void drawChevron (juce::Graphics& g, juce::Point<float> centre, float halfWidth)
{
    // The tip lies 3 pixels below the centre and the ends 2 above, so the chevron points down and
    // only its width varies.
    juce::Path chevron;
    chevron.startNewSubPath (centre.translated (-halfWidth, -2.0f));
    chevron.lineTo (centre.translated (0.0f, 3.0f));
    chevron.lineTo (centre.translated (halfWidth, -2.0f));
    g.strokePath (chevron, juce::PathStrokeType (lineThickness));
}

/** Takes the arrow's room from the right of `area`. */
void drawSubMenuArrow (juce::Graphics& g, juce::Rectangle<int>& area, float height)
{
    // The slice is as wide as the arrow is tall, but the arrow fills 0.6 of it: at height 10 it is
    // 6 wide and leaves 4 pixels clear on the right.
    const auto middle = area.removeFromRight (static_cast<int> (height)).toFloat();
    const juce::Point left { middle.getX(), middle.getCentreY() };

    juce::Path arrow;
    arrow.startNewSubPath (left.translated (0.0f, -height / 2));
    arrow.lineTo (left.translated (height * 0.6f, 0.0f));
    arrow.lineTo (left.translated (0.0f, height / 2));
    g.strokePath (arrow, juce::PathStrokeType (lineThickness));
}

/** Takes the room for an icon or a tick, if only to leave it empty, from the left of `area`. */
void drawMark (juce::Graphics& g, juce::Rectangle<int>& area, const juce::Drawable* icon, const juce::Path& tick)
{
    // Rows without a mark give up this room too, so that their texts line up with ticked ones. A
    // 20 pixel high area gives 15, and one below 5 gives none rather than a negative width.
    const auto markArea = area.removeFromLeft (std::max (0, area.getHeight() - 5)).toFloat();

    if (icon != nullptr)
    {
        icon->drawWithin (g, markArea, juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize,
                          1.0f);
        // An icon also gets a gap of half the row's height, so its text starts further right than
        // that of a ticked row.
        area.removeFromLeft (juce::roundToInt (area.getHeight() * 0.5));
    }
    else if (! tick.isEmpty())
    {
        g.fillPath (tick, tick.getTransformToScaleToFit (markArea.reduced (markArea.getWidth() / 5, 0.0f), true));
    }
}

void drawTexts (juce::Graphics& g,
                juce::Rectangle<int> area,
                const juce::Font& font,
                const juce::String& text,
                const juce::String& shortcutText)
{
    g.setFont (font);
    g.drawFittedText (text, area, juce::Justification::centredLeft, 1);

    g.setFont (font.withHeight (font.getHeight() * 0.75f).withHorizontalScale (0.95f));
    g.drawText (shortcutText, area, juce::Justification::centredRight);
}
} // namespace

void ComboBoxLAF::drawComboBox (juce::Graphics& g, int width, int height, bool, int, int, int, int, juce::ComboBox& box)
{
    const auto corner = box.findParentComponentOfClass<juce::ChoicePropertyComponent>() != nullptr ? 0.0f : 3.0f;
    const auto face = juce::Rectangle { width, height }.toFloat();

    box.setColour (juce::ComboBox::textColourId, juce::Colours::black);

    g.setColour (fillColour);
    g.fillRoundedRectangle (face, corner);

    g.setColour (box.findColour (juce::ComboBox::outlineColourId));
    // The half-pixel inset keeps the whole one-pixel line inside the bounds, where half of it
    // would otherwise be clipped.
    g.drawRoundedRectangle (face.reduced (0.5f), corner, 1.0f);

    g.setColour (box.findColour (juce::ComboBox::arrowColourId).withAlpha (box.isEnabled() ? 0.9f : 0.2f));
    drawChevron (g, juce::Point { width - 15, height / 2 }.toFloat(), 7.0f);
}

juce::PopupMenu::Options ComboBoxLAF::getOptionsForComboBoxPopupMenu (juce::ComboBox& box, juce::Label& label)
{
    // A new colour makes the box replace its label.
    const auto itemHeight = label.getHeight();
    // The label may be gone after this call, so its height is read beforehand and nothing below
    // may use `label`.
    box.setColour (juce::ComboBox::backgroundColourId, fillColour);

    // The division rounds down: 40 entries ask for at least 40 / 15 + 1 = 3 columns, and an empty
    // box for 1.
    return juce::PopupMenu::Options()
        .withTargetComponent (&box)
        .withItemThatMustBeVisible (box.getSelectedId())
        .withMinimumWidth (box.getWidth())
        .withMinimumNumColumns (box.getNumItems() / itemsPerColumn + 1)
        .withMaximumNumColumns (maximumColumns)
        .withStandardItemHeight (itemHeight)
        .withPreferredPopupDirection (juce::PopupMenu::Options::PopupDirection::downwards);
}

void ComboBoxLAF::drawPopupMenuBackground (juce::Graphics& g, int, int)
{
    g.fillAll (fillColour);
}

void ComboBoxLAF::drawPopupMenuItem (juce::Graphics& g,
                                     const juce::Rectangle<int>& area,
                                     bool isSeparator,
                                     bool isActive,
                                     bool isHighlighted,
                                     bool isTicked,
                                     bool hasSubMenu,
                                     const juce::String& text,
                                     const juce::String& shortcutText,
                                     const juce::Drawable* icon,
                                     const juce::Colour*)
{
    g.fillAll (fillColour);
    g.setColour (juce::Colours::black);
    g.drawRect (area.withZeroOrigin());

    if (isSeparator)
    {
        LookAndFeel_V4::drawPopupMenuItem (g, area, true, isActive, false, false, false, {}, {}, nullptr, nullptr);
        return;
    }

    // One pixel stays clear on each side, so that the highlight does not paint over the border.
    auto inner = area.reduced (1);

    // A disabled row under the mouse gets no highlight, just its half-transparent black text.
    if (isHighlighted && isActive)
    {
        g.setColour (findColour (juce::PopupMenu::highlightedBackgroundColourId));
        g.fillRect (inner);
        g.setColour (highlightTextColour);
    }
    else
    {
        g.setColour (juce::Colours::black.withAlpha (isActive ? 1.0f : 0.5f));
    }

    // The side margin is a twentieth of the width up to 5 pixels: 3 for a row of 60, and 5 from
    // 100 on.
    inner.reduce (std::min (5, area.getWidth() / 20), 0);
    drawMark (g, inner, icon, isTicked ? getTickShape (1.0f) : juce::Path());

    const auto font = getPopupMenuFont();

    if (hasSubMenu)
        drawSubMenuArrow (g, inner, 0.6f * font.getAscent());

    // The font shrinks to fit a low row: a height of 17 in a space of 14 is drawn at 14.
    const auto fontHeight = std::min (font.getHeight(), static_cast<float> (inner.getHeight()));
    drawTexts (g, inner.withTrimmedRight (3), font.withHeight (fontHeight), text, shortcutText);
}

} // namespace q570
