/*
 * Packs a state's XML into the bytes that a host or a preset keeps, and unpacks such bytes again.
 * Reading cuts the text out of the chunk, gives it to the strict parser and strips stray text from
 * the tree. A chunk with a wrong header yields empty text, which the parser turns into null.
 */
#include "core/state/StateChunk.h"

#include "core/Keys.h"
#include "core/state/PlainXml.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace q570
{
namespace
{
constexpr std::string_view magic = "VC2!";
constexpr std::size_t headerSize = 8;

std::string_view textOf (std::string_view chunk)
{
    if (chunk.size() <= headerSize || ! chunk.starts_with (magic))
        return {};

    // A length of 80000000 hex or more turns negative and counts as 0; one beyond the chunk's end
    // is cut by `substr`.
    const auto length = static_cast<int> (juce::ByteOrder::littleEndianInt (chunk.data() + magic.size()));
    const auto text = chunk.substr (headerSize, static_cast<std::size_t> (std::max (length, 0)));
    // Without a zero, `find` gives `npos` and the text stays whole.
    return text.substr (0, text.find ('\0'));
}

void deleteText (juce::XmlElement& element)
{
    element.deleteAllTextElements();

    for (auto* child : element.getChildIterator())
        deleteText (*child);
}
} // namespace

juce::MemoryBlock writeStateChunk (const juce::XmlElement& root)
{
    juce::MemoryBlock chunk;
    juce::AudioProcessor::copyXmlToBinary (root, chunk);
    return chunk;
}

std::unique_ptr<juce::XmlElement> readStateChunk (const void* data, std::size_t size)
{
    if (data == nullptr)
        return nullptr;

    auto root = parsePlainXml (textOf ({ static_cast<const char*> (data), size }));

    if (root == nullptr || root->getAllSubText().isEmpty())
        return root;

    // JUCE can crash while writing text and elements on one line. In our state such text means nothing,
    // but it may in somebody else's.
    deleteText (*root);
    return isPluginState (*root) ? std::move (root) : nullptr;
}

std::unique_ptr<juce::XmlElement> readStateChunk (const juce::MemoryBlock& chunk)
{
    return readStateChunk (chunk.getData(), chunk.getSize());
}

bool isPluginState (const juce::XmlElement& root)
{
    return root.getTagName().equalsIgnoreCase (stateType);
}

} // namespace q570
