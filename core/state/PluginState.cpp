#include "core/state/PluginState.h"

#include "core/parameters/ParameterLayout.h"
#include "core/state/StateChunk.h"

#include <cmath>
#include <optional>
#include <set>

namespace q570
{
namespace
{
constexpr auto parameterType = "PARAM";

/** The entries that the plug-in writes into a state, besides the host parameters. */
constexpr std::array entryKeys { keys::windowWidth,    keys::deckExpanded,  keys::lowerBarExpanded,  keys::link,
                                 keys::displayRange,   keys::version,       keys::presetName,        keys::presetIndex,
                                 keys::presetModified, keys::inputMeterTap, keys::dimmingTransition, keys::colourBlind,
                                 keys::hissDim };

/** A preset's name is as long as the file system lets a preset's file name be, and no text that the plug-in
    writes into a state is longer.
*/
constexpr int longestText = 255 - presetExtensionLength;

/** Children that the plug-in would not write, kept so that a later version's entries survive a round trip. */
constexpr int mostOtherChildren = 16;
constexpr int mostAttributes = 4;

bool isShort (const juce::String& text)
{
    return text.length() <= longestText;
}

/** Every attribute becomes text, and so no size that a chunk claims is allocated. */
void copyAttributes (const juce::XmlElement& element, juce::ValueTree& tree)
{
    for (int index = 0; index < element.getNumAttributes() && tree.getNumProperties() < mostAttributes; ++index)
        if (const auto& name = element.getAttributeName (index); isShort (name) && ! tree.hasProperty (name))
            tree.setProperty (name, element.getAttributeValue (index).substring (0, longestText), nullptr);
}

/** The child's type and ID, if it is a parameter or an entry that the plug-in writes. */
std::optional<juce::String> findKnownKey (const juce::XmlElement& child, juce::AudioProcessorValueTreeState& state)
{
    const auto& id = child.getStringAttribute (idAttribute);
    const auto isOurs = child.getTagName().equalsIgnoreCase (parameterType)
                            ? state.getParameter (id) != nullptr
                            : child.getTagName().equalsIgnoreCase (entryType)
                                  && std::any_of (entryKeys.begin(), entryKeys.end(),
                                                  [&] (const char* key) { return id.equalsIgnoreCase (key); });

    return isOurs ? std::optional (child.getTagName().toUpperCase() + " " + id.toLowerCase()) : std::nullopt;
}

/** What a state made by the plug-in would hold of the chunk: each parameter and each entry once, a few others, and
    no text longer than any that the plug-in writes. What a host or a file offers beyond that is dropped, so that it
    is neither shown nor saved again.
*/
juce::ValueTree toStateTree (const juce::XmlElement& root, juce::AudioProcessorValueTreeState& state)
{
    juce::ValueTree tree (stateType);
    copyAttributes (root, tree);

    std::set<juce::String> knownKeys;
    int otherChildren = 0;

    for (const auto* child : root.getChildIterator())
    {
        const auto key = findKnownKey (*child, state);
        const auto isKnown = key.has_value() && knownKeys.insert (*key).second;

        if (isKnown || (isShort (child->getTagName()) && ++otherChildren <= mostOtherChildren))
        {
            juce::ValueTree copy (child->getTagName());
            copyAttributes (*child, copy);
            tree.appendChild (copy, nullptr);
        }
    }

    return tree;
}

juce::ValueTree makeChild (const juce::Identifier& type, const juce::String& id, const juce::var& value)
{
    return { type, { { idAttribute, id }, { valueAttribute, value } } };
}

bool isOfType (const juce::ValueTree& child, juce::StringRef type)
{
    return child.getType().toString().equalsIgnoreCase (type);
}

bool isEntry (const juce::ValueTree& child, const juce::String& id, const juce::String& section)
{
    return isOfType (child, section) && child[idAttribute].toString().equalsIgnoreCase (id);
}

/** The number that the text begins with, read as JUCE reads one; none where no digit leads, as in "abc" or "". */
std::optional<double> readNumber (const juce::var& stored)
{
    const auto text = stored.toString();
    const auto start = text.getCharPointer().findEndOfWhitespace();
    auto end = start;
    const auto number = juce::CharacterFunctions::readDoubleValue (end);

    return end != start ? std::optional (number) : std::nullopt;
}

float toNormalisedValue (const juce::var& stored, const juce::RangedAudioParameter& parameter)
{
    const auto number = readNumber (stored);

    if (! number.has_value() || ! std::isfinite (*number))
        return parameter.getDefaultValue();

    // Not snapped here: the parameter snaps it as it does a host's value, and a switch keeps it as it is.
    const auto& range = parameter.getNormalisableRange();
    return range.convertTo0to1 (static_cast<float> (std::clamp<double> (*number, range.start, range.end)));
}
} // namespace

PluginState::PluginState (juce::AudioProcessor& processor)
    : valueTreeState (processor, &undoManager, stateType, createParameterLayout())
{
    valueTreeState.state.addListener (this);
}

PluginState::~PluginState()
{
    valueTreeState.state.removeListener (this);
}

void PluginState::getStateInformation (juce::MemoryBlock& destData)
{
    const juce::ScopedLock chunkGuard (chunkLock), treeGuard (treeLock);
    auto tree = valueTreeState.copyState();
    storeParameters (tree, Values::asTheHostSetThem);
    destData = writeStateChunk (*tree.createXml());
}

bool PluginState::setStateInformation (const void* data, int sizeInBytes)
{
    return sizeInBytes > 0 && restore (readStateChunk (data, static_cast<std::size_t> (sizeInBytes)).get());
}

bool PluginState::setStateInformation (const juce::MemoryBlock& chunk)
{
    return restore (readStateChunk (chunk).get());
}

void PluginState::setStateValue (const juce::var& value, const juce::String& id, const juce::String& section)
{
    const juce::ScopedLock treeGuard (treeLock);
    auto found = false;

    for (auto child : valueTreeState.state)
    {
        if (isEntry (child, id, section))
        {
            child.setProperty (valueAttribute, value, &undoManager);
            found = true;
        }
    }

    if (! found)
        valueTreeState.state.appendChild (makeChild (section, id, value), &undoManager);
}

juce::var PluginState::getStateValue (const juce::String& id, const juce::String& section) const
{
    const juce::ScopedLock treeGuard (treeLock);

    if (valueTreeState.state.getChildWithName (section).isValid())
        for (const auto child : valueTreeState.state)
            if (isEntry (child, id, section))
                return child[valueAttribute];

    return missingEntry;
}

// Left to itself, `replaceState` would reset the parameters that the tree lacks, pass on a NaN, and skip a switch
// that the host has left between its positions. So the parameters are set first, and it gets a tree that agrees.
bool PluginState::restore (const juce::XmlElement* root)
{
    if (root == nullptr || ! isPluginState (*root))
        return false;

    auto tree = toStateTree (*root, valueTreeState);

    const juce::ScopedLock chunkGuard (chunkLock);
    restoreParameters (tree);

    const juce::ScopedLock treeGuard (treeLock);
    storeParameters (tree, Values::asApplied);
    valueTreeState.replaceState (tree);
    return true;
}

void PluginState::restoreParameters (const juce::ValueTree& source)
{
    for (const auto child : source)
    {
        const auto id = child[idAttribute].toString();
        auto* parameter = valueTreeState.getParameter (id);

        if (parameter == nullptr || ! isOfType (child, parameterType))
            continue;

        const auto normalised = toNormalisedValue (child[valueAttribute], *parameter);
        const auto lastAnnounced = valueTreeState.getRawParameterValue (id)->load();

        if (normalised != parameter->getValue() || normalised != parameter->convertTo0to1 (lastAnnounced))
            parameter->setValueNotifyingHost (normalised);
    }
}

void PluginState::storeParameters (juce::ValueTree& destination, Values values) const
{
    juce::StringArray withoutChild (parameterIdList.data(), static_cast<int> (numParameters));

    // A host may leave a switch between its positions, and expects a saved state to give it back so.
    const auto valueOf = [this, values] (const juce::String& id)
    {
        const auto applied = valueTreeState.getRawParameterValue (id)->load();
        const auto& parameter = *valueTreeState.getParameter (id);
        const auto lastSet = parameter.getValue();

        if (values == Values::asApplied || lastSet == parameter.convertTo0to1 (applied))
            return applied;

        return parameter.getNormalisableRange().convertFrom0to1 (lastSet);
    };

    // JUCE binds a parameter to the last child with its ID, of whatever type, so all of them have to agree.
    for (auto child : destination)
    {
        const auto id = child[idAttribute].toString();

        if (valueTreeState.getParameter (id) != nullptr)
            child.setProperty (valueAttribute, valueOf (id), nullptr);

        if (isOfType (child, parameterType))
            withoutChild.removeString (id);
    }

    for (const auto& id : withoutChild)
        destination.appendChild (makeChild (parameterType, id, valueOf (id)), nullptr);
}

void PluginState::valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&)
{
    // The undo manager only ever drops whole transactions, and automation would never end one.
    undoManager.beginNewTransaction();
}

} // namespace q570
