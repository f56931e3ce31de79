#pragma once

#include <juce_core/juce_core.h>

#include <optional>

// Reading and editing the entries of a decoded preset, whose root is that of the plug-in's state.
namespace q570
{

/** Sets the index entries that the preset has; one without gets none. */
void writePresetIndex (juce::XmlElement& preset, std::size_t index);

/** Sets the name entries, or appends one. */
void writePresetName (juce::XmlElement& preset, const juce::String& name);

void markUnmodified (juce::XmlElement& preset);

/** A setting is a child whose tag is the section, in any case. Its first attribute is its ID and its second
    its value, whatever they are called.
*/
struct SettingKey
{
    juce::String id, section;
};

std::optional<juce::String> findSetting (const juce::XmlElement& preset, const SettingKey& key);

/** Sets the setting, or appends it. */
void putSetting (juce::XmlElement& preset, const SettingKey& key, const juce::String& value);

/** Sets the setting. It is only appended to a preset that has the section, and no child of any kind with that ID. */
void offerSetting (juce::XmlElement& preset, const SettingKey& key, const juce::String& value);

void copyMachineWideSettings (const juce::XmlElement& source, juce::XmlElement& destination);

} // namespace q570
