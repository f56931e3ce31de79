#include "dsp/stk/BBDelay.h"

#include <algorithm>
#include <cmath>

namespace q570::stk
{

namespace
{

constexpr double headroom = 0.3f;
constexpr double regenerationGain = 2.5;
constexpr double lfoSwing = 0.7f;
constexpr double outputHighPassHz = 50.0;
constexpr double timeGlideHz = 2.0;

/** Seventh order; 3 dB down at 1.4 kHz when the rate is 44.1 kHz. */
Iir makePreFilter (DSPContext& context)
{
    // clang-format off
    return Iir { context,
                 { 2.808162654240159e-05, 0.0032426018495955006, 0.012293584052552252, 0.01781338547909389,
                   0.011916614276706006, 0.0035167456678036435, 0.0003410959923962533, 6.65645917792087e-06 },
                 { 1.0, 0.2700248547651125, -2.3521012158481653, -0.4762425278249445,
                   1.8582518032024018, 0.3078982162978644, -0.4814563958537805, -0.07721597509005941 } };
    // clang-format on
}

/** Fifth order; 6 dB up at 1.9 kHz and 3 dB down at 3 kHz. */
Iir makePostFilter (DSPContext& context)
{
    // clang-format off
    return Iir { context,
                 { 0.0005151601331843709, 0.030418215224448347, 0.06752981661722374,
                   0.04770540623300939, 0.01033396947561468, 1.106873510238544e-05 },
                 { 1.0, -0.6330030906668338, -1.1645664309142019,
                   0.7652950860778727, 0.3377612775125676, -0.14897208486870764 } };
    // clang-format on
}

/** Second order; 12.4 dB up at 2.77 kHz and 3 dB down at 4.3 kHz. */
Iir makeResonantPostFilter (DSPContext& context)
{
    return Iir { context,
                 { 0.014402961508220614, 0.1237417037352146, 0.013226140504812323 },
                 { 1.0, -1.756724927511374, 0.9080592120760752 } };
}

/** A one-pole follower with a time constant of 8.2 ms at 44.1 kHz. */
OnePoleLP makeEnvelope()
{
    constexpr double samplePeriod = 1.0f / 44100.0f;
    return OnePoleLP { 1.0 - samplePeriod / (samplePeriod + 0.0082) };
}

float saturationCurve (float x) noexcept
{
    constexpr float second = 1.0f / 8.0f;
    constexpr float third = 1.0f / 18.0f;

    if (x > 1.0f)
        return 1.0f - second - third;

    if (x < -1.0f)
        return -1.0f - second + third;

    return x - second * (x * x) - third * (x * x * x) + second;
}

} // namespace

BBDelay::BBDelay (DSPContext& contextToUse, float longestDelaySeconds)
    : context (contextToUse),
      longestSeconds (std::max (longestDelaySeconds, shortestSeconds)),
      lfo (contextToUse),
      compressorEnvelope (makeEnvelope()),
      preFilter (makePreFilter (contextToUse)),
      line (contextToUse, 0.0, 1),
      postFilter (makePostFilter (contextToUse)),
      resonantPostFilter (makeResonantPostFilter (contextToUse)),
      expanderEnvelope (makeEnvelope())
{
    reset();
}

void BBDelay::prepare (const juce::dsp::ProcessSpec& spec)
{
    sampleRate = spec.sampleRate;
    longestSamples = std::max (std::floor (longestSeconds * sampleRate), 1.0);
    line.setMaximumDelay (static_cast<unsigned int> (longestSamples) + 1);

    lfo.setFrequency (settings.lfoRateHz);
    outputHighPass.setCutoff (outputHighPassHz, context.getSampleRate());
    timeGlide.setCutoff (timeGlideHz, context.getSampleRate());

    for (auto* smoother : { &timeSmoother, &feedbackSmoother, &inputAmountSmoother, &lfoDepthSmoother })
        smoother->prepare (spec);

    timeSmoother.setCurrentValue (settings.delaySeconds);
    feedbackSmoother.setCurrentValue (settings.feedback);
    inputAmountSmoother.setCurrentValue (settings.inputAmount);
}

void BBDelay::reset() noexcept
{
    settings = {};
    settings.delaySeconds = longestSeconds;
    lfo.setFrequency (settings.lfoRateHz);
    timeGlide.reset();
    clear();
}

void BBDelay::clear() noexcept
{
    for (auto* filter : { &preFilter, &postFilter, &resonantPostFilter })
        filter->clear();

    compressorEnvelope.reset();
    expanderEnvelope.reset();
    line.clear();
    outputHighPass.reset();
    lfo.reset();
    lastCompressed = 1.0;
    regeneration = 0.0;
}

void BBDelay::setLfoRate (float frequencyHz) noexcept
{
    settings.lfoRateHz = frequencyHz;
    lfo.setFrequency (frequencyHz);
}

void BBDelay::setLfoDepth (float depth) noexcept
{
    settings.lfoDepth = std::min (depth, 1.0f);
}

void BBDelay::setSnapFactor (double factor) noexcept
{
    for (auto* smoother : { &timeSmoother, &feedbackSmoother, &inputAmountSmoother, &lfoDepthSmoother })
        smoother->setSnapFactor (factor);
}

void BBDelay::skipSmoothing() noexcept
{
    timeSmoother.setCurrentValue (settings.delaySeconds);
    timeGlide.reset (limitTime (settings.delaySeconds));
    feedbackSmoother.setCurrentValue (settings.feedback);
    inputAmountSmoother.setCurrentValue (settings.inputAmount);
    lfoDepthSmoother.setCurrentValue (settings.lfoDepth);
}

double BBDelay::tick (double input) noexcept
{
    if (const auto length = nextDelaySamples(); length != line.getDelay())
        line.setDelay (length);

    const auto dry = input * headroom;
    const auto stored = saturate (preFilter.tick (compress (0.5 * dry + regeneration)));
    const auto echo = expand (resonantPostFilter.tick (postFilter.tick (line.tick (stored))));
    const auto wet = outputHighPass.tick (static_cast<float> (echo));

    regeneration = feedbackSmoother.getNextValue (settings.feedback) * regenerationGain * echo;
    return ((1.0 - settings.mix) * dry + settings.mix * wet) / headroom;
}

double BBDelay::limitTime (double seconds) const noexcept
{
    return std::clamp<double> (seconds, shortestSeconds, longestSeconds);
}

double BBDelay::nextDelaySamples() noexcept
{
    const auto seconds = timeGlide.tick (limitTime (timeSmoother.getNextValue (settings.delaySeconds)));
    const auto centre = static_cast<float> (limitTime (seconds) * sampleRate);
    const auto depth = lfoDepthSmoother.getNextValue (settings.lfoDepth);
    const auto swung = depth != 0.0 ? static_cast<float> (depth * centre * lfo.tick() * lfoSwing + centre) : centre;
    return std::clamp<double> (swung, 1.0, longestSamples);
}

double BBDelay::compress (double input) noexcept
{
    // Dividing by the envelope of its own output leaves about the square root of the level.
    const auto envelope = compressorEnvelope.tick (std::abs (lastCompressed));
    lastCompressed = input / (std::max (envelope, 0.0001) + 0.01);
    return lastCompressed;
}

double BBDelay::saturate (double input) noexcept
{
    const auto amount = static_cast<float> (inputAmountSmoother.getNextValue (settings.inputAmount));
    const auto clean = static_cast<float> (input);
    return saturationCurve (clean) * amount + (1.0f - amount) * clean;
}

double BBDelay::expand (double input) noexcept
{
    return input * expanderEnvelope.tick (std::abs (input));
}

} // namespace q570::stk
