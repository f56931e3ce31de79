/*
 * Checks what PresetStore reads from preset files and, byte for byte, what it writes to them.
 * Loading the default also tidies the folder: it makes a missing default, and corrects the index
 * and name entries of the other presets. Single settings are read from and written to the default,
 * or written to all presets at once. Files that are not the store's own or cannot be decoded have
 * to stay as they are, and failures come back as false or as a value of -1.
 */
#include "core/presets/PresetStore.h"

#include "tests/support/storage/BareInstance.h"
#include "tests/support/storage/Chunks.h"

#include <gmock/gmock.h>

#include <thread>

#include <sys/stat.h>

namespace q570::test
{
namespace
{
using testing::HasSubstr;
using testing::Not;

std::string name (const char* value)
{
    return entry (keys::presetName, value);
}

std::string index (const char* value)
{
    return entry (keys::presetIndex, value);
}

std::string bytesOf (const std::string& children)
{
    return toString (stateOf (children));
}

// The store is built from folder.path, so the folder has to be declared before it.
struct PresetStoreTest : testing::Test
{
    ScratchFolder folder;
    PresetStore store { folder.path };
    BareInstance instance;
};
} // namespace

TEST_F (PresetStoreTest, MakesAMissingOrEmptyDefaultFromTheState)
{
    auto expected = toString (instance.save());
    // Cuts the saved state down to its child elements, from the first PARAM to the closing root
    // tag, so that a name entry can be appended for the expected file.
    expected = expected.substr (expected.find ("<PARAM"), expected.find ("</Q570>") - expected.find ("<PARAM"));

    // With the folder gone too, the store has to make both the folder and the preset.
    folder.path.deleteRecursively();
    EXPECT_TRUE (store.loadDefaultPreset (instance.state));
    EXPECT_EQ (folder.read ("Default"), bytesOf (expected + name ("Default")));

    // An empty default counts as missing and is made again.
    folder.write ("Default", {});
    EXPECT_TRUE (store.loadDefaultPreset (instance.state));
    EXPECT_EQ (folder.read ("Default"), bytesOf (expected + name ("Default")));
}

TEST_F (PresetStoreTest, StartsFromTheDefaultInAnyCaseAndPutsIndicesAndNamesInOrder)
{
    // The default's index is reset from 9 to 0.0, and the name entry it lacks is added.
    folder.write ("default", stateOf (param (keys::hiss, "40") + index ("9")));
    // The extra element has the index ID but no value, and still has to receive one.
    folder.write ("b", stateOf (index ("0") + name ("Old") + "<extra id=\"ZK_Q570_PRESETINDEX\"/>"));
    // Without an index entry this preset gets only a name. It still takes position 1, which is why
    // b ends up with 2.0.
    folder.write ("A", chunkOf ("<Q570/>"));
    // Another root element means that the file is not a preset of this plug-in, so it is neither
    // listed nor changed.
    folder.write ("c", chunkOf ("<Other>\n" + name ("Old") + "\n</Other>"));

    EXPECT_TRUE (store.loadDefaultPreset (instance.state));

    EXPECT_EQ (instance.get (Param::hiss), 40.0f);
    EXPECT_THAT (store.listPresets(),
                 testing::ElementsAre (folder.preset ("default"), folder.preset ("A"), folder.preset ("b")));
    EXPECT_EQ (folder.read ("default"), bytesOf (param (keys::hiss, "40") + index ("0.0") + name ("default")));
    EXPECT_EQ (folder.read ("A"), bytesOf (name ("A")));
    EXPECT_EQ (folder.read ("b"),
               bytesOf (index ("2.0") + name ("b") + "<extra id=\"ZK_Q570_PRESETINDEX\" value=\"2.0\"/>"));
    EXPECT_EQ (folder.read ("c"), toString (chunkOf ("<Other>\n" + name ("Old") + "\n</Other>")));
}

TEST_F (PresetStoreTest, RewritesOnlyItsOwnPresetsWhoseContentChanges)
{
    // The index and name are already right, so the line breaks and indentation must survive.
    // Writing the file again would lose them.
    const auto asWrittenByHand =
        chunkOf ("<?xml version=\"1.0\"?>\n<Q570>\n  " + index ("2.0") + "\n  " + name ("Tidy") + "\n</Q570>\n");
    const std::vector<std::pair<juce::String, juce::MemoryBlock>> untouched {
        { "Default", stateOf (name ("Default")) },
        { "Foreign", chunkOf ("<Other>\n  " + entry ("a", "1") + "\n</Other>") },
        { "Tidy", asWrittenByHand },
        { "Garbage", chunkOf ("<Q570") },
        { "Empty", {} },
    };

    for (const auto& [presetName, bytes] : untouched)
        folder.write (presetName, bytes);

    // Files that are not valid presets take no position. Stale therefore comes right after Default
    // and gets 1.0, and Tidy keeps its 2.0.
    folder.write ("Stale", stateOf (index ("7.0") + name ("Stale")));
    EXPECT_TRUE (store.loadDefaultPreset (instance.state));

    for (const auto& [presetName, bytes] : untouched)
        EXPECT_EQ (folder.read (presetName), toString (bytes)) << presetName;

    EXPECT_EQ (folder.read ("Stale"), bytesOf (index ("1.0") + name ("Stale")));
    EXPECT_THAT (store.listPresets(),
                 testing::ElementsAre (folder.preset ("Default"), folder.preset ("Stale"), folder.preset ("Tidy")));
}

TEST_F (PresetStoreTest, WritesThroughALinkToWhatItLeadsTo)
{
    const ScratchFolder elsewhere;
    const auto original = elsewhere.write ("Original", stateOf (name ("Original")));
    const auto link = folder.preset ("Linked");
    // Replacing the file at the link's own path would turn the link into an ordinary file and
    // leave the original out of date.
    ASSERT_TRUE (original.createSymbolicLink (link, false));

    EXPECT_TRUE (store.loadDefaultPreset (instance.state));
    EXPECT_TRUE (store.writeSettingToAllPresets (2, keys::colourBlind));

    EXPECT_TRUE (link.isSymbolicLink());
    // The name entry follows the link's file name, not that of the file it leads to.
    EXPECT_EQ (elsewhere.read ("Original"), bytesOf (name ("Linked") + entry (keys::colourBlind, "2")));

    instance.set (Param::hiss, 40.0f);
    ASSERT_TRUE (store.savePreset (instance.state, link));
    EXPECT_TRUE (link.isSymbolicLink());
    EXPECT_THAT (elsewhere.read ("Original"), HasSubstr (param (keys::hiss, "40.0")));
}

TEST_F (PresetStoreTest, PassesOverAPipeThatWouldNeverEnd)
{
    // Opening a pipe for reading waits until somebody writes to it, so a store that tried would
    // hang the test.
    ASSERT_EQ (mkfifo (folder.preset ("Pipe").getFullPathName().toRawUTF8(), 0600), 0);
    ASSERT_EQ (mkfifo (folder.preset ("Default").getFullPathName().toRawUTF8(), 0600), 0);

    EXPECT_FALSE (store.loadDefaultPreset (instance.state));
    EXPECT_EQ (store.readSetting (keys::colourBlind), juce::var (-1));
    // Succeeds because there is no preset to write to, and so none that fails.
    EXPECT_TRUE (store.writeSettingToAllPresets (2, keys::colourBlind));
    EXPECT_TRUE (store.listPresets().empty());
}

TEST_F (PresetStoreTest, LeavesWhatItCannotDecodeAndCarriesOn)
{
    const auto whole = stateOf (param (keys::hiss, "40") + name ("Default"));
    // Cutting off the last 20 bytes leaves data that can no longer be decoded, although most of it
    // is intact.
    const juce::MemoryBlock truncated (whole.getData(), whole.getSize() - 20);
    folder.write ("Default", truncated);
    folder.write ("Empty", {});
    folder.write ("Good", stateOf (index ("0")));

    // Unlike an empty default, a damaged one is not made anew, since it may still hold something
    // of the user's.
    EXPECT_FALSE (store.loadDefaultPreset (instance.state));
    EXPECT_FALSE (store.writeSetting (900, keys::windowWidth));
    EXPECT_TRUE (store.writeSettingToAllPresets (2, keys::colourBlind));

    EXPECT_EQ (instance.get (Param::hiss), 0.0f);
    // Good holds this setting by now, but the damaged default still exists and so no other preset
    // is asked.
    EXPECT_EQ (store.readSetting (keys::colourBlind), juce::var (-1));
    EXPECT_EQ (folder.read ("Default"), toString (truncated));
    EXPECT_EQ (folder.read ("Empty"), "");
    EXPECT_EQ (folder.read ("Good"), bytesOf (index ("0.0") + name ("Good") + entry (keys::colourBlind, "2")));
}

TEST_F (PresetStoreTest, FailsQuietlyWhereTheFolderCannotBeMade)
{
    // The parent of this path is an ordinary file, so the folder can be neither found nor made.
    const PresetStore blocked (folder.write ("A file", {}).getChildFile ("Presets"));
    const auto before = instance.save();

    EXPECT_FALSE (blocked.loadDefaultPreset (instance.state));
    EXPECT_FALSE (blocked.writeSetting (900, keys::windowWidth));
    EXPECT_FALSE (blocked.savePreset (instance.state, blocked.getFolder().getChildFile ("Mine.Q570Preset")));
    EXPECT_EQ (blocked.readSetting (keys::windowWidth), juce::var (-1));
    EXPECT_TRUE (blocked.refreshPresets().empty());
    // A failed load must leave the live state as it was.
    EXPECT_EQ (instance.save(), before);
}

TEST_F (PresetStoreTest, ReadsASettingByItsFirstTwoAttributes)
{
    folder.write ("Another", stateOf (entry ("a", "from another")));
    // While there is no default, the value comes from another preset.
    EXPECT_EQ (store.readSetting ("a").toString(), "from another");

    // The first attribute serves as the ID and the second as the value, whatever they are called.
    // Of two entries with the same ID the first counts.
    folder.write ("Default", stateOf (param ("p", "1") + entry ("a", "2") + entry ("a", "3")
                                      + R"(<extra key="b" text="4"/><EXTRA id="c"/>)"));

    // An entry without a second attribute gives an empty text, while an unknown ID gives the
    // number -1. Upper case matters in IDs, and PARAM elements are not searched. The types are
    // compared too, so the text "-1" would not pass.
    for (const auto& [id, expected] : std::vector<std::pair<const char*, juce::var>> {
             { "a", "2" }, { "b", "4" }, { "c", "" }, { "A", -1 }, { "p", -1 } })
        EXPECT_TRUE (store.readSetting (id).equalsWithSameType (expected)) << id;
}

TEST_F (PresetStoreTest, WritesASettingIntoTheDefaultOnly)
{
    folder.write ("Another", stateOf (entry ("a", "1")));
    // There is no default yet, and writing a setting does not make one.
    EXPECT_FALSE (store.writeSetting (2, "a"));

    folder.write ("Default", stateOf (param ("p", "1")));
    EXPECT_TRUE (store.writeSetting (2, "a"));
    // The second write replaces the value of the entry that the first one added. A double is
    // written with its decimal point, as 3.0, where the integer 2 gives 2.
    EXPECT_TRUE (store.writeSetting (3.0, "a"));

    EXPECT_EQ (folder.read ("Default"), bytesOf (param ("p", "1") + "<EXTRA/>" + entry ("a", "3.0")));
    EXPECT_EQ (folder.read ("Another"), bytesOf (entry ("a", "1")));
}

TEST_F (PresetStoreTest, WritesASettingIntoEveryPresetThatHasRoomForIt)
{
    // Every entry with the ID is changed, not just the first. A new entry is added beside an
    // existing one with another ID, but not where there are no entries at all or where a PARAM
    // already uses the ID.
    const std::vector<std::pair<std::string, std::string>> beforeAndAfter {
        { entry ("a", "1") + entry ("a", "1"), entry ("a", "2") + entry ("a", "2") },
        { entry ("A", "1"), entry ("A", "1") + entry ("a", "2") },
        { param ("p", "1"), param ("p", "1") },
        { param ("a", "1") + entry ("b", "1"), param ("a", "1") + entry ("b", "1") },
        { param ("a", "1") + entry ("a", "1"), param ("a", "1") + entry ("a", "2") },
    };

    for (int number = 0; const auto& [before, after] : beforeAndAfter)
        folder.write (juce::String (number++), stateOf (before));

    EXPECT_TRUE (store.writeSettingToAllPresets (2, "a"));

    for (int number = 0; const auto& [before, after] : beforeAndAfter)
        EXPECT_EQ (folder.read (juce::String (number++)), bytesOf (after));
}

TEST_F (PresetStoreTest, SavesAnUnmodifiedPresetNamedAfterItsFileAnywhere)
{
    const ScratchFolder elsewhere;
    instance.set (Param::hiss, 40.0f);
    instance.state.setStateValue ("Old", keys::presetName);
    instance.state.setStateValue (1, keys::presetModified);
    const auto before = instance.save();
    // File names are commonly limited to 255 bytes. At full length there is no room to append
    // anything, so a temporary file cannot simply take a longer name.
    const auto longestName = juce::String::repeatedString ("n", 255 - presetExtensionLength);

    for (const auto& file : { folder.preset ("My Sound"), elsewhere.preset ("Away"), folder.preset (longestName) })
    {
        ASSERT_TRUE (store.savePreset (instance.state, file));

        BareInstance loaded;
        ASSERT_TRUE (loaded.state.setStateInformation (PresetStore::readPreset (file)));
        EXPECT_EQ (loaded.get (Param::hiss), 40.0f);
        EXPECT_EQ (loaded.state.getStateValue (keys::presetName).toString(), file.getFileNameWithoutExtension());
        EXPECT_EQ (loaded.state.getStateValue (keys::presetModified).toString(), "0");
    }

    // The name and the cleared modified flag belong to the saved copy. The live state keeps its
    // own.
    EXPECT_EQ (instance.save(), before);
}

TEST_F (PresetStoreTest, KeepsTheMachineWideSettingsWhenTheDefaultIsSavedOver)
{
    const auto settings = { keys::dimmingTransition, keys::colourBlind,  keys::inputMeterTap,
                            keys::windowWidth,       keys::deckExpanded, keys::lowerBarExpanded };
    store.loadDefaultPreset (instance.state);
    instance.set (Param::hiss, 40.0f);
    // The live state holds 1 while the file is about to hold 2, which shows whose value survives
    // the save.
    instance.state.setStateValue (1, keys::windowWidth);

    for (const auto* id : settings)
        store.writeSetting (2, id);

    ASSERT_TRUE (store.savePreset (instance.state, folder.preset ("Default")));

    // These settings keep the file's values, while the sound parameters come from the live state.
    for (const auto* id : settings)
        EXPECT_EQ (store.readSetting (id).toString(), "2") << id;

    EXPECT_THAT (folder.read ("Default"), HasSubstr (param (keys::hiss, "40.0")));
    EXPECT_THAT (folder.read ("Default"), Not (HasSubstr (entry (keys::windowWidth, "1"))));
}

TEST_F (PresetStoreTest, LosesNoSettingThatThreadsWriteAtOnce)
{
    constexpr int numThreads = 4, settingsEach = 20;
    store.loadDefaultPreset (instance.state);
    std::vector<std::jthread> threads;

    for (int thread = 0; thread < numThreads; ++thread)
    {
        threads.emplace_back (
            [this, thread]
            {
                for (int setting = 0; setting < settingsEach; ++setting)
                {
                    // Each thread has its own range of IDs. Thread 2 with setting 5 writes 45, so
                    // no two threads touch the same setting and a lost one must come from an
                    // overwritten file.
                    const juce::String id (thread * settingsEach + setting);
                    // Writing goes through a new store each time, so the protection has to come
                    // from the folder and not from a member of one object.
                    EXPECT_TRUE (PresetStore (folder.path).writeSetting (id, id));
                    EXPECT_EQ (store.readSetting (id).toString(), id);
                }
            });
    }

    // Destroying a jthread joins it, so all writes are finished before the final check.
    threads.clear();

    // The values were written as text, and juce::var treats the text 45 and the number 45 as
    // equal.
    for (int id = 0; id < numThreads * settingsEach; ++id)
        EXPECT_EQ (store.readSetting (juce::String (id)), juce::var (id));
}

} // namespace q570::test
