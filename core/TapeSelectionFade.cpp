#include "core/TapeSelectionFade.h"

#include "dsp/util/Levels.h"

namespace q570
{

namespace
{
constexpr int stepIntervalMs = 30;
constexpr float gainStep = 0.1f;
constexpr float fadeSwitchLevel = -6.0f;
} // namespace

TapeSelectionFade::TapeSelectionFade (std::function<void()> apply) : applyTapeSelection (std::move (apply)) {}

TapeSelectionFade::~TapeSelectionFade()
{
    stopTimer();
}

void TapeSelectionFade::startTapeSelectionFade()
{
    const juce::ScopedLock scope (lock);
    falling = true;
    startTimer (stepIntervalMs);
}

void TapeSelectionFade::cancel()
{
    const juce::ScopedLock scope (lock);
    falling = false;
    fadeGain = 1.0f;
    stopTimer();
}

void TapeSelectionFade::timerCallback()
{
    const juce::ScopedLock scope (lock);
    const auto gain = std::clamp (getFadeGain() + (falling ? -gainStep : gainStep), 0.0f, 1.0f);
    fadeGain = gain;

    if (falling && gain <= dbToGain (fadeSwitchLevel))
    {
        falling = false;
        applyTapeSelection();
    }
    else if (gain == 1.0f)
    {
        stopTimer();
    }
}

} // namespace q570
