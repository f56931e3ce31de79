/*
 * Builds the path of a guide from its language and style, and opens the file or shows a warning if
 * it is missing.
 */
#include "editor/top_bar/UserGuides.h"

#include "core/Keys.h"
#include "core/Platform.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace q570
{
namespace
{
// Indexed by `GuideLanguage`, so the order must match the enum: `german` is 3, and so is "DE".
constexpr std::array languageCodes { "ZH", "EN", "FR", "DE", "IT", "JA", "ES" };

/** The dialog owns itself and knows nothing of the editor, which it may outlive. */
void showFileMissingWarning()
{
    auto label = std::make_unique<juce::Label> (juce::String(), "File does not exist!");
    label->setJustificationType (juce::Justification::centred);
    label->setColour (juce::Label::textColourId, juce::Colour (0xfff5f5f5));
    label->setSize (300, 200);

    juce::DialogWindow::LaunchOptions dialog;
    dialog.dialogTitle = "WARNING";
    dialog.dialogBackgroundColour = juce::Colour (0xff555555);
    // From here on the dialog owns the label, so nothing else may delete it.
    dialog.content.setOwned (label.release());
    dialog.launchAsync();
}
} // namespace

juce::File getUserGuide (GuideLanguage language, GuideStyle style)
{
    // The dark German guide ends in "User Guide-DE_D.pdf", the print one in "User Guide-DE.pdf".
    const auto name = juce::String (productName) + " User Guide-" + languageCodes[static_cast<size_t> (language)]
                      + (style == GuideStyle::dark ? "_D.pdf" : ".pdf");

    return getProductFolder().getChildFile ("User Guides").getChildFile (name);
}

void openUserGuide (const juce::File& guide)
{
    if (guide.existsAsFile())
        guide.startAsProcess();
    else
        showFileMissingWarning();
}

} // namespace q570
