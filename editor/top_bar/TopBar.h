#pragma once

#include "editor/controls/MSlider.h"
#include "editor/top_bar/PresetManagerGui.h"
#include "editor/top_bar/SettingsMenu.h"

namespace q570
{

/** The controls along the top of the window: bypass, polarity and stage, the presets, A/B compare and the menu. */
class TopBar final : public juce::Component
{
public:
    explicit TopBar (PluginProcessor&);

    void resized() override;

    PresetManagerGui presetPanel;
    SettingsMenu settingsMenu;

private:
    void switchSlot();
    void showStageControlsIfStereo();

    PluginProcessor& processor;
    juce::AudioProcessorValueTreeState& parameters = processor.getState().getValueTreeState();

    MToggleButton bypassButton { parameters, keys::bypass, ButtonImages::bypass };
    MToggleButton polarityButton { parameters, keys::polarity, ButtonImages::polarity };
    MSlider widenerKnob { parameters, keys::stageFocus, SliderImages::widener, MSlider::Mode::stepped };
    MToggleButton widenerStageButton { parameters, keys::centre, ButtonImages::widenerStage };

    MToggleButton abButton { ButtonImages::abSwitch };
    MToggleButton copyButton { ButtonImages::stateCopy, MToggleButton::Mode::momentary };
    MToggleButton menuButton { ButtonImages::menu, MToggleButton::Mode::momentary };

    /** It has no place in the window, and no parameter. */
    MSlider mixKnob { keys::mix, SliderImages::mix, MSlider::Mode::valueEntry };

    const std::vector<Placement> placements;
    ShowingWatcher watcher { *this, [this] (bool) { showStageControlsIfStereo(); } };
};

} // namespace q570
