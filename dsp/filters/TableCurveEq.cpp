/*
 * Turns a gain step, a frequency and a Q mode into the tuning of up to three peak filters in
 * series. The setters store their value and call `update`, which reads the boost or the cut table,
 * retunes the main filter and then makes the compensation filter follow it. `addTo` queues the
 * fixed filter and the main one at every step, and the compensation filter for cuts alone.
 */
#include "dsp/filters/TableCurveEq.h"

#include "dsp/util/Levels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace q570
{

namespace
{
constexpr float lastStep = 12.0f;

struct QRange
{
    float atFirstStep, atLastStep;
};

struct Curve
{
    // Indexed by the whole part of the step, so 13 entries are needed for steps 0 to 12.
    std::array<float, 13> gainsDb;
    // In the order of `QMode`, whose value is the index.
    std::array<QRange, 3> qRanges;
};

constexpr Curve boostCurve {
    { 0.0f, 0.545361f, 1.07232f, 1.58218f, 2.10066f, 2.62467f, 3.12977f, 4.1473f, 5.13628f, 6.09412f, 7.03361f,
      7.96297f, 8.88714f },
    { { { 0.525f, 1.913f }, { 0.85f, 3.095f }, { 1.3753f, 5.001f } } },
};

constexpr Curve cutCurve {
    { 0.0f, -0.205666f, -0.422244f, -0.650445f, -0.903576f, -1.1837f, -1.47984f, -2.16925f, -2.98953f, -3.97536f,
      -5.19986f, -6.78459f, -8.95881f },
    { { { 0.84945f, 2.002f }, { 1.3745f, 3.239f }, { 2.224f, 5.241f } } },
};

// Keeps the Q near its first value until the outer steps: step 6 gives 0.5^5.6, about 0.02 of the
// way, and step 11 about 0.61.
constexpr float qCurveExponent = 5.6f;
constexpr float compensationAtDeepestCut = 0.2f;

constexpr float fixedFrequencyHz = 11.2f, fixedQ = 0.51f, fixedGainDb = 0.07f;
const auto fixedGain = dbToGain (fixedGainDb);
} // namespace

void TableCurveEq::prepare (const juce::dsp::ProcessSpec& spec) noexcept
{
    mainFilter.prepare (spec);
    compensationFilter.prepare (spec);
    fixedFilter.prepare (spec, fixedFrequencyHz, fixedQ);
    fixedFilter.setGain (fixedGain);
    update();
}

void TableCurveEq::skipSmoothing() noexcept
{
    fixedFilter.skipSmoothing();
    mainFilter.skipSmoothing();
    // The main filter has to jump first, since its present frequency and Q are copied here, and
    // the compensation filter has to have those targets before it jumps to them.
    followMainFilter();
    compensationFilter.skipSmoothing();
}

void TableCurveEq::setBaseFrequency (float hz) noexcept
{
    baseFrequency = hz;
    update();
}

void TableCurveEq::setFrequencyOffset (float hz) noexcept
{
    frequencyOffset = hz;
    update();
}

void TableCurveEq::setQMode (QMode mode) noexcept
{
    qMode = mode;
    update();
}

void TableCurveEq::setQOffset (float offset) noexcept
{
    qOffset = offset;
    update();
}

void TableCurveEq::setGainIndex (float index) noexcept
{
    // The limit keeps the table index in `update` within 0 to 12.
    gainIndex = std::clamp (index, -lastStep, lastStep);
    update();
}

void TableCurveEq::setGainOffset (float dB) noexcept
{
    gainOffset = dB;
    update();
}

void TableCurveEq::setBaseFrequencyAndGainOffset (float hz, float dB) noexcept
{
    baseFrequency = hz;
    gainOffset = dB;
    update();
}

void TableCurveEq::update (float leftOffset, float rightOffset) noexcept
{
    const auto isBoost = gainIndex > 0.0f;
    // Step 0 uses the cut table, whose first gain is 0 dB as well.
    const auto& curve = isBoost ? boostCurve : cutCurve;
    const auto step = std::abs (gainIndex);
    const auto [lowQ, highQ] = curve.qRanges[static_cast<size_t> (qMode)];

    // The owner retunes the frequency far more often than the step or the gain.
    if (std::exchange (lastGainIndex, gainIndex) != gainIndex)
        qShape = std::pow (step / lastStep, qCurveExponent);

    const auto frequency = baseFrequency + frequencyOffset;
    // The cast drops the fraction, so step 2.7 takes the gain of step 2, while `qShape` uses the
    // full 2.7.
    const auto gainDb = curve.gainsDb[static_cast<size_t> (step)] + gainOffset;

    // The remembered values start as NaN, which equals nothing, so the first `update` always
    // computes the gain and the Q shape.
    if (std::exchange (lastGainDb, gainDb) != gainDb)
        mainGain = dbToGain (gainDb);

    const auto q = lowQ + (highQ - lowQ) * qShape + qOffset;
    // The default right offset of -1 makes this factor 0, so the right side's targets below are
    // all 0, which stands for "as the left".
    const auto left = 1.0f + leftOffset, right = 1.0f + rightOffset;

    mainFilter.setFrequency (left * frequency, right * frequency);
    mainFilter.setGain (left * mainGain, right * mainGain);
    mainFilter.setQ (left * q, right * q);
    followMainFilter();

    if (! isBoost)
    {
        // Without a gain offset, step -12 gives 1.2 and step -8 gives 1 + 0.2 * 2.98953 / 8.95881,
        // about 1.067.
        const auto compensation = 1.0f + compensationAtDeepestCut * gainDb / cutCurve.gainsDb.back();
        compensationFilter.setGain (left * compensation, right * compensation);
    }
}

void TableCurveEq::followMainFilter() noexcept
{
    compensationFilter.setFrequency (mainFilter.getFrequency (0), mainFilter.getFrequency (1));
    compensationFilter.setQ (2.0f * mainFilter.getQ (0), 2.0f * mainFilter.getQ (1));
}

void TableCurveEq::process (juce::AudioBuffer<double>& block) noexcept
{
    FilterCascade cascade (block);
    addTo (cascade);
}

void TableCurveEq::addTo (FilterCascade& cascade) noexcept
{
    fixedFilter.addTo (cascade);
    mainFilter.addTo (cascade);

    if (gainIndex < 0.0f)
        compensationFilter.addTo (cascade);
}

} // namespace q570
