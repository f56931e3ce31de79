#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace q570
{

/** The flat, light grey look of the preset box and of its list, which breaks into columns when it is long. */
class ComboBoxLAF final : public juce::LookAndFeel_V4
{
public:
    void drawComboBox (juce::Graphics&, int width, int height, bool, int, int, int, int, juce::ComboBox&) override;
    juce::PopupMenu::Options getOptionsForComboBoxPopupMenu (juce::ComboBox&, juce::Label&) override;

    void drawPopupMenuBackground (juce::Graphics&, int width, int height) override;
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
                            const juce::Colour*) override;
};

} // namespace q570
