/*
 * Holds the controls of one band as public members, which an owner can work directly, and keeps
 * their layout and the rule for the two cutoffs private.
 */
#pragma once

#include "editor/controls/MSlider.h"
#include "editor/controls/MToggleButton.h"

#include <array>

namespace q570
{

class PluginProcessor;

/** A page with the thirteen controls of one dynamic EQ band. They are tied to nothing: the voicing sets the bands. */
class BandGUI final : public juce::Component
{
public:
    BandGUI (const PluginProcessor&, juce::String pageTitle);

    void paint (juce::Graphics&) override;
    void resized() override;

    MToggleButton onSwitch { "actv_btn", ButtonImages::power };
    MSlider frequencyKnob { "freq_sldr", SliderImages::silverKnob };
    MSlider qKnob { "q_sldr", SliderImages::silverKnob };
    MSlider gainKnob { "gain_sldr", SliderImages::silverKnob };
    MSlider lowPassKnob { "sclpfreq_sldr", SliderImages::silverKnob };
    MSlider highPassKnob { "schpfreq_sldr", SliderImages::silverKnob };
    MToggleButton listenSwitch { "solo_btn", ButtonImages::power };
    MToggleButton dynamicsModeSwitch { "dynmode_btn", ButtonImages::direction };
    MSlider thresholdKnob { "threshold_sldr", SliderImages::silverKnob };
    MSlider attackKnob { "pattack_sldr", SliderImages::silverKnob };
    MSlider releaseKnob { "prelease_sldr", SliderImages::silverKnob };
    MSlider ratioKnob { "ratio_sldr", SliderImages::silverKnob };
    MSlider kneeKnob { "knee_sldr", SliderImages::silverKnob };

private:
    // Only declared here, since naming it in a return type needs no definition; the table's layout
    // stays in the source file.
    struct Placement;

    std::array<Placement, 13> getPlacements();
    // Takes the knob that was moved, because the other one must yield.
    void keepFiltersApart (const MSlider& moved);

    // Read in resized for the editor's design height, so the processor must outlive the page.
    const PluginProcessor& processor;
    const juce::String title;
};

} // namespace q570
