/*
 * Follows one Wow edit through the A/B and copy buttons and across a reopened window, and checks
 * which controls show in mono.
 */
#include "tests/editor/support/OpenEditor.h"
#include "tests/editor/support/Pixels.h"

#include <gtest/gtest.h>

namespace q570::test
{

TEST (TopBar, KeepsEachSlotsEditsAndItsDotAcrossSwitchesAndWindows)
{
    OpenEditor open;
    auto& marker = open.processor.getModifiedMarker();
    // Pictures of one fixed area show which slot is active: they must differ between the slots and
    // be identical after reopening.
    const auto lookAtSlots = [&] { return open.editor->createComponentSnapshot ({ 550, 0, 90, 25 }); };
    const auto inSlotA = lookAtSlots();

    open.letTimePass();
    open.track.set (Param::wow, 70.0f);

    open.click<TopBar> (layout::topBar::abButton);
    open.letTimePass();
    // The edit to 70 went to the first slot alone, so the second still has the default of 10 and
    // no dot.
    EXPECT_FLOAT_EQ (open.get (Param::wow), 10.0f);
    EXPECT_FALSE (marker.isModified());

    const auto inSlotB = lookAtSlots();
    EXPECT_GT (largestDifference (inSlotA, inSlotB), 0);

    open.close();
    open.open();
    EXPECT_EQ (largestDifference (lookAtSlots(), inSlotB), 0);

    open.click<TopBar> (layout::topBar::abButton);
    EXPECT_FLOAT_EQ (open.get (Param::wow), 70.0f);
    EXPECT_TRUE (marker.isModified());

    // Copying before the switch replaces the second slot's 10 with 70.
    open.click<TopBar> (layout::topBar::copyButton);
    open.click<TopBar> (layout::topBar::abButton);
    EXPECT_FLOAT_EQ (open.get (Param::wow), 70.0f);
}

TEST (TopBar, HasNoStageControlsInMono)
{
    const OpenEditor open (mainPanelOnly, {}, { 48000.0, 512, 1 });

    EXPECT_FALSE (open.slider (Param::stageFocus).isShowing());
    EXPECT_FALSE (open.find<juce::Button> (keys::centre).isShowing());
    EXPECT_TRUE (open.find<juce::Button> (keys::polarity).isShowing());
}

} // namespace q570::test
