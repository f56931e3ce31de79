/*
 * Stacks the deck, the main panel and the lower bar, and draws what crosses their edges. A click
 * on a toggle only reports a wish through onSectionToggled; the layout changes when setSections is
 * called. The grid, the painting and the placing of the children all derive from `sections`, so
 * that is stored before anything is laid out.
 */
#include "editor/panels/PluginGUI.h"

namespace q570
{
namespace
{
// The section toggles, as fractions of the window's width.
constexpr auto toggleLeft = 0.495f, toggleWidth = 0.025f, toggleHeight = toggleWidth * 0.79f;
constexpr auto deckToggleBelowMainTop = 0.004f, barToggleAboveBottom = 1.1f * toggleHeight;
} // namespace

PluginGUI::PluginGUI (PluginProcessor& processor)
    : deck (processor),
      mainPanel (processor),
      lowerBar (processor),
      hissKnob (processor.getState().getValueTreeState(), keys::hiss, SliderImages::screw),
      deactivator (*this, processor.getRouter(), processor.getModifiedMarker())
{
    // The two optional sections stay hidden until setSections shows them. The toggles and the knob
    // are added after the panels, so they lie in front where they overlap.
    addChildComponent (deck);
    addAndMakeVisible (mainPanel);
    addChildComponent (lowerBar);
    addAndMakeVisible (deckToggle);
    addAndMakeVisible (barToggle);
    addAndMakeVisible (hissKnob);

    deckToggle.onClick = [this] { onSectionToggled (keys::deckExpanded, deckToggle.getToggleState()); };
    barToggle.onClick = [this] { onSectionToggled (keys::lowerBarExpanded, barToggle.getToggleState()); };
    hissKnob.onValueChange = [this] { repaint (getGrid().pixelsUnder (getHissLampArea())); };

    deactivator.watch (lowerBar.getDeactivatableKnobs());
    deactivator.watch (mainPanel.getDeactivatableKnobs());
    deactivator.watch ({ &hissKnob });
}

void PluginGUI::setSections (Sections newSections)
{
    sections = newSections;

    // With a notification, this would run onClick and report the new layout back as another wish.
    deckToggle.setToggleState (sections.deckShown, juce::dontSendNotification);
    barToggle.setToggleState (sections.barShown, juce::dontSendNotification);
    deck.setVisible (sections.deckShown);
    lowerBar.setVisible (sections.barShown);

    // JUCE calls resized only when the size changes, but a change of sections alone also moves the
    // children.
    resized();
    repaint();
}

void PluginGUI::setColourBlind (bool colourBlind)
{
    mainPanel.setColourBlind (colourBlind);
    lowerBar.setColourBlind (colourBlind);
}

void PluginGUI::paint (juce::Graphics& g)
{
    topStripImage.draw (g, getGrid().areaOf (layout::topBar::section));

    if (! sections.barShown)
        woodStripImage.draw (g, getGrid().areaOf (sections.onBottomRail (layout::bottomRail::section)));
}

void PluginGUI::paintOverChildren (juce::Graphics& g)
{
    // The lamp lies on the main panel, a child that would cover anything drawn in paint.
    if (hissKnob.getValue() > 0.0)
        hissLampImage.draw (g, getGrid().areaOf (getHissLampArea()));
}

void PluginGUI::resized()
{
    const auto grid = getGrid();

    grid.place (deck, sections.deck());
    grid.place (mainPanel, sections.onMainPanel (layout::mainPanel::section));
    grid.place (lowerBar, sections.lowerBar());
    grid.place (hissKnob, sections.onMainPanel (layout::mainPanel::hissKnob));
    placeToggles();
}

void PluginGUI::placeToggles()
{
    const auto width = static_cast<float> (getWidth());

    const auto place = [width] (juce::Component& toggle, float top)
    {
        toggle.setBounds (static_cast<int> (toggleLeft * width), static_cast<int> (top),
                          static_cast<int> (toggleWidth * width), static_cast<int> (toggleHeight * width));
    };

    // Reads the main panel's position, so resized has to place that panel first.
    place (deckToggle, static_cast<float> (mainPanel.getY()) + deckToggleBelowMainTop * width);
    place (barToggle, static_cast<float> (getHeight()) - barToggleAboveBottom * width);
}

} // namespace q570
