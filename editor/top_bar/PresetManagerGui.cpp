#include "editor/top_bar/PresetManagerGui.h"

namespace q570
{
namespace
{
namespace areas = layout::presetPanel;

constexpr int followIntervalMs = 500, markerPauseMs = 1000, buttonReleaseMs = 100;
constexpr auto dotsPerPanelWidth = 50.0f;

/** The index of a preset that is not in the list, such as one that was saved outside the folder. */
constexpr int unlisted = -1;

juce::String getStoredName (const PluginState& state)
{
    const auto name = state.getStateValue (keys::presetName).toString();
    return name != PluginState::missingEntry ? name : juce::String();
}

template <typename Predicate>
int indexWhere (const PresetList& presets, Predicate matches)
{
    const auto found = std::find_if (presets.begin(), presets.end(), matches);
    return found != presets.end() ? static_cast<int> (found - presets.begin()) : unlisted;
}
} // namespace

PresetManagerGui::PresetManagerGui (PluginProcessor& processorToEdit)
    : saveAsDialog (processorToEdit.getPresets().getFolder(),
                    [this] (const juce::File& file) { writePresetFile (file); }),
      followTimer (*this, followIntervalMs, [this] { followState(); }),
      processor (processorToEdit),
      placements { { saveButton, areas::saveButton },
                   { saveAsButton, areas::saveAsButton },
                   { previousButton, areas::previousButton },
                   { nextButton, areas::nextButton },
                   { presetBox, areas::presetBox } }
{
    addAll (*this, placements);

    for (auto* button : { &saveButton, &saveAsButton, &previousButton, &nextButton })
        button->laf.releaseDelayMs = buttonReleaseMs;

    saveButton.onClick = [this] { saveCurrentPreset(); };
    saveAsButton.onClick = [this] { saveAsDialog.open (*getTopLevelComponent()); };
    previousButton.onClick = [this] { step (-1); };
    nextButton.onClick = [this] { step (1); };

    presetBoxLAF.setColour (juce::ComboBox::arrowColourId, juce::Colours::black);
    presetBoxLAF.setColour (juce::ComboBox::textColourId, juce::Colours::black);
    presetBox.setLookAndFeel (&presetBoxLAF);
    presetBox.setJustificationType (juce::Justification::centredLeft);
    presetBox.onChange = [this] { loadSelectedPreset(); };

    rebuildPresetList();
    showCurrentPreset();
    startTimer (markerPauseMs);
}

PresetManagerGui::~PresetManagerGui()
{
    if (isTimerRunning())
        timerCallback();

    presetBox.setLookAndFeel (nullptr);
}

void PresetManagerGui::paintOverChildren (juce::Graphics& g)
{
    if (isDotShown)
    {
        g.setColour (juce::Colours::red);
        g.fillEllipse (getDotArea());
    }
}

juce::Rectangle<float> PresetManagerGui::getDotArea() const
{
    const auto diameter = static_cast<float> (getWidth()) / dotsPerPanelWidth;
    return { diameter, diameter };
}

void PresetManagerGui::resized()
{
    placeAll ({ *this, areas::section }, placements);
}

void PresetManagerGui::rebuildPresetList()
{
    presetFiles = processor.getPresets().refreshPresets();
    presetBox.clear (juce::dontSendNotification);

    for (const auto& file : presetFiles)
        presetBox.addItem (getPresetName (file), presetBox.getNumItems() + 1);
}

juce::File PresetManagerGui::getFile (int index) const
{
    return juce::isPositiveAndBelow (index, presetFiles.size()) ? presetFiles[static_cast<size_t> (index)]
                                                                : juce::File();
}

// The name decides where there is one, because the positions shift whenever the folder changes.
int PresetManagerGui::findCurrentPreset() const
{
    const auto name = getStoredName (state);
    const auto index = static_cast<int> (state.getStateValue (keys::presetIndex));

    if (index == unlisted || name.isEmpty())
        return getFile (index) != juce::File() ? index : unlisted;

    return indexWhere (presetFiles, [&] (const juce::File& file) { return getPresetName (file) == name; });
}

void PresetManagerGui::showCurrentPreset()
{
    const auto index = findCurrentPreset();
    shownName = getStoredName (state);

    if (index != unlisted)
        state.setStateValue (index, keys::presetIndex);

    // As the text of no item: `setText` would select a namesake.
    presetBox.setTextWhenNothingSelected (juce::String ("\t  ")
                                          + (shownName.isEmpty() ? defaultPresetName : shownName));
    presetBox.setSelectedItemIndex (index, juce::dontSendNotification);

    attachReselectAction();
    showModifiedDot();
}

// A combo box says nothing when its selected item is chosen again, which here reloads the preset.
void PresetManagerGui::attachReselectAction()
{
    const auto reload = [self = SafePointer<PresetManagerGui> (this)]
    {
        if (self != nullptr)
            self->loadSelectedPreset();
    };

    for (juce::PopupMenu::MenuItemIterator items (*presetBox.getRootMenu()); items.next();)
        if (auto& item = items.getItem(); item.itemID == presetBox.getSelectedId())
            item.action = reload;
        else
            item.action = nullptr;
}

void PresetManagerGui::showModifiedDot()
{
    if (const auto isModified = marker.isModified(); std::exchange (isDotShown, isModified) != isModified)
        repaint (getDotArea().getSmallestIntegerContainer());
}

void PresetManagerGui::followState()
{
    if (getStoredName (state) != shownName)
    {
        rebuildPresetList();
        showCurrentPreset();
    }

    showModifiedDot();
}

void PresetManagerGui::recall (const std::function<void()>& replaceState)
{
    pauseModifiedMarker();
    replaceState();
    showCurrentPreset();
    presetChanged();
}

void PresetManagerGui::pauseModifiedMarker()
{
    // An edit that is not marked yet belongs to the state that is about to go.
    marker.timerCallback();
    marker.stopWatching();
    startTimer (markerPauseMs);
}

void PresetManagerGui::timerCallback()
{
    stopTimer();
    marker.startWatching();
}

bool PresetManagerGui::loadPreset (int index)
{
    const auto file = getFile (index);
    pauseModifiedMarker();

    if (! state.setStateInformation (PresetStore::readPreset (file)))
        return false;

    // Also those that have kept their values, so that the process-wide Hiss Dim follows the preset.
    for (const auto* id : parameterIdList)
        processor.parameterChanged (id, *state.getValueTreeState().getRawParameterValue (id));

    applyPreset (file);
    presetChanged();
    return true;
}

void PresetManagerGui::loadSelectedPreset()
{
    if (! loadPreset (presetBox.getSelectedItemIndex()))
        showCurrentPreset();
}

void PresetManagerGui::step (int direction)
{
    // A file that is damaged or gone must not bar the way to those behind it.
    for (auto index = presetBox.getSelectedItemIndex() + direction; getFile (index) != juce::File(); index += direction)
        if (loadPreset (index))
            return;
}

void PresetManagerGui::applyPreset (const juce::File& preset)
{
    state.setStateValue (getPresetName (preset), keys::presetName);
    state.setStateValue (indexWhere (presetFiles, [&] (const juce::File& file) { return file == preset; }),
                         keys::presetIndex);
    marker.clearModifiedFlag();
    showCurrentPreset();
}

void PresetManagerGui::saveCurrentPreset()
{
    if (const auto file = getFile (presetBox.getSelectedItemIndex()); writeOrWarn (file))
    {
        applyPreset (file);
        presetChanged();
    }
}

void PresetManagerGui::writePresetFile (const juce::File& file)
{
    if (! writeOrWarn (file))
        return;

    // The host hears of the new name through a parameter, which would count as an edit.
    pauseModifiedMarker();
    processor.hostNotifyRequest = true;

    rebuildPresetList();
    applyPreset (file);
}

bool PresetManagerGui::writeOrWarn (const juce::File& file)
{
    if (processor.getPresets().savePreset (state, file))
        return true;

    // Without a callback, JUCE may show the box in a loop of its own, which would block the host until it closes.
    juce::AlertWindow::showMessageBoxAsync (juce::MessageBoxIconType::WarningIcon, "Error whilst saving",
                                            "Couldn't write to the specified file!", {}, nullptr,
                                            juce::ModalCallbackFunction::create ([] (int) {}));
    return false;
}

} // namespace q570
