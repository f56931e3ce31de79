#pragma once

#include "core/state/PluginState.h"

namespace q570
{

/** The two whole states between which the A/B switch changes. For the message thread. */
class CompareSlots
{
public:
    explicit CompareSlots (PluginState& stateToCompare) : state (stateToCompare) {}

    /** Fills both slots with the current state, and makes A the active one. */
    void reset();

    bool isSlotBActive() const noexcept { return abSlotB; }

    /** Keeps the current state in the slot that is left, and restores the other. */
    void switchTo (bool slotB);

    void copyToInactiveSlot();

private:
    juce::MemoryBlock& getSnapshot (bool slotB) noexcept { return slotB ? abSnapshotB : abSnapshotA; }

    PluginState& state;
    juce::MemoryBlock abSnapshotA, abSnapshotB;
    bool abSlotB = false;
};

} // namespace q570
