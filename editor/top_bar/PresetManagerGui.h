#pragma once

#include "core/PluginProcessor.h"
#include "editor/ShowingTimer.h"
#include "editor/controls/ComboBoxLAF.h"
#include "editor/controls/MToggleButton.h"
#include "editor/controls/SteadyPopup.h"
#include "editor/panels/Placement.h"
#include "editor/top_bar/SaveAsDialog.h"

#include <functional>

namespace q570
{

/** The preset box with its step and save buttons, and the red dot that marks an edited preset.

    Each item stands for the file that it was listed from, whatever has happened to the folder since. The box shows the
    preset that the state names, so only the user's choice ever loads one.
*/
class PresetManagerGui final : public juce::Component, public juce::Timer
{
public:
    explicit PresetManagerGui (PluginProcessor&);
    ~PresetManagerGui() override;

    /** Runs something that replaces the state, without that counting as an edit. */
    void recall (const std::function<void()>& replaceState);

    void paintOverChildren (juce::Graphics&) override;
    void resized() override;

    /** Ends the second after a recall, in which the host may still echo its values. */
    void timerCallback() override;

    /** After the state has been replaced, or saved over its preset. */
    std::function<void()> presetChanged;

    SaveAsDialog saveAsDialog;
    ShowingTimer followTimer;

private:
    void rebuildPresetList();
    int findCurrentPreset() const;
    void showCurrentPreset();
    void attachReselectAction();
    void showModifiedDot();
    void followState();
    juce::Rectangle<float> getDotArea() const;

    bool loadPreset (int index);
    void loadSelectedPreset();
    void step (int direction);

    void saveCurrentPreset();
    void writePresetFile (const juce::File&);
    bool writeOrWarn (const juce::File&);

    void applyPreset (const juce::File&);
    void pauseModifiedMarker();
    juce::File getFile (int index) const;

    PluginProcessor& processor;
    PluginState& state = processor.getState();
    ModifiedMarker& marker = processor.getModifiedMarker();

    PresetList presetFiles;
    juce::String shownName;
    bool isDotShown = false;

    ComboBoxLAF presetBoxLAF;
    SteadyComboBox presetBox;
    MToggleButton saveButton { ButtonImages::save, MToggleButton::Mode::momentary };
    MToggleButton saveAsButton { ButtonImages::saveAs, MToggleButton::Mode::blinkingMomentary };
    MToggleButton previousButton { ButtonImages::previous, MToggleButton::Mode::blinkingMomentary };
    MToggleButton nextButton { ButtonImages::next, MToggleButton::Mode::blinkingMomentary };

    const std::vector<Placement> placements;
};

} // namespace q570
