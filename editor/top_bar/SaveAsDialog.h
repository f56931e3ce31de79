#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace q570
{

/** Asks the user for a preset file to write. Whatever is still open when it is destroyed comes to nothing. */
class SaveAsDialog
{
public:
    /** `callback` gets a file that has the preset extension, and that the user is willing to overwrite.
        The dialog's questions appear over the window that holds `owner`.
    */
    SaveAsDialog (juce::Component& owner, juce::File startFolder, std::function<void (const juce::File&)> callback);

    /** Opens the file chooser over the window, ready for a name to be typed, and offers a file with the name, if
        there is one.
    */
    void open (const juce::String& suggestedName = {});

    /** Takes the file chooser's answer, which is no file if it was cancelled. */
    void accept (const juce::File&);

private:
    static void bringOver (juce::Component& window);
    void confirmOverwriting (const juce::File&);

    juce::Component& owner;
    juce::File presetFolder;
    std::function<void (const juce::File&)> onChosen;
    std::unique_ptr<juce::FileChooser> fileChooser;

    JUCE_DECLARE_WEAK_REFERENCEABLE (SaveAsDialog)
};

} // namespace q570
