#pragma once

#include "editor/PluginEditor.h"
#include "tests/editor/support/GestureLog.h"
#include "tests/editor/support/TestWindow.h"
#include "tests/support/application/Track.h"

#include <optional>

namespace q570::test
{

/** The first component of a type below `parent`, with that name if one is given; null if there is none. */
template <typename Type>
Type* findBelow (const juce::Component& parent, const juce::String& name = {})
{
    for (auto* child : parent.getChildren())
    {
        if (auto* match = dynamic_cast<Type*> (child); match != nullptr && (name.isEmpty() || child->getName() == name))
            return match;

        if (auto* match = findBelow<Type> (*child, name))
            return match;
    }

    return nullptr;
}

/** State entries with their values. */
using Entries = std::vector<std::pair<const char*, juce::var>>;

inline const Entries bothSections { { keys::lowerBarExpanded, 2 } };

/** Leaving the deck out spares a test the decoding of its reels. */
inline const Entries mainPanelOnly { { keys::deckExpanded, 1 } };
inline const Entries mainPanelAndBar { { keys::deckExpanded, 1 }, { keys::lowerBarExpanded, 2 } };

/** A track whose plug-in has its window open, with the means to work it by the places of its design. */
class OpenEditor
{
public:
    explicit OpenEditor (const Entries& = mainPanelOnly, const Settings& = {}, Format = {});
    ~OpenEditor();

    void open();
    void close();

    template <typename Type>
    Type& find (const juce::String& name = {}) const
    {
        if (auto* found = findBelow<Type> (*editor, name))
            return *found;

        throw std::runtime_error ("The editor has no such component " + name.toStdString());
    }

    MSlider& slider (Param param) const { return find<MSlider> (keyOf (param)); }

    /** Clicks whatever lies at `fractions` of an area of a panel. */
    template <typename Panel>
    void click (const DesignArea& area, juce::Point<float> fractions = { 0.5f, 0.5f })
    {
        clickIn (find<Panel>(), area, fractions);
    }

    void openSettingsMenu() const;
    void clickDeckToggle();
    void clickBarToggle();
    void finishTransition();

    /** Ticks each of the slow timers once, in the order in which two seconds would bring them. */
    void letTimePass();

    float get (Param) const;
    juce::var entry (const char* key) const { return state.getStateValue (key); }
    GestureLog listenTo (Param) const;

    Track track;
    PluginProcessor& processor = track.processor;
    PluginState& state = processor.getState();

    std::unique_ptr<PluginEditor> editor;
    std::optional<TestWindow> window;

private:
    void clickIn (juce::Component& panel, const DesignArea&, juce::Point<float> fractions);
};

/** Chooses an item of the pop-up menu that is open. */
void chooseFromMenu (const juce::String& itemText);

/** The title of the dialog or menu in front, once those on their way have arrived; nothing if there is none. */
std::optional<juce::String> getDialogTitle();

/** Ends the dialog in front as its button with that result would. */
void answerDialog (int result);

} // namespace q570::test
