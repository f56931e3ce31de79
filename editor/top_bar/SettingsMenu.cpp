/*
 * Builds the settings menu afresh for each opening and carries out the item that was picked.
 * `show` resets the tape machine, works out the item height and calls `open`, whose asynchronous
 * callback passes the picked ID to `handleSettingsMenuResult`. `steadiness` reads `isOpen` and can
 * call `open` again without `show`, so the height has to live in a field. The IDs tie `build` to
 * the handler, and both must change together.
 */
#include "editor/top_bar/SettingsMenu.h"

#include "core/ProcessWideFlags.h"
#include "core/state/StoredToggle.h"
#include "editor/top_bar/UserGuides.h"
#include "editor/window/DialogLook.h"

namespace q570
{
namespace
{
/** A guide's ID is that of the first in its style plus its language. */
enum ItemId
{
    aboutItem = 1,
    // Each style spans seven IDs, one for each `GuideLanguage`: print has 3 to 9, dark 10 to 16. A
    // further language would run into the next range.
    firstPrintGuideItem = 3,
    firstDarkGuideItem = 10,
    defaultSizeItem = 17,
    dimmingTransitionItem = 18,
    hissDimItem = 19,
    colourBlindItem = 20
};

juce::PopupMenu buildGuideMenu (int firstItem)
{
    juce::PopupMenu menu;
    menu.addItem (firstItem + static_cast<int> (GuideLanguage::english), "English");
    menu.addItem (firstItem + static_cast<int> (GuideLanguage::german), "German");
    menu.addItem (firstItem + static_cast<int> (GuideLanguage::japanese), "Japanese");
    return menu;
}

juce::File getGuideOfItem (int itemId)
{
    // The dark range lies above the print one, so one comparison tells the style: 13 is dark, and
    // 13 - 10 = 3 is German, as is 6 - 3 in print.
    const auto isDark = itemId >= firstDarkGuideItem;
    const auto language = static_cast<GuideLanguage> (itemId - (isDark ? firstDarkGuideItem : firstPrintGuideItem));
    return getUserGuide (language, isDark ? GuideStyle::dark : GuideStyle::print);
}
} // namespace

SettingsMenu::SettingsMenu (PluginProcessor& processorToSet)
    : processor (processorToSet),
      hissDimButton (processor.getState().getValueTreeState(), keys::hissDim, ButtonImages::none)
{
}

void SettingsMenu::show (juce::Component& clicked)
{
    processor.getRouter().request (Request::resetTapeMachine);

    // Outside an editor window the last height stays, which is 0 at first.
    if (const auto* window = clicked.findParentComponentOfClass<juce::AudioProcessorEditor>())
        itemHeight = DialogLook::getMenuItemHeight (window->getWidth());

    open();
    steadiness.watch (clicked);
}

void SettingsMenu::open()
{
    isOpen = true;

    build().showMenuAsync (juce::PopupMenu::Options().withStandardItemHeight (itemHeight),
                           [self = juce::WeakReference<SettingsMenu> (this)] (int itemId)
                           {
                               if (self != nullptr)
                               {
                                   // Cleared first, so that whatever the choice opens finds the
                                   // menu already marked as closed.
                                   self->isOpen = false;
                                   self->handleSettingsMenuResult (itemId);
                               }
                           });
}

juce::PopupMenu SettingsMenu::build() const
{
    juce::PopupMenu guides;
    guides.addSubMenu ("Print Mode", buildGuideMenu (firstPrintGuideItem));
    guides.addSubMenu ("Dark Mode", buildGuideMenu (firstDarkGuideItem));

    juce::PopupMenu menu;
    menu.addItem (aboutItem, "About");
    menu.addSubMenu ("User Guide", guides);
    menu.addItem (defaultSizeItem, "Set Default Size");
    menu.addItem (dimmingTransitionItem, "Audio Dimming Transition", true, processor.readDimmingTransition());
    menu.addItem (hissDimItem, "Hiss Dim", true, hissDimFlag);
    menu.addItem (colourBlindItem, "Colorblind mode", true, colourBlindFlag);
    return menu;
}

void SettingsMenu::handleSettingsMenuResult (int itemId)
{
    switch (itemId)
    {
        case aboutItem: onAbout(); break;
        case defaultSizeItem: onSetDefaultSize(); break;
        case dimmingTransitionItem: toggleDimmingTransition(); break;
        case hissDimItem: toggleHissDim(); break;
        case colourBlindItem: toggleColourBlindMode(); break;

        default:
            // A dismissed menu gives ID 0, which falls below this range and does nothing.
            if (itemId >= firstPrintGuideItem && itemId < defaultSizeItem)
                openUserGuide (getGuideOfItem (itemId));
    }
}

void SettingsMenu::toggleDimmingTransition()
{
    const auto isOn = ! processor.readDimmingTransition();

    processor.getPresets().writeSettingToAllPresets (toStoredToggle (isOn), keys::dimmingTransition);
    processor.parameterChanged (keys::dimmingTransition, isOn ? 1.0f : 0.0f);
    processor.hostNotifyRequest = true;
}

void SettingsMenu::toggleHissDim()
{
    // The tick is the process-wide flag, which another instance may have set against this one's parameter.
    const auto isOn = ! hissDimFlag;

    // Setting a button to the state that it already has notifies nobody, so the processor is then
    // told directly. With the flag on but this instance's parameter off, `isOn` is false and
    // equals the button's state, and only the direct call gets the 0 through.
    if (hissDimButton.getToggleState() != isOn)
        hissDimButton.setToggleState (isOn, juce::sendNotificationSync);
    else
        processor.parameterChanged (keys::hissDim, isOn ? 1.0f : 0.0f);
}

void SettingsMenu::toggleColourBlindMode()
{
    // Unlike the dimming toggle, this one neither calls `parameterChanged` nor sets
    // `hostNotifyRequest`.
    const auto isOn = ! colourBlindFlag;

    colourBlindFlag = isOn;
    processor.getPresets().writeSettingToAllPresets (static_cast<double> (toStoredToggle (isOn)), keys::colourBlind);
}

} // namespace q570
