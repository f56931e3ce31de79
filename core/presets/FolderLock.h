#pragma once

#include <juce_core/juce_core.h>

#include <chrono>
#include <optional>

namespace q570
{

/** The sole right to write to a folder, among all threads and processes, for as long as the object lives.

    The lock belongs to an open handle, not to the process as `juce::InterProcessLock` does: so it also holds
    between threads and between two loaded copies of the plug-in, and the system frees it when its holder dies.
    It is not re-entrant.
*/
class FolderLock
{
public:
    /** Gives up after `patience`, or at once if the folder is missing or cannot be locked. */
    explicit FolderLock (const juce::File& folder, std::chrono::milliseconds patience = std::chrono::seconds (10));
    ~FolderLock();

    bool isHeld() const noexcept { return handle.has_value(); }

private:
    enum class Attempt
    {
        locked,
        busy,
        impossible
    };

    Attempt tryToLock (const juce::File& folder);
    void unlock();

#if JUCE_WINDOWS
    std::optional<void*> handle;
#else
    std::optional<int> handle;
#endif

    JUCE_DECLARE_NON_COPYABLE (FolderLock)
};

} // namespace q570
