/*
 * Wires five band pages, their selector and the display-range controls to one another and to the
 * plug-in's state. Turning the selector shows one page. A new range, from the slider or the two
 * buttons, is written to the state, and refreshFromState carries it the other way.
 */
#include "editor/panels/BandEditor.h"

#include "core/PluginProcessor.h"
#include "editor/panels/Placement.h"

namespace q570
{
namespace
{
namespace areas = layout::mainPanel;

constexpr auto displayRangeDragLength = 0.4f;
} // namespace

BandEditor::BandEditor (PluginProcessor& processorToShow)
    : bandPages { { { processorToShow, "Band 1" },
                    { processorToShow, "Band 2" },
                    { processorToShow, "Band 3" },
                    { processorToShow, "Band 4" },
                    { processorToShow, "Band 5" } } },
      rcDisplay (processorToShow, bandSelector),
      grMeter ([this] { return processor.getEngineReadings().getBWLimiterGainReduction(); },
               [] { return static_cast<float> (EngineReadings::getBWLimiterCounter()); }),
      processor (processorToShow)
{
    toast.setSize (160, 25);
    displayRangeSlider.laf.hideValueLabel();

    bandSelector.onValueChange = [this] { showSelectedPage(); };
    displayRangeSlider.onValueChange = [this] { storeDisplayRange(); };
    // The buttons step the slider and not the state, so the slider's limits apply and its
    // onValueChange does the storing.
    rangeUpButton.onClick = [this] { displayRangeSlider.setValue (displayRangeSlider.getValue() + 1.0); };
    rangeDownButton.onClick = [this] { displayRangeSlider.setValue (displayRangeSlider.getValue() - 1.0); };
}

void BandEditor::layOut (const DesignGrid& mainPanel)
{
    placeAll (mainPanel, { { bandSelector, areas::bandSelector },
                           { rcDisplay, areas::rcDisplay },
                           { displayRangeSlider, areas::displayRangeSlider },
                           { rangeUpButton, areas::rangeUpButton },
                           { rangeDownButton, areas::rangeDownButton } });

    setDragLength (displayRangeSlider, displayRangeDragLength);
}

void BandEditor::refreshFromState()
{
    // A value that is not finite is passed over, and the slider keeps what it shows.
    if (const double range = processor.getState().getStateValue (keys::displayRange); std::isfinite (range))
        displayRangeSlider.setValue (range);
}

void BandEditor::showSelectedPage()
{
    // The selector counts from 1, so 3 picks bandPages[2]. A value outside 1 to 5 changes no
    // page's visibility.
    const auto selected = static_cast<int> (bandSelector.getValue()) - 1;

    for (auto& page : bandPages)
    {
        if (juce::isPositiveAndBelow (selected, bandPages.size()))
            page.setVisible (&page == &bandPages[static_cast<size_t> (selected)]);

        // Each page's switch goes off, the shown one's included, so no hidden page is left
        // listening.
        page.listenSwitch.setToggleState (false, juce::sendNotificationSync);
    }
}

void BandEditor::storeDisplayRange()
{
    processor.getState().setStateValue (displayRangeSlider.getValue(), keys::displayRange);
    processor.updateHostDisplay();
}

} // namespace q570
