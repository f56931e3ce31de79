/*
 * Builds state chunks from plain text and keeps preset files in a folder of their own. param() and
 * entry() make child elements, stateOf() puts them into a document and chunkOf() adds the binary
 * frame. ScratchFolder stores such bytes under a preset's name and reads them back.
 */
#include "tests/support/storage/Chunks.h"

#include <fstream>

namespace q570::test
{

juce::MemoryBlock chunkOf (const std::string& text)
{
    juce::MemoryOutputStream chunk;
    chunk << "VC2!";
    // The length leaves out the final zero that is written after the text: "abc" gives a length of
    // 3 and a chunk of 4 + 4 + 3 + 1 = 12 bytes.
    chunk.writeInt (static_cast<int> (text.size()));
    chunk.write (text.c_str(), text.size() + 1);
    return chunk.getMemoryBlock();
}

juce::MemoryBlock stateOf (const std::string& children)
{
    return chunkOf (R"(<?xml version="1.0" encoding="UTF-8"?> <Q570>)" + children + "</Q570>");
}

// Nothing is escaped, so a quote or an ampersand enters the XML as it is.
std::string param (const std::string& id, const std::string& value)
{
    return "<PARAM id=\"" + id + "\" value=\"" + value + "\"/>";
}

std::string entry (const std::string& id, const std::string& value)
{
    return "<EXTRA id=\"" + id + "\" value=\"" + value + "\"/>";
}

std::string toString (const juce::MemoryBlock& bytes)
{
    return { bytes.begin(), bytes.end() };
}

ScratchFolder::ScratchFolder()
    : ScratchFolder (
        juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile ("q570-" + juce::Uuid().toString()))
{
}

ScratchFolder::ScratchFolder (juce::File location) : path (std::move (location))
{
    path.createDirectory();
}

ScratchFolder::~ScratchFolder()
{
    // Deletes the folder with everything in it, even if it existed before this object was given
    // it.
    path.deleteRecursively();
}

juce::File ScratchFolder::preset (const juce::String& name) const
{
    return path.getChildFile (name + ".Q570Preset");
}

juce::File ScratchFolder::write (const juce::String& presetName, const juce::MemoryBlock& bytes) const
{
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // when its path is returned.
    std::ofstream (preset (presetName).getFullPathName().toStdString(), std::ios::binary) << toString (bytes);
    return preset (presetName);
}

std::string ScratchFolder::read (const juce::String& presetName) const
{
    // Stays empty if the file is missing, so that reads as an empty string.
    juce::MemoryBlock bytes;
    preset (presetName).loadFileAsData (bytes);
    return toString (bytes);
}

} // namespace q570::test
