/*
 * Swaps whole plug-in states through `state`, one slot at a time.
 */
#include "core/state/CompareSlots.h"

namespace q570
{

void CompareSlots::reset()
{
    state.getStateInformation (abSnapshotA);
    abSnapshotB = abSnapshotA;
    abSlotB = false;
}

void CompareSlots::switchTo (bool slotB)
{
    if (slotB == abSlotB)
        return;

    // Saved while `abSlotB` still names the slot that is being left.
    state.getStateInformation (getSnapshot (abSlotB));
    abSlotB = slotB;
    state.setStateInformation (getSnapshot (abSlotB));
}

void CompareSlots::copyToInactiveSlot()
{
    state.getStateInformation (getSnapshot (! abSlotB));
}

} // namespace q570
