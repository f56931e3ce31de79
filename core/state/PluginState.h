#pragma once

#include "core/Keys.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace q570
{

/** Everything that a project or a preset stores: the host parameters, and the entries that the window keeps.

    Any thread may save, restore or read an entry; the message thread sets entries. Reach the entries only through
    this class, because the tree of the value-tree state is not guarded against a restore.
*/
class PluginState final : private juce::ValueTree::Listener
{
public:
    /** What `getStateValue` returns for an absent entry. As a number it reads 0. */
    static constexpr auto missingEntry = "Invalid Tree!!";

    /** Adds the host parameters to `processor`. */
    explicit PluginState (juce::AudioProcessor& processor);
    ~PluginState() override;

    void getStateInformation (juce::MemoryBlock& destData);

    /** Returns false, having changed nothing, if the bytes are not a chunk of this plug-in's.
        A parameter that the chunk lacks keeps its value, and one without a finite number takes its default.
        Of what the plug-in would not write itself, only a few short entries are kept.
    */
    bool setStateInformation (const void* data, int sizeInBytes);
    bool setStateInformation (const juce::MemoryBlock& chunk);

    /** Sets or appends an entry. `id` and `section` match in any case. */
    void setStateValue (const juce::var& value, const juce::String& id, const juce::String& section = entryType);
    juce::var getStateValue (const juce::String& id, const juce::String& section = entryType) const;

    juce::AudioProcessorValueTreeState& getValueTreeState() noexcept { return valueTreeState; }
    juce::UndoManager& getUndoManager() noexcept { return undoManager; }

private:
    /** What the engine runs on, or what the host gave, which differ for a switch left between its positions. */
    enum class Values
    {
        asApplied,
        asTheHostSetThem
    };

    bool restore (const juce::XmlElement* root);
    void restoreParameters (const juce::ValueTree& source);
    void storeParameters (juce::ValueTree& destination, Values) const;

    void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&) override;

    juce::UndoManager undoManager;
    juce::AudioProcessorValueTreeState valueTreeState;

    // `chunkLock` keeps a save from seeing half a restore, and is taken first. `treeLock` guards the tree,
    // and is free while a restore sets the parameters, so that their listeners may use the entries.
    juce::CriticalSection chunkLock, treeLock;

    JUCE_DECLARE_NON_COPYABLE (PluginState)
};

} // namespace q570
