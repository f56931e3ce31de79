/*
 * Checks which files count as presets, how they are ordered and which leftover files are deleted
 * while listing. Listing, moving the default to the front and sorting are separate steps that are
 * chained.
 */
#include "core/presets/PresetList.h"

#include "tests/support/storage/Chunks.h"

#include <gmock/gmock.h>

namespace q570::test
{

TEST (PresetList, PutsDefaultFirstAndTheRestByNameInAnyCase)
{
    const ScratchFolder folder;

    for (const auto* name : { "Beta", "Abc", "default", "Ab c", "alpha", "Ab", "v1.5" })
        folder.write (name, {});

    folder.path.getChildFile ("Notes.txt").create();
    // Neither a folder with the preset extension nor the file inside it may be listed.
    folder.path.getChildFile ("Folder.Q570Preset/Inside.Q570Preset").create();

    std::vector<juce::String> names;

    for (const auto& preset : sortPresetsByName (moveDefaultPresetFirst (listPresetFiles (folder.path))))
        names.push_back (getPresetName (preset));

    // A space sorts before a letter, so Ab c precedes Abc. Only the preset extension is cut off,
    // which keeps the .5 of v1.5.
    EXPECT_THAT (names, testing::ElementsAre ("default", "Ab", "Ab c", "Abc", "alpha", "Beta", "v1.5"));
}

TEST (PresetList, HidesDotFilesAndDeletesOnlyAbandonedTemporaries)
{
    struct Case
    {
        const char* name;
        double ageInHours;
        bool stays;
    };

    // A file is deleted only if its name ends in _temp and eight hexadecimal digits and it is old.
    // Twelve digits or none mark a user's own file, which stays.
    for (const auto& [name, ageInHours, stays] : {
             Case { ".Warm_temp1a2b3c4d", 1.0, false },
             Case { ".Warm_temp1a2b3c4d", 0.0, true },
             Case { ".45 rpm", 1.0, true },
             Case { ".Warm_tempo", 1.0, true },
             Case { ".Warm_temp", 1.0, true },
             Case { ".Warm_temp202601011200", 1.0, true },
         })
    {
        const ScratchFolder folder;
        const auto file = folder.write (name, stateOf (""));
        file.setLastModificationTime (juce::Time::getCurrentTime() - juce::RelativeTime::hours (ageInHours));

        EXPECT_TRUE (listPresetFiles (folder.path).empty()) << name;
        EXPECT_EQ (file.exists(), stays) << name;
    }
}

TEST (PresetList, LivesInTheUsersDocuments)
{
    // JUCE expands the tilde to the home folder.
    EXPECT_EQ (getPresetFolder(), juce::File ("~/Documents/Zendrik/Q570 KVT Tape/Presets"));
}

} // namespace q570::test
