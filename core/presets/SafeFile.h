#pragma once

#include <juce_core/juce_core.h>

namespace q570
{

/** Gives `file` the contents `bytes`, or returns false and leaves it as it was.

    A reader, a full disk or a crash meets either the old file or the new one, whole: the bytes go to a hidden
    temporary file beside it, which takes its place once it has been read back. A file that already holds the bytes
    is not touched. A symbolic link stays one: what it leads to is replaced.
*/
[[nodiscard]] bool replaceFileSafely (const juce::File& file, const juce::MemoryBlock& bytes);

/** Whether `file`, or what it links to, is an ordinary file: a pipe or a device may never end or never open. */
bool isPlainFile (const juce::File& file);

/** Whether `file` is named like one of those temporary files, and is too old for its writer to be still at work. */
bool isAbandonedTemporary (const juce::File& file);

} // namespace q570
