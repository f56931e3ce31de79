#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

namespace q570
{

/** Opens a popup again when the framework closed it by itself, at once after the user opened it.

    The framework closes its popups whenever the process has lost the keyboard focus, even for a moment, and a window
    manager may take the focus away for a moment just then, as it settles the focus after the popup before: the click
    that opened the popup would seem to have done nothing. A popup that has been open for a short while stays as the
    user leaves it.
*/
class SteadyPopup final : private juce::Timer
{
public:
    /** `isOpen` tells whether the popup is still open; `open` opens it again. */
    SteadyPopup (std::function<bool()> isOpen, std::function<void()> open);

    /** Right after the popup has been opened from a click on `openedFrom`; `open` may call it too, to no effect. */
    void watch (juce::Component& openedFrom);

private:
    void timerCallback() override;

    juce::Component::SafePointer<juce::Component> owner;
    std::function<bool()> isOpen;
    std::function<void()> open;
    double watchedSince = 0.0, focusLostAt = 0.0;
    juce::Time pressBefore;
    bool isWaitingForFocus = false, isReopening = false;
    int reopenings = 0;
};

/** A combo box whose list stays open when the framework would close it as it opens. */
class SteadyComboBox final : public juce::ComboBox
{
public:
    // Its arrow keys would step through the presets after any click in the window.
    SteadyComboBox() { setWantsKeyboardFocus (false); }

    void showPopup() override
    {
        ComboBox::showPopup();
        steadiness.watch (*this);
    }

private:
    SteadyPopup steadiness { [this] { return isPopupActive(); }, [this] { showPopup(); } };
};

} // namespace q570
