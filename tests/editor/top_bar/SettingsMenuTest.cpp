/*
 * Checks the settings menu both as built, by turning it into a string, and as opened, by picking
 * items by their text. A choice can reach the parameters, flags shared by the whole process and
 * the preset files, so the tests look in all of these places. Presets other than Default are read
 * by loading them into a separate Track, which leaves the open window alone.
 */
#include "core/Platform.h"
#include "core/ProcessWideFlags.h"
#include "editor/top_bar/UserGuides.h"
#include "tests/editor/support/OpenEditor.h"
#include "tests/support/application/MessageLoop.h"
#include "tests/support/signals/Measurements.h"

#include <gmock/gmock.h>

namespace q570::test
{
namespace
{
/** Each item as its ID and text, with a star if it is ticked, and each sub-menu in brackets. */
juce::String describe (const juce::PopupMenu& menu)
{
    juce::StringArray items;

    for (juce::PopupMenu::MenuItemIterator iterator (menu); iterator.next();)
    {
        const auto& item = iterator.getItem();
        // Sub-menus are described by recursion and without an ID, which gives for instance "Print
        // Mode [4 English, 6 German, 8 Japanese]".
        items.add (item.subMenu != nullptr ? item.text + " [" + describe (*item.subMenu) + "]"
                                           : juce::String (item.itemID) + " " + item.text + (item.isTicked ? "*" : ""));
    }

    return items.joinIntoString (", ");
}

juce::String describeMenu (OpenEditor& open)
{
    return describe (open.find<TopBar>().settingsMenu.build());
}

void choose (OpenEditor& open, const juce::String& itemText)
{
    open.openSettingsMenu();
    chooseFromMenu (itemText);
}

/** The setting as a preset other than Default holds it. */
juce::String readFrom (const juce::File& preset, const char* key)
{
    Track reader;
    reader.processor.getState().setStateInformation (PresetStore::readPreset (preset));
    return reader.processor.getState().getStateValue (key);
}
} // namespace

TEST (SettingsMenu, ListsItsItems)
{
    OpenEditor open;

    EXPECT_EQ (describeMenu (open), "1 About, User Guide [Print Mode [4 English, 6 German, 8 Japanese], "
                                    "Dark Mode [11 English, 13 German, 15 Japanese]], 17 Set Default Size, "
                                    "18 Audio Dimming Transition*, 19 Hiss Dim, 20 Colorblind mode");
}

TEST (SettingsMenu, GrowsWithTheWindow)
{
    OpenEditor open;
    std::map<int, juce::Rectangle<int>> menuAtWidth;

    for (const auto width : { 784, 1568 })
    {
        // Keeps the shape of 784 by 300, so the second size is 1568 by 600.
        open.editor->setSize (width, width * 300 / 784);
        open.openSettingsMenu();
        // The open menu is the modal component. Its bounds are copied because it is dismissed on
        // the next line.
        menuAtWidth[width] = juce::Component::getCurrentlyModalComponent()->getBounds();
        juce::PopupMenu::dismissAllActiveMenus();
        deliverMessages();
    }

    // JUCE's own size in the smallest window.
    EXPECT_EQ (menuAtWidth[784].getHeight(), 6 * 22 + 2 * juce::LookAndFeel_V4().getPopupMenuBorderSize());
    EXPECT_NEAR (menuAtWidth[1568].getHeight(), 2 * menuAtWidth[784].getHeight(), 8);
    EXPECT_NEAR (menuAtWidth[1568].getWidth(), 2 * menuAtWidth[784].getWidth(), 16);
}

TEST (SettingsMenu, IsNotHeardWhenItOpens)
{
    OpenEditor open;
    Track untouched;
    const auto signal = sine (220.0, 0.5, 48000.0, 48000, 2);

    // Both tracks first play the same second of sound, so they are in the same state when the menu
    // opens. Any later difference, however small, then comes from the menu.
    open.track.render (signal);
    untouched.render (signal);

    open.openSettingsMenu();

    EXPECT_EQ (maxDifference (open.track.render (signal), untouched.render (signal)), 0.0);
}

TEST (SettingsMenu, StoresTheDefaultSizeInTheDefaultPresetAloneAndTheOptionsInAll)
{
    OpenEditor open;
    const auto other = getPresetFolder().getChildFile ("Other.Q570Preset");
    ASSERT_TRUE (open.processor.getPresets().savePreset (open.state, other));
    auto infoDump = open.listenTo (Param::infoDump);

    // This is the 784 by 300 window enlarged by 1.25.
    open.editor->setSize (980, 375);
    choose (open, "Set Default Size");
    open.letTimePass();
    EXPECT_EQ (open.processor.getPresets().readSetting (keys::windowWidth), "980");
    EXPECT_EQ (open.entry (keys::windowWidth), juce::var (980));
    EXPECT_EQ (readFrom (other, keys::windowWidth), PluginState::missingEntry);
    EXPECT_EQ (infoDump.take(), "(v)");

    // The item starts with a tick and loses it here, so the stored "1" belongs to the unticked
    // state. Colorblind mode goes the other way and stores "2.0" when ticked.
    choose (open, "Audio Dimming Transition");
    choose (open, "Colorblind mode");
    EXPECT_EQ (readFrom (other, keys::dimmingTransition), "1");
    EXPECT_EQ (readFrom (other, keys::colourBlind), "2.0");
    EXPECT_THAT (describeMenu (open).toStdString(), testing::EndsWith ("Transition, 19 Hiss Dim, 20 Colorblind mode*"));

    // Selecting THRU would start the fade if the transition were still on.
    open.track.set (thru);
    open.track.render (constant (0.0, 512, 2));
    EXPECT_FALSE (open.processor.getTapeSelectionFade().isUnderWay());
}

TEST (SettingsMenu, TurnsHissDimTheOtherWayFromItsTick)
{
    OpenEditor open;
    auto log = open.listenTo (Param::hissDim);

    for (const auto isOn : { true, false })
    {
        choose (open, "Hiss Dim");

        EXPECT_EQ (open.get (Param::hissDim) != 0.0f, isOn);
        EXPECT_EQ (describeMenu (open).contains ("Hiss Dim*"), isOn);
        EXPECT_EQ (log.take(), "(v)");
    }

    // The loop left this instance's parameter off, while another instance now turns the dim on.
    // Simply flipping the own parameter would turn it on again; the choice has to end with the
    // shared flag off.
    Track otherInstance ({ { Param::hissDim, 1.0f } });
    open.processor.getPresets().writeSetting (1.0, keys::hissDim);
    choose (open, "Hiss Dim");
    EXPECT_FALSE (hissDimFlag);

    // The division rounds down, so one call more than its result takes the simulated time past the
    // rest period. By then the stored value must have followed the choice.
    for (int tick = 0; tick <= PluginProcessor::hissDimRestMs / PluginProcessor::timerIntervalMs; ++tick)
        open.processor.timerCallback();

    EXPECT_EQ (open.processor.getPresets().readSetting (keys::hissDim), "0.0");
}

TEST (SettingsMenu, WarnsOfAGuideThatIsNotInstalled)
{
    const auto guide = getProductFolder().getChildFile ("User Guides/Q570 KVT Tape User Guide-EN_D.pdf");
    EXPECT_EQ (getUserGuide (GuideLanguage::english, GuideStyle::dark), guide);
    EXPECT_EQ (getUserGuide (GuideLanguage::japanese, GuideStyle::print).getFileName(),
               "Q570 KVT Tape User Guide-JA.pdf");

    OpenEditor open;
    // A folder under the guide's name exists but is no file, and has to bring the same warning as
    // a missing guide.
    guide.createDirectory();
    // 11 is the ID of the English guide under Dark Mode.
    open.find<TopBar>().settingsMenu.handleSettingsMenuResult (11);
    // The window closes before the check, so the warning has to outlast it.
    open.close();

    ASSERT_EQ (getDialogTitle(), "WARNING");
    EXPECT_EQ (findBelow<juce::Label> (*juce::Component::getCurrentlyModalComponent())->getText(),
               "File does not exist!");
}

TEST (SettingsMenu, DoesNothingWithAChoiceMadeAfterTheWindowHasClosed)
{
    OpenEditor open;

    open.openSettingsMenu();
    open.close();
    chooseFromMenu ("Colorblind mode");

    // The flag belongs to the process and not to the window, so it would reveal a choice that
    // still took effect.
    EXPECT_FALSE (colourBlindFlag);
}

} // namespace q570::test
