#pragma once

#include "dsp/dynamics/EnvelopeFollower.h"

#include <juce_dsp/juce_dsp.h>

namespace q570
{

/** One channel of downward compression, keyed by an RMS level, with a quadratic soft knee. */
class LevelCompressor
{
public:
    void prepare (const juce::dsp::ProcessSpec& spec) noexcept { detector.prepare (spec); }

    void setThreshold (double dB) noexcept { threshold = dB; }
    void setRatio (double newRatio) noexcept { ratio = newRatio; }
    void setKnee (double widthDb) noexcept { knee = widthDb; }
    void setAttack (double ms) noexcept { detector.setAttack (ms); }
    void setRelease (double ms) noexcept { detector.setRelease (ms); }

    /** Takes the next sample of the key, and returns the linear gain that it calls for. */
    double computeGain (double key) noexcept;

    double processSample (double key, double input) noexcept { return input * computeGain (key); }

    /** In dB; negative while compressing. */
    float getLastGainChange() const noexcept { return lastGainChange; }

private:
    float gainChangeAt (double levelDb) const noexcept;

    EnvelopeFollower detector;
    double threshold = 0.0, ratio = 1.0, knee = 0.0;
    float lastGainChange = 0.0f;
};

} // namespace q570
