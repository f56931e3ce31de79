/*
 * Puts a component in a window whose peer draws nothing but takes part in JUCE's event handling.
 * The mouse methods come down to send, which places the pointer, sets the buttons and hands the
 * peer an event with a time of its own. The peer adds repaint requests to a list that the window
 * owns and takeRepaints empties. Keys and buttons live in JUCE's global modifiers, so the
 * destructor lets go of them before the peer is removed.
 */
#include "tests/editor/support/TestWindow.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace q570::test
{
namespace
{
constexpr auto mouse = juce::MouseInputSource::InputSourceType::mouse;

/** Xlib never frees its tables of names. They would count as leaks if JUCE could unload it at exit. */
[[maybe_unused]] const void* const xlibKeptLoaded = dlopen ("libX11.so.6", RTLD_LAZY);

/** The time that the events carry. It moves only when told to, so that a slow machine clicks as a fast one does. */
juce::int64 eventTimeMs = juce::Time::currentTimeMillis();

// JUCE counts clicks by the time between events, so a jump of ten timeouts ends any series.
void pauseTooLongForADoubleClick()
{
    eventTimeMs += 10 * juce::MouseEvent::getDoubleClickTimeout();
}

class OffScreenPeer final : public juce::ComponentPeer
{
public:
    // The list belongs to the window and has to outlive this peer.
    OffScreenPeer (juce::Component& window, juce::RectangleList<int>& list) : ComponentPeer (window, 0), repaints (list)
    {
        cursorWindow.setSize (1, 1);
        cursorWindow.addToDesktop (juce::ComponentPeer::windowIsTemporary);

        // A real window has JUCE ask the display which keys are down, where none that a test holds is.
        displaysModifiers =
            std::exchange (getNativeRealtimeModifiers, [] { return juce::ModifierKeys::currentModifiers; });
    }

    // Gives back the function that was in place before. With several windows open, the last one
    // made has to go first, or an older function would be put back too early.
    ~OffScreenPeer() override { getNativeRealtimeModifiers = std::move (displaysModifiers); }

    using ComponentPeer::globalToLocal;
    using ComponentPeer::localToGlobal;

    // Nothing is painted; the area is only noted for takeRepaints.
    void repaint (const juce::Rectangle<int>& area) override { repaints.add (area); }
    void setBounds (const juce::Rectangle<int>& area, bool) override { bounds = area; }
    juce::Rectangle<int> getBounds() const override { return bounds; }
    juce::Point<float> localToGlobal (juce::Point<float> p) override { return p + bounds.getPosition().toFloat(); }
    juce::Point<float> globalToLocal (juce::Point<float> p) override { return p - bounds.getPosition().toFloat(); }
    bool contains (juce::Point<int> p, bool) const override { return bounds.withZeroOrigin().contains (p); }
    // JUCE gives a component the keyboard focus only if its peer says that it has the focus.
    bool isFocused() const override { return true; }

    void* getNativeHandle() const override { return cursorWindow.getWindowHandle(); }
    bool isMinimised() const override { return false; }
    bool isFullScreen() const override { return false; }
    bool setAlwaysOnTop (bool) override { return true; }
    OptionalBorderSize getFrameSizeIfPresent() const override { return {}; }
    juce::BorderSize<int> getFrameSize() const override { return {}; }
    juce::StringArray getAvailableRenderingEngines() override { return {}; }
    void setVisible (bool) override {}
    void setTitle (const juce::String&) override {}
    void setMinimised (bool) override {}
    void setFullScreen (bool) override {}
    void setIcon (const juce::Image&) override {}
    void setAlpha (float) override {}
    void toFront (bool) override {}
    void toBehind (ComponentPeer*) override {}
    void grabFocus() override {}
    void performAnyPendingRepaintsNow() override {}
    void textInputRequired (juce::Point<int>, juce::TextInputTarget&) override {}

#if JUCE_MAJOR_VERSION >= 8
    bool isShowing() const override
    {
        return true;
    }
#endif

private:
    juce::Component cursorWindow; ///< Never shown, but JUCE needs a real window on which to change the cursor.
    std::function<juce::ModifierKeys()> displaysModifiers;
    juce::Rectangle<int> bounds;
    juce::RectangleList<int>& repaints;
};
} // namespace

TestWindow::TestWindow (juce::Component& content)
{
    addAndMakeVisible (content);
    setBounds (content.getLocalBounds().withPosition (100, 100));
    setVisible (true);
    // This calls createNewPeer, so the events that moveAway sends have a peer to go to.
    addToDesktop (0);
    moveAway();
}

TestWindow::~TestWindow()
{
    // The modifiers are shared by all windows, so a key or button left down would still be down in
    // the next test.
    holdKeys();
    release();
    moveAway();
    // Removes the peer while the list of repaints it refers to still exists; the base class's
    // destructor would come too late for that.
    removeFromDesktop();
}

juce::ComponentPeer* TestWindow::createNewPeer (int, void*)
{
    return new OffScreenPeer (*this, repaints);
}

// Keeps the window at its content's size. TestPanel depends on it, as it makes its window first
// and sets its own size afterwards.
void TestWindow::childBoundsChanged (juce::Component* content)
{
    setSize (content->getWidth(), content->getHeight());
}

void TestWindow::send (int buttons)
{
    auto& modifiers = juce::ModifierKeys::currentModifiers;

    // JUCE asks the display where the pointer is when it wants to know what is under it.
    juce::Desktop::setMousePosition (localPointToGlobal (pointer));

    // Replaces the buttons but keeps the keys from holdKeys. JUCE tells a press, a drag and a
    // release apart by how the buttons differ from the event before.
    modifiers = modifiers.withoutMouseButtons().withFlags (buttons);
    getPeer()->handleMouseEvent (mouse, pointer.toFloat(), modifiers, juce::MouseInputSource::defaultPressure,
                                 juce::MouseInputSource::defaultOrientation, ++eventTimeMs);
}

void TestWindow::holdKeys (int keys)
{
    auto& modifiers = juce::ModifierKeys::currentModifiers;
    // Replaces the keys held before, so calling it without an argument lets go of them. Buttons
    // stay down, and no event is sent.
    modifiers = modifiers.withOnlyMouseButtons().withFlags (keys);
}

void TestWindow::moveTo (const juce::Component& target)
{
    moveTo (target, target.getLocalBounds().getCentre());
}

void TestWindow::moveTo (const juce::Component& target, juce::Point<int> place)
{
    // The place is converted to the window's coordinates, and moveBy gets what is missing from the
    // pointer's present position.
    moveBy (getLocalPoint (&target, place) - pointer);
}

void TestWindow::moveBy (juce::Point<int> distance)
{
    pointer += distance;
    pauseTooLongForADoubleClick();
    // Sends the buttons that are down once more, which makes the move a drag if there are any.
    send (juce::ModifierKeys::currentModifiers.withOnlyMouseButtons().getRawFlags());
}

void TestWindow::moveAway()
{
    // This is outside the window, so nothing in it is under the mouse. As the window sits at (100,
    // 100), the pointer is at (50, 50) on the display and not off its edge.
    moveTo (*this, { -50, -50 });
}

void TestWindow::press (int button)
{
    send (button);
}

void TestWindow::release()
{
    send (0);
}

void TestWindow::click (const juce::Component& target, int button)
{
    click (target, target.getLocalBounds().getCentre(), button);
}

void TestWindow::click (const juce::Component& target, juce::Point<int> place, int button)
{
    moveTo (target, place);
    press (button);
    release();
}

void TestWindow::doubleClick (const juce::Component& target)
{
    // Only this first click moves the pointer and so jumps ahead in time. The second press comes 2
    // ms after the first, at the same place.
    click (target);
    press();
    release();
}

void TestWindow::drag (const juce::Component& target, juce::Point<int> distance, int button, int steps)
{
    moveTo (target);
    press (button);

    for (int step = 1; step <= steps; ++step)
        moveBy (distance * step / steps - distance * (step - 1) / steps);

    release();
}

void TestWindow::turnWheel (const juce::Component& target, float amount)
{
    moveTo (target);
    // The wheel turns vertically by `amount`; the flags say that it is not reversed, smooth or
    // inertial.
    getPeer()->handleMouseWheel (mouse, pointer.toFloat(), ++eventTimeMs, { 0.0f, amount, false, false, false });
}

void TestWindow::pressKey (const juce::KeyPress& key)
{
    getPeer()->handleKeyPress (key);
}

void TestWindow::type (juce::Slider& slider, const juce::String& text)
{
    slider.showTextBox();

    // JUCE's slider keeps its value label as a child, and it is expected to be the first.
    auto* label = dynamic_cast<juce::Label*> (slider.getChildComponent (0));
    ASSERT_NE (label, nullptr) << slider.getName() << " has no value label";

    label->getCurrentTextEditor()->setText (text, false);
    // False keeps the text that was entered, where true would discard it.
    label->hideEditor (false);
}

juce::RectangleList<int> TestWindow::takeRepaints()
{
    return std::exchange (repaints, {});
}

} // namespace q570::test
