#pragma once

#include "editor/controls/Lever.h"
#include "editor/controls/ParameterSwitch.h"
#include "editor/controls/SliderLinker.h"
#include "editor/meters/IOMeter.h"
#include "editor/panels/BandEditor.h"
#include "editor/panels/Placement.h"

namespace q570
{

/** The section that is always there: the meters, the levels, the shelves, the bias and the three tape switches. */
class MainGUI final : public juce::Component, public juce::Timer
{
public:
    explicit MainGUI (PluginProcessor&);
    ~MainGUI() override;

    std::vector<juce::Slider*> getDeactivatableKnobs();
    void setColourBlind (bool);

    /** Reads the link and the display range from the state. */
    void refreshFromState();
    void showStoredLink (juce::NotificationType);

    /** A host notices only parameters, so an edit of anything else is passed on as a flip of InfoDump. */
    void relayHostNotifyRequest();

    BandEditor& getBandEditor() noexcept { return bandEditor; }

    void paint (juce::Graphics&) override;
    void resized() override;
    void timerCallback() override { relayHostNotifyRequest(); }

private:
    /** A knob under a lamp, which switches it on and shows whether it is doing anything. */
    struct LampedKnob
    {
        LampedKnob (juce::AudioProcessorValueTreeState&, const char* switchKey, const char* knobKey, SliderImages);

        MToggleButton button;
        MSlider knob;
    };

    std::array<LampedKnob*, 4> getLampedKnobs() noexcept { return { &lowShelf, &highShelf, &biasLo, &biasHi }; }
    void storeLink();
    void showBypass();
    void updateLamps();

    PluginProcessor& processor;
    juce::AudioProcessorValueTreeState& parameters = processor.getState().getValueTreeState();
    ParameterSwitch bypass { processor, Param::bypass, [this] { showBypass(); } };

    IOMeter meterL { processor, 0 }, meterR { processor, 1 };

    MSlider inputKnob { parameters, keys::input, SliderImages::inputKnob };
    MSlider outputKnob { parameters, keys::output, SliderImages::outputKnob };
    MToggleButton linkButton { keys::link, ButtonImages::link };

    LampedKnob lowShelf { parameters, keys::lowShelfOn, keys::lowShelfGain, SliderImages::lowKnob };
    LampedKnob highShelf { parameters, keys::highShelfOn, keys::highShelfGain, SliderImages::highKnob };
    LampedKnob biasLo { parameters, keys::biasLoOn, keys::biasLo, SliderImages::lowKnob };
    LampedKnob biasHi { parameters, keys::biasHiOn, keys::biasHi, SliderImages::highKnob };
    Lever shelfPosSwitch { parameters, keys::shelfPosition, SliderImages::shelfLever };

    MSlider tapeModeSwitch { parameters, keys::tapeMode, SliderImages::tapeMode, MSlider::Mode::selector };
    MSlider tapeFormulaSwitch { parameters, keys::tapeFormula, SliderImages::tapeFormula, MSlider::Mode::selector };
    MSlider tapeSpeedSwitch { parameters, keys::tapeSpeed, SliderImages::tapeSpeed, MSlider::Mode::selector };

    SliderLinker ioLinker { inputKnob, outputKnob };
    SliderLinker shelfLinker { lowShelf.knob, highShelf.knob };
    SliderLinker biasLinker { biasLo.knob, biasHi.knob };

    MToggleButton infoDumpButton { parameters, keys::infoDump, ButtonImages::none };
    BandEditor bandEditor { processor };

    const std::vector<Placement> placements;
    ScaledImage backgroundImage { *this, artwork::mainBackground };
    ScaledImage bypassOverlayImage { *this, artwork::bypassOverlay };
};

} // namespace q570
