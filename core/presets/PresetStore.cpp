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

/** The bytes that the edit gives the file, if it is one of ours and the edit changes what it holds.
    Bytes that differ only in the way that they are written stay as they are.
*/
std::optional<juce::MemoryBlock> getEditedBytes (const juce::File& file, std::size_t index, const Edit& edit)
{
    const auto root = decodePreset (file);

    if (root == nullptr)
        return std::nullopt;

    const juce::XmlElement original (*root);
    edit (*root, file, index);

    if (root->isEquivalentTo (&original, false))
        return std::nullopt;

    return writeStateChunk (*root);
}

bool wouldChangeAny (const PresetList& presets, const Edit& edit)
{
    for (std::size_t index = 0; index < presets.size(); ++index)
        if (getEditedBytes (presets[index], index, edit).has_value())
            return true;

    return false;
}

/** Files are only ever replaced whole, so looking needs no lock, and mostly there is nothing to change.
    Otherwise everything is listed and read again under the lock, so that no other writer's work is undone.
*/
bool editPresets (const juce::File& folder, const Listing& list, const Edit& edit)
{
    if (! wouldChangeAny (list(), edit))
        return true;

    const FolderLock lock (folder);

    if (! lock.isHeld())
        return false;

    const auto presets = list();
    auto allWritten = true;

    for (std::size_t index = 0; index < presets.size(); ++index)
        if (const auto edited = getEditedBytes (presets[index], index, edit))
            allWritten &= replaceFileSafely (presets[index], *edited);

    return allWritten;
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
    auto presets = sortPresetsByName (moveDefaultPresetFirst (listPresetFiles (presetFolder)));
    std::erase_if (presets, [] (const juce::File& file) { return decodePreset (file) == nullptr; });
    return presets;
}

PresetList PresetStore::refreshPresets() const
{
    writePresetIndicesAndNames();
    return listPresets();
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
        presetFolder, [this] { return listPresetFiles (presetFolder); }, edit);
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

void PresetStore::writePresetIndicesAndNames() const
{
    const auto edit = [] (juce::XmlElement& preset, const juce::File& file, std::size_t index)
    {
        writePresetIndex (preset, index);
        writePresetName (preset, getPresetName (file));
    };

    editPresets (
        presetFolder, [this] { return listPresets(); }, edit);
}

} // namespace q570
