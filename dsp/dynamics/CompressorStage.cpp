#include "dsp/dynamics/CompressorStage.h"

#include "dsp/util/Kernel.h"
#include "dsp/util/Levels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <type_traits>

namespace q570
{

namespace
{
constexpr double lowestThresholdDb = -200.0;

/** Gains within this many dB of 1 are worked out by the library's functions. */
constexpr float nearUnityDb = 1.0e-3f;

constexpr auto dbPerOctave = 20.0 * std::numbers::ln2 / std::numbers::ln10;

/** `gainToDb` by way of the quicker logarithm, without a branch. */
double decibelsOf (double level) noexcept
{
    constexpr auto quietest = 1.0e-5; // -100 dB
    const auto dB = std::max (dbPerOctave * preciseLog2 (std::max (level, quietest)), -100.0);
    return level > quietest ? dB : -100.0;
}

/** A condition as a number, which a loop can gather where it cannot gather `bool`. */
constexpr int flag (bool condition) noexcept
{
    return static_cast<int> (condition);
}

/** Whether `gainOfDb` takes the library's function for a gain: one near 1, or 0. */
bool needsLibraryGain (float decibels) noexcept
{
    return decibels > -nearUnityDb || decibels <= -100.0f;
}

/** `dbToGain` in single precision by way of a power of two that is within 3e-7 of it, and vectorises. */
float quickGainOfDb (float decibels) noexcept
{
    constexpr auto octavesPerDb = static_cast<float> (1.0 / dbPerOctave);
    return fineExp2 (decibels * octavesPerDb);
}

/** `dbToGain` in single precision by way of the quicker power, except near 1. */
float gainOfDb (float decibels) noexcept
{
    return needsLibraryGain (decibels) ? dbToGain (decibels) : quickGainOfDb (decibels);
}

// The times vary only above this level, and the less the nearer the gain comes to this reduction.
constexpr double variationGateDb = -60.0;
constexpr float variationSpanDb = 20.0f;

/** The linear levels at which a level's rounding to whole decibels changes, for each whole decibel from -100 to 100 dB,
    which holds every level below -100 dB and every sample up to 1000. A level crosses them far more often than a
    logarithm is worth working out.
*/
class WholeDecibels
{
public:
    static constexpr int lowest = -100, highest = 100;

    WholeDecibels() noexcept
    {
        for (int dB = lowest; dB <= highest + 1; ++dB)
            lowerEdges[indexOf (dB)] = dbToGain (dB - 0.5);
    }

    static bool holds (double roundedDb) noexcept { return roundedDb >= lowest && roundedDb <= highest; }

    /** The levels that round to a whole decibel that it holds: from half a decibel below it up to half above. */
    juce::Range<double> levelsOf (int roundedDb) const noexcept
    {
        return { lowerEdges[indexOf (roundedDb)], lowerEdges[indexOf (roundedDb + 1)] };
    }

    /** The whole decibel that a level rounds to, if it holds it, found by stepping from `nearDb`. A level moves a
        decibel or two at a time, and most often one up or down, which takes no branch to guess which.
    */
    std::optional<int> roundedNear (int nearDb, double level) const noexcept
    {
        auto dB = nearDb + static_cast<int> (level >= levelsOf (nearDb).getEnd())
                  - static_cast<int> (level < levelsOf (nearDb).getStart());

        if (! holds (dB) || ! levelsOf (dB).contains (level))
        {
            for (dB = nearDb; level >= levelsOf (dB).getEnd() && dB < highest;)
                ++dB;

            while (level < levelsOf (dB).getStart() && dB > lowest)
                --dB;
        }

        return levelsOf (dB).contains (level) ? std::optional { dB } : std::nullopt;
    }

private:
    static size_t indexOf (int dB) noexcept { return static_cast<size_t> (dB - lowest); }

    std::array<double, highest - lowest + 2> lowerEdges;
};

const WholeDecibels wholeDecibels;

/** The linear levels that round to a whole number of decibels. */
juce::Range<double> levelsRoundingTo (double roundedDb) noexcept
{
    if (! WholeDecibels::holds (roundedDb))
        return { dbToGain (roundedDb - 0.5), dbToGain (roundedDb + 0.5) };

    return wholeDecibels.levelsOf (static_cast<int> (roundedDb));
}
} // namespace

CompressorStage::CompressorStage (RandomSource source) noexcept : random (source)
{
    updateParameters();
}

void CompressorStage::prepare (const juce::dsp::ProcessSpec& spec) noexcept
{
    crestFactor.prepare (spec.sampleRate);
    ballistics.setSampleRate (spec.sampleRate);
    reset();
    updateParameters();
}

void CompressorStage::reset() noexcept
{
    detectorState = 0.0;
}

void CompressorStage::setThreshold (double dB) noexcept
{
    threshold = dB;
    updateParameters();
}

void CompressorStage::setRatio (double newRatio) noexcept
{
    ratio = newRatio;
    updateParameters();
}

void CompressorStage::setAttack (double ms) noexcept
{
    attack = ms;
    updateParameters();
}

void CompressorStage::setRelease (double ms) noexcept
{
    release = ms;
    updateParameters();
}

void CompressorStage::setKnee (double widthDb) noexcept
{
    knee = widthDb;
    updateParameters();
}

void CompressorStage::setRange (double maxReductionDb) noexcept
{
    range = maxReductionDb;
    updateParameters();
}

void CompressorStage::setMode (Mode newMode) noexcept
{
    mode = newMode;
    updateParameters();
}

void CompressorStage::updateParameters() noexcept
{
    thresholdLinear = juce::Decibels::decibelsToGain (threshold, lowestThresholdDb);
    thresholdInverse = 1.0 / thresholdLinear;
    ratioInverse = 1.0 / ratio;
    rangeLimitGain = static_cast<float> (dbToGain (-range));
    idleBelow = mode == Mode::compressor ? std::min (dbToGain (threshold - knee / 2.0), thresholdLinear) : 0.0;
    ballistics.setAttack (attack);
    ballistics.setRelease (release);
}

void CompressorStage::updateAutomaticTimes (std::span<const double> monoKey) noexcept
{
    if (! hasAutomaticTimes() || monoKey.empty())
        return;

    crestFactor.process (monoKey);

    const auto attackMs = attackAverage.process (crestFactor.getAverageAttack()) * 1000.0;
    const auto releaseMs = releaseAverage.process (crestFactor.getAverageRelease()) * 1000.0;

    if (autoAttack)
        ballistics.setNominalAttack (attackScale * attackMs * 2.0);

    if (autoRelease)
        ballistics.setNominalRelease (releaseScale * releaseMs);
}

double CompressorStage::processSample (int channel, double key, double input) noexcept
{
    const auto state = ballistics.follow (channelOf (detectorState, channel), rectify (key, levelType));
    setChannel (detectorState, channel, state);

    const auto level = toLevel (state, levelType);
    const auto levelDb = decibelsOf (level);
    const auto gainDb = gainDbAt (level, levelDb);

    varyTimes (roundedDbOf (level), isAboveVariationGate (level), [=] { return gainDb; });
    return applyGainDb (gainDb) * input;
}

bool CompressorStage::process (int channel,
                               std::span<const double> key,
                               std::span<double> samples,
                               std::span<float> gains) noexcept
{
    auto i = followWhileIdle (channel, key);

    if (i == key.size())
        return false;

    std::ranges::fill (gains, 1.0f);

    for (; i < key.size(); i += followWhileIdle (channel, key.subspan (i)))
    {
        const auto length = std::min (chunkSize, key.size() - i);
        processChunk (channel, key.subspan (i, length), samples.subspan (i, length), gains.subspan (i, length));
        i += length;
    }

    return true;
}

void CompressorStage::processChunk (int channel,
                                    std::span<const double> key,
                                    std::span<double> samples,
                                    std::span<float> gains) noexcept
{
    // The detector first, whose recursion waits on itself, with the turns of the level that change its times. The
    // gains then need not wait on each other, and so overlap.
    Chunk<double> levels, levelsDb;
    auto state = channelOf (detectorState, channel);

    for (size_t i = 0; i < key.size(); ++i)
    {
        state = ballistics.follow (state, rectify (key[i], levelType));
        levels[i] = toLevel (state, levelType);

        // Most often the level stays within its whole decibel, where there is no turn to vary a time.
        if (! previousLevels.contains (levels[i]))
            varyTimes (roundedDbOf (levels[i]), isAboveVariationGate (levels[i]),
                       [&] { return gainDbAt (levels[i], decibelsOf (levels[i])); });
    }

    setChannel (detectorState, channel, state);

    runExactKernel (
        [&]
        {
            for (size_t i = 0; i < key.size(); ++i)
                levelsDb[i] = decibelsOf (levels[i]);
        });

    if (mode == Mode::expander)
    {
        for (size_t i = 0; i < key.size(); ++i)
            gains[i] = applyGainDb (gainDbAt (levels[i], levelsDb[i]));
    }
    else
    {
        compressorGains ({ levels.data(), key.size() }, { levelsDb.data(), key.size() }, gains);
    }

    for (size_t i = 0; i < key.size(); ++i)
        samples[i] *= gains[i];
}

// `applyGainDb (compressorGainDb (level, levelDb))` for each level, with the same bits. Loops that vectorise take the
// hard knee and the quicker power, and the levels that need the knee or the library's functions are then done again.
void CompressorStage::compressorGains (std::span<const double> levels,
                                       std::span<const double> levelsDb,
                                       std::span<float> gains) noexcept
{
    // Copies, which the loops can keep in registers.
    const double slope = static_cast<float> (ratioInverse - 1.0);
    const auto fromLevel = thresholdLinear, fromDb = threshold;
    const auto limitGain = rangeLimitGain;

    // The smallest float from the range's end up, which a gain in dB lies below exactly when it lies below the end.
    auto limitDb = static_cast<float> (-range);

    if (limitDb < -range)
        limitDb = std::nextafter (limitDb, 0.0f);

    // The knee's ends as `isInKnee` has them.
    const auto hasKnee = ratio > 1.0;
    const auto kneeBottomDb = threshold - knee / 2.0, kneeTopDb = threshold + knee / 2.0;

    Chunk<float> gainsDb;
    auto needsKneeOrLibrary = 0, needsLibraryGains = 0;

    runExactKernel (
        [&]
        {
            for (size_t i = 0; i < levels.size(); ++i)
            {
                const auto overDb = levelsDb[i] - fromDb;
                const auto isOver = levels[i] > fromLevel;
                gainsDb[i] = static_cast<float> (slope * (isOver ? overDb : 0.0));

                const auto inKnee = flag (hasKnee) & flag (levelsDb[i] > kneeBottomDb) & flag (levelsDb[i] < kneeTopDb);
                needsKneeOrLibrary |= inKnee | (flag (isOver) & flag (gainsDb[i] > -nearUnityDb));
            }
        });

    if (needsKneeOrLibrary != 0)
        for (size_t i = 0; i < levels.size(); ++i)
            if (isInKnee (levelsDb[i]) || (levels[i] > thresholdLinear && gainsDb[i] > -nearUnityDb))
                gainsDb[i] = compressorGainDb (levels[i], levelsDb[i]);

    runExactKernel (
        [&]
        {
            for (size_t i = 0; i < levels.size(); ++i)
            {
                const auto isLimited = gainsDb[i] < limitDb;
                const auto gain = quickGainOfDb (gainsDb[i]);
                gains[i] = isLimited ? limitGain : gain;
                needsLibraryGains |= flag (! isLimited) & flag (needsLibraryGain (gainsDb[i]));
            }
        });

    if (needsLibraryGains != 0)
        for (size_t i = 0; i < levels.size(); ++i)
            if (! (gainsDb[i] < limitDb) && needsLibraryGain (gainsDb[i]))
                gains[i] = dbToGain (gainsDb[i]);

    // The last gain and whether it reached the range are what the stage reports after a chunk, as after a sample.
    applyGainDb (gainsDb[levels.size() - 1]);
}

float CompressorStage::gainDbAt (double level, double levelDb) const noexcept
{
    return mode == Mode::expander ? gainToDb (static_cast<float> (expanderGain (level, levelDb)))
                                  : compressorGainDb (level, levelDb);
}

float CompressorStage::applyGainDb (float gainDb) noexcept
{
    rangeLimited = gainDb < -range;
    lastGain = rangeLimited ? rangeLimitGain : gainOfDb (gainDb);
    return lastGain;
}

// `varyTimes` for a level that has left its whole decibel while the gain stays at 1, which only a turn that draws a
// time needs `varyTimes` itself for. The gate's edges are those of a whole decibel, so only a level that rounds to the
// gate itself needs a logarithm to tell which side it lies. It is the idle loop's own, as a call would cost the loop
// the registers that it keeps.
[[gnu::always_inline]] inline CompressorStage::Idling CompressorStage::idleIntoDecibelOf (double level) noexcept
{
    if (! WholeDecibels::holds (previousLevelDb))
        return Idling::stops;

    // The conversions go by `int`, which holds every whole decibel of the table and converts in one step.
    const auto from = static_cast<int> (previousLevelDb);
    const auto roundedDb = wholeDecibels.roundedNear (from, level);

    if (! roundedDb || *roundedDb == from)
        return Idling::stops;

    constexpr auto gateDb = static_cast<int> (variationGateDb);
    const auto hasTurned = levelIsRising == (*roundedDb < from);

    if (hasTurned && *roundedDb == gateDb)
        return Idling::stops;

    const auto turns = hasTurned && *roundedDb > gateDb;
    const auto draws =
        levelIsRising ? programDependentAttack && ! autoAttack : programDependentRelease && ! autoRelease;

    if (turns && draws)
        return Idling::stops;

    previousLevelDb = *roundedDb;
    previousLevels = wholeDecibels.levelsOf (*roundedDb);
    levelIsRising = levelIsRising != turns;
    return Idling::goesOn;
}

size_t CompressorStage::followWhileIdle (int channel, std::span<const double> key) noexcept
{
    return levelType == LevelType::rms ? followWhileIdle<LevelType::rms> (channel, key)
                                       : followWhileIdle<LevelType::peak> (channel, key);
}

template <LevelType type>
size_t CompressorStage::followWhileIdle (int channel, std::span<const double> key) noexcept
{
    auto state = channelOf (detectorState, channel);
    size_t count = 0;

    while (count < key.size())
    {
        // Copies, which stay in registers for as long as no turn of the level draws a time.
        const auto detector = ballistics.getCoefficients();
        const auto below = idleBelow;
        auto levels = previousLevels;
        auto ceiling = std::min (levels.getEnd(), below);
        auto next = state, level = 0.0;

        const auto followRun = [&] (auto takesHigher)
        {
            for (; count < key.size(); ++count)
            {
                next = detector.follow<decltype (takesHigher)::value> (state, rectify (key[count], type));
                level = toLevel (next, type);

                // One question for the usual sample, which stays within its whole decibel and below the work.
                if (! (levels.getStart() <= level && level < ceiling)) [[unlikely]]
                {
                    if (level >= below || idleIntoDecibelOf (level) == Idling::stops)
                        return;

                    levels = previousLevels;
                    ceiling = std::min (levels.getEnd(), below);
                }

                state = next;
            }
        };

        if (detector.takesHigher())
            followRun (std::true_type {});
        else
            followRun (std::false_type {});

        if (count == key.size() || level >= below)
            break;

        varyTimes (roundedDbOf (level), isAboveVariationGate (level), [] { return 0.0f; });
        state = next;
        ++count;
    }

    setChannel (detectorState, channel, state);
    return count;
}

bool CompressorStage::isInKnee (double levelDb) const noexcept
{
    return ratio > 1.0 && levelDb > threshold - knee / 2.0 && levelDb < threshold + knee / 2.0;
}

// The knee is one straight segment. Its slope is what a line from 0 at its bottom to `slope` at its top has reached
// at the threshold: a half, unless the knee spans full scale, which then counts as its top.
float CompressorStage::kneeInterpolate (float slope) const noexcept
{
    const auto bottom = static_cast<float> (threshold - knee / 2.0);
    const auto top = static_cast<float> (threshold + knee / 2.0);
    const auto end = bottom < 0.0f ? std::min (top, 0.0f) : top;

    return slope * (static_cast<float> (threshold) - bottom) / (end - bottom);
}

float CompressorStage::compressorGainDb (double level, double levelDb) const noexcept
{
    const auto slope = static_cast<float> (ratioInverse - 1.0);
    const auto inKnee = isInKnee (levelDb);

    // The knee's power of the level runs from the knee's bottom, the hard knee's from the threshold.
    const auto fromDb = inKnee ? static_cast<float> (threshold - knee / 2.0) : threshold;
    const auto from = inKnee ? static_cast<double> (dbToGain (static_cast<float> (fromDb))) : thresholdLinear;
    const double power = inKnee ? kneeInterpolate (slope) : slope;

    if (! (level > from))
        return 0.0f;

    const auto gainDb = static_cast<float> (power * (levelDb - fromDb));

    // Whether a gain comes to exactly 1 decides whether the saturation draws its jitter, so the library works out one
    // this close to it.
    if (gainDb > -nearUnityDb)
        return gainToDb (
            static_cast<float> (inKnee ? std::pow (level / from, power) : std::pow (level * thresholdInverse, power)));

    return gainDb;
}

double CompressorStage::expanderGain (double level, double levelDb) const noexcept
{
    const auto slope = static_cast<float> (1.0 - ratioInverse);

    if (! isInKnee (levelDb))
        return level < thresholdLinear ? std::pow (level * thresholdInverse, slope) : 1.0;

    const auto top = dbToGain (static_cast<float> (threshold + knee / 2.0));
    return level < top ? std::pow (level / top, kneeInterpolate (slope)) : 1.0;
}

double CompressorStage::roundedDbOf (double level) const noexcept
{
    const auto roundedDb = WholeDecibels::holds (previousLevelDb)
                               ? wholeDecibels.roundedNear (static_cast<int> (previousLevelDb), level)
                               : std::nullopt;

    return roundedDb ? *roundedDb : std::round (gainToDb (level));
}

bool CompressorStage::isAboveVariationGate (double level) const noexcept
{
    const auto gateEdges = levelsRoundingTo (variationGateDb);

    if (level < gateEdges.getStart() || level >= gateEdges.getEnd())
        return level >= gateEdges.getEnd();

    return gainToDb (level) > variationGateDb;
}

// Each turn of the level, in whole decibels, draws the time that is not needed until the next turn.
template <typename GainDb>
void CompressorStage::varyTimes (double roundedDb, bool isAboveGate, GainDb&& gainDbNow) noexcept
{
    if (roundedDb == previousLevelDb)
        return;

    const auto hasTurned = levelIsRising == (roundedDb < previousLevelDb);
    previousLevelDb = roundedDb;
    previousLevels = levelsRoundingTo (roundedDb);

    if (! hasTurned || ! isAboveGate)
        return;

    levelIsRising = ! levelIsRising;
    const auto amount = [&] { return std::clamp ((gainDbNow() + variationSpanDb) / variationSpanDb, 0.0f, 1.0f); };

    if (levelIsRising && programDependentRelease && ! autoRelease)
        ballistics.setRelease ((1.0 - random.randomTolerance (0.01 + 9.99 * amount())) * release);

    if (! levelIsRising && programDependentAttack && ! autoAttack)
        ballistics.setAttack ((1.0 - random.randomTolerance (0.01 + 0.99 * amount())) * attack);
}

} // namespace q570
