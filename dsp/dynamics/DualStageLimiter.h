#pragma once

#include "dsp/dynamics/CompressorStage.h"

#include <juce_dsp/juce_dsp.h>

namespace q570
{

/** A limiter without look-ahead: a fixed 4:1 stage at -1 dB takes the weight off a 1000:1 stage that acts at once. */
class DualStageLimiter
{
public:
    DualStageLimiter() noexcept;

    void prepare (const juce::dsp::ProcessSpec&) noexcept;

    /** Makes both stages forget the level. */
    void reset() noexcept;

    /** These belong to the second stage, and start at 0 dB and 100 ms. */
    void setThreshold (double dB) noexcept { secondStage.setThreshold (dB); }
    void setRelease (double ms) noexcept { secondStage.setRelease (ms); }

    /** Returns whether it changed the block: false where neither stage reached its threshold. */
    bool process (juce::AudioBuffer<double>&) noexcept;

private:
    // A stage leaves nothing to chance when it processes whole blocks, so any seed will do.
    CompressorStage firstStage { RandomSource { 0 } }, secondStage { RandomSource { 0 } };
};

} // namespace q570
