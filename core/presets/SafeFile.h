#pragma once

#include <juce_core/juce_core.h>

namespace q570
{

/** Gives `file` the contents `bytes`, or returns false and leaves it as it was.

    A reader, a full disk or a crash meets either the old file or the new one, whole: the bytes go to a hidden
    temporary file beside it, which takes its place once it has been read back. A file that already holds the bytes
    is not touched.
*/
[[nodiscard]] bool replaceFileSafely (const juce::File& file, const juce::MemoryBlock& bytes);

/** Whether `file` is named like one of those temporary files, and is too old for its writer to be still at work. */
bool isAbandonedTemporary (const juce::File& file);

} // namespace q570
