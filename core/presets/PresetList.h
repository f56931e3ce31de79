#pragma once

#include <juce_core/juce_core.h>

#include <vector>

namespace q570
{

using PresetList = std::vector<juce::File>;

/** The one folder that every instance on the machine shares. It need not exist. */
juce::File getPresetFolder();

/** The file's name without the preset extension. */
juce::String getPresetName (const juce::File& preset);

/** Whether the file has the Default preset's name, in any case. */
bool isDefaultPreset (const juce::File& preset);

/** The presets directly in `folder`, without those whose names begin with a dot, and without pipes and devices.
    Temporary files that a writer abandoned there are deleted on the way.
*/
PresetList listPresetFiles (const juce::File& folder);

PresetList moveDefaultPresetFirst (PresetList presets);

/** Orders all but the first by name, without regard to case. */
PresetList sortPresetsByName (PresetList presets);

} // namespace q570
