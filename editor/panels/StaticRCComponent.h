#pragma once

#include "dsp/voicing/VoicingSlot.h"
#include "editor/ShowingTimer.h"
#include "editor/panels/ResponsePlot.h"

namespace q570
{

class PluginProcessor;

/** The response of the five dynamic EQ bands: white as they are set, red as they are working, and a marker for each
    that selects it when clicked.
*/
class StaticRCComponent final : public juce::Component
{
public:
    /** A click on a band's marker sets `bandSelector` to the band's number, 1 to 5. */
    StaticRCComponent (PluginProcessor&, juce::Slider& bandSelector);

    void paint (juce::Graphics&) override;
    void resized() override;

    ShowingTimer timer;

private:
    void updateCurves();
    float readSlot (int band, BandSlot) const;
    juce::Rectangle<float> getMarkerArea (int band) const;

    void drawKeyPassband (juce::Graphics&, int band) const;
    void drawMarker (juce::Graphics&, int band, float textOpacity) const;

    PluginProcessor& processor;
    ResponsePlot plot { {}, 1.0f };
    ResponsePlot::Curve setCurve, liveCurve;
    std::array<juce::ToggleButton, numBands> bandButtons;
};

} // namespace q570
