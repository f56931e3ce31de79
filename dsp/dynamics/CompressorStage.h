#pragma once

#include "dsp/dynamics/Ballistics.h"
#include "dsp/dynamics/CrestFactorDetector.h"
#include "dsp/dynamics/LevelType.h"
#include "dsp/dynamics/OnePoleFollower.h"
#include "dsp/util/Buffers.h"
#include "dsp/util/RandomSource.h"

#include <juce_dsp/juce_dsp.h>

#include <span>

namespace q570
{

/** A keyed compressor or expander with a soft knee, a limited range, and times that can follow the programme. */
class CompressorStage
{
public:
    enum class Mode
    {
        compressor = 0,
        expander = 1
    };

    explicit CompressorStage (RandomSource) noexcept;

    void prepare (const juce::dsp::ProcessSpec&) noexcept;

    /** Makes the detector forget the level. */
    void reset() noexcept;

    /** Each of these also returns the detector from any automatic or varied times to the set ones. */
    void setThreshold (double dB) noexcept;
    void setRatio (double) noexcept;
    void setAttack (double ms) noexcept;
    void setRelease (double ms) noexcept;
    void setKnee (double widthDb) noexcept;
    void setRange (double maxReductionDb) noexcept;
    void setMode (Mode) noexcept;

    void setLevelType (LevelType type) noexcept { levelType = type; }

    /** The time constant of the detector's Ballistics; 100 by default. */
    void setDetectorConstant (float constant) noexcept { ballistics.setTimeConstant (constant); }

    /** An automatic time is the one that `updateAutomaticTimes` finds, multiplied by its scale. */
    void setAutoAttack (bool isAutomatic) noexcept { autoAttack = isAutomatic; }
    void setAutoRelease (bool isAutomatic) noexcept { autoRelease = isAutomatic; }
    void setAttackScale (float scale) noexcept { attackScale = scale; }
    void setReleaseScale (float scale) noexcept { releaseScale = scale; }
    bool hasAutomaticTimes() const noexcept { return autoAttack || autoRelease; }

    /** Shortens a time that is not automatic by a random amount whenever the level turns round. */
    void setProgramDependentAttack (bool shouldVary) noexcept { programDependentAttack = shouldVary; }
    void setProgramDependentRelease (bool shouldVary) noexcept { programDependentRelease = shouldVary; }

    /** Takes the automatic times, if any, from the crest factor of the coming block's key, mixed to one channel. */
    void updateAutomaticTimes (std::span<const double> monoKey) noexcept;

    /** Returns `input` at the gain that the level of `key` calls for. */
    double processSample (int channel, double key, double input) noexcept;

    /** `processSample` for as long as the gain stays at 1, which leaves the input as it is. Returns how many
        samples of the key that was. */
    size_t followWhileIdle (int channel, std::span<const double> key) noexcept;

    /** What `processBlock` needs of a stage: little enough to copy for each pass, which keeps it in registers. */
    struct HardKnee
    {
        Frame tick (Frame input) noexcept
        {
            return levelType == LevelType::rms ? tick<LevelType::rms> (input) : tick<LevelType::peak> (input);
        }

        /** `tick` for one level type, which asks for it once a frame rather than once for each step and channel. */
        template <LevelType type>
        Frame tick (Frame input) noexcept
        {
            detectorState = ballistics.follow (detectorState, rectify (input, type));
            const auto left = toLevel (channelOf (detectorState, 0), type);
            const auto right = toLevel (channelOf (detectorState, 1), type);

            if (std::max (left, right) <= thresholdLinear) [[likely]]
                return input;

            hasActed = true;
            return input * makeFrame (gainAt (left), gainAt (right));
        }

        double gainAt (double level) const noexcept
        {
            return level > thresholdLinear ? std::pow (level * thresholdInverse, slope) : 1.0;
        }

        Ballistics::Coefficients ballistics;
        LevelType levelType;
        double thresholdLinear, thresholdInverse, slope;
        Frame detectorState;
        bool hasActed; ///< Whether the level went above the threshold, without which every frame passed as it came.
    };

    /** Compresses a block by its own level, with a hard knee and without regard to mode, range or programme. */
    void processBlock (juce::AudioBuffer<double>&) noexcept;

    /** For a pass that runs several stages: take the stage, tick it through the block, then give it back. */
    HardKnee takeHardKnee() const noexcept
    {
        return { ballistics.getCoefficients(),
                 levelType,
                 thresholdLinear,
                 thresholdInverse,
                 ratioInverse - 1.0,
                 detectorState,
                 false };
    }

    void giveBack (const HardKnee& stage) noexcept { detectorState = stage.detectorState; }

    /** The linear gain of the last `processSample`. */
    float getLastGain() const noexcept { return lastGain; }

    /** Whether the range held back the reduction in the last `processSample`. */
    bool isRangeLimited() const noexcept { return rangeLimited; }

private:
    double hardKneeGain (double level, double slope) const noexcept
    {
        return level > thresholdLinear ? std::pow (level * thresholdInverse, slope) : 1.0;
    }

    void updateParameters() noexcept;

    template <LevelType>
    size_t followWhileIdle (int channel, std::span<const double> key) noexcept;

    bool isInKnee (double levelDb) const noexcept;
    float kneeInterpolate (float slope) const noexcept;
    double compressorGain (double level, double levelDb) const noexcept;
    double expanderGain (double level, double levelDb) const noexcept;

    double roundedDbOf (double level) const noexcept;
    bool stepsRoundedLevel (double level) noexcept;
    bool isAboveVariationGate (double level) const noexcept;
    void varyTimes (double roundedDb, bool isAboveGate, float gainDb) noexcept;

    Mode mode = Mode::compressor;
    double threshold = 0.0, ratio = 1.0, attack = 1.0, release = 100.0, knee = 0.0, range = 50.0;
    double thresholdLinear = 1.0, thresholdInverse = 1.0, ratioInverse = 1.0, idleBelow = 1.0;

    LevelType levelType = LevelType::peak;
    Ballistics ballistics { 100.0f };
    Frame detectorState = 0.0;

    bool autoAttack = false, autoRelease = false;
    float attackScale = 0.9f, releaseScale = 0.9f;
    CrestFactorDetector crestFactor;
    OnePoleFollower attackAverage, releaseAverage;

    bool programDependentAttack = false, programDependentRelease = false;
    bool levelIsRising = false;
    double previousLevelDb = -999.0;
    juce::Range<double> previousLevels; ///< The linear levels that round to `previousLevelDb`.
    RandomSource random;

    float lastGain = 0.0f;
    bool rangeLimited = false;
};

} // namespace q570
