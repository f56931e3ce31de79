/*
 * Owns the controls of the tape effects, ties them to the plug-in's parameters and holds the
 * progress of the dimming. The order of the members matters: the parameters come before the
 * controls built from them, and the placements and the watcher come after what they refer to.
 */
#pragma once

#include "editor/controls/Lever.h"
#include "editor/controls/ParameterSwitch.h"
#include "editor/panels/Placement.h"

namespace q570
{

/** The lower bar, with the tape effects: lo-fi, flange, wow and flutter, and the delay. It dims in THRU. */
class BarGUI final : public juce::Component, public juce::Timer
{
public:
    explicit BarGUI (PluginProcessor&);
    ~BarGUI() override;

    // The pointers lead to the bar's own members, so they are good only while the bar lives.
    std::vector<juce::Slider*> getDeactivatableKnobs();
    void setColourBlind (bool);

    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override;
    void resized() override;

    /** One step of the dimming. */
    void timerCallback() override;

private:
    void updateLamps();
    // Gives the number of steps that the dimming should end at: 8 in THRU, otherwise 0.
    int getDimTarget() const noexcept;
    void startDimming();
    void skipDimming();

    juce::AudioProcessorValueTreeState& parameters;
    ParameterSwitch bypass, thru;

    MToggleButton lofiButton { parameters, keys::loFiOn, ButtonImages::barLed };
    MSlider lofiRangeKnob { parameters, keys::loFiRange, SliderImages::lofiKnob };

    MToggleButton wfButton { parameters, keys::modulationOn, ButtonImages::barLed };
    MToggleButton flangeButton { parameters, keys::flange, ButtonImages::flange };
    // A lever has a slider and two hot spots, and each of the three has its own entry in the
    // placements.
    Lever modModeSwitch { parameters, keys::modulationMode, SliderImages::barLever };
    MSlider wowKnob { parameters, keys::wow, SliderImages::modulationKnob };
    MSlider flutterKnob { parameters, keys::flutter, SliderImages::modulationKnob };

    MToggleButton dlyButton { parameters, keys::dlyOn, ButtonImages::barLed };
    MSlider dlyRateSwitch { parameters, keys::dlySpeed, SliderImages::delaySpeed, MSlider::Mode::selector };
    MSlider dlyFeedbackKnob { parameters, keys::dlyFeedback, SliderImages::delayKnob };
    MSlider dlyOffsetKnob { parameters, keys::dlyOffset, SliderImages::delayKnob };
    MSlider dlyBlendKnob { parameters, keys::dlyBlend, SliderImages::blendKnob };
    MSlider dlyLowPassKnob { parameters, keys::dlyLowPass, SliderImages::screw };
    MSlider dlyHighPassKnob { parameters, keys::dlyHighPass, SliderImages::screw };

    const std::vector<Placement> placements;
    ScaledImage barBackgroundImage { *this, artwork::barBackground };

    // Runs from 0, clear, to 8, darkest, and is the only state that the fade keeps.
    int dimSteps = 0;
    // Declared last and so destroyed first, before the members that its callback touches.
    ShowingWatcher watcher { *this, [this] (bool) { skipDimming(); } };
};

} // namespace q570
