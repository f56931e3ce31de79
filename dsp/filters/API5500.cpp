/*
 * Prepares a state-variable filter band for each block, while the kernel in the header does the
 * work on the samples. Frequency, Q and sample rate set the filter's coefficients at once, whereas
 * the type and the sign of the gain choose the output weights at the start of a block. Each gain
 * that is set is drawn at random around its base value, and a sample counter repeats the draw at
 * intervals.
 */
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
    // The product is below 1 at the usual rates, for example 0.441 at 44.1 kHz, so the lower limit
    // sets one step per sample. A mono glide then takes 11025 samples, or 0.25 s.
    gainStepsPerSample = std::max (1, static_cast<int> (sampleRate * gainSecondsPerSample));
    samplesSinceRedraw = 0;
    kernel.s1 = kernel.s2 = 0.0;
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

void API5500::beginBlock (const juce::AudioBuffer<double>& block) noexcept
{
    snapToZero (kernel.s1);
    snapToZero (kernel.s2);
    advanceGain (block);
    // The weights depend on the sign of the gain, so they come after it. A redraw comes last and
    // is first heard in the next block.
    updateWeights();
    advanceRedrawClock (block.getNumSamples());
}

void API5500::updateCoefficients() noexcept
{
    // The tangent makes up for the frequency warping of the bilinear transform. For 1000 Hz at
    // 44.1 kHz and a Q of 0.5, g is about 0.0714, r is 2 and h is about 0.871.
    kernel.g = std::tan (std::numbers::pi * holdBelowNyquist (frequency, sampleRate) / sampleRate);
    kernel.r = 1.0 / q;
    kernel.h = 1.0 / (1.0 + kernel.r * kernel.g + kernel.g * kernel.g);
}

void API5500::updateWeights() noexcept
{
    const auto mixesIn = type == Type::lowShelf || type == Type::highShelf || type == Type::bell;
    // The first channel's gain decides for both, as the channels share one set of weights.
    const auto cutsBell = type == Type::bell && channelOf (kernel.gain, 0) < 0.0;
    // The band output peaks at q, so dividing by q makes a bell's height independent of it. At the
    // centre a gain of 1 doubles the signal, while a gain of -1 lowers it to two thirds because of
    // the factor 3.
    const auto weight = mixesIn ? 1.0 / (cutsBell ? 3.0 * q : q) : 1.0;

    kernel.inputWeight = mixesIn ? 1.0 : 0.0;
    kernel.lowWeight = type == Type::lowPass || type == Type::lowShelf ? weight : 0.0;
    kernel.bandWeight = type == Type::bandPass || type == Type::bell ? weight : 0.0;
    kernel.highWeight = type == Type::highPass || type == Type::highShelf ? weight : 0.0;
}

void API5500::advanceGain (const juce::AudioBuffer<double>& block) noexcept
{
    for (int channel = 0; channel < std::min (block.getNumChannels(), maxChannels); ++channel)
    {
        const auto start = gainSmoother.getCurrentValue();
        // The kernel adds the step before it uses the gain, so the last sample of the block lands
        // on the ramp's new value.
        const auto step =
            (gainSmoother.skip (gainStepsPerSample * block.getNumSamples()) - start) / block.getNumSamples();

        setChannel (kernel.gain, channel, useSmoothedGain ? start : currentGain);
        setChannel (kernel.gainStep, channel, useSmoothedGain ? step : 0.0);
    }
}

void API5500::drawGain() noexcept
{
    // The gliding gain and the immediate gain are separate draws, so with a tolerance the two
    // modes can settle on different values.
    gainSmoother.setTargetValue ((1.0 + random.randomTolerance (tolerance)) * baseGain);
    currentGain = (1.0 + random.randomTolerance (tolerance)) * baseGain;
}

void API5500::advanceRedrawClock (int numSamples) noexcept
{
    const auto interval = static_cast<int> (redrawSeconds * sampleRate);
    samplesSinceRedraw += numSamples;

    if (samplesSinceRedraw >= interval)
    {
        // Keeping the remainder stops block sizes from stretching the interval: at 44.1 kHz,
        // blocks of 512 reach 441344 samples, and 344 carry over.
        samplesSinceRedraw -= interval;
        drawGain();
    }
}

} // namespace q570
