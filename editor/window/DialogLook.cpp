/*
 * Draws alerts, popup menus and the resize grip on top of JUCE's V4 look, and installs one shared
 * instance as the default. The constructor sets the alert colours; createAlertWindow lets JUCE
 * build the window and then recolours its buttons, and drawAlertBox paints the box, icon and text.
 * For menus, measuring and drawing an item both set menuFontHeight for the length of one base
 * class call, which reads it back through getPopupMenuFont. The shared instance is a singleton
 * that JUCE deletes at shutdown.
 */
#include "editor/window/DialogLook.h"

#include "editor/Fonts.h"
#include "editor/Layout.h"

namespace q570
{
namespace
{
// The top strip's charcoal, the lettering of its icons, and the amber of the lamps.
const juce::Colour charcoal { 0xff232427 }, raisedCharcoal { 0xff2f3034 }, edge { 0xff4a4b50 };
const juce::Colour lettering { 0xffe6e2d8 }, amber { 0xffffb340 };

// The grip's holes: their spacing as a fraction of the grip's side, and their diameter as a fraction of the spacing.
constexpr int gripRows = 3;
constexpr auto holeSpacing = 0.3f, holeSize = 0.62f;
const juce::Colour holeShadow { 0xf0120a05 }, holeRim { 0xffe9cfa8 };

constexpr auto cornerSize = 4.0f;
constexpr int iconSide = 48, iconLeft = 22, iconTop = 30, textLeft = 80, textTop = 30;

struct InstalledDialogLook final : juce::DeletedAtShutdown
{
    // JUCE deletes this object through its list of DeletedAtShutdown objects, so the singleton's
    // own pointer has to be cleared here or it would dangle.
    ~InstalledDialogLook() override { clearSingletonInstance(); }

    DialogLook look;

    // The instance is created without a lock on the first getInstance(), so the calls belong on a
    // single thread.
    JUCE_DECLARE_SINGLETON_SINGLETHREADED_MINIMAL (InstalledDialogLook)
};

JUCE_IMPLEMENT_SINGLETON (InstalledDialogLook)

juce::Path warningIcon (juce::Rectangle<float> area)
{
    juce::Path triangle;
    triangle.addTriangle ({ area.getCentreX(), area.getY() }, area.getBottomRight(), area.getBottomLeft());
    return triangle.createPathWithRoundedCorners (4.0f);
}

juce::Path questionIcon (juce::Rectangle<float> area)
{
    juce::Path circle;
    circle.addEllipse (area);
    return circle;
}
} // namespace

DialogLook::DialogLook()
{
    // Fonts that ask for the default sans serif name resolve to this typeface when they are drawn
    // through this look.
    setDefaultSansSerifTypeface (editorTypeface());

    setColour (juce::AlertWindow::backgroundColourId, charcoal);
    setColour (juce::AlertWindow::textColourId, lettering);
    setColour (juce::AlertWindow::outlineColourId, edge);
}

juce::AlertWindow* DialogLook::createAlertWindow (const juce::String& title,
                                                  const juce::String& message,
                                                  const juce::String& button1,
                                                  const juce::String& button2,
                                                  const juce::String& button3,
                                                  juce::MessageBoxIconType iconType,
                                                  int numButtons,
                                                  juce::Component* associatedComponent)
{
    // The base class creates the buttons and adds them as children, so they can be recoloured only
    // once it has returned.
    auto* alert = LookAndFeel_V4::createAlertWindow (title, message, button1, button2, button3, iconType, numButtons,
                                                     associatedComponent);

    // Only the alert's buttons, so that the look stays JUCE's own for every other text button.
    for (auto* child : alert->getChildren())
    {
        // An alert can also hold children that are not text buttons, for which the cast gives
        // null.
        auto* button = dynamic_cast<juce::TextButton*> (child);

        if (button == nullptr)
            continue;

        button->setColour (juce::TextButton::buttonColourId, raisedCharcoal);
        button->setColour (juce::TextButton::buttonOnColourId, raisedCharcoal);
        button->setColour (juce::TextButton::textColourOffId, lettering);
        button->setColour (juce::TextButton::textColourOnId, amber);
        // The V4 look draws a text button's outline in the combo box's outline colour, hence the
        // foreign id.
        button->setColour (juce::ComboBox::outlineColourId, edge);
    }

    return alert;
}

// The text area that JUCE passes is ignored; the text is placed by the constants above, to the
// right of the icon.
void DialogLook::drawAlertBox (juce::Graphics& g,
                               juce::AlertWindow& alert,
                               const juce::Rectangle<int>&,
                               juce::TextLayout& textLayout)
{
    const auto bounds = alert.getLocalBounds().toFloat();

    g.setColour (alert.findColour (juce::AlertWindow::backgroundColourId));
    g.fillRoundedRectangle (bounds, cornerSize);
    g.setColour (alert.findColour (juce::AlertWindow::outlineColourId));
    // A line one pixel thick is centred on its path, so moving the path in by half a pixel keeps
    // the whole line inside the window.
    g.drawRoundedRectangle (bounds.reduced (0.5f), cornerSize, 1.0f);

    const auto iconType = alert.getAlertType();

    if (iconType != juce::MessageBoxIconType::NoIcon)
    {
        // The icon spans 22 to 70 pixels across, which leaves a gap of 10 before the text at 80.
        const juce::Rectangle<float> iconArea { iconLeft, iconTop, iconSide, iconSide };
        const auto isWarning = iconType == juce::MessageBoxIconType::WarningIcon;

        g.setColour (amber);
        g.fillPath (isWarning ? warningIcon (iconArea) : questionIcon (iconArea));

        const auto mark = isWarning ? "!" : iconType == juce::MessageBoxIconType::InfoIcon ? "i" : "?";
        // A triangle is widest at the bottom, so its mark is centred in what remains below the top
        // 14.4 of 48 pixels, which puts it 7.2 pixels lower than the icon's middle.
        const auto markArea = isWarning ? iconArea.withTrimmedTop (iconSide * 0.3f) : iconArea;

        g.setColour (charcoal);
        g.setFont (editorFont (iconSide * 0.6f));
        g.drawText (mark, markArea, juce::Justification::centred, false);
    }

    // The left margin stays at 80 pixels without an icon too. The bottom margin keeps the text off
    // the row of buttons.
    const auto textArea = alert.getLocalBounds().withTrimmedLeft (textLeft).withTrimmedTop (textTop).withTrimmedBottom (
        getAlertWindowButtonHeight() + 20);

    g.setColour (alert.findColour (juce::AlertWindow::textColourId));
    textLayout.draw (g, textArea.toFloat());
}

juce::Font DialogLook::getAlertWindowTitleFont()
{
    return editorFont (19.0f);
}

juce::Font DialogLook::getAlertWindowMessageFont()
{
    return editorFont (16.0f);
}

juce::Font DialogLook::getAlertWindowFont()
{
    return editorFont (14.0f);
}

juce::Font DialogLook::getTextButtonFont (juce::TextButton& button, int buttonHeight)
{
    // Only buttons that sit directly in an alert get this font: half the button's height, up to
    // 16, so 14 for a height of 28 and 16 for a height of 40.
    if (dynamic_cast<juce::AlertWindow*> (button.getParentComponent()) != nullptr)
        return editorFont (std::min (16.0f, static_cast<float> (buttonHeight) * 0.5f));

    return LookAndFeel_V4::getTextButtonFont (button, buttonHeight);
}

int DialogLook::getMenuItemHeight (int windowWidth)
{
    // The design units are the pixels of the window at twice its smallest size.
    const auto scale = 2.0f * static_cast<float> (windowWidth) / layout::topBar::section.width;
    // In the smallest window, half as wide as the design, the scale is 1 and an item is 17 * 1.3 =
    // 22.1, rounded to 22 pixels. At twice that width it is 44.
    return juce::roundToInt (defaultMenuFontHeight * itemPerFontHeight * scale);
}

void DialogLook::getIdealPopupMenuItemSize (
    const juce::String& text, bool isSeparator, int standardMenuItemHeight, int& idealWidth, int& idealHeight)
{
    // The setter puts the old height back when the method returns. A standard height of 44 gives
    // lettering of about 33.8; without a standard height, and for separators, the default of 17
    // applies.
    const juce::ScopedValueSetter menuLettering (menuFontHeight,
                                                 standardMenuItemHeight > 0 && ! isSeparator
                                                     ? static_cast<float> (standardMenuItemHeight) / itemPerFontHeight
                                                     : defaultMenuFontHeight);
    LookAndFeel_V4::getIdealPopupMenuItemSize (text, isSeparator, standardMenuItemHeight, idealWidth, idealHeight);
}

void DialogLook::drawPopupMenuItem (juce::Graphics& g,
                                    const juce::Rectangle<int>& area,
                                    bool isSeparator,
                                    bool isActive,
                                    bool isHighlighted,
                                    bool isTicked,
                                    bool hasSubMenu,
                                    const juce::String& text,
                                    const juce::String& shortcutText,
                                    const juce::Drawable* icon,
                                    const juce::Colour* textColour)
{
    // The same ratio as in the measuring, so that the text fits the width measured for it. The
    // default is the lower bound here, and the base class shrinks lettering that is too tall for
    // its item.
    const juce::ScopedValueSetter menuLettering (
        menuFontHeight, std::max (defaultMenuFontHeight, static_cast<float> (area.getHeight()) / itemPerFontHeight));
    LookAndFeel_V4::drawPopupMenuItem (g, area, isSeparator, isActive, isHighlighted, isTicked, hasSubMenu, text,
                                       shortcutText, icon, textColour);
}

juce::Font DialogLook::getPopupMenuFont()
{
    return editorFont (menuFontHeight);
}

void DialogLook::drawCornerResizer (juce::Graphics& g, int width, int height, bool isMouseOver, bool isMouseDragging)
{
    // A grip of 20 by 20 pixels has holes 6 apart and 3.72 wide, the first of them centred 4.2 in
    // from the lower right corner. The shorter side decides, so the triangle keeps its shape in an
    // oblong grip.
    const auto spacing = static_cast<float> (std::min (width, height)) * holeSpacing;
    const auto corner = juce::Point { static_cast<float> (width), static_cast<float> (height) }.translated (
        -spacing * 0.7f, -spacing * 0.7f);
    const auto rimOpacity = isMouseOver || isMouseDragging ? 0.7f : 0.4f;

    // Rows of one, two and three holes along the diagonal, lit from above on the left: the lower right edge of each
    // hole catches the light, and its inside is in shadow.
    for (int row = 0; row < gripRows; ++row)
    {
        for (int column = 0; column <= row; ++column)
        {
            // Within a row, the steps to the left and the steps up add up to the row's number: row
            // 2 has holes at (2, 0), (1, 1) and (0, 2) steps from the corner.
            const auto centre =
                corner - juce::Point { static_cast<float> (row - column), static_cast<float> (column) } * spacing;
            const auto hole = juce::Rectangle { spacing * holeSize, spacing * holeSize }.withCentre (centre);

            // The rim goes first, since the dark hole then covers it except for the sliver that
            // sticks out.
            g.setColour (holeRim.withAlpha (rimOpacity));
            g.fillEllipse (hole.translated (0.5f, 0.5f).expanded (0.3f));
            g.setColour (holeShadow);
            g.fillEllipse (hole);
        }
    }
}

void installDialogLook()
{
    // JUCE keeps no ownership of its default look, so the object has to live on by itself. Further
    // calls set the same instance again.
    juce::LookAndFeel::setDefaultLookAndFeel (&InstalledDialogLook::getInstance()->look);
}

} // namespace q570
