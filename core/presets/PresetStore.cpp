#include "core/presets/PresetStore.h"

#include "core/presets/FolderLock.h"
#include "core/presets/PresetEntries.h"
#include "core/presets/SafeFile.h"
#include "core/state/PluginState.h"
#include "core/state/StateChunk.h"

#include <functional>

namespace q570
{
namespace
{
using Listing = std::function<PresetList()>;
using Edit = std::function<void (juce::XmlElement& preset, const juce::File& file, std::size_t index)>;

/** The decoded file, or null if it is not a preset of this plug-in's. */
std::unique_ptr<juce::XmlElement> decodePreset (const juce::File& file)
{
    auto root = readStateChunk (PresetStore::readPreset (file));
    return root != nullptr && isPluginState (*root) ? std::move (root) : nullptr;
}

struct EditedPreset
{
    juce::File file;

    /** None if the edit leaves what the file holds as it is, however its bytes are written. */
    std::optional<juce::MemoryBlock> bytes;
};

/** The presets of ours among the files, in their order. The edit gets each one's position among them. */
std::vector<EditedPreset> editEach (const PresetList& files, const Edit& edit)
{
    std::vector<EditedPreset> presets;

    for (const auto& file : files)
    {
        if (const auto root = decodePreset (file))
        {
            const juce::XmlElement original (*root);
            edit (*root, file, presets.size());

            auto bytes =
                root->isEquivalentTo (&original, false) ? std::nullopt : std::optional (writeStateChunk (*root));
            presets.push_back ({ file, std::move (bytes) });
        }
    }

    return presets;
}

struct EditResult
{
    PresetList presets;
    bool allWritten = true;
};

/** Files are only ever replaced whole, so looking needs no lock, and mostly there is nothing to change.
    Otherwise everything is listed and read again under the lock, so that no other writer's work is undone.
*/
EditResult editPresets (const juce::File& folder, const Listing& list, const Edit& edit)
{
    auto presets = editEach (list(), edit);
    const auto isChanged = [] (const EditedPreset& preset) { return preset.bytes.has_value(); };
    EditResult result;

    if (std::any_of (presets.begin(), presets.end(), isChanged))
    {
        const FolderLock lock (folder);
        result.allWritten = lock.isHeld();

        if (lock.isHeld())
        {
            presets = editEach (list(), edit);

            for (const auto& preset : presets)
                if (isChanged (preset))
                    result.allWritten &= replaceFileSafely (preset.file, *preset.bytes);
        }
    }

    for (const auto& preset : presets)
        result.presets.push_back (preset.file);

    return result;
}

/** Every file that may be a preset, the Default first and the others by name. */
PresetList listInOrder (const juce::File& folder)
{
    return sortPresetsByName (moveDefaultPresetFirst (listPresetFiles (folder)));
}

/** More than one only where the file system tells upper case from lower. */
PresetList listDefaultPresets (const juce::File& folder)
{
    auto presets = listPresetFiles (folder);
    std::erase_if (presets, std::not_fn (isDefaultPreset));
    return presets;
}

juce::File findDefaultPreset (const juce::File& folder)
{
    const auto usual = folder.getChildFile (juce::String (defaultPresetName) + presetExtension);
    const auto found = listDefaultPresets (folder);
    return found.empty() ? usual : found.front();
}

/** A file whose size cannot be had reports 0 too, so it has to open before it counts as empty. */
bool isMissingOrEmpty (const juce::File& file)
{
    return ! file.exists() || (file.getSize() == 0 && isPlainFile (file) && juce::FileInputStream (file).openedOk());
}

juce::MemoryBlock getChunk (PluginState& state)
{
    juce::MemoryBlock chunk;
    state.getStateInformation (chunk);
    return chunk;
}
} // namespace

bool PresetStore::loadDefaultPreset (PluginState& state) const
{
    const auto defaultPreset = ensureDefaultPreset (state);
    writePresetIndicesAndNames();
    return state.setStateInformation (readPreset (defaultPreset));
}

PresetList PresetStore::listPresets() const
{
    auto presets = listInOrder (presetFolder);
    std::erase_if (presets, [] (const juce::File& file) { return decodePreset (file) == nullptr; });
    return presets;
}

PresetList PresetStore::refreshPresets() const
{
    return writePresetIndicesAndNames();
}

juce::MemoryBlock PresetStore::readPreset (const juce::File& preset)
{
    if (! isPlainFile (preset))
        return {};

    // Not `loadFileAsData`, which asks the path for the size and so fails if the file is replaced meanwhile.
    juce::FileInputStream stream (preset);
    juce::MemoryBlock bytes;
    std::array<char, 4096> buffer {};

    while (stream.getStatus().wasOk())
    {
        const auto count = stream.read (buffer.data(), static_cast<int> (buffer.size()));

        if (count <= 0)
            break;

        bytes.append (buffer.data(), static_cast<std::size_t> (count));
    }

    return stream.getStatus().wasOk() ? bytes : juce::MemoryBlock();
}

bool PresetStore::savePreset (PluginState& state, const juce::File& preset) const
{
    const auto root = readStateChunk (getChunk (state));

    if (root == nullptr || preset == juce::File())
        return false;

    writePresetName (*root, getPresetName (preset));
    markUnmodified (*root);

    if (preset.getParentDirectory() != presetFolder)
        return replaceFileSafely (preset, writeStateChunk (*root));

    presetFolder.createDirectory();
    const FolderLock lock (presetFolder);

    if (isDefaultPreset (preset))
        if (const auto replaced = decodePreset (preset))
            copyMachineWideSettings (*replaced, *root);

    return lock.isHeld() && replaceFileSafely (preset, writeStateChunk (*root));
}

juce::var PresetStore::readSetting (const juce::String& id, const juce::String& section) const
{
    // Without a Default preset any other will do, since most settings are written into all of them.
    if (const auto presets = moveDefaultPresetFirst (listPresetFiles (presetFolder)); ! presets.empty())
        if (const auto root = decodePreset (presets.front()))
            if (const auto value = findSetting (*root, { id, section }))
                return *value;

    return missingSetting;
}

bool PresetStore::writeSetting (const juce::var& value, const juce::String& id, const juce::String& section) const
{
    auto hasDefaultPreset = false;

    const auto edit = [&] (juce::XmlElement& preset, const juce::File&, std::size_t)
    {
        putSetting (preset, { id, section }, value.toString());
        hasDefaultPreset = true;
    };

    return editPresets (
               presetFolder, [this] { return listDefaultPresets (presetFolder); }, edit)
               .allWritten
           && hasDefaultPreset;
}

bool PresetStore::writeSettingToAllPresets (const juce::var& value,
                                            const juce::String& id,
                                            const juce::String& section) const
{
    const auto edit = [&] (juce::XmlElement& preset, const juce::File&, std::size_t) {
        offerSetting (preset, { id, section }, value.toString());
    };

    return editPresets (
               presetFolder, [this] { return listPresetFiles (presetFolder); }, edit)
        .allWritten;
}

juce::File PresetStore::ensureDefaultPreset (PluginState& state) const
{
    auto defaultPreset = findDefaultPreset (presetFolder);

    if (isMissingOrEmpty (defaultPreset))
    {
        const auto chunk = getChunk (state);
        presetFolder.createDirectory();

        // Another instance may have got there first. If the write fails, this one carries on without the file.
        if (const FolderLock lock (presetFolder); lock.isHeld() && isMissingOrEmpty (defaultPreset))
            std::ignore = replaceFileSafely (defaultPreset, chunk);
    }

    return defaultPreset;
}

PresetList PresetStore::writePresetIndicesAndNames() const
{
    const auto edit = [] (juce::XmlElement& preset, const juce::File& file, std::size_t index)
    {
        writePresetIndex (preset, index);
        writePresetName (preset, getPresetName (file));
    };

    return editPresets (
               presetFolder, [this] { return listInOrder (presetFolder); }, edit)
        .presets;
}

} // namespace q570
