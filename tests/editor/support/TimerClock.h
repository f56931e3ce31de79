/*
 * Simulates the passing of milliseconds for a juce::MultiTimer: advance() counts how long each
 * running timer has run and calls timerCallback() directly once a count reaches the timer's
 * interval.
 */
#pragma once

#include <juce_events/juce_events.h>

#include <array>

namespace q570::test
{

/** Calls a MultiTimer's running timers when they would be due, without waiting. */
class TimerClock
{
public:
    explicit TimerClock (juce::MultiTimer& timersToRun) : timers (timersToRun) {}

    void advance (int milliseconds)
    {
        for (int now = 0; now < milliseconds; ++now)
        {
            // Counting ends before the first callback, so a timer that a callback starts gets its
            // first count in the next millisecond.
            for (int id = 0; id < timerCount; ++id)
                elapsedOf (id) = timers.isTimerRunning (id) ? elapsedOf (id) + 1 : 0;

            for (int id = 0; id < timerCount; ++id)
            {
                if (timers.isTimerRunning (id) && elapsedOf (id) >= timers.getTimerInterval (id))
                {
                    elapsedOf (id) = 0;
                    timers.timerCallback (id);
                }
            }
        }
    }

    bool isIdle() const
    {
        for (int id = 0; id < timerCount; ++id)
            if (timers.isTimerRunning (id))
                return false;

        return true;
    }

private:
    // IDs from 20 up are neither called nor seen by isIdle().
    static constexpr int timerCount = 20;

    int& elapsedOf (int id) { return elapsed[static_cast<size_t> (id)]; }

    juce::MultiTimer& timers;
    std::array<int, timerCount> elapsed {};
};

} // namespace q570::test
