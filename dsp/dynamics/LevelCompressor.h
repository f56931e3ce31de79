#pragma once

#include "dsp/dynamics/EnvelopeFollower.h"

#include <juce_dsp/juce_dsp.h>

namespace q570
{

/** Downward compression, keyed by an RMS level, with a quadratic soft knee.

    It takes one channel sample by sample, or blocks of two through `getDetector` and `sumGainChanges`.
 */
class LevelCompressor
{
public:
    LevelCompressor() noexcept;

    void prepare (const juce::dsp::ProcessSpec& spec) noexcept { detector.prepare (spec); }

    void setThreshold (double dB) noexcept;
    void setRatio (double ratio) noexcept { slope = 1.0f / static_cast<float> (ratio) - 1.0f; }
    void setKnee (double widthDb) noexcept;
    void setAttack (double ms) noexcept { detector.setAttack (ms); }
    void setRelease (double ms) noexcept { detector.setRelease (ms); }

    /** Takes the next sample of the key, and returns the linear gain that it calls for. */
    double computeGain (double key) noexcept;

    double processSample (double key, double input) noexcept { return input * computeGain (key); }

    /** In dB; negative while compressing. */
    float getLastGainChange() const noexcept { return lastGainChange; }

    /** Turns a key into its mean squares. */
    EnvelopeFollower& getDetector() noexcept { return detector; }

    /** The gain changes in dB that these mean squares call for, added up. */
    float sumGainChanges (std::span<const double> meanSquares) const noexcept;

    /** The lowest and the highest of some mean squares. */
    struct Range
    {
        double quietest = 0.0, loudest = 0.0;
    };

    /** `sumGainChanges`, where the range of the mean squares is already known. */
    float sumGainChanges (std::span<const double> meanSquares, Range) const noexcept;

private:
    float gainChangeAt (float levelDb) const noexcept;
    float kneeStartDb() const noexcept { return threshold - knee / 2.0f; }
    void updateKneeEdges() noexcept;

    EnvelopeFollower detector;
    float threshold = 0.0f, slope = 0.0f, knee = 0.0f, kneeCurvature = 0.0f;
    float lastGainChange = 0.0f;
    double quietBelow = 0.0; ///< A mean square that calls for no gain change, whatever the error of the logarithm.
    double linearFrom = 0.0; ///< The mean square at the knee's end, from which the gain change grows with the level.
};

} // namespace q570
