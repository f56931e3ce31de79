#pragma once

#include "editor/ShowingWatcher.h"

namespace q570
{

/** Does something periodically while a component is on screen, beginning the moment that it appears. */
class ShowingTimer final : public juce::Timer
{
public:
    ShowingTimer (juce::Component& component, int intervalMs, std::function<void()> action)
        : interval (intervalMs),
          tick (std::move (action)),
          watcher (component, [this] (bool on) { run (on); })
    {
    }

    ~ShowingTimer() override { stopTimer(); }

    void timerCallback() override { tick(); }

private:
    void run (bool isShowing)
    {
        stopTimer();

        if (isShowing)
        {
            startTimer (interval);
            tick();
        }
    }

    int interval;
    std::function<void()> tick;
    ShowingWatcher watcher;
};

} // namespace q570
