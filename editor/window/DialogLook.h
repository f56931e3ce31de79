#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace q570
{

/** JUCE's own look, with the embedded typeface, and alerts that take the top strip's charcoal, light lettering and
    the lamps' amber, with their whole icon inside the box. The window's resize grip is a triangle of holes drilled into
    the walnut. */
class DialogLook final : public juce::LookAndFeel_V4
{
public:
    DialogLook();

    juce::AlertWindow* createAlertWindow (const juce::String& title,
                                          const juce::String& message,
                                          const juce::String& button1,
                                          const juce::String& button2,
                                          const juce::String& button3,
                                          juce::MessageBoxIconType,
                                          int numButtons,
                                          juce::Component* associatedComponent) override;

    void drawAlertBox (juce::Graphics&,
                       juce::AlertWindow&,
                       const juce::Rectangle<int>& textArea,
                       juce::TextLayout&) override;

    juce::Font getAlertWindowTitleFont() override;
    juce::Font getAlertWindowMessageFont() override;
    juce::Font getAlertWindowFont() override;
    juce::Font getTextButtonFont (juce::TextButton&, int buttonHeight) override;

    /** A menu's lettering grows with its items, which a menu of a larger window asks for. */
    void getIdealPopupMenuItemSize (const juce::String& text,
                                    bool isSeparator,
                                    int standardMenuItemHeight,
                                    int& idealWidth,
                                    int& idealHeight) override;
    void drawPopupMenuItem (juce::Graphics&,
                            const juce::Rectangle<int>& area,
                            bool isSeparator,
                            bool isActive,
                            bool isHighlighted,
                            bool isTicked,
                            bool hasSubMenu,
                            const juce::String& text,
                            const juce::String& shortcutText,
                            const juce::Drawable* icon,
                            const juce::Colour* textColour) override;
    juce::Font getPopupMenuFont() override;

    void drawCornerResizer (juce::Graphics&, int width, int height, bool isMouseOver, bool isMouseDragging) override;

    /** The height of a menu's item in a window of that width, for lettering of JUCE's size in the smallest window. */
    static int getMenuItemHeight (int windowWidth);

private:
    float menuFontHeight = defaultMenuFontHeight;

    static constexpr auto defaultMenuFontHeight = 17.0f, itemPerFontHeight = 1.3f;
};

/** Makes the look the default one, for the menus and dialogs that JUCE draws. It lives until JUCE shuts down,
    since an alert may outlive the editor that opened it; JUCE then falls back on its own look by itself. */
void installDialogLook();

} // namespace q570
