#pragma once

#include "core/Keys.h"
#include "core/presets/PresetList.h"

namespace q570
{

class PluginState;

/** The presets in a folder, and the machine-wide settings that live inside them.

    Any thread but the audio thread may call it, and any number of instances and processes may share the folder.
    A preset is only written if what it holds changes, and is then replaced whole or not at all. A file that cannot
    be read, or is not a preset of ours, is left as it is, and the rest carry on. A writer returns false if a change
    did not reach the disk.
*/
class PresetStore
{
public:
    /** What `readSetting` returns for an absent setting. */
    static constexpr int missingSetting = -1;

    explicit PresetStore (juce::File folder = getPresetFolder()) : presetFolder (std::move (folder)) {}

    const juce::File& getFolder() const noexcept { return presetFolder; }

    /** Makes the Default preset from `state` if it is missing or empty, refreshes the presets, and restores `state`
        from the Default preset. Returns false if that could not be read, and `state` is as it was.
    */
    bool loadDefaultPreset (PluginState& state) const;

    /** The Default preset, then the others by name, without the files that are not presets of ours.
        `getPresetName` gives their names.
    */
    PresetList listPresets() const;

    /** Lists the presets, and brings the index and the name stored in each up to date. */
    PresetList refreshPresets() const;

    /** The bytes to hand to `PluginState::setStateInformation`; none if the file cannot be read. */
    static juce::MemoryBlock readPreset (const juce::File& preset);

    /** Writes `state` to a file, in the folder or outside it, as an unmodified preset named after that file.
        `state` itself does not change. The Default preset keeps the machine-wide settings that it holds.
    */
    [[nodiscard]] bool savePreset (PluginState& state, const juce::File& preset) const;

    /** The setting's text in the Default preset. `section` matches in any case, `id` exactly. */
    juce::var readSetting (const juce::String& id, const juce::String& section = entryType) const;

    /** Sets or appends a setting in the Default preset. */
    bool writeSetting (const juce::var& value, const juce::String& id, const juce::String& section = entryType) const;

    /** Sets a setting in every preset, and appends it where no child of any kind has that ID. */
    bool writeSettingToAllPresets (const juce::var& value,
                                   const juce::String& id,
                                   const juce::String& section = entryType) const;

private:
    /** Returns the Default preset, which may still be missing. */
    juce::File ensureDefaultPreset (PluginState& state) const;
    /** Returns the presets, as `listPresets` does. */
    PresetList writePresetIndicesAndNames() const;

    juce::File presetFolder;
};

} // namespace q570
