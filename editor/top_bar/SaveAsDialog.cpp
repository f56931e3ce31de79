#include "editor/top_bar/SaveAsDialog.h"

#include "core/Keys.h"

namespace q570
{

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
