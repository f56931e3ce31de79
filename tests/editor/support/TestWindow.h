#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace q570::test
{

/** Shows a component in a window that has no picture on any screen, and works it as a user would.

    Events go through JUCE's own dispatch: hit tests, listeners, enter and exit, double clicks. Places are relative to
    the component that is named, but the event goes to whatever lies there. It needs a display for the mouse pointer.
*/
class TestWindow final : public juce::Component
{
public:
    static constexpr int left = juce::ModifierKeys::leftButtonModifier, right = juce::ModifierKeys::rightButtonModifier;
    static constexpr int shift = juce::ModifierKeys::shiftModifier, ctrl = juce::ModifierKeys::ctrlModifier;
    static constexpr int alt = juce::ModifierKeys::altModifier;

    /** The window follows the size of `content`. */
    explicit TestWindow (juce::Component& content);
    ~TestWindow() override;

    /** The modifier keys that are down from now on. */
    void holdKeys (int keys = 0);

    void moveTo (const juce::Component&);
    void moveTo (const juce::Component&, juce::Point<int> place);
    void moveBy (juce::Point<int> distance);
    void moveAway();
    void press (int button = left);
    void release();

    void click (const juce::Component&, int button = left);
    void click (const juce::Component&, juce::Point<int> place, int button = left);
    void doubleClick (const juce::Component&);
    /** Presses on the component's centre and moves by `distance` in `steps` events. */
    void drag (const juce::Component&, juce::Point<int> distance, int button = left, int steps = 2);
    void turnWheel (const juce::Component&, float amount);

    /** A key as the window's peer takes it from the system: the component with the focus gets it first. */
    void pressKey (const juce::KeyPress&);

    /** Opens the slider's value label, and enters `text` in it. */
    static void type (juce::Slider&, const juce::String& text);

    /** What has asked to be repainted since the last call, relative to the content. */
    juce::RectangleList<int> takeRepaints();

private:
    juce::ComponentPeer* createNewPeer (int styleFlags, void*) override;
    void childBoundsChanged (juce::Component*) override;
    void send (int buttons);

    juce::Point<int> pointer;
    juce::RectangleList<int> repaints;
};

} // namespace q570::test
