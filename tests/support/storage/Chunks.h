#pragma once

#include <juce_core/juce_core.h>

#include <string>

// State chunks and preset files made by hand, without the code under test.
namespace q570::test
{

/** Any text inside the chunk's header and final zero. */
juce::MemoryBlock chunkOf (const std::string& text);

/** A chunk of the plug-in's state with the given children, byte for byte as the plug-in writes one. */
juce::MemoryBlock stateOf (const std::string& children);

std::string param (const std::string& id, const std::string& value);
std::string entry (const std::string& id, const std::string& value);

/** For comparisons whose failure can be read. */
std::string toString (const juce::MemoryBlock& bytes);

/** A folder that lasts as long as the object. */
class ScratchFolder
{
public:
    ScratchFolder();
    explicit ScratchFolder (juce::File location);
    ~ScratchFolder();

    /** The file of the preset with this name. */
    juce::File preset (const juce::String& name) const;

    juce::File write (const juce::String& presetName, const juce::MemoryBlock& bytes) const;
    std::string read (const juce::String& presetName) const;

    const juce::File path;

private:
    JUCE_DECLARE_NON_COPYABLE (ScratchFolder)
};

} // namespace q570::test
