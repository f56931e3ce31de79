#pragma once

#include "tools/host/audio/Recording.h"

namespace q570::host
{

/** Reads a WAV or AIFF file, or throws a Failure. */
Recording readRecording (const juce::File&);

/** Writes a 32-bit floating-point WAV file, as `writeWholeFile` does. */
void writeRecording (const juce::File&, const Recording&);

/** Reads a whole file, or throws a Failure. */
juce::MemoryBlock readWholeFile (const juce::File&);

/** Replaces a file's content, or throws a Failure and leaves the file as it was. */
void writeWholeFile (const juce::File&, const juce::MemoryBlock& content);

} // namespace q570::host
