#include "editor/top_bar/SaveAsDialog.h"

#include "core/Keys.h"

namespace q570
{
namespace
{
juce::TextEditor* findTextEditor (juce::Component& parent)
{
    for (auto* child : parent.getChildren())
    {
        if (auto* editor = dynamic_cast<juce::TextEditor*> (child))
            return editor;

        if (auto* editor = findTextEditor (*child))
            return editor;
    }

    return nullptr;
}
} // namespace

SaveAsDialog::SaveAsDialog (juce::Component& ownerToShowOver,
                            juce::File startFolder,
                            std::function<void (const juce::File&)> callback)
    : owner (ownerToShowOver),
      presetFolder (std::move (startFolder)),
      onChosen (std::move (callback))
{
}

void SaveAsDialog::open (const juce::String& suggestedName)
{
    constexpr auto flags = juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles
                           | juce::FileBrowserComponent::warnAboutOverwriting;

    // The name comes from a state that anybody may have written, so it must not lead out of the folder.
    const auto start =
        suggestedName.isEmpty()
            ? presetFolder
            : presetFolder.getChildFile (juce::File::createLegalFileName (suggestedName) + presetExtension);

    fileChooser =
        std::make_unique<juce::FileChooser> ("Save Current Preset", start, juce::String ("*") + presetExtension);
    fileChooser->launchAsync (flags, [this] (const juce::FileChooser& chooser) { accept (chooser.getResult()); });
    bringOver (*owner.getTopLevelComponent());
}

// JUCE's own chooser opens in the middle of the screen, and takes the focus itself, not into a field. The system's
// choosers are left as the system places them.
void SaveAsDialog::bringOver (juce::Component& window)
{
    auto* box = dynamic_cast<juce::FileChooserDialogBox*> (juce::Component::getCurrentlyModalComponent());

    if (box == nullptr)
        return;

    box->centreAroundComponent (&window, box->getWidth(), box->getHeight());

    // Its one text field is the name. The system may give the box its focus a while after it has opened, and the box
    // then hands it to the first of its children in the order of focus.
    if (auto* name = findTextEditor (*box))
    {
        box->setWantsKeyboardFocus (false);
        name->setExplicitFocusOrder (1);
        name->grabKeyboardFocus();
    }
}

void SaveAsDialog::accept (const juce::File& chosen)
{
    if (chosen == juce::File())
        return;

    // Appended, because a dot in a name such as "Tape 7.5" starts no extension.
    const auto file =
        chosen.hasFileExtension (presetExtension) ? chosen : juce::File (chosen.getFullPathName() + presetExtension);

    // The chooser has only asked about the name as it was typed.
    if (file != chosen && file.exists())
        confirmOverwriting (file);
    else
        onChosen (file);
}

void SaveAsDialog::confirmOverwriting (const juce::File& file)
{
    const auto question = juce::MessageBoxOptions()
                              .withIconType (juce::MessageBoxIconType::WarningIcon)
                              .withTitle ("File already exists")
                              .withMessage ("Do you want to overwrite " + file.getFileName().quoted() + "?")
                              .withButton ("Overwrite")
                              .withButton ("Cancel")
                              .withAssociatedComponent (owner.getTopLevelComponent());

    juce::AlertWindow::showAsync (question,
                                  [self = juce::WeakReference<SaveAsDialog> (this), file] (int isConfirmed)
                                  {
                                      if (isConfirmed != 0 && self != nullptr)
                                          self->onChosen (file);
                                  });
}

} // namespace q570
