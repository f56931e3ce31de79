/*
 * Drives the preset panel of an editor window and checks what each action leaves selected, heard
 * and stored. The fixture writes its preset files while the window is closed and reopens it, so
 * that the list takes them in. Tests then edit, press or choose, and status() lets everything
 * settle before it sums up the window in one string. Because Wow identifies a preset, wowOf() can
 * check a file on disk through a Track of its own, without touching the window's.
 */
#include "tests/editor/support/OpenEditor.h"
#include "tests/editor/support/Pixels.h"
#include "tests/support/application/MessageLoop.h"

#include <gtest/gtest.h>

namespace q570::test
{
namespace
{
using namespace layout::presetPanel;

constexpr auto saveWarning = "Error whilst saving";

juce::File presetFile (const juce::String& name)
{
    return getPresetFolder().getChildFile (name + ".Q570Preset");
}

/** Presets are told apart by their Wow. Default's is 10. */
void writePreset (const juce::String& name, float wow)
{
    Track writer ({ { Param::wow, wow } });
    ASSERT_TRUE (writer.processor.getPresets().savePreset (writer.processor.getState(), presetFile (name)));
}

int wowOf (const juce::File& preset)
{
    Track reader;
    EXPECT_TRUE (reader.processor.getState().setStateInformation (PresetStore::readPreset (preset)));
    return juce::roundToInt (reader.processor.getRouter().getValue (Param::wow));
}

/** A window that has been open for a while on the presets Default, Bright (20) and Warm (30). */
struct Presets : OpenEditor
{
    Presets()
    {
        close();
        // Warm is written before Bright, so the order that the tests expect, Default, Bright,
        // Warm, cannot come from the order of writing.
        writePreset ("Warm", 30.0f);
        writePreset ("Bright", 20.0f);
        open();
        letTimePass();
    }

    PresetManagerGui& panel() const { return find<PresetManagerGui>(); }
    juce::ComboBox& box() const { return find<juce::ComboBox>(); }
    void press (const DesignArea& button) { click<PresetManagerGui> (button); }

    void choose (const juce::String& name) const
    {
        box().showPopup();
        chooseFromMenu (name);
    }

    // Time passes on both sides of the change: what went before has settled when Wow is set, and
    // the change has settled when the caller goes on.
    void edit (float wow)
    {
        letTimePass();
        track.set (Param::wow, wow);
        letTimePass();
    }

    /** The selected preset, the Wow that is heard and the dot, once everything has settled: "Warm 30*". */
    juce::String status()
    {
        deliverMessages();
        letTimePass();

        // An ID of 0 means that no item is selected. The text shown instead then goes in brackets,
        // so "(Warm) 55" is a bare name and "Warm 55" an item of the list.
        const auto name =
            box().getSelectedId() != 0 ? box().getText() : "(" + box().getTextWhenNothingSelected().trim() + ")";
        // One pixel stands for the dot, and it has to be exactly red.
        const auto hasDot = snapshot (panel()).getPixelAt (2, 2) == juce::Colours::red;
        return name + " " + juce::String (juce::roundToInt (get (Param::wow))) + (hasDot ? "*" : "");
    }
};
} // namespace

TEST (PresetManagerGui, StepsThroughThePresetsAndStopsAtTheEnds)
{
    Presets presets;

    presets.edit (55.0f);
    // Default is the first item, so this press changes nothing. A reload of Default would have
    // brought Wow back to 10 and removed the dot.
    presets.press (previousButton);
    EXPECT_EQ (presets.status(), "Default 55*");

    // The third press finds Warm at the end of the list and stays there.
    for (const auto* expected : { "Bright 20", "Warm 30", "Warm 30" })
    {
        presets.press (nextButton);
        EXPECT_EQ (presets.status(), expected);
    }

    presets.press (previousButton);
    EXPECT_EQ (presets.status(), "Bright 20");
    // Indices count from 0: Default 0, Bright 1, Warm 2.
    EXPECT_EQ (presets.entry (keys::presetIndex), juce::var (1));
}

TEST (PresetManagerGui, DipsTheSoundOnlyForAPresetThatChangesTheTape)
{
    Presets presets;
    const auto& fade = presets.processor.getTapeSelectionFade();
    // Worn takes the settings of another machine, while Bright was written with nothing but its
    // Wow set. Only Worn may therefore start the fade.
    Track writer (machines[2].settings);
    ASSERT_TRUE (writer.processor.getPresets().savePreset (writer.processor.getState(), presetFile ("Worn")));
    presets.close();
    presets.open();

    // A preset passes on all of its values, those that it keeps as well.
    presets.track.render (constant (0.0, 512, 2));
    presets.press (nextButton);
    EXPECT_EQ (presets.status(), "Bright 20");
    // The fade is looked at after a further block, so that the processor has had the new values
    // while rendering.
    presets.track.render (constant (0.0, 512, 2));
    EXPECT_FALSE (fade.isUnderWay());

    presets.choose ("Worn");
    presets.track.render (constant (0.0, 512, 2));
    EXPECT_TRUE (fade.isUnderWay());
}

TEST (PresetManagerGui, LoadsAChoiceEvenIfItIsSelectedAlready)
{
    Presets presets;

    presets.choose ("Warm");
    EXPECT_EQ (presets.status(), "Warm 30");

    presets.edit (55.0f);
    EXPECT_EQ (presets.status(), "Warm 55*");

    // Warm is still the selected item here. A combo box reports no change when the same item is
    // selected again, so the panel has to notice the choice in another way for 55 to go back to
    // 30.
    presets.choose ("Warm");
    EXPECT_EQ (presets.status(), "Warm 30");
}

TEST (PresetManagerGui, KeepsEachItemToItsFileWhileTheFolderChanges)
{
    Presets presets;
    // Added arrives behind the open window and sorts between Default and Bright. Looking up Warm's
    // old index 2 in the folder as it is now would load Bright and give 20.
    writePreset ("Added", 40.0f);

    presets.choose ("Warm");
    EXPECT_EQ (presets.status(), "Warm 30");

    presets.edit (55.0f);
    presets.press (saveButton);
    EXPECT_EQ (presets.status(), "Warm 55");
    EXPECT_EQ (wowOf (presetFile ("Warm")), 55);
    EXPECT_EQ (wowOf (presetFile ("Bright")), 20);

    presets.close();
    presets.open();
    EXPECT_EQ (presets.status(), "Warm 55");
    // The reopened list is Default 0, Added 1, Bright 2, Warm 3.
    EXPECT_EQ (presets.entry (keys::presetIndex), juce::var (3));

    presets.close();
    presetFile ("Warm").deleteFile();
    // Wobbly takes the place of Warm at index 3, the index that the project has stored. The name
    // has to decide, so the box shows Warm without an item, and the sound keeps its 55.
    writePreset ("Wobbly", 90.0f);
    presets.open();
    EXPECT_EQ (presets.status(), "(Warm) 55");

    // What the project names, this machine lacks: saving it makes a new file.
    presets.press (saveButton);
    EXPECT_EQ (getDialogTitle(), "Save Current Preset");
    EXPECT_EQ (
        findBelow<juce::FileBrowserComponent> (*juce::Component::getCurrentlyModalComponent())->getSelectedFile (0),
        presetFile ("Warm"));
    answerDialog (0);
    // Had the save gone by the stored index, Wobbly would now hold 55.
    EXPECT_EQ (wowOf (presetFile ("Wobbly")), 90);
}

TEST (PresetManagerGui, ListsOnlyThePresetsThatItCanLoad)
{
    Presets presets;
    presets.close();
    presetFile ("Garbage").replaceWithText ("not a preset");
    presetFile ("Empty").create();
    // The size is passed because the data has zero bytes inside: 8 bytes before the tag, 8 for the
    // tag and the zero that ends the literal make 17.
    presetFile ("Foreign").replaceWithData ("VC2!\x08\0\0\0<Other/>", 17);
    presets.open();

    juce::StringArray items;

    for (int index = 0; index < presets.box().getNumItems(); ++index)
        items.add (presets.box().getItemText (index));

    EXPECT_EQ (items.joinIntoString (" "), "Default Bright Warm");
}

TEST (PresetManagerGui, StaysOnItsPresetWhenAChoiceCannotBeReadAndStepsPastIt)
{
    Presets presets;
    // The file is damaged after the window has listed it, so the failure shows only when it is
    // chosen.
    presetFile ("Bright").replaceWithText ("damaged");
    presets.edit (55.0f);

    presets.choose ("Bright");
    EXPECT_EQ (presets.status(), "Default 55*");
    // Default and Warm are left, which is why the next step from Default lands on Warm.
    EXPECT_EQ (presets.box().getNumItems(), 2);

    presets.press (nextButton);
    EXPECT_EQ (presets.status(), "Warm 30");
}

TEST (PresetManagerGui, ShowsThePresetOfASlotOrOfAStateFromTheHost)
{
    Presets presets;
    presets.choose ("Warm");

    // Warm was chosen in the other slot only, so this one still shows Default.
    presets.click<TopBar> (layout::topBar::abButton);
    EXPECT_EQ (presets.box().getText(), "Default");

    writePreset ("Added", 40.0f);
    // The state arrives past the panel and names a preset that is newer than the window's list.
    // The check below leaves the dot open but not the brackets, so Added has to be a selected
    // item.
    presets.state.setStateInformation (PresetStore::readPreset (presetFile ("Added")));
    EXPECT_TRUE (presets.status().startsWith ("Added 40"));
}

TEST (PresetManagerGui, WarnsOfAFailedSaveAndKeepsTheDotAndTheName)
{
    Presets presets;
    presets.choose ("Warm");
    presets.edit (55.0f);

    // No permission stops root, but a file in the folder's place stops everybody.
    getPresetFolder().deleteRecursively();
    getPresetFolder().create();

    presets.press (saveButton);
    EXPECT_EQ (getDialogTitle(), saveWarning);
    EXPECT_EQ (juce::Component::getCurrentlyModalComponent()->getScreenBounds().getCentre(),
               presets.editor->getScreenBounds().getCentre());
    answerDialog (0);
    EXPECT_EQ (presets.status(), "Warm 55*");

    // The folder is still blocked, so this save fails too, and the panel must not take on the name
    // New.
    presets.panel().saveAsDialog.accept (presetFile ("New"));
    EXPECT_EQ (getDialogTitle(), saveWarning);
    answerDialog (0);
    EXPECT_EQ (presets.status(), "Warm 55*");
    EXPECT_EQ (presets.entry (keys::presetName), "Warm");
}

TEST (PresetManagerGui, SavesUnderANewNameAndTellsTheHostWithoutBringingTheDotBack)
{
    Presets presets;
    auto infoDump = presets.listenTo (Param::infoDump);

    // The first name is typed with its extension and must not get a second one. The other has a
    // dot of its own: ".5" must not pass for an extension, so its file is "Tape 7.5.Q570Preset".
    for (const auto& [typed, name] :
         { std::pair { "My Sound.Q570Preset", "My Sound" }, std::pair { "Tape 7.5", "Tape 7.5" } })
    {
        // Each round moves Wow by 1, which gives the save a dot to remove. The expected status has
        // no star.
        presets.edit (presets.get (Param::wow) + 1.0f);
        presets.panel().saveAsDialog.accept (getPresetFolder().getChildFile (typed));

        EXPECT_EQ (presets.status(), name + (" " + juce::String (wowOf (presetFile (name)))));
        EXPECT_EQ (infoDump.take(), "(v)");
    }

    presets.edit (55.0f);
    // An empty file stands for a chooser that was called off, so the name, the value and the dot
    // all stay.
    presets.panel().saveAsDialog.accept ({});
    EXPECT_EQ (presets.status(), "Tape 7.5 55*");
}

TEST (PresetManagerGui, AsksBeforeAnAddedExtensionOverwritesAPreset)
{
    Presets presets;
    presets.edit (55.0f);

    // Answer 0 declines and leaves the edit unsaved under Default; answer 1 overwrites Warm.
    for (const auto& [answer, status] : { std::pair { 0, "Default 55*" }, std::pair { 1, "Warm 55" } })
    {
        presets.panel().saveAsDialog.accept (getPresetFolder().getChildFile ("Warm"));
        // While the question is open, the file must still be untouched.
        EXPECT_EQ (wowOf (presetFile ("Warm")), 30);
        ASSERT_TRUE (getDialogTitle().has_value());
        EXPECT_EQ (juce::Component::getCurrentlyModalComponent()->getScreenBounds().getCentre(),
                   presets.editor->getScreenBounds().getCentre());

        answerDialog (answer);
        EXPECT_EQ (presets.status(), status);
    }

    EXPECT_EQ (wowOf (presetFile ("Warm")), 55);
}

TEST (PresetManagerGui, DrawsItsAlertInTheMachinesColoursWithTheWholeIcon)
{
    Presets presets;
    presets.panel().saveAsDialog.accept (getPresetFolder().getChildFile ("Warm"));
    ASSERT_TRUE (getDialogTitle().has_value());

    // The picture has to be taken before the answer closes the alert.
    const auto alert = snapshot (*juce::Component::getCurrentlyModalComponent());
    answerDialog (0);

    const auto isAmber = [] (juce::Colour c) { return c.getRed() > 200 && c.getGreen() > 140 && c.getBlue() < 120; };
    // Grows into the smallest rectangle that holds every amber pixel, whatever their order.
    juce::Rectangle<int> icon;

    for (int y = 0; y < alert.getHeight(); ++y)
        for (int x = 0; x < alert.getWidth(); ++x)
            if (isAmber (alert.getPixelAt (x, y)))
                icon = icon.isEmpty() ? juce::Rectangle (x, y, 1, 1) : icon.getUnion ({ x, y, 1, 1 });

    EXPECT_GT (icon.getHeight(), 30);
    // An icon that the alert's edge cuts off would come closer than 8 pixels to it and fail here.
    EXPECT_TRUE (alert.getBounds().reduced (8).contains (icon)) << icon.toString();

    const auto background = alert.getPixelAt (alert.getWidth() / 2, 8);
    EXPECT_LT (background.getBrightness(), 0.2f);
}

TEST (PresetManagerGui, OpensItsFileChooserOverTheWindowWithTheNameToBeTyped)
{
    Presets presets;
    presets.window->setTopLeftPosition (40, 400);

    presets.press (saveAsButton);
    auto* chooser = dynamic_cast<juce::FileChooserDialogBox*> (juce::Component::getCurrentlyModalComponent());
    ASSERT_NE (chooser, nullptr);

    const auto centre = chooser->getScreenBounds().getCentre();
    // One pixel of difference is allowed, since the centre of an odd size is rounded.
    EXPECT_LE (centre.getDistanceFrom (presets.editor->getScreenBounds().getCentre()), 1) << centre.toString();

    // Where the focus goes when the system gives it to the chooser, which may be a while after it opens.
    const auto* name = findBelow<juce::TextEditor> (*chooser);
    ASSERT_NE (name, nullptr);
    EXPECT_NE (dynamic_cast<juce::FileBrowserComponent*> (name->getParentComponent()), nullptr);
    EXPECT_FALSE (chooser->getWantsKeyboardFocus());
    EXPECT_EQ (juce::KeyboardFocusTraverser().getDefaultComponent (chooser), name);

    answerDialog (0);
}

TEST (PresetManagerGui, TellsAFileOutsideTheFolderFromItsNamesake)
{
    Presets presets;
    // It lies beside the preset folder and has the same file name as the preset Warm in it.
    const auto outside = getPresetFolder().getSiblingFile ("Warm.Q570Preset");

    presets.edit (55.0f);
    presets.panel().saveAsDialog.accept (outside);
    EXPECT_EQ (presets.status(), "(Warm) 55");
    EXPECT_EQ (wowOf (outside), 55);

    presets.close();
    presets.open();
    presets.press (saveButton);
    // The project names Warm again after reopening, but that is the outside file. Saving must not
    // write its 55 into the folder's Warm.
    EXPECT_EQ (wowOf (presetFile ("Warm")), 30);
}

TEST (PresetManagerGui, KeepsTheMachineWideSettingsWhenItSavesOverDefault)
{
    Presets presets;
    // A second store writes the settings while the window is open, as another instance of the
    // plug-in would. Saving over Default has to keep them and replace only the sound.
    const PresetStore otherInstance;
    otherInstance.writeSettingToAllPresets (1, keys::dimmingTransition);
    otherInstance.writeSetting (1000, keys::windowWidth);

    presets.edit (55.0f);
    presets.press (saveButton);

    EXPECT_EQ (wowOf (presetFile ("Default")), 55);
    EXPECT_EQ (otherInstance.readSetting (keys::dimmingTransition), "1");
    EXPECT_EQ (otherInstance.readSetting (keys::windowWidth), "1000");
}

TEST (PresetManagerGui, LeavesNothingOpenThatCanActAfterTheWindowHasClosed)
{
    Presets presets;
    presets.edit (55.0f);

    presets.press (saveAsButton);
    presets.close();
    EXPECT_EQ (getDialogTitle(), std::nullopt);

    presets.open();
    presets.box().showPopup();
    presets.close();
    EXPECT_EQ (getDialogTitle(), std::nullopt);

    presets.open();
    presets.panel().saveAsDialog.accept (getPresetFolder().getChildFile ("Warm"));
    presets.close();
    // Confirms the overwriting after the window has gone; Warm must keep its 30 nevertheless.
    answerDialog (1);
    EXPECT_EQ (wowOf (presetFile ("Warm")), 30);
}

} // namespace q570::test
