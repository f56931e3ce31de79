#include "editor/controls/SteadyPopup.h"

namespace q570
{
namespace
{
constexpr int checkIntervalMs = 10;

// Quicker than anyone can open a popup and then turn to another window; long enough for a window manager.
constexpr double settlingMs = 300.0, focusPatienceMs = 1000.0;
constexpr int mostReopenings = 3;

double now()
{
    return juce::Time::getMillisecondCounterHiRes();
}

juce::Time lastPress()
{
    return juce::Desktop::getInstance().getMainMouseSource().getLastMouseDownTime();
}
} // namespace

SteadyPopup::SteadyPopup (std::function<bool()> popupIsOpen, std::function<void()> openPopup)
    : isOpen (std::move (popupIsOpen)),
      open (std::move (openPopup))
{
}

void SteadyPopup::watch (juce::Component& openedFrom)
{
    if (isReopening)
        return;

    owner = &openedFrom;
    reopenings = 0;
    watchedSince = now();
    pressBefore = lastPress();
    isWaitingForFocus = false;
    startTimer (checkIntervalMs);
}

void SteadyPopup::timerCallback()
{
    if (isWaitingForFocus)
    {
        if (juce::Process::isForegroundProcess())
        {
            isWaitingForFocus = false;
            watchedSince = now();
            pressBefore = lastPress();
            ++reopenings;

            isReopening = true;
            open();
            isReopening = false;
        }
        else if (now() - focusLostAt > focusPatienceMs)
        {
            stopTimer();
        }
        else if (auto* peer = owner != nullptr ? owner->getPeer() : nullptr)
        {
            // The user has just clicked this window, and the focus went to none.
            peer->grabFocus();
        }
    }
    else if (now() - watchedSince > settlingMs)
    {
        stopTimer();
    }
    else if (! isOpen())
    {
        // A popup that closed while the process kept its focus, or after a click, was closed by the user.
        if (juce::Process::isForegroundProcess() || lastPress() != pressBefore || reopenings == mostReopenings)
        {
            stopTimer();
        }
        else
        {
            isWaitingForFocus = true;
            focusLostAt = now();
        }
    }
}

} // namespace q570
