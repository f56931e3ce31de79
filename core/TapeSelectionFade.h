#pragma once

#include <juce_events/juce_events.h>

namespace q570
{

/** Dips the output in 30 ms steps, has the tape selection changed at -6 dB, and brings the output back. */
class TapeSelectionFade final : public juce::Timer
{
public:
    explicit TapeSelectionFade (std::function<void()> applyTapeSelection);
    ~TapeSelectionFade() override;

    /** A fade that is under way falls again from where it is. */
    void startTapeSelectionFade();

    /** Returns to full gain at once, without changing the selection. */
    void cancel();

    /** The one call for the audio thread. */
    float getFadeGain() const noexcept { return fadeGain.load (std::memory_order_relaxed); }

    void timerCallback() override;

private:
    std::function<void()> applyTapeSelection;
    std::atomic<float> fadeGain { 1.0f };
    bool falling = false;

    // A host may prepare, and so cancel, on a thread of its own.
    juce::CriticalSection lock;
};

} // namespace q570
