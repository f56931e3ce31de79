/*
 * Lays out the top controls and joins those that act on the whole state to the compare slots, the
 * preset panel and the menu. The A/B button and the copy button's images start from the
 * processor's active slot, and afterwards change together on a click.
 */
#include "editor/top_bar/TopBar.h"

namespace q570
{
namespace
{
namespace areas = layout::topBar;
}

TopBar::TopBar (PluginProcessor& processorToEdit)
    : presetPanel (processorToEdit),
      settingsMenu (processorToEdit),
      processor (processorToEdit),
      placements { { bypassButton, areas::bypassButton }, { polarityButton, areas::polarityButton },
                   { widenerKnob, areas::widenerKnob },   { widenerStageButton, areas::widenerStageButton },
                   { presetPanel, areas::presetPanel },   { abButton, areas::abButton },
                   { copyButton, areas::copyButton },     { menuButton, areas::menuButton } }
{
    addAll (*this, placements);

    const auto isSlotBActive = processor.getCompareSlots().isSlotBActive();
    // Silent, because this shows the active slot and must not switch it.
    abButton.setToggleState (isSlotBActive, juce::dontSendNotification);
    copyButton.laf.loadStateCopyImages (isSlotBActive);

    abButton.onClick = [this] { switchSlot(); };
    copyButton.onClick = [this] { processor.getCompareSlots().copyToInactiveSlot(); };
    menuButton.onClick = [this] { settingsMenu.show (menuButton); };
}

void TopBar::resized()
{
    placeAll ({ *this, areas::section }, placements);
}

void TopBar::switchSlot()
{
    // The click has already flipped the button, so its state names the slot to go to.
    const auto toSlotB = abButton.getToggleState();

    copyButton.laf.loadStateCopyImages (toSlotB);
    // Capturing by reference is enough, because `recall` runs the lambda before it returns.
    presetPanel.recall ([&] { processor.getCompareSlots().switchTo (toSlotB); });
}

void TopBar::showStageControlsIfStereo()
{
    const auto isStereo = processor.getMainBusNumInputChannels() > 1;

    widenerKnob.setVisible (isStereo);
    widenerStageButton.setVisible (isStereo);
}

} // namespace q570
