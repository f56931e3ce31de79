#pragma once

#include "dsp/effects/W_314.h"

namespace q570
{

/** The tape delay as the user works it, and behind it a second DLY unit that is set to pass its input. */
class DelayStage
{
public:
    explicit DelayStage (stk::DSPContext&);

    void prepare (const juce::dsp::ProcessSpec&);
    void skipSmoothing() noexcept;

    /** The stage has not been running, so the echoes that it holds must not be heard. */
    void interrupt() noexcept { interrupted = true; }

    void setOn (bool shouldBeOn) noexcept { on = shouldBeOn; }

    /** 0, 1 and 2 are 7.5, 15 and 30 ips. */
    void setSpeed (int rate) noexcept;
    void setFeedback (float percent) noexcept { dlyUnit.setFeedback (percent / 100.0f * 0.7f); }
    void setOffset (float centiseconds) noexcept;
    void setBlend (float percent) noexcept { dlyUnit.setBlend (percent / 100.0f); }
    void setLowPassCutoff (float hz) noexcept { dlyUnit.setLowPassCutoff (hz); }
    void setHighPassCutoff (float hz) noexcept { dlyUnit.setHighPassCutoff (hz); }

    /** For every block, whether or not the stage will process it. */
    void advanceBlend (int numSamples) noexcept;
    void process (juce::AudioBuffer<double>&) noexcept;

private:
    W_314 dlyUnit, dlyUnit2;
    bool on = false, interrupted = false;
};

} // namespace q570
