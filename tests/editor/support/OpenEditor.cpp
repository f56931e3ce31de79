/*
 * Opens a plug-in editor in a test window and works it by clicks, timer callbacks and its menus
 * and dialogs. State entries are written before the editor is created, so that it opens with them.
 * Clicks on a panel go from design units through clickIn to the window's pixels. Menus and dialogs
 * are reached through JUCE's modal component, with messages delivered so that they can open and
 * report back.
 */
#include "tests/editor/support/OpenEditor.h"

#include "core/ProcessWideFlags.h"
#include "tests/support/application/MessageLoop.h"

#include <gtest/gtest.h>

namespace q570::test
{

OpenEditor::OpenEditor (const Entries& entries, const Settings& settings, Format format) : track (settings, format)
{
    for (const auto& [key, value] : entries)
        state.setStateValue (value, key);

    open();
}

OpenEditor::~OpenEditor()
{
    close();
    // A menu or dialog left open would otherwise still be modal in the next test. Cancelling only
    // takes full effect once the messages are delivered.
    juce::ModalComponentManager::getInstance()->cancelAllModalComponents();
    deliverMessages();

    // These flags outlive the editor, so they are put back for the tests that follow.
    hissDimFlag = false;
    colourBlindFlag = false;
}

void OpenEditor::open()
{
    editor.reset (dynamic_cast<PluginEditor*> (processor.createEditor()));
    window.emplace (*editor);
}

// The editor goes first, while it is showing and the keys are as they are, as it does in some hosts.
void OpenEditor::close()
{
    editor.reset();
    window.reset();
}

void OpenEditor::clickIn (juce::Component& panel, const DesignArea& area, juce::Point<float> fractions)
{
    const auto isPresetPanel = dynamic_cast<PresetManagerGui*> (&panel) != nullptr;
    const auto& section = isPresetPanel ? layout::presetPanel::section : layout::mainPanel::section;
    // Scales the point from the section's design width to the panel's present one: on a panel
    // twice as wide, (795, 20) becomes (1590, 40). An area of no size gives its corner, whatever
    // the fractions.
    const auto design = juce::Rectangle { area.x, area.y, area.width, area.height };
    const auto place = design.getRelativePoint (fractions.x, fractions.y) * panel.getWidth() / section.width;

    window->click (panel, place.roundToInt());
}

// Not with the mouse: any event closes a menu again when, as here, no real window has the focus.
void OpenEditor::openSettingsMenu() const
{
    auto& menuButton = dynamic_cast<juce::Button&> (*editor->getComponentAt (editor->getWidth() - 15, 13));
    // The notification is synchronous, so the button's listeners have run when this returns.
    menuButton.setToggleState (! menuButton.getToggleState(), juce::sendNotificationSync);
}

void OpenEditor::clickDeckToggle()
{
    click<MainGUI> ({ 795, 20, 0, 0 });
}

void OpenEditor::clickBarToggle()
{
    // The toggle is found by its share of the width, 397 of 784 pixels, but at a fixed 10 pixels
    // from the bottom.
    window->click (*editor, { editor->getWidth() * 507 / 1000, editor->getHeight() - 10 });
}

void OpenEditor::finishTransition()
{
    // Runs the callbacks without waiting, until the transition stops its own timer. If none is
    // running, nothing happens.
    for (auto& transition = find<TransitionComponent>(); transition.isTimerRunning();)
        transition.timerCallback();
}

void OpenEditor::letTimePass()
{
    auto& presetPanel = find<PresetManagerGui>();

    editor->timerCallback (PluginEditor::followTimer);
    find<MainGUI>().timerCallback();

    if (presetPanel.isTimerRunning())
        presetPanel.timerCallback();

    processor.getModifiedMarker().timerCallback();
    presetPanel.followTimer.timerCallback();
}

float OpenEditor::get (Param param) const
{
    // The value is in the parameter's own units, not scaled to 0 to 1.
    return *state.getValueTreeState().getRawParameterValue (keyOf (param));
}

GestureLog OpenEditor::listenTo (Param param) const
{
    // The log is built directly in the caller's variable. It has registered its own address as a
    // listener, so a copy would not hear anything.
    return GestureLog (*state.getValueTreeState().getParameter (keyOf (param)));
}

void chooseFromMenu (const juce::String& itemText)
{
    // No message is delivered before the choice, because a menu closes itself when another program has the focus.
    const auto* menu = juce::Component::getCurrentlyModalComponent();
    ASSERT_NE (menu, nullptr) << "No menu is open";

    for (auto* item : menu->getChildren())
    {
        // The items' texts are read from their accessibility titles, and the press goes the same
        // way, without a mouse event.
        if (const auto* handler = item->getAccessibilityHandler();
            handler != nullptr && handler->getTitle() == itemText)
        {
            handler->getActions().invoke (juce::AccessibilityActionType::press);
            deliverMessages();
            return;
        }
    }

    FAIL() << "The menu has no item " << itemText;
}

std::optional<juce::String> getDialogTitle()
{
    deliverMessages();

    const auto* dialog = juce::Component::getCurrentlyModalComponent();
    return dialog != nullptr ? std::optional (dialog->getName()) : std::nullopt;
}

void answerDialog (int result)
{
    // Asking for the title also delivers the messages that may still have to open the dialog.
    ASSERT_TRUE (getDialogTitle().has_value()) << "No dialog is open";

    juce::Component::getCurrentlyModalComponent()->exitModalState (result);
    deliverMessages();
}

} // namespace q570::test
