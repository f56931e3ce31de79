#include "dsp/filters/API5500.h"

#include "dsp/util/DesignFrequency.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace q570
{

namespace
{
// Every sample of every channel takes its steps from the one ramp, so a stereo band glides twice as fast.
constexpr int gainRampSteps = 11025;
constexpr double gainSecondsPerSample = 0.00001;

constexpr double redrawSeconds = 10.0;
} // namespace

API5500::API5500 (RandomSource source) noexcept : random (source)
{
    gainSmoother.reset (gainRampSteps);
    updateCoefficients();
}

void API5500::prepare (const juce::dsp::ProcessSpec& spec) noexcept
{
    sampleRate = spec.sampleRate;
    gainStepsPerSample = std::max (1, static_cast<int> (sampleRate * gainSecondsPerSample));
    samplesSinceRedraw = 0;
    states.fill ({});
    updateCoefficients();
}

void API5500::skipSmoothing() noexcept
{
    gainSmoother.setCurrentAndTargetValue (gainSmoother.getTargetValue());
}

void API5500::setFrequency (double hz) noexcept
{
    frequency = hz;
    updateCoefficients();
}

void API5500::setQ (double newQ) noexcept
{
    q = newQ;
    updateCoefficients();
}

void API5500::setGain (double gain) noexcept
{
    baseGain = gain;
    drawGain();
}

double API5500::processSample (int channel, double input) noexcept
{
    const auto smoothedGain = gainSmoother.skip (gainStepsPerSample);
    const auto k = useSmoothedGain ? smoothedGain : currentGain;

    auto& [s1, s2] = states[static_cast<size_t> (channel)];
    const auto high = (input - (g + r) * s1 - s2) * h;
    const auto band = g * high + s1;
    const auto low = g * band + s2;

    s1 = g * high + band;
    s2 = g * band + low;

    switch (type)
    {
        case Type::lowPass: return k * low;
        case Type::highPass: return k * high;
        case Type::lowShelf: return input + k * low / q;
        case Type::highShelf: return input + k * high / q;
        case Type::bandPass: return k * band;
        case Type::bell: break;
    }

    return input + k * band / (k < 0.0 ? 3.0 * q : q);
}

void API5500::process (juce::AudioBuffer<double>& block) noexcept
{
    for (int channel = 0; channel < block.getNumChannels(); ++channel)
        for (auto& sample : samplesOf (block, channel))
            sample = processSample (channel, sample);

    for (auto& state : states)
    {
        juce::dsp::util::snapToZero (state.s1);
        juce::dsp::util::snapToZero (state.s2);
    }

    advanceRedrawClock (block.getNumSamples());
}

void API5500::updateCoefficients() noexcept
{
    g = std::tan (std::numbers::pi * holdBelowNyquist (frequency, sampleRate) / sampleRate);
    r = 1.0 / q;
    h = 1.0 / (1.0 + r * g + g * g);
}

void API5500::drawGain() noexcept
{
    gainSmoother.setTargetValue ((1.0 + random.randomTolerance (tolerance)) * baseGain);
    currentGain = (1.0 + random.randomTolerance (tolerance)) * baseGain;
}

void API5500::advanceRedrawClock (int numSamples) noexcept
{
    const auto interval = static_cast<int> (redrawSeconds * sampleRate);
    samplesSinceRedraw += numSamples;

    if (samplesSinceRedraw >= interval)
    {
        samplesSinceRedraw -= interval;
        drawGain();
    }
}

} // namespace q570
