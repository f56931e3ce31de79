/*
 * Puts the preset store under harsh conditions: several processes writing at once, a process
 * killed in mid-write, a full disk and a folder of five hundred presets. The tests work in the
 * folder that getPresetFolder() names, so the helper processes and PluginProcessor meet the same
 * files. Presets made by addPresets carry a hiss of 40, which tells them from the default with its
 * 0 when they are loaded again.
 */
#include "core/PluginProcessor.h"
#include "tests/support/storage/BareInstance.h"
#include "tests/support/storage/Chunks.h"

#include <gmock/gmock.h>

#include <csignal>
#include <map>
#include <sys/resource.h>

namespace q570::test
{
namespace
{
using testing::HasSubstr;

/** Makes every write of this process fail beyond a size, as on a disk that fills up. */
class FullDisk
{
public:
    // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignoring it first
    // makes the write return an error instead.
    explicit FullDisk (rlim_t bytesThatFit) : usualHandler (std::signal (SIGXFSZ, SIG_IGN))
    {
        getrlimit (RLIMIT_FSIZE, &usualLimit);
        // Only the soft limit is lowered. The hard limit stays as it was, because an ordinary
        // process could not raise it again afterwards.
        const rlimit limit { bytesThatFit, usualLimit.rlim_max };
        setrlimit (RLIMIT_FSIZE, &limit);
    }

    ~FullDisk()
    {
        // The limit is lifted before the handler returns, so no write can meet the limit with the
        // default signal action in place.
        setrlimit (RLIMIT_FSIZE, &usualLimit);
        std::signal (SIGXFSZ, usualHandler);
    }

private:
    void (*usualHandler) (int);
    rlimit usualLimit {};
};

/** Runs tests/support/preset_writer, which shares this test's home folder. */
class OtherHost
{
public:
    explicit OtherHost (juce::StringArray arguments)
    {
        arguments.insert (0, Q570_PRESET_WRITER);
        EXPECT_TRUE (process.start (arguments));
    }

    bool isRunning() const { return process.isRunning(); }

    /** Waits for the end, and returns the IDs of the settings that were written. */
    juce::StringArray finish()
    {
        // Reads until the process closes its output, and so also waits for it to end.
        auto lines = juce::StringArray::fromLines (process.readAllProcessOutput());
        lines.removeString (juce::SystemStats::getJUCEVersion()); // which a debug build prints
        lines.removeEmptyStrings();
        return lines;
    }

private:
    juce::ChildProcess process;
};

// The folder comes first, so it exists before the store is made and is destroyed after it.
struct PresetAbuse : testing::Test
{
    /** Adds presets whose indices and names have yet to be put in order. */
    void addPresets (int count)
    {
        BareInstance source;
        source.set (Param::hiss, 40.0f);
        // Every preset gets the same index and no name of its own, which leaves the store
        // something to put in order.
        source.state.setStateValue (0, keys::presetIndex);

        for (int number = 0; number < count; ++number)
            folder.write ("Preset " + juce::String (number), source.save());
    }

    void expectEveryPresetLoads (std::size_t count)
    {
        // The count includes the default preset, so callers pass one more than they added.
        const auto presets = store.listPresets();
        EXPECT_EQ (presets.size(), count);

        for (const auto& preset : presets)
        {
            EXPECT_TRUE (reader.state.setStateInformation (PresetStore::readPreset (preset))) << preset.getFileName();
            EXPECT_EQ (reader.get (Param::hiss), isDefaultPreset (preset) ? 0.0f : 40.0f) << preset.getFileName();
        }
    }

    juce::Array<juce::File> findFiles (const char* pattern = "*") const
    {
        // Hidden files are included, so a leftover temporary file shows up in getContents() as
        // well.
        return folder.path.findChildFiles (juce::File::findFiles, false, pattern);
    }

    std::map<juce::String, std::string> getContents() const
    {
        // Keyed by file name, so two snapshots can be compared whatever order the folder is listed
        // in.
        std::map<juce::String, std::string> contents;

        for (const auto& file : findFiles())
            contents[file.getFileName()] = toString (PresetStore::readPreset (file));

        return contents;
    }

    ScratchFolder folder { getPresetFolder() };
    PresetStore store;
    BareInstance reader;
};
} // namespace

TEST_F (PresetAbuse, SeveralHostsAtOnceLoseNoWriteAndShowNoHalfPreset)
{
    constexpr int numPresets = 6, writesEach = 8;
    addPresets (numPresets);
    std::vector<std::unique_ptr<OtherHost>> hosts;

    for (const auto* name : { "a", "b", "c", "d" })
        hosts.push_back (std::make_unique<OtherHost> (juce::StringArray (name, juce::String (writesEach))));

    // Keeps reading while the last host writes. A preset caught half written would fail to load
    // here, and the first failure ends the loop.
    while (hosts.back()->isRunning() && ! HasFailure())
        for (int number = 0; number < numPresets; ++number)
            EXPECT_TRUE (reader.state.setStateInformation (
                PresetStore::readPreset (folder.preset ("Preset " + juce::String (number)))));

    juce::StringArray written;

    for (auto& host : hosts)
        written.addArray (host->finish());

    // Four hosts with eight writes each should report 32 IDs. Each ID must then be found with the
    // value 2 in every file, which fails if one host overwrote another's change with an older
    // copy.
    EXPECT_EQ (written.size(), 4 * writesEach) << written.joinIntoString (" ");
    expectEveryPresetLoads (numPresets + 1);

    for (const auto& [name, contents] : getContents())
        for (const auto& id : written)
            EXPECT_THAT (contents, HasSubstr (entry (id.toStdString(), "2"))) << name;
}

TEST_F (PresetAbuse, AHostKilledInMidWriteHarmsNoPresetAndBlocksNobody)
{
    addPresets (3);
    // An orderly run first makes the default preset and leaves a setting that must outlive the
    // killed host.
    ASSERT_EQ (OtherHost ({ "finished", "1" }).finish().joinIntoString (" "), "finished0");

    // The host dies before it reports an ID, so its output is empty.
    EXPECT_TRUE (OtherHost ({ "killed", "1", "--die" }).finish().isEmpty());

    const auto stumps = findFiles (".*");
    ASSERT_EQ (stumps.size(), 1);
    expectEveryPresetLoads (4);
    EXPECT_EQ (store.readSetting ("finished0").toString(), "2");
    // This write would fail if the dead process still held the folder's lock.
    EXPECT_TRUE (store.writeSettingToAllPresets (2, "afterwards"));

    // A fresh temporary file may belong to a host that is still writing, so it has to look an hour
    // old before listing the presets removes it.
    stumps[0].setLastModificationTime (juce::Time::getCurrentTime() - juce::RelativeTime::hours (1));
    store.listPresets();
    EXPECT_FALSE (stumps[0].exists());
}

TEST_F (PresetAbuse, AFullDiskChangesNoFileAndIsReported)
{
    constexpr int partOfAPreset = 700;
    store.loadDefaultPreset (reader.state);
    addPresets (3);
    const auto before = getContents();

    for (const auto bytesThatFit : { 0, partOfAPreset })
    {
        // Checked afterwards, because the test's own output may be going to a file.
        const auto succeeded = [&]
        {
            // The limit holds for the whole process, and ends when the lambda returns its results.
            const FullDisk disk (static_cast<rlim_t> (bytesThatFit));
            // A whole plug-in instance starts under the limit too, and whatever it tries to write
            // must leave the files as they were.
            std::make_unique<PluginProcessor>()->prepareToPlay (48000.0, 512);

            return std::array { store.writeSetting (900, keys::windowWidth),
                                store.writeSettingToAllPresets (2, keys::colourBlind),
                                store.savePreset (reader.state, folder.preset ("Preset 1")),
                                store.savePreset (reader.state, folder.preset ("New")) };
        }();

        EXPECT_THAT (succeeded, testing::Each (false));
        // Also shows that neither the preset New nor a temporary file was left behind.
        EXPECT_EQ (getContents(), before);
    }
}

TEST_F (PresetAbuse, AnotherInstanceWritesNothingAmongFiveHundredPresets)
{
    BareInstance source;
    source.state.setStateValue ("", keys::presetName);
    store.loadDefaultPreset (reader.state);

    for (int index = 1; index < 500; ++index)
    {
        // Padding with zeros makes the order by name equal to the order by index: 2 becomes 002
        // and sorts before 010. Names and indices are thus already right, and nothing needs
        // rewriting.
        const auto name = "Preset " + juce::String (index).paddedLeft ('0', 3);
        source.state.setStateValue (name, keys::presetName);
        source.state.setStateValue (static_cast<double> (index), keys::presetIndex);
        folder.write (name, source.save());
    }

    // Making, replacing or deleting a file also touches its folder.
    const juce::Time longAgo (2001, 0, 1, 0, 0);
    auto watched = findFiles();
    watched.add (folder.path);

    for (const auto& file : watched)
        ASSERT_TRUE (file.setLastModificationTime (longAgo));

    const auto instance = std::make_unique<PluginProcessor>();
    instance->prepareToPlay (48000.0, 512);
    // Called by hand so that the timer's work is covered without waiting for the timer.
    instance->timerCallback();

    for (const auto& file : watched)
        EXPECT_EQ (file.getLastModificationTime(), longAgo) << file.getFileName();
}

} // namespace q570::test
