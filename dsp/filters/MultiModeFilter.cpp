#include "dsp/filters/MultiModeFilter.h"

#include <algorithm>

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

void designBandPair (MultiTopologyBiquad& biquad, double frequency, double q, double gain) noexcept
{
    biquad.setBand ({ .frequencyHz = std::clamp (frequency, biquad.getMinFrequency(), biquad.getMaxFrequency()),
                      .bandwidth = 1.0 / std::clamp (q, 1.0, 5.0),
                      .gain = std::clamp (gain, 0.01, 5.0) });
}
} // namespace

template <typename Function>
void MultiModeFilter::forEachSetting (Function&& function) noexcept
{
    for (auto& side : sides)
        for (auto* setting : { &side.frequency, &side.q, &side.gain })
            function (*setting);
}

MultiModeFilter::MultiModeFilter (FilterType filterType) noexcept : type (filterType)
{
    resetSmoothers();
}

void MultiModeFilter::prepare (const juce::dsp::ProcessSpec& spec) noexcept
{
    sampleRate = spec.sampleRate;

    for (auto& side : sides)
        side.bandPair.prepare (spec);

    resetSmoothers();
    updateCoefficients();
    reset();
}

void MultiModeFilter::reset() noexcept
{
    for (auto& side : sides)
    {
        side.section.reset();
        side.bandPair.reset();
    }
}

void MultiModeFilter::skipSmoothing() noexcept
{
    forEachSetting (
        [] (Setting& setting)
        {
            setting.value.setCurrentAndTargetValue (setting.value.getTargetValue());
            setting.drift.setCurrentAndTargetValue (setting.drift.getTargetValue());
        });

    updateCoefficients();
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
    advanceSmoothers();

    if (! bypassed)
    {
        for (int channel = 0; channel < std::min (block.getNumChannels(), maxChannels); ++channel)
        {
            auto& side = sides[static_cast<size_t> (channel)];

            if (type == FilterType::bandPair)
                side.bandPair.process (0, samplesOf (block, channel));
            else
                side.section.process (samplesOf (block, channel));
        }
    }

    if (isMoving())
        updateCoefficients();
}

void MultiModeFilter::setTargets (Setting Side::*setting, float left, float right) noexcept
{
    (sides[0].*setting).value.setTargetValue (left);
    (sides[1].*setting).value.setTargetValue (rightOrLeft (left, right));
    updateCoefficients();
}

void MultiModeFilter::setDriftTargets (Setting Side::*setting, float left, float right) noexcept
{
    (sides[0].*setting).drift.setTargetValue (left);
    (sides[1].*setting).drift.setTargetValue (rightOrLeft (left, right));
    updateCoefficients();
}

void MultiModeFilter::resetSmoothers() noexcept
{
    forEachSetting (
        [this] (Setting& setting)
        {
            setting.value.reset (sampleRate, parameterSmoothingSeconds);
            setting.value.setCurrentAndTargetValue (setting.effective);
            setting.drift.reset (sampleRate, driftSmoothingSeconds);
            setting.drift.setCurrentAndTargetValue (0.0);
        });
}

void MultiModeFilter::advanceSmoothers() noexcept
{
    const auto parameterSteps = std::max (1, static_cast<int> (parameterSecondsPerBlock * sampleRate));
    const auto driftSteps = std::max (1, static_cast<int> (driftSecondsPerBlock * sampleRate));

    forEachSetting (
        [=] (Setting& setting)
        {
            setting.value.skip (parameterSteps);
            setting.drift.skip (driftSteps);
        });
}

bool MultiModeFilter::isMoving() noexcept
{
    auto moving = false;

    forEachSetting ([&moving] (const Setting& setting)
                    { moving |= setting.effective != setting.value.getTargetValue() || setting.drift.isSmoothing(); });

    return moving;
}

void MultiModeFilter::updateCoefficients() noexcept
{
    forEachSetting (
        [this] (Setting& setting)
        {
            const auto drift = useCurrentDrift ? setting.drift.getCurrentValue() : setting.drift.getTargetValue();
            setting.effective = static_cast<float> ((1.0 + drift) * setting.value.getCurrentValue());
        });

    const auto maxFrequency = static_cast<float> (maxFrequencyRatio * sampleRate);

    for (auto& side : sides)
    {
        side.frequency.effective = std::min (side.frequency.effective, maxFrequency);
        design (side);
    }
}

void MultiModeFilter::design (Side& side) const noexcept
{
    using Design = juce::dsp::IIR::ArrayCoefficients<double>;

    const double hz = side.frequency.effective, q = side.q.effective, gain = side.gain.effective;
    const auto use = [&side] (const auto& coefficients) { side.section.setCoefficients (coefficients); };

    switch (type)
    {
        case FilterType::firstOrderLowPass: use (Design::makeFirstOrderLowPass (sampleRate, hz)); break;
        case FilterType::lowPass: use (Design::makeLowPass (sampleRate, hz, q)); break;
        case FilterType::firstOrderHighPass: use (Design::makeFirstOrderHighPass (sampleRate, hz)); break;
        case FilterType::highPass: use (Design::makeHighPass (sampleRate, hz, q)); break;
        case FilterType::peak: use (Design::makePeakFilter (sampleRate, hz, q, std::max (gain, minPeakGain))); break;
        case FilterType::bandPass: use (Design::makeBandPass (sampleRate, hz, q)); break;
        case FilterType::bandPair: designBandPair (side.bandPair, hz, q, gain); break;
        case FilterType::lowShelf: use (Design::makeLowShelf (sampleRate, hz, q, gain)); break;
        case FilterType::highShelf: use (Design::makeHighShelf (sampleRate, hz, q, gain)); break;
    }
}

} // namespace q570
