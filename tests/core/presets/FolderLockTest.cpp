/*
 * Checks that one FolderLock shuts out others on the same folder while it lives, and that a
 * missing folder cannot be locked.
 */
#include "core/presets/FolderLock.h"

#include "tests/support/storage/Chunks.h"

#include <gtest/gtest.h>

namespace q570::test
{

TEST (FolderLock, HasOneHolderEvenWithinAProcessAndTheOthersGiveUp)
{
    const ScratchFolder folder, otherFolder;
    // The lock is a temporary, so a successful attempt releases it again on return. A failed one
    // gives up after 5 ms.
    const auto canLock = [] (const juce::File& path)
    { return FolderLock (path, std::chrono::milliseconds (5)).isHeld(); };

    {
        const FolderLock holder (folder.path);
        ASSERT_TRUE (holder.isHeld());

        EXPECT_FALSE (canLock (folder.path));
        EXPECT_FALSE (canLock (folder.path)) << "Giving up must not release the holder's lock";
        EXPECT_TRUE (canLock (otherFolder.path));
    }

    EXPECT_TRUE (canLock (folder.path));
    EXPECT_FALSE (canLock (folder.path.getChildFile ("missing")));
}

} // namespace q570::test
