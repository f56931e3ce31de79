#include "dsp/filters/MultiModeFilter.h"

#include <algorithm>
#include <limits>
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

constexpr double maxFrequencyRatio = 0.476;

// The peak design divides by the root of its gain.
constexpr double minPeakGain = 1.0e-5;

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

MultiModeFilter::MultiModeFilter (FilterType filterType) noexcept
    : type (filterType),
      bandPair (filterType == FilterType::bandPair ? size_t { maxChannels } : 0)
{
    resetSmoothers();
}

void MultiModeFilter::prepare (const juce::dsp::ProcessSpec& spec) noexcept
{
    catchUp();
    sampleRate = spec.sampleRate;

    for (auto& side : sides)
        side.angle = {};

    for (auto& biquad : bandPair)
        biquad.prepare (spec);

    resetSmoothers();
    updateEffectiveValues();
    checkSidesAgree();
    needsDesign = true;
    reset();
}

void MultiModeFilter::reset() noexcept
{
    for (auto& biquad : bandPair)
        biquad.reset();

    section.reset();
}

void MultiModeFilter::skipSmoothing() noexcept
{
    skippedBlocks = 0;

    forEachSetting (
        [] (Setting& setting, float)
        {
            setting.value.setCurrentAndTargetValue (setting.value.getTargetValue());
            setting.drift.setCurrentAndTargetValue (setting.drift.getTargetValue());
        });

    updateEffectiveValues();
    checkSidesAgree();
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

void MultiModeFilter::process (const juce::AudioBuffer<double>& input, juce::AudioBuffer<double>& output) noexcept
{
    catchUp();

    if (bypassed || type == FilterType::bandPair || (isFlat() && section.isAtRest()))
    {
        copyBlock (output, input);
        process (output);
        return;
    }

    // One pass reads the input and writes the output, with no copy first.
    shapeLike (output, input);

    for (int channel = maxChannels; channel < input.getNumChannels(); ++channel)
        output.copyFrom (channel, 0, input, channel, 0, input.getNumSamples());

    auto& biquad = beginBlock();
    processFrames (input, output, biquad);
    biquad.snapToZero();
}

void MultiModeFilter::addTo (FilterCascade& cascade) noexcept
{
    catchUp();

    if (bypassed || (isFlat() && section.isAtRest()))
    {
        advanceSmoothers();
    }
    else if (type == FilterType::bandPair)
    {
        auto& block = cascade.flush();
        beginBlock();

        for (int channel = 0; channel < std::min (block.getNumChannels(), maxChannels); ++channel)
            bandPair[static_cast<size_t> (channel)].process (0, samplesOf (block, channel));
    }
    else
    {
        cascade.add (beginBlock());
    }
}

StereoBiquad& MultiModeFilter::beginBlock() noexcept
{
    catchUp();

    // A step of a glide is heard from the block after the one that made it.
    if (std::exchange (needsDesign, false))
        updateCoefficients();

    advanceSmoothers();
    return section;
}

void MultiModeFilter::skipBlock() noexcept
{
    section.reset();

    if (gliding)
        ++skippedBlocks;
}

bool MultiModeFilter::isFlat() const noexcept
{
    const auto hasGain = type == FilterType::peak || type == FilterType::lowShelf || type == FilterType::highShelf;
    return hasGain && sides[0].gain.effective == 1.0f && sides[1].gain.effective == 1.0f;
}

template <typename Value>
void MultiModeFilter::retargetRamps (Setting Side::*setting,
                                     LinearRamp<Value> Setting::*ramp,
                                     float left,
                                     float right) noexcept
{
    catchUp();
    const auto rightTarget = rightOrLeft (left, right);
    auto &leftRamp = (sides[0].*setting).*ramp, &rightRamp = (sides[1].*setting).*ramp;
    leftRamp.setTargetValue (left);
    rightRamp.setTargetValue (rightTarget);
    gliding |= leftRamp.isSmoothing() || rightRamp.isSmoothing();
    updateSidesAgree (rightTarget == left);
}

// The setters in the header retarget the values.
template void
MultiModeFilter::retargetRamps<float> (Setting Side::*, LinearRamp<float> Setting::*, float, float) noexcept;

void MultiModeFilter::setDriftTargets (Setting Side::*setting, float left, float right) noexcept
{
    retargetRamps (setting, &Setting::drift, left, right);

    if (! useCurrentDrift)
        updateEffectiveValues();
}

// Sides that agree stay so under equal targets, and only a target of one side alone can part them.
void MultiModeFilter::updateSidesAgree (bool targetsAgree) noexcept
{
    if (! targetsAgree)
        sidesAgree = false;
    else if (! sidesAgree)
        checkSidesAgree();
}

void MultiModeFilter::checkSidesAgree() noexcept
{
    const auto &left = sides[0], &right = sides[1];
    sidesAgree = left.frequency == right.frequency && left.q == right.q && left.gain == right.gain;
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

// Mostly only a gain or the drift glides, and the settings that stand still need no work.
template <bool oneBlock>
void MultiModeFilter::stepGlides (int numBlocks) noexcept
{
    gliding = false;
    const auto parameterSteps = std::max (1, static_cast<int> (parameterSecondsPerBlock * sampleRate));
    const auto driftSteps = std::max (1, static_cast<int> (driftSecondsPerBlock * sampleRate));

    const auto advance = [&] (auto& ramp, int steps)
    {
        if constexpr (oneBlock)
            ramp.skip (steps);
        else
            ramp.skip (steps, numBlocks);
    };

    // Steps one setting on, and tells whether it glided.
    const auto step = [&] (Setting& setting, float highest)
    {
        auto& value = setting.value;
        auto& drift = setting.drift;
        const auto valueGlides = value.isSmoothing(), driftGlides = drift.isSmoothing();

        if (! valueGlides && ! driftGlides)
            return false;

        if (valueGlides)
            advance (value, parameterSteps);

        if (driftGlides)
            advance (drift, driftSteps);

        gliding |= value.isSmoothing() || drift.isSmoothing();
        updateEffectiveValue (setting, highest);
        return true;
    };

    if (! sidesAgree)
    {
        forEachSetting (step);
        return;
    }

    // The right side takes the left one's result.
    const auto highestFrequency = static_cast<float> (maxFrequencyRatio * sampleRate);
    const auto unlimited = std::numeric_limits<float>::max();
    auto &left = sides[0], &right = sides[1];

    if (step (left.frequency, highestFrequency))
        right.frequency = left.frequency;

    if (step (left.q, unlimited))
        right.q = left.q;

    if (step (left.gain, unlimited))
        right.gain = left.gain;
}

template void MultiModeFilter::stepGlides<true> (int) noexcept;
template void MultiModeFilter::stepGlides<false> (int) noexcept;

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
        for (size_t i = 0; i < sides.size(); ++i)
            designBandPair (bandPair[i], sides[i].frequency.effective, sides[i].q.effective, sides[i].gain.effective);
    }
    else if (const auto& left = sides[0], &right = sides[1]; left.frequency.effective == right.frequency.effective
                                                             && left.q.effective == right.q.effective
                                                             && left.gain.effective == right.gain.effective)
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
        const auto bell = type == FilterType::peak || type == FilterType::lowShelf || type == FilterType::highShelf;

        if (bell)
        {
            // These designs hold their centre at 2 Hz or above.
            const auto omega = 2 * pi * std::max (hz, 2.0) / sampleRate;
            angle = { .hz = hz, .sine = std::sin (omega), .cosine = std::cos (omega) };
        }
        else
        {
            angle = { .hz = hz, .warp = std::tan (pi * hz / sampleRate) };
        }
    }

    return angle;
}

/*  The designs map analogue prototypes through the bilinear transform, s = (1 - 1/z) / (k (1 + 1/z)), with
    k = tan (pi f / fs) so that the cutoff lands on f. The passes have the poles s^2 + s/Q + 1, or s + 1 for
    first order. The peak and the shelves are written in the angle w = 2 pi f / fs and in a = sqrt (gain): the
    peak scales its bandwidth term by a above and by 1 / a below, which gives a^2 at the centre, and a shelf
    reaches a^2 at its far end. Each set is left unnormalised, as the section divides it by a0.
*/
StereoBiquad::Design MultiModeFilter::design (Side& side) const noexcept
{
    const double q = side.q.effective, gain = side.gain.effective;
    const auto& angle = angleOf (side);
    const auto k = angle.warp, sine = angle.sine, cosine = angle.cosine;

    // The second-order passes share the poles s^2 + s/Q + 1.
    const auto overPoles = [k, q] (double b0, double b1, double b2) -> StereoBiquad::Design
    {
        const auto kk = k * k, kOverQ = k / q;
        return { b0, b1, b2, 1 + kOverQ + kk, 2 * (kk - 1), 1 - kOverQ + kk };
    };

    switch (type)
    {
        case FilterType::firstOrderLowPass: return { k, k, 0, k + 1, k - 1, 0 };
        case FilterType::firstOrderHighPass: return { 1, -1, 0, k + 1, k - 1, 0 };
        case FilterType::lowPass: return overPoles (k * k, 2 * k * k, k * k);
        case FilterType::highPass: return overPoles (1, -2, 1);
        case FilterType::bandPass: return overPoles (k / q, 0, -k / q);

        case FilterType::peak:
        {
            const auto a = std::sqrt (std::max (gain, minPeakGain));
            const auto halfBandwidth = sine / (2 * q);
            const auto middle = -2 * cosine;
            return { 1 + halfBandwidth * a, middle, 1 - halfBandwidth * a,
                     1 + halfBandwidth / a, middle, 1 - halfBandwidth / a };
        }

        case FilterType::lowShelf:
        case FilterType::highShelf:
        {
            // The high shelf is the low shelf mirrored about a quarter of the rate: w becomes pi - w.
            const auto a = std::max (0.0, std::sqrt (gain));
            const auto c = type == FilterType::lowShelf ? cosine : -cosine;
            const auto sign = type == FilterType::lowShelf ? 1.0 : -1.0;
            const auto slope = std::sqrt (a) * sine / q;
            const auto zeros = (a + 1) - (a - 1) * c, poles = (a + 1) + (a - 1) * c;
            return { a * (zeros + slope), sign * 2 * a * ((a - 1) - (a + 1) * c), a * (zeros - slope),
                     poles + slope,       sign * -2 * ((a - 1) + (a + 1) * c),    poles - slope };
        }

        case FilterType::bandPair: break;
    }

    return { 1.0, 0.0, 0.0, 1.0, 0.0, 0.0 };
}

} // namespace q570
