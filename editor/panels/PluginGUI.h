#pragma once

#include "editor/panels/BarGUI.h"
#include "editor/panels/ControlDeactivator.h"
#include "editor/panels/FXGUI.h"
#include "editor/panels/MainGUI.h"
#include "editor/window/Sections.h"

namespace q570
{

/** The root panel: it stacks the sections, and holds what lies across their edges, the two toggles and the hiss knob. */
class PluginGUI final : public juce::Component
{
public:
    explicit PluginGUI (PluginProcessor&);

    /** Lays the sections out and sets their toggles to match. */
    void setSections (Sections);
    Sections getSections() const noexcept { return sections; }

    /** What the toggles ask for, which is ahead of the layout until a transition has gone dark. */
    Sections getToggledSections() const noexcept { return { deckToggle.getToggleState(), barToggle.getToggleState() }; }

    void setColourBlind (bool);

    MainGUI& getMainPanel() noexcept { return mainPanel; }
    ControlDeactivator& getDeactivator() noexcept { return deactivator; }

    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override;
    void resized() override;

    /** Gets the key of the section's state entry. */
    std::function<void (const char* key, bool isShown)> onSectionToggled;

private:
    DesignGrid getGrid() const noexcept { return { *this, sections.window() }; }
    DesignArea getHissLampArea() const noexcept { return sections.onMainPanel (layout::mainPanel::hissLamp); }
    void placeToggles();

    Sections sections;

    FXGUI deck;
    MainGUI mainPanel;
    BarGUI lowerBar;
    MToggleButton deckToggle { ButtonImages::deckExpander }, barToggle { ButtonImages::barExpander };
    MSlider hissKnob;

    ScaledImage topStripImage { *this, artwork::topStrip }, woodStripImage { *this, artwork::woodStrip };
    ScaledImage hissLampImage { *this, artwork::hissLamp };

    ControlDeactivator deactivator;
};

} // namespace q570
