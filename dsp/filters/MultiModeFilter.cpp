#include "dsp/filters/MultiModeFilter.h"

#include <algorithm>
#include <numbers>

namespace q570
{

namespace
{
constexpr float parameterSmoothingSeconds = 0.001f;
constexpr double driftSmoothingSeconds = 0.2;

// How far one block moves the smoothers, whatever its length.
constexpr float parameterSecondsPerBlock = 0.0001f;
constexpr double driftSecondsPerBlock = 0.0001;

constexpr float fallbackFrequencyHz = 5.0f;
constexpr double maxFrequencyRatio = 0.476;

// The peak design divides by the root of its gain.
constexpr double minPeakGain = 1.0e-5;

float rightOrLeft (float left, float right) noexcept
{
    return right > 0.0f ? right : left;
}

StereoBiquad::Design asSecondOrder (const std::array<double, 4>& design) noexcept
{
    return { design[0], design[1], 0.0, design[2], design[3], 0.0 };
}

void designBandPair (MultiTopologyBiquad& biquad, double frequency, double q, double gain) noexcept
{
    biquad.setBand ({ .frequencyHz = std::clamp (frequency, biquad.getMinFrequency(), biquad.getMaxFrequency()),
                      .bandwidth = 1.0 / std::clamp (q, 1.0, 5.0),
                      .gain = std::clamp (gain, 0.01, 5.0) });
}
} // namespace

/** Calls `function (setting, highest)` with the highest effective value that each setting may take. */
template <typename Function>
void MultiModeFilter::forEachSetting (Function&& function) noexcept
{
    const auto highestFrequency = static_cast<float> (maxFrequencyRatio * sampleRate);
    const auto unlimited = std::numeric_limits<float>::max();

    for (auto& side : sides)
    {
        function (side.frequency, highestFrequency);
        function (side.q, unlimited);
        function (side.gain, unlimited);
    }
}

MultiModeFilter::MultiModeFilter (FilterType filterType) noexcept : type (filterType)
{
    resetSmoothers();
}

void MultiModeFilter::prepare (const juce::dsp::ProcessSpec& spec) noexcept
{
    sampleRate = spec.sampleRate;

    for (auto& side : sides)
    {
        side.bandPair.prepare (spec);
        side.angle = {};
    }

    resetSmoothers();
    updateEffectiveValues();
    needsDesign = true;
    reset();
}

void MultiModeFilter::reset() noexcept
{
    for (auto& side : sides)
        side.bandPair.reset();

    section.reset();
}

void MultiModeFilter::skipSmoothing() noexcept
{
    forEachSetting (
        [] (Setting& setting, float)
        {
            setting.value.setCurrentAndTargetValue (setting.value.getTargetValue());
            setting.drift.setCurrentAndTargetValue (setting.drift.getTargetValue());
        });

    updateEffectiveValues();
}

void MultiModeFilter::setFrequency (float leftHz, float rightHz) noexcept
{
    setTargets (&Side::frequency, leftHz > 0.0f ? leftHz : fallbackFrequencyHz, rightHz);
}

void MultiModeFilter::setQ (float left, float right) noexcept
{
    setTargets (&Side::q, left, right);
}

void MultiModeFilter::setGain (float left, float right) noexcept
{
    setTargets (&Side::gain, left, right);
}

void MultiModeFilter::setFrequencyDrift (float left, float right) noexcept
{
    setDriftTargets (&Side::frequency, left, right);
}

void MultiModeFilter::setQDrift (float left, float right) noexcept
{
    setDriftTargets (&Side::q, left, right);
}

void MultiModeFilter::setGainDrift (float left, float right) noexcept
{
    setDriftTargets (&Side::gain, left, right);
}

void MultiModeFilter::process (juce::AudioBuffer<double>& block) noexcept
{
    FilterCascade cascade (block);
    addTo (cascade);
}

void MultiModeFilter::addTo (FilterCascade& cascade) noexcept
{
    if (bypassed || (isFlat() && section.isAtRest()))
    {
        advanceSmoothers();
    }
    else if (type == FilterType::bandPair)
    {
        auto& block = cascade.flush();
        beginBlock();

        for (int channel = 0; channel < std::min (block.getNumChannels(), maxChannels); ++channel)
            sides[static_cast<size_t> (channel)].bandPair.process (0, samplesOf (block, channel));
    }
    else
    {
        cascade.add (beginBlock());
    }
}

StereoBiquad& MultiModeFilter::beginBlock() noexcept
{
    // A step of a glide is heard from the block after the one that made it.
    if (std::exchange (needsDesign, false))
        updateCoefficients();

    advanceSmoothers();
    return section;
}

void MultiModeFilter::skipBlock() noexcept
{
    section.reset();
    advanceSmoothers();
}

bool MultiModeFilter::isFlat() const noexcept
{
    const auto hasGain = type == FilterType::peak || type == FilterType::lowShelf || type == FilterType::highShelf;
    return hasGain && getGain (0) == 1.0f && getGain (1) == 1.0f;
}

void MultiModeFilter::setTargets (Setting Side::*setting, float left, float right) noexcept
{
    (sides[0].*setting).value.setTargetValue (left);
    (sides[1].*setting).value.setTargetValue (rightOrLeft (left, right));
    gliding = true;
}

void MultiModeFilter::setDriftTargets (Setting Side::*setting, float left, float right) noexcept
{
    (sides[0].*setting).drift.setTargetValue (left);
    (sides[1].*setting).drift.setTargetValue (rightOrLeft (left, right));
    gliding = true;

    if (! useCurrentDrift)
        updateEffectiveValues();
}

void MultiModeFilter::resetSmoothers() noexcept
{
    forEachSetting (
        [this] (Setting& setting, float)
        {
            setting.value.reset (sampleRate, parameterSmoothingSeconds);
            setting.value.setCurrentAndTargetValue (setting.effective);
            setting.drift.reset (sampleRate, driftSmoothingSeconds);
            setting.drift.setCurrentAndTargetValue (0.0);
        });
}

void MultiModeFilter::advanceSmoothers() noexcept
{
    if (! std::exchange (gliding, false))
        return;

    const auto parameterSteps = std::max (1, static_cast<int> (parameterSecondsPerBlock * sampleRate));
    const auto driftSteps = std::max (1, static_cast<int> (driftSecondsPerBlock * sampleRate));

    // Mostly only a gain or the drift glides, and the settings that stand still need no work.
    forEachSetting (
        [&] (Setting& setting, float highest)
        {
            if (! setting.value.isSmoothing() && ! setting.drift.isSmoothing())
                return;

            setting.value.skip (parameterSteps);
            setting.drift.skip (driftSteps);
            gliding |= setting.value.isSmoothing() || setting.drift.isSmoothing();
            updateEffectiveValue (setting, highest);
        });
}

void MultiModeFilter::updateEffectiveValues() noexcept
{
    forEachSetting ([this] (Setting& setting, float highest) { updateEffectiveValue (setting, highest); });
}

void MultiModeFilter::updateEffectiveValue (Setting& setting, float highest) noexcept
{
    const auto drift = useCurrentDrift ? setting.drift.getCurrentValue() : setting.drift.getTargetValue();
    const auto effective = std::min (static_cast<float> ((1.0 + drift) * setting.value.getCurrentValue()), highest);
    needsDesign |= std::exchange (setting.effective, effective) != effective;
}

void MultiModeFilter::updateCoefficients() noexcept
{
    if (type == FilterType::bandPair)
    {
        for (auto& side : sides)
            designBandPair (side.bandPair, side.frequency.effective, side.q.effective, side.gain.effective);
    }
    else if (getFrequency (0) == getFrequency (1) && getQ (0) == getQ (1) && getGain (0) == getGain (1))
    {
        section.setCoefficients (design (sides[0]));
    }
    else
    {
        section.setCoefficients (design (sides[0]), design (sides[1]));
    }
}

const MultiModeFilter::Angle& MultiModeFilter::angleOf (Side& side) const noexcept
{
    auto& angle = side.angle;
    const double hz = side.frequency.effective;

    if (angle.hz != hz)
    {
        constexpr auto pi = std::numbers::pi;
        const auto omega = (2 * pi * std::max (hz, 2.0)) / sampleRate;
        const auto usesTangent =
            type == FilterType::lowPass || type == FilterType::highPass || type == FilterType::bandPass;

        angle = usesTangent ? Angle { hz, 0.0, 0.0, std::tan (pi * hz / sampleRate) }
                            : Angle { hz, std::sin (omega), std::cos (omega), 0.0 };
    }

    return angle;
}

// The formulas of juce::dsp::IIR::ArrayCoefficients, step for step, so that they give the same coefficients.
StereoBiquad::Design MultiModeFilter::design (Side& side) const noexcept
{
    using Designs = juce::dsp::IIR::ArrayCoefficients<double>;
    const double hz = side.frequency.effective, q = side.q.effective, gain = side.gain.effective;

    const auto secondOrderPass = [&] (double n, auto coefficients)
    {
        const auto nSquared = n * n;
        const auto invQ = 1 / q;
        const auto c1 = 1 / (1 + invQ * n + nSquared);
        return coefficients (n, nSquared, invQ, c1);
    };

    const auto shelf = [&] (auto coefficients)
    {
        const auto& [angleHz, sine, cosine, tangent] = angleOf (side);
        const auto A = std::max (0.0, std::sqrt (gain));
        const auto beta = sine * std::sqrt (A) / q;
        return coefficients (A, A - 1, A + 1, cosine, beta, (A - 1) * cosine);
    };

    switch (type)
    {
        case FilterType::firstOrderLowPass: return asSecondOrder (Designs::makeFirstOrderLowPass (sampleRate, hz));
        case FilterType::firstOrderHighPass: return asSecondOrder (Designs::makeFirstOrderHighPass (sampleRate, hz));

        case FilterType::lowPass:
            return secondOrderPass (
                1 / angleOf (side).tangent,
                [] (double n, double nSquared, double invQ, double c1) -> StereoBiquad::Design
                { return { c1, c1 * 2, c1, 1, c1 * 2 * (1 - nSquared), c1 * (1 - invQ * n + nSquared) }; });

        case FilterType::highPass:
            return secondOrderPass (
                angleOf (side).tangent,
                [] (double n, double nSquared, double invQ, double c1) -> StereoBiquad::Design
                { return { c1, c1 * -2, c1, 1, c1 * 2 * (nSquared - 1), c1 * (1 - invQ * n + nSquared) }; });

        case FilterType::bandPass:
            return secondOrderPass (1 / angleOf (side).tangent,
                                    [] (double n, double nSquared, double invQ, double c1) -> StereoBiquad::Design {
                                        return { c1 * n * invQ,           0,
                                                 -c1 * n * invQ,          1,
                                                 c1 * 2 * (1 - nSquared), c1 * (1 - invQ * n + nSquared) };
                                    });

        case FilterType::peak:
        {
            const auto& [angleHz, sine, cosine, tangent] = angleOf (side);
            const auto A = std::max (0.0, std::sqrt (std::max (gain, minPeakGain)));
            const auto alpha = sine / (q * 2);
            const auto c2 = -2 * cosine;
            const auto alphaTimesA = alpha * A, alphaOverA = alpha / A;
            return { 1 + alphaTimesA, c2, 1 - alphaTimesA, 1 + alphaOverA, c2, 1 - alphaOverA };
        }

        case FilterType::lowShelf:
            return shelf (
                [] (double A, double aminus1, double aplus1, double coso, double beta,
                    double aminus1TimesCoso) -> StereoBiquad::Design
                {
                    return { A * (aplus1 - aminus1TimesCoso + beta), A * 2 * (aminus1 - aplus1 * coso),
                             A * (aplus1 - aminus1TimesCoso - beta), aplus1 + aminus1TimesCoso + beta,
                             -2 * (aminus1 + aplus1 * coso),         aplus1 + aminus1TimesCoso - beta };
                });

        case FilterType::highShelf:
            return shelf (
                [] (double A, double aminus1, double aplus1, double coso, double beta,
                    double aminus1TimesCoso) -> StereoBiquad::Design
                {
                    return { A * (aplus1 + aminus1TimesCoso + beta), A * -2 * (aminus1 + aplus1 * coso),
                             A * (aplus1 + aminus1TimesCoso - beta), aplus1 - aminus1TimesCoso + beta,
                             2 * (aminus1 - aplus1 * coso),          aplus1 - aminus1TimesCoso - beta };
                });

        case FilterType::bandPair: break;
    }

    return { 1.0, 0.0, 0.0, 1.0, 0.0, 0.0 };
}

} // namespace q570
