#pragma once

#include "dsp/dynamics/EnvelopeFollower.h"

#include <juce_dsp/juce_dsp.h>

namespace q570
{

/** Downward compression, keyed by an RMS level, with a quadratic soft knee.

    It takes blocks of two channels: `getDetector` turns the key into mean squares, and `sumGainChanges` gives the
    gain changes that they call for.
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

    /** Turns a key into its mean squares. */
    EnvelopeFollower& getDetector() noexcept { return detector; }

    /** The lowest and the highest of some mean squares. */
    struct Range
    {
        double quietest = 0.0, loudest = 0.0;
    };

    /** The gain changes in dB, negative while compressing, that these mean squares call for, added up. */
    float sumGainChanges (std::span<const double> meanSquares, Range) const noexcept;

private:
    float kneeStartDb() const noexcept { return threshold - knee / 2.0f; }
    void updateKneeEdges() noexcept;

    EnvelopeFollower detector;
    float threshold = 0.0f, slope = 0.0f, knee = 0.0f, kneeCurvature = 0.0f;
    double quietBelow = 0.0; ///< A mean square that calls for no gain change, whatever the error of the logarithm.
    double linearFrom = 0.0; ///< The mean square at the knee's end, from which the gain change grows with the level.
};

} // namespace q570
