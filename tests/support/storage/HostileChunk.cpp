/*
 * Sends arbitrary bytes down both ways into the plug-in's state and reports the first rule that
 * breaks. survivesChunk() restores them straight into a new instance and, if that holds, saves
 * them as the default preset and works on the file through a PresetStore. Both steps share the
 * instance, so the second starts from the state that the first left.
 */
#include "tests/support/storage/HostileChunk.h"

#include "core/presets/PresetStore.h"
#include "core/state/StateChunk.h"
#include "tests/support/storage/BareInstance.h"
#include "tests/support/storage/Chunks.h"

namespace q570::test
{
namespace
{
using testing::AssertionFailure;
using testing::AssertionResult;
using testing::AssertionSuccess;

// Compares the raw values, in the parameters' own units, with their ranges. A NaN fails too,
// because both comparisons are false for it.
bool allParametersAreInRange (BareInstance& instance)
{
    return std::all_of (parameterIdList.begin(), parameterIdList.end(),
                        [&] (const char* id)
                        {
                            const auto range = instance.state.getValueTreeState().getParameterRange (id);
                            const auto value = instance.state.getValueTreeState().getRawParameterValue (id)->load();
                            return value >= range.start && value <= range.end;
                        });
}

// A chunk must be refused without a trace, or accepted with every parameter in range.
AssertionResult survivesRestore (BareInstance& instance, const juce::MemoryBlock& bytes)
{
    const auto before = instance.save();

    if (! instance.state.setStateInformation (bytes))
        return instance.save() == before ? AssertionSuccess()
                                         : AssertionFailure() << "A refused chunk changed the state";

    if (! allParametersAreInRange (instance))
        return AssertionFailure() << "A parameter left its range";

    // The comparison uses what the instance saves after the load and not the bytes it was given,
    // which may spell the same state differently. Saving, restoring and saving again must give
    // equal bytes.
    if (const auto saved = instance.save(); ! instance.state.setStateInformation (saved) || instance.save() != saved)
        return AssertionFailure() << "The state does not come back as it was saved";

    return AssertionSuccess();
}

AssertionResult survivesAsPreset (BareInstance& instance, const juce::MemoryBlock& bytes)
{
    const ScratchFolder folder;
    const PresetStore store (folder.path);
    folder.write (defaultPresetName, bytes);

    // Trying the bytes on the instance itself tells what the store should later answer. An empty
    // file is expected to load as well.
    const auto isPreset = bytes.isEmpty() || instance.state.setStateInformation (bytes);
    // Bytes can decode as XML and still be refused as a state, so this is a separate question. It
    // decides whether the settings below may alter the file.
    const auto isXml = bytes.isEmpty() || readStateChunk (bytes) != nullptr;

    // The results of these calls are not looked at; what counts is what they do to the file.
    store.writeSettingToAllPresets (1.0, keys::hissDim);
    store.writeSettingToAllPresets (2, keys::colourBlind);
    store.writeSetting (900, keys::windowWidth);
    store.readSetting (keys::windowWidth);

    if (store.loadDefaultPreset (instance.state) != isPreset)
        return AssertionFailure() << "Writing settings changed whether the preset loads";

    if (! isXml && folder.read (defaultPresetName) != toString (bytes))
        return AssertionFailure() << "A file that cannot be decoded was changed";

    // The file has now been through the writes above, and a refresh must leave it as it is, byte
    // for byte.
    const auto refreshed = folder.read (defaultPresetName);
    store.refreshPresets();

    if (folder.read (defaultPresetName) != refreshed)
        return AssertionFailure() << "The preset changes with every refresh";

    return AssertionSuccess();
}
} // namespace

AssertionResult survivesChunk (const juce::MemoryBlock& bytes)
{
    BareInstance instance;
    const auto restored = survivesRestore (instance, bytes);
    return restored ? survivesAsPreset (instance, bytes) : restored;
}

} // namespace q570::test
