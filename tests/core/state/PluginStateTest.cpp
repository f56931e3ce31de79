/*
 * Exercises saving and restoring of the plugin's parameters and extra entries through binary
 * chunks. Most tests build a chunk from text with param, entry and stateOf, hand it to
 * setStateInformation, then read the result both from the instance and from a fresh save, because
 * a value can be right in one and wrong in the other. Further tests cover limits on what a chunk
 * may bring in, listener calls, undo history and use from several threads. The last one checks how
 * stored toggles tell off from missing.
 */
#include "core/state/PluginState.h"

#include "core/state/StoredToggle.h"
#include "tests/support/application/MessageLoop.h"
#include "tests/support/storage/BareInstance.h"
#include "tests/support/storage/Chunks.h"

#include <gmock/gmock.h>

#include <thread>

namespace q570::test
{
using testing::EndsWith;
using testing::HasSubstr;

TEST (PluginState, RestoresEveryParameterAndEntryInAnotherInstance)
{
    BareInstance saved, restored;

    // Each value moves by at least 0.3, below a half to 0.8 and otherwise to 0.2, so a parameter
    // that the restore skips cannot match by luck.
    for (auto* parameter : saved.getParameters())
        parameter->setValueNotifyingHost (parameter->getValue() < 0.5f ? 0.8f : 0.2f);

    saved.state.setStateValue ("1.1.0", keys::version);
    const auto chunk = saved.save();

    ASSERT_TRUE (restored.state.setStateInformation (chunk.getData(), static_cast<int> (chunk.getSize())));

    for (std::size_t index = 0; index < numParameters; ++index)
        EXPECT_EQ (restored.get (static_cast<Param> (index)), saved.get (static_cast<Param> (index))) << index;

    // The texts are compared as well, since the loop above sees only parameters and would miss a
    // lost entry.
    EXPECT_EQ (toString (restored.save()), toString (chunk));

    // A switch that the host left between its positions is on, and is saved as the host left it.
    EXPECT_EQ (restored.get (Param::bypass), 1.0f);
    EXPECT_THAT (toString (chunk), HasSubstr (param ("zk_q570_bypass_btn", "0.800000011920929")));
    EXPECT_THAT (toString (chunk), EndsWith (entry ("zk_q570_version", "1.1.0") + "</Q570>" + '\0'));
}

TEST (PluginState, RestoresAParameterFromWhateverTheChunkSaysOfIt)
{
    // The starting value differs from the default, so the cases can tell a reset to 10 from a
    // parameter left alone at 30.
    constexpr float before = 30.0f, defaultValue = 10.0f;

    // Numbers outside the range are clamped to 0 or 100. A PARAM without a usable finite number
    // gives the default, while a chunk with no PARAM for the id, even if an entry shares it,
    // leaves the parameter as it was.
    for (const auto& [children, expected] : std::vector<std::pair<std::string, float>> {
             { param (keys::wow, "62.5"), 62.5f },
             { param (keys::wow, "-1"), 0.0f },
             { param (keys::wow, "1e300"), 100.0f },
             { "<PARAM id=\"zk_q570_wowperc_sldr\"/>", defaultValue },
             { param (keys::wow, "nan"), defaultValue },
             { param (keys::wow, "-inf"), defaultValue },
             { param (keys::wow, "abc"), defaultValue },
             { param (keys::wow, ""), defaultValue },
             { param (keys::wow, " 5 %"), 5.0f },
             { param (keys::wow, "-"), defaultValue },
             { "", before },
             { entry (keys::wow, "nan"), before },
         })
    {
        BareInstance instance;
        instance.set (Param::wow, before);

        EXPECT_TRUE (instance.state.setStateInformation (stateOf (children)));

        EXPECT_FLOAT_EQ (instance.get (Param::wow), expected) << children;
        // The save must agree with the live value, written with one decimal, as in 62.5 or 100.0.
        EXPECT_THAT (toString (instance.save()),
                     HasSubstr (param (keys::wow, juce::String (expected, 1).toStdString())));
    }
}

TEST (PluginState, KeepsEverythingThatAChunkOfItsOwnHolds)
{
    BareInstance source;
    source.set (Param::wow, 62.5f);

    for (const auto* key : { keys::windowWidth, keys::deckExpanded, keys::lowerBarExpanded, keys::link,
                             keys::displayRange, keys::version, keys::presetIndex, keys::presetModified,
                             keys::inputMeterTap, keys::dimmingTransition, keys::colourBlind, keys::hissDim })
        source.state.setStateValue (2, key);

    // This is the longest name that a restore keeps whole; the next test shows a longer one being
    // cut to this length.
    const auto longestName = juce::String::repeatedString ("n", 255 - presetExtensionLength);
    source.state.setStateValue (longestName, keys::presetName);

    // A preset file holds an empty child where a setting opened its section, and a later version may add entries.
    auto chunk = toString (source.save());
    chunk.insert (chunk.find ("</Q570>"), "<EXTRA/>" + entry ("zk_q570_later", "1") + "<LATER a=\"1\" b=\"2\"/>");
    // Takes off the 8 byte header and the closing zero, so that chunkOf can write a header with
    // the new length. Of 100 bytes, 91 remain, from the ninth to the last but one.
    const auto withMore = chunkOf (chunk.substr (8, chunk.size() - 9));

    BareInstance restored;
    ASSERT_TRUE (restored.state.setStateInformation (withMore));
    EXPECT_EQ (toString (restored.save()), toString (withMore));
}

TEST (PluginState, KeepsNoMoreOfAChunkThanItWouldWriteItself)
{
    // About a million characters, of which only the first 255 less the extension's length may
    // survive.
    const auto hugeName = juce::String::repeatedString ("n", 1 << 20);
    std::string children = param (keys::wow, "62.5") + entry (keys::presetName, hugeName.toStdString());

    // Adds a thousand unknown ids and a thousand copies of one known id. The first copy wins, so
    // the version reads 0, and the unknown ids are kept only up to some limit that number 999 is
    // beyond.
    for (int number = 0; number < 1000; ++number)
        children += entry ("unknown" + std::to_string (number), "1") + entry (keys::version, std::to_string (number));

    children += "<EXTRA id=\"zk_q570_link_btn\" value=\"2\" a=\"1\" b=\"2\" c=\"3\"><deeper/></EXTRA>";

    BareInstance ordinary, instance;
    ASSERT_TRUE (instance.state.setStateInformation (stateOf (children)));
    const auto saved = instance.save();

    EXPECT_EQ (instance.get (Param::wow), 62.5f);
    EXPECT_EQ (instance.state.getStateValue (keys::presetName).toString(),
               hugeName.substring (0, 255 - presetExtensionLength));
    EXPECT_EQ (instance.state.getStateValue (keys::version).toString(), "0");
    EXPECT_EQ (instance.state.getStateValue (keys::link).toString(), "2");
    EXPECT_EQ (instance.state.getStateValue ("unknown0").toString(), "1");
    EXPECT_EQ (instance.state.getStateValue ("unknown999").toString(), PluginState::missingEntry);
    EXPECT_LT (saved.getSize(), 2 * ordinary.save().getSize());

    // What was trimmed once must pass a second restore unchanged, or a project would lose a little
    // more with every save.
    ASSERT_TRUE (instance.state.setStateInformation (saved));
    EXPECT_EQ (toString (instance.save()), toString (saved));
}

TEST (PluginState, RestoresAParameterThatOnlySeemsToBeInPlace)
{
    BareInstance instance;
    const auto chunk = instance.save();
    // Neither change need show in the tree: 0.3 lies between a switch's positions, and plain
    // setValue tells no listeners. A restore that compared only the tree with the chunk would take
    // both for already in place.
    instance.parameter (Param::bypass).setValueNotifyingHost (0.3f);
    instance.parameter (Param::hiss).setValue (1.0f);

    instance.state.setStateInformation (chunk);

    // Reads the normalised value, where a leftover 0.3 would show.
    EXPECT_EQ (instance.parameter (Param::bypass).getValue(), 0.0f);
    EXPECT_EQ (instance.parameter (Param::hiss).getValue(), 0.0f);
}

TEST (PluginState, TellsListenersOnlyOfTheValuesThatARestoreChanges)
{
    struct Listener final : juce::AudioProcessorValueTreeState::Listener
    {
        void parameterChanged (const juce::String& id, float value) override { heard.emplace_back (id, value); }
        std::vector<std::pair<juce::String, float>> heard;
    } listener;

    // Declared after the listener and so destroyed before it, which matters because the listener
    // is never removed.
    BareInstance instance;
    instance.set (Param::flutter, 50.0f);

    for (const auto* id : parameterIdList)
        instance.state.getValueTreeState().addParameterListener (id, &listener);

    // Only bypass differs from what the instance holds. The input falls back to the default it
    // already has, wow is at its default of 10, and flutter, which the chunk leaves out, must stay
    // at 50 without a call.
    instance.state.setStateInformation (
        stateOf (param (keys::bypass, "1") + param (keys::input, "nan") + param (keys::wow, "10")));

    EXPECT_THAT (listener.heard, testing::ElementsAre (testing::Pair (keys::bypass, 1.0f)));
}

TEST (PluginState, SavesAParameterWhoseIdAnEntryShares)
{
    BareInstance instance;
    // Both children carry the same id, so a search by id alone could write the new value to the
    // entry instead of the parameter.
    instance.state.setStateInformation (stateOf (param (keys::hissDim, "0") + entry (keys::hissDim, "0")));
    instance.set (Param::hissDim, 1.0f);

    EXPECT_THAT (toString (instance.save()), HasSubstr (param (keys::hissDim, "1.0")));
}

TEST (PluginState, AcceptsItsOwnRootInAnyCaseAndIgnoresAnyOther)
{
    BareInstance instance;
    // Leaves a step in the undo history, which a refused chunk must not clear and an accepted one
    // must.
    instance.state.setStateValue (1, keys::link);
    const auto before = toString (instance.save());

    EXPECT_FALSE (instance.state.setStateInformation (chunkOf ("<Q571>" + param (keys::bypass, "1") + "</Q571>")));
    EXPECT_FALSE (instance.state.setStateInformation (nullptr, 100));
    EXPECT_FALSE (instance.state.setStateInformation (before.data(), -1));
    EXPECT_EQ (toString (instance.save()), before);
    EXPECT_TRUE (instance.state.getUndoManager().canUndo());

    EXPECT_TRUE (instance.state.setStateInformation (chunkOf ("<q570>" + param (keys::bypass, "1") + "</q570>")));
    EXPECT_EQ (instance.get (Param::bypass), 1.0f);
    EXPECT_THAT (toString (instance.save()), HasSubstr ("<Q570>"));
    EXPECT_FALSE (instance.state.getUndoManager().canUndo());
}

TEST (PluginState, SetsEveryEntryWithAnIdInAnyCaseOrAppendsOne)
{
    BareInstance instance;
    auto& state = instance.state;
    EXPECT_EQ (state.getStateValue ("a").toString(), "Invalid Tree!!");

    // The two ids differ only in case. Reading takes the first, while setting below writes 3 to
    // both.
    state.setStateInformation (stateOf (entry ("a", "1") + entry ("A", "2")));
    EXPECT_EQ (state.getStateValue ("A").toString(), "1");
    EXPECT_EQ (state.getStateValue ("a", "extra").toString(), "Invalid Tree!!");
    EXPECT_EQ (state.getStateValue ("b").toString(), "Invalid Tree!!");

    state.setStateValue (3, "a");
    state.setStateValue (4, "b");
    // Finds the entry made as "b" and overwrites its 4, keeping the first spelling rather than
    // appending another.
    state.setStateValue (5, "B");
    EXPECT_THAT (toString (instance.save()), HasSubstr (entry ("a", "3") + entry ("A", "3")));
    EXPECT_THAT (toString (instance.save()), EndsWith (entry ("b", "5") + "</Q570>" + '\0'));
}

TEST (PluginState, KeepsTheUndoHistoryBoundedUnderAutomation)
{
    BareInstance instance;

    const auto historyAfterAutomation = [&]
    {
        for (int step = 0; step < 2000; ++step)
        {
            instance.set (Param::wow, static_cast<float> (step % 100));
            instance.set (Param::flutter, static_cast<float> (step % 100));
            // Copying the state flushes the parameters into the tree at once, without waiting for
            // the timer that would otherwise do it.
            instance.state.getValueTreeState().copyState();
        }

        return instance.state.getUndoManager().getNumberOfUnitsTakenUpByStoredCommands();
    };

    // A restore swaps the tree that is being watched.
    instance.state.setStateInformation (instance.save());

    // The first run fills the history to its bound, so a second run of the same length must not
    // make it any larger.
    const auto first = historyAfterAutomation();
    EXPECT_EQ (historyAfterAutomation(), first);
}

TEST (PluginState, LetsAHostsThreadSaveAndRestoreWhileTheWindowSetsEntries)
{
    BareInstance instance;
    // Both switches always get the same value, so a save that catches a restore halfway shows them
    // apart.
    const auto both = [] (const char* value) { return param (keys::bypass, value) + param (keys::flange, value); };
    std::atomic<bool> finished { false };

    std::thread restorer (
        [&]
        {
            for (int round = 0; round < 500; ++round)
                instance.state.setStateInformation (stateOf (both (round % 2 == 0 ? "1" : "0")));

            finished = true;
        });

    std::thread saver (
        [&]
        {
            while (! finished)
            {
                const auto saved = toString (instance.save());
                const auto isOn = [&] (const char* id) { return saved.find (param (id, "1.0")) != std::string::npos; };
                // A failed assertion returns only from this lambda, so the thread still ends and
                // can be joined.
                ASSERT_EQ (isOn (keys::bypass), isOn (keys::flange));
            }
        });

    // This thread plays the window's part, writing and reading an entry and delivering messages
    // until the restorer is done.
    for (int width = 0; ! finished; ++width)
    {
        instance.state.setStateValue (width, keys::windowWidth);
        instance.state.getStateValue (keys::windowWidth);
        deliverMessages();
    }

    // Both threads hold references to locals of this test, so they must end before it returns.
    restorer.join();
    saver.join();
}

TEST (StoredToggle, TellsOffFromMissing)
{
    for (const auto whenMissing : { false, true })
    {
        EXPECT_FALSE (fromStoredToggle (toStoredToggle (false), whenMissing));
        EXPECT_TRUE (fromStoredToggle (toStoredToggle (true), whenMissing));
        // Off is stored as 1 and on as 2, which leaves 0, negative numbers and unreadable text to
        // mean missing. Trying both fallbacks proves that a real off or on never uses them.
        EXPECT_FALSE (fromStoredToggle ("1", whenMissing));
        EXPECT_TRUE (fromStoredToggle ("2.0", whenMissing));

        for (const auto& missing : std::vector<juce::var> { -1, "0", "nan", PluginState::missingEntry })
            EXPECT_EQ (fromStoredToggle (missing, whenMissing), whenMissing) << missing.toString();
    }
}

} // namespace q570::test
