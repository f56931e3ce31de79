#include "editor/controls/TypingFocus.h"

namespace q570
{

TypingFocus::~TypingFocus()
{
    release();
}

void TypingFocus::keepIn (juce::TextEditor& editorToKeep)
{
    editor = &editorToKeep;
    juce::Desktop::getInstance().addFocusChangeListener (this);
}

void TypingFocus::release()
{
    editor = nullptr;
    juce::Desktop::getInstance().removeFocusChangeListener (this);
}

void TypingFocus::globalFocusChanged (juce::Component* focused)
{
    if (editor == nullptr)
    {
        release();
        return;
    }

    // Another window's focus is the user's business.
    if (focused != nullptr && focused != editor && editor->isShowing()
        && focused->getTopLevelComponent() == editor->getTopLevelComponent())
        editor->grabKeyboardFocus();
}

} // namespace q570
