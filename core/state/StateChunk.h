#pragma once

#include <juce_core/juce_core.h>

// The format of the state that a host stores and of every preset file:
// "VC2!", the length of the text as a little-endian 32-bit number, one line of XML in UTF-8, and a zero.
namespace q570
{

/** The attributes of each child of a state. */
inline constexpr auto idAttribute = "id", valueAttribute = "value";

juce::MemoryBlock writeStateChunk (const juce::XmlElement& root);

/** Returns the root, whatever its tag, or null if the bytes are not a chunk. Any bytes are safe to pass.
    The tree holds only elements and attributes.
*/
std::unique_ptr<juce::XmlElement> readStateChunk (const void* data, std::size_t size);
std::unique_ptr<juce::XmlElement> readStateChunk (const juce::MemoryBlock& chunk);

/** Whether a chunk's root is that of this plug-in's state. */
bool isPluginState (const juce::XmlElement& root);

} // namespace q570
