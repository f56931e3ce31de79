#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace q570
{

/** Keeps the keyboard focus in a label's text editor for as long as it is open.

    When a window gets the focus back from a popup, its peer hands the focus to whatever component had it before the
    popup opened, even when a label has opened its editor meanwhile; the keys would then go there, unseen. The label is
    modal while it is being edited, so no click elsewhere can have moved the focus on purpose.
*/
class TypingFocus final : private juce::FocusChangeListener
{
public:
    TypingFocus() = default;
    ~TypingFocus() override;

    /** From the label's onEditorShow until its onEditorHide. */
    void keepIn (juce::TextEditor&);
    void release();

private:
    void globalFocusChanged (juce::Component* focused) override;

    juce::Component::SafePointer<juce::TextEditor> editor;

    JUCE_DECLARE_NON_COPYABLE (TypingFocus)
};

} // namespace q570
