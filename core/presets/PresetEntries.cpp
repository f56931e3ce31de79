/*
 * Finds and edits the children of a decoded preset's root through small predicates that are passed
 * to findChild and setValues. Reading takes the first match, whereas writing changes every match,
 * so duplicates end up with the same value. The public functions differ mainly in what they do
 * when nothing matches: leave the preset alone, append a child, or append only under conditions.
 * Only the XML in memory changes; saving it is up to the caller.
 */
#include "core/presets/PresetEntries.h"

#include "core/Keys.h"
#include "core/state/StateChunk.h"

namespace q570
{
namespace
{
constexpr std::array machineWideSettings { keys::dimmingTransition, keys::colourBlind,  keys::inputMeterTap,
                                           keys::windowWidth,       keys::deckExpanded, keys::lowerBarExpanded };

bool isInSection (const juce::XmlElement& child, juce::StringRef section)
{
    return child.getTagName().equalsIgnoreCase (section);
}

// The lambda holds a reference to the key, so the predicate must not outlive it. The same goes for
// withId and isSetting.
auto inSection (const SettingKey& key)
{
    return [&key] (const juce::XmlElement& child) { return isInSection (child, key.section); };
}

auto withId (const SettingKey& key)
{
    // Compares the first attribute by position and with regard to case, unlike isEntry, which
    // looks the attribute up by name and ignores case.
    return [&key] (const juce::XmlElement& child) { return child.getAttributeValue (0) == key.id; };
}

auto isSetting (const SettingKey& key)
{
    return [&key] (const juce::XmlElement& child) { return inSection (key) (child) && withId (key) (child); };
}

auto isEntry (const char* id)
{
    return [id] (const juce::XmlElement& child)
    { return isInSection (child, entryType) && child.getStringAttribute (idAttribute).equalsIgnoreCase (id); };
}

template <typename Predicate>
const juce::XmlElement* findChild (const juce::XmlElement& preset, Predicate matches)
{
    for (const auto* child : preset.getChildIterator())
        if (matches (*child))
            return child;

    return nullptr;
}

/** Returns whether any child matched. */
template <typename Predicate>
bool setValues (juce::XmlElement& preset, Predicate matches, const juce::String& value)
{
    // Stays false if nothing matched, which tells the callers to append.
    auto found = false;

    for (auto* child : preset.getChildIterator())
    {
        if (matches (*child))
        {
            child->setAttribute (valueAttribute, value);
            found = true;
        }
    }

    return found;
}

void append (juce::XmlElement& preset, const SettingKey& key, const juce::String& value)
{
    auto* child = preset.createNewChildElement (key.section);
    // The ID has to be set before the value, because withId and findSetting read attributes by
    // position.
    child->setAttribute (idAttribute, key.id);
    child->setAttribute (valueAttribute, value);
}

void putEntry (juce::XmlElement& preset, const char* id, const juce::String& value)
{
    if (! setValues (preset, isEntry (id), value))
        append (preset, { id, entryType }, value);
}
} // namespace

void writePresetIndex (juce::XmlElement& preset, std::size_t index)
{
    // The result is ignored, so a preset without an index entry stays without one.
    setValues (preset, isEntry (keys::presetIndex), juce::var (static_cast<double> (index)).toString());
}

void writePresetName (juce::XmlElement& preset, const juce::String& name)
{
    putEntry (preset, keys::presetName, name);
}

void markUnmodified (juce::XmlElement& preset)
{
    putEntry (preset, keys::presetModified, "0");
}

std::optional<juce::String> findSetting (const juce::XmlElement& preset, const SettingKey& key)
{
    // An absent setting gives nullopt, which callers can tell from a setting whose value is empty.
    if (const auto* setting = findChild (preset, isSetting (key)))
        return setting->getAttributeValue (1);

    return std::nullopt;
}

void putSetting (juce::XmlElement& preset, const SettingKey& key, const juce::String& value)
{
    // An empty child opens a section that the file does not have yet.
    if (findChild (preset, inSection (key)) == nullptr)
        preset.createNewChildElement (key.section);

    // In a preset without the section, this adds a second child after the empty one; later calls
    // update that second child.
    if (! setValues (preset, isSetting (key), value))
        append (preset, key, value);
}

void offerSetting (juce::XmlElement& preset, const SettingKey& key, const juce::String& value)
{
    // The ID is looked for in all sections. If only another section has it, setValues matches
    // nothing and the preset stays unchanged.
    if (findChild (preset, withId (key)) != nullptr)
        setValues (preset, isSetting (key), value);
    else if (findChild (preset, inSection (key)) != nullptr)
        append (preset, key, value);
}

void copyMachineWideSettings (const juce::XmlElement& source, juce::XmlElement& destination)
{
    // A setting that the source lacks is skipped, so the destination keeps its own value.
    for (const auto* id : machineWideSettings)
        if (const SettingKey key { id, entryType }; const auto value = findSetting (source, key))
            putSetting (destination, key, *value);
}

} // namespace q570
