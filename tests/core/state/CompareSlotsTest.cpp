/*
 * Checks that two slots of plugin state keep separate edits and that one can be copied over the
 * other. Each test calls reset before it switches, then edits the instance and reads it back,
 * since the instance shows whichever slot is active.
 */
#include "core/state/CompareSlots.h"

#include "tests/support/storage/BareInstance.h"

#include <gtest/gtest.h>

namespace q570::test
{

TEST (CompareSlots, KeepTheEditsMadeInEachSlot)
{
    BareInstance instance;
    CompareSlots slots (instance.state);
    instance.set (Param::hiss, 5.0f);
    // Slot B opens with what held here, a hiss of 5 and no name.
    slots.reset();
    instance.set (Param::hiss, 20.0f);
    instance.state.setStateValue ("in A", keys::presetName);

    slots.switchTo (true);
    EXPECT_TRUE (slots.isSlotBActive());
    EXPECT_EQ (instance.get (Param::hiss), 5.0f);
    EXPECT_EQ (instance.state.getStateValue (keys::presetName).toString(), PluginState::missingEntry);
    instance.set (Param::hiss, 70.0f);

    slots.switchTo (false);
    EXPECT_EQ (instance.get (Param::hiss), 20.0f);
    EXPECT_EQ (instance.state.getStateValue (keys::presetName).toString(), "in A");

    slots.switchTo (true);
    EXPECT_EQ (instance.get (Param::hiss), 70.0f);
}

TEST (CompareSlots, CopyTheActiveSlotOverTheOther)
{
    for (const auto fromB : { false, true })
    {
        BareInstance instance;
        CompareSlots slots (instance.state);
        slots.reset();
        slots.switchTo (fromB);
        instance.set (Param::hiss, 20.0f);

        slots.copyToInactiveSlot();
        EXPECT_EQ (slots.isSlotBActive(), fromB);

        // This edit follows the copy, so the other slot must still give 20.
        instance.set (Param::hiss, 70.0f);
        slots.switchTo (! fromB);
        EXPECT_EQ (instance.get (Param::hiss), 20.0f);
    }
}

} // namespace q570::test
