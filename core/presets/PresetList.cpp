/*
 * Finds the preset files in a folder and puts them in a repeatable order. The steps build on each
 * other: listing sorts by path, moveDefaultPresetFirst then fills the first place, and
 * sortPresetsByName orders the rest behind it.
 */
#include "core/presets/PresetList.h"

#include "core/Keys.h"
#include "core/Platform.h"
#include "core/presets/SafeFile.h"

#include <algorithm>

namespace q570
{

juce::File getPresetFolder()
{
    return getProductFolder().getChildFile ("Presets");
}

juce::String getPresetName (const juce::File& preset)
{
    // Drops a fixed number of characters without checking them, so the file must carry the preset
    // extension.
    return preset.getFileName().dropLastCharacters (presetExtensionLength);
}

bool isDefaultPreset (const juce::File& preset)
{
    return preset.hasFileExtension (presetExtension) && getPresetName (preset).equalsIgnoreCase (defaultPresetName);
}

PresetList listPresetFiles (const juce::File& folder)
{
    PresetList presets;

    for (const auto& file : folder.findChildFiles (juce::File::findFiles, false, juce::String ("*") + presetExtension))
    {
        const auto isHidden = file.getFileName().startsWithChar ('.');

        if (! isHidden && isPlainFile (file))
            presets.push_back (file);
        else if (isHidden && isAbandonedTemporary (file))
            file.deleteFile();
    }

    // Every instance has to arrive at the same indices, whatever order the file system delivers.
    std::sort (presets.begin(), presets.end());
    return presets;
}

PresetList moveDefaultPresetFirst (PresetList presets)
{
    // The swap puts the former first preset in the Default's old place, so the rest may need
    // sorting again.
    if (const auto found = std::find_if (presets.begin(), presets.end(), isDefaultPreset); found != presets.end())
        std::iter_swap (presets.begin(), found);

    return presets;
}

PresetList sortPresetsByName (PresetList presets)
{
    const auto comesBefore = [] (const juce::File& a, const juce::File& b)
    { return getPresetName (a).compareIgnoreCase (getPresetName (b)) < 0; };

    // An empty list has no first element to step over. Stable sorting keeps names that differ only
    // in case in their incoming order.
    if (! presets.empty())
        std::stable_sort (presets.begin() + 1, presets.end(), comesBefore);

    return presets;
}

} // namespace q570
