#pragma once

#include "core/Keys.h"
#include "editor/meters/BWLimiterGRMeter.h"
#include "editor/panels/BandGUI.h"
#include "editor/panels/StaticRCComponent.h"
#include "editor/panels/ToastMessage.h"

namespace q570
{

class DesignGrid;

/** The instruments for voicing the machine: the band pages, the response display, the limiter's meter and a toast.

    The main panel keeps them but gives none a place among its children, so they are never seen and cost no time.
*/
class BandEditor
{
public:
    explicit BandEditor (PluginProcessor&);

    void layOut (const DesignGrid& mainPanel);
    void refreshFromState();

    std::array<BandGUI, numBands> bandPages;
    MSlider bandSelector { keys::bandSelect, SliderImages::silverKnob };
    StaticRCComponent rcDisplay;
    MSlider displayRangeSlider { keys::displayRange, SliderImages::none };
    MToggleButton rangeUpButton, rangeDownButton;
    meters::BWLimiterGRMeter grMeter;
    ToastMessage toast;

private:
    void showSelectedPage();
    void storeDisplayRange();

    PluginProcessor& processor;
};

} // namespace q570
