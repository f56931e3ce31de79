#include "core/state/PluginState.h"

#include "core/parameters/ParameterLayout.h"
#include "core/state/StateChunk.h"

#include <cmath>

namespace q570
{
namespace
{
constexpr auto parameterType = "PARAM";

/** Unlike `ValueTree::fromXml` it takes every attribute as text, and so allocates no size that a chunk claims. */
juce::ValueTree toValueTree (const juce::XmlElement& element, const juce::Identifier& type)
{
    juce::ValueTree tree (type);

    for (int index = 0; index < element.getNumAttributes(); ++index)
        if (const juce::Identifier name (element.getAttributeName (index)); ! tree.hasProperty (name))
            tree.setProperty (name, element.getAttributeValue (index), nullptr);

    for (const auto* child : element.getChildIterator())
        tree.appendChild (toValueTree (*child, child->getTagName()), nullptr);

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

float toNormalisedValue (const juce::var& stored, const juce::RangedAudioParameter& parameter)
{
    const auto value = static_cast<double> (stored);

    if (stored.isVoid() || ! std::isfinite (value))
        return parameter.getDefaultValue();

    // Not snapped here: the parameter snaps it as it does a host's value, and a switch keeps it as it is.
    const auto& range = parameter.getNormalisableRange();
    return range.convertTo0to1 (static_cast<float> (std::clamp<double> (value, range.start, range.end)));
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

    auto tree = toValueTree (*root, stateType);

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
