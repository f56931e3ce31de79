#pragma once

#include "dsp/dynamics/Ballistics.h"
#include "dsp/dynamics/CrestFactorDetector.h"
#include "dsp/dynamics/LevelType.h"
#include "dsp/dynamics/OnePoleFollower.h"
#include "dsp/util/Buffers.h"
#include "dsp/util/FastMath.h"
#include "dsp/util/Loops.h"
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

    /** `processSample` for each sample of a block, in place, which also gives each sample's linear gain. Returns false,
        with the gains untouched, where the whole block kept a gain of 1.
    */
    bool process (int channel, std::span<const double> key, std::span<double> samples, std::span<float> gains) noexcept;

    /** `processSample` for as long as the gain stays at 1, which leaves the input as it is. Returns how many
        samples of the key that was. */
    size_t followWhileIdle (int channel, std::span<const double> key) noexcept;

    /** The stage as a limiter takes it: a hard knee, without regard to mode, range or programme. It is little enough to
        copy for each pass, which keeps it in registers.
    */
    struct HardKnee
    {
        /** Compresses at most a `Chunk` of frames by their own level, in place. Mono goes down both lanes, and the left
            one is kept.
        */
        void process (std::span<double> left, std::span<double> right) noexcept
        {
            levelType == LevelType::rms ? process<LevelType::rms> (left, right)
                                        : process<LevelType::peak> (left, right);
        }

        /** `process` in two passes: first the detector, whose recursion waits on itself, then the gains, which need not
            wait on each other, and so overlap.
        */
        template <LevelType type>
        void process (std::span<double> left, std::span<double> right) noexcept
        {
            // Each frame's state, left then right, where the gains can read them as a row of levels.
            alignas (Frame) std::array<double, 2 * chunkSize> levels;
            Frame loudestState = 0.0;

            for (size_t i = 0; i < left.size(); ++i)
            {
                detectorState = ballistics.follow (detectorState, rectify (makeFrame (left[i], right[i]), type));
                detectorState.copyToRawArray (&levels[2 * i]);
                loudestState = Frame::max (loudestState, detectorState);
            }

            // Every frame then passes as it came.
            const auto loudest = toLevel (std::max (channelOf (loudestState, 0), channelOf (loudestState, 1)), type);

            if (loudest <= thresholdLinear) [[likely]]
                return;

            hasActed = true;

            // Both channels' gains in one loop, interleaved as the frames are.
            const std::span frameLevels { levels.data(), 2 * left.size() };
            std::array<float, 2 * chunkSize> gains;

            if constexpr (type == LevelType::rms)
                for (auto& level : frameLevels)
                    level = toLevel (level, type);

            // Past the range of `finePow`, which no level short of 180 dB over its threshold reaches.
            if (loudest * thresholdInverse > largestOver) [[unlikely]]
                for (size_t i = 0; i < frameLevels.size(); ++i)
                    gains[i] = static_cast<float> (libraryGainAt (frameLevels[i]));
            else
                gainsFor (frameLevels, gains.data());

            // A frame below the threshold is multiplied by gains of exactly 1.
            for (size_t i = 0; i < left.size(); ++i)
            {
                const auto leftOut = left[i] * gains[2 * i], rightOut = right[i] * gains[2 * i + 1];
                right[i] = rightOut;
                left[i] = leftOut;
            }
        }

        /** The gain for each level, in single precision, which is close enough for a gain and lets the loop take
            eight at a time. None of the levels may lie more than `largestOver` over the threshold. The power of 1 is
            exactly 1.
        */
        void gainsFor (std::span<const double> levels, float* gains) const noexcept
        {
            std::array<float, 2 * chunkSize> overs;

            // A level at or below the threshold gives a quotient that rounds to at most 1, and so does 0 over a
            // threshold of 0, whose quotient is not a number: each then gets exactly 1.
            for (size_t i = 0; i < levels.size(); ++i)
            {
                const auto over = static_cast<float> (levels[i] * thresholdInverse);
                overs[i] = over > 1.0f ? over : 1.0f;
            }

            const auto power = static_cast<float> (slope);

            for (size_t i = 0; i < levels.size(); ++i)
                gains[i] = finePow (overs[i], power);
        }

        double libraryGainAt (double level) const noexcept
        {
            return level > thresholdLinear ? std::pow (level * thresholdInverse, slope) : 1.0;
        }

        static constexpr double largestOver = 0x1p30;

        Ballistics::Coefficients ballistics;
        LevelType levelType;
        double thresholdLinear, thresholdInverse, slope;
        Frame detectorState;
        bool hasActed; ///< Whether the level went above the threshold, without which every frame passed as it came.
    };

    /** For a pass that runs several stages: take the stage, process the block with it, then give it back. */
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
    void updateParameters() noexcept;

    template <LevelType>
    size_t followWhileIdle (int channel, std::span<const double> key) noexcept;

    bool isInKnee (double levelDb) const noexcept;
    float kneeInterpolate (float slope) const noexcept;
    /** At most a `Chunk` of samples, the first of which needs a gain. */
    void
    processChunk (int channel, std::span<const double> key, std::span<double> samples, std::span<float> gains) noexcept;

    /** The linear gains of the compressor for at most a `Chunk` of levels, which keep the last as `applyGainDb` does. */
    void
    compressorGains (std::span<const double> levels, std::span<const double> levelsDb, std::span<float> gains) noexcept;

    /** The gain in dB, rounded to single precision, for a level in the mode. */
    float gainDbAt (double level, double levelDb) const noexcept;
    /** Limits a gain to the range, and keeps it as the last gain, which it returns in linear terms. */
    float applyGainDb (float gainDb) noexcept;

    /** The gain in dB of the compressor, rounded to single precision. */
    float compressorGainDb (double level, double levelDb) const noexcept;
    double expanderGain (double level, double levelDb) const noexcept;

    double roundedDbOf (double level) const noexcept;
    /** Whether the idle loop goes on with the next sample, or stops for the work of this one. */
    enum class Idling
    {
        goesOn,
        stops
    };

    Idling idleIntoDecibelOf (double level) noexcept;
    bool isAboveVariationGate (double level) const noexcept;
    /** `gainDbNow` gives the gain in dB of the present sample, which only a time that is drawn needs. */
    template <typename GainDb>
    void varyTimes (double roundedDb, bool isAboveGate, GainDb&& gainDbNow) noexcept;

    Mode mode = Mode::compressor;
    double threshold = 0.0, ratio = 1.0, attack = 1.0, release = 100.0, knee = 0.0, range = 50.0;
    double thresholdLinear = 1.0, thresholdInverse = 1.0, ratioInverse = 1.0, idleBelow = 1.0;
    float rangeLimitGain = 0.0f; ///< The gain at the end of the range.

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
