/*
 * Sends one channel round a loop: compress, filter, saturate, store, read back, filter twice,
 * expand, and feed the scaled echo into the next sample. Setters only change `loop.settings`;
 * `process` steps the smoothers towards them, sets the line's length and ticks each sample.
 * `prepare` has to come before audio, since it gives the line its real size. Everything but the
 * line sits in `loop`, which `process` copies, works on and stores back.
 */
#include "dsp/stk/BBDelay.h"

#include "dsp/util/Kernel.h"

#include <algorithm>
#include <cmath>

namespace q570::stk
{

namespace
{

// Divided out again at the end of `tick`, so only the nonlinear steps between notice it.
constexpr double headroom = 0.3f;
constexpr double regenerationGain = 2.5;
constexpr double outputHighPassHz = 50.0;
constexpr double timeGlideHz = 2.0;

// clang-format off
/** Seventh order; 3 dB down at 1.4 kHz when the rate is 44.1 kHz. */
constexpr FixedIir<8> preFilterDesign {
    { 2.808162654240159e-05, 0.0032426018495955006, 0.012293584052552252, 0.01781338547909389,
      0.011916614276706006, 0.0035167456678036435, 0.0003410959923962533, 6.65645917792087e-06 },
    { 1.0, 0.2700248547651125, -2.3521012158481653, -0.4762425278249445,
      1.8582518032024018, 0.3078982162978644, -0.4814563958537805, -0.07721597509005941 }
};

/** Fifth order; 6 dB up at 1.9 kHz and 3 dB down at 3 kHz. */
constexpr FixedIir<6> postFilterDesign {
    { 0.0005151601331843709, 0.030418215224448347, 0.06752981661722374,
      0.04770540623300939, 0.01033396947561468, 1.106873510238544e-05 },
    { 1.0, -0.6330030906668338, -1.1645664309142019,
      0.7652950860778727, 0.3377612775125676, -0.14897208486870764 }
};

/** Second order; 12.4 dB up at 2.77 kHz and 3 dB down at 4.3 kHz. */
constexpr FixedIir<3> resonantPostFilterDesign {
    { 0.014402961508220614, 0.1237417037352146, 0.013226140504812323 },
    { 1.0, -1.756724927511374, 0.9080592120760752 }
};
// clang-format on

/** A one-pole follower with a time constant of 8.2 ms at 44.1 kHz. */
OnePoleLP makeEnvelope()
{
    constexpr double samplePeriod = 1.0f / 44100.0f;
    // The rate is fixed, giving a pole of about 0.9972. At 88.2 kHz the same pole follows twice as
    // fast, in about 4.1 ms.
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

/** Mixes in `amount` of the curve. None at all leaves the input as it is. */
float saturate (float clean, float amount) noexcept
{
    return amount == 0.0f ? clean : saturationCurve (clean) * amount + (1.0f - amount) * clean;
}

} // namespace

BBDelay::Loop::Loop (float longestDelaySeconds) noexcept
    : longestSeconds (longestDelaySeconds),
      compressorEnvelope (makeEnvelope()),
      preFilter (preFilterDesign),
      postFilter (postFilterDesign),
      resonantPostFilter (resonantPostFilterDesign),
      expanderEnvelope (makeEnvelope())
{
}

// Raising the longest delay to at least `shortestSeconds` keeps the bounds of `limitTime` in
// order, which `std::clamp` requires.
BBDelay::BBDelay (DSPContext& contextToUse, float longestDelaySeconds)
    : context (contextToUse),
      line (contextToUse, 0.0, 1),
      loop (std::max (longestDelaySeconds, shortestSeconds))
{
    reset();
}

void BBDelay::prepare (const juce::dsp::ProcessSpec& spec)
{
    loop.sampleRate = spec.sampleRate;
    loop.longestSamples = std::max (std::floor (loop.longestSeconds * loop.sampleRate), 1.0);
    // 18 s at 48 kHz gives 864000 samples. `delaySamples` stays within that, so `setDelay` has no
    // need to limit it and print a warning.
    line.setMaximumDelay (static_cast<unsigned int> (loop.longestSamples) + 1);

    // These cut-offs use the context's rate, not the spec's, so the context has to be set first.
    loop.outputHighPass.setCutoff (outputHighPassHz, context.getSampleRate());
    loop.smoothers.timeGlide.setCutoff (timeGlideHz, context.getSampleRate());

    for (auto* smoother : { &loop.smoothers.time, &loop.smoothers.feedback, &loop.smoothers.inputAmount })
        smoother->prepare (spec);

    // `timeGlide` is left where it was, so a changed delay time still glides after this.
    loop.smoothers.time.setCurrentValue (loop.settings.delaySeconds);
    loop.smoothers.feedback.setCurrentValue (loop.settings.feedback);
    loop.smoothers.inputAmount.setCurrentValue (loop.settings.inputAmount);
}

void BBDelay::reset() noexcept
{
    loop.settings = {};
    // Default settings hold a delay of 0, so the longest is put back after them.
    loop.settings.delaySeconds = loop.longestSeconds;
    loop.smoothers.timeGlide.reset();
    clear();
}

void BBDelay::clear() noexcept
{
    loop.preFilter.clear();
    loop.postFilter.clear();
    loop.resonantPostFilter.clear();
    loop.compressorEnvelope.reset();
    loop.expanderEnvelope.reset();
    line.clear();
    loop.outputHighPass.reset();
    // Starting from 1 makes the first envelope about 0.0028, so `compress` first divides by about
    // 0.0128 instead of its smallest divisor, 0.0101.
    loop.lastCompressed = 1.0;
    loop.regeneration = 0.0;
}

void BBDelay::setSnapFactor (double factor) noexcept
{
    for (auto* smoother : { &loop.smoothers.time, &loop.smoothers.feedback, &loop.smoothers.inputAmount })
        smoother->setSnapFactor (factor);
}

void BBDelay::skipSmoothing() noexcept
{
    const auto& settings = loop.settings;
    loop.smoothers.time.setCurrentValue (settings.delaySeconds);
    loop.smoothers.timeGlide.reset (loop.limitTime (settings.delaySeconds));
    loop.smoothers.feedback.setCurrentValue (settings.feedback);
    loop.smoothers.inputAmount.setCurrentValue (settings.inputAmount);
}

void BBDelay::process (std::span<double> samples) noexcept
{
    if (samples.empty())
        return;

    // A copy of the loop's state lives in registers; the line stays where it is.
    runFusedKernel (
        [this, samples] (Loop copy)
        {
            // Once the smoothers and the glide have settled, one step stands for every sample.
            auto probe = copy.smoothers;
            const auto first = copy.step (probe);

            // Two equal steps in a row show that nothing moves any more. If they differ, the probe
            // is dropped and the loop below starts from the untouched smoothers.
            if (copy.step (probe) == first)
            {
                copy.smoothers = probe;
                setLength (copy.delaySamples (first));

                for (auto& sample : samples)
                    sample = copy.tick (sample, first, line);
            }
            else
            {
                for (auto& sample : samples)
                {
                    const auto smoothed = copy.step (copy.smoothers);
                    setLength (copy.delaySamples (smoothed));
                    sample = copy.tick (sample, smoothed, line);
                }
            }

            // Setters write into `loop` too, so one that ran during this call would lose its value
            // here.
            loop = copy;
        },
        loop);
}

void BBDelay::setLength (double samples) noexcept
{
    if (samples != line.getDelay())
        line.setDelay (samples);
}

BBDelay::Smoothed BBDelay::Loop::step (Smoothers& these) const noexcept
{
    // Limiting before the glide makes it head for a time within range. Only the smoothers passed
    // in move, which lets `process` probe with a copy.
    return { .seconds = these.timeGlide.tick (limitTime (these.time.getNextValue (settings.delaySeconds))),
             .inputAmount = these.inputAmount.getNextValue (settings.inputAmount),
             .feedback = these.feedback.getNextValue (settings.feedback) };
}

double BBDelay::Loop::tick (double input, const Smoothed& smoothed, DelayL& delayLine) noexcept
{
    const auto dry = input * headroom;
    const auto stored = saturate (static_cast<float> (preFilter.tick (compress (0.5 * dry + regeneration))),
                                  static_cast<float> (smoothed.inputAmount));
    const auto echo = expand (resonantPostFilter.tick (postFilter.tick (delayLine.tick (stored))));
    // The saturation curve turns silence into 1/8; the high-pass takes such a steady offset out of
    // the wet signal.
    const auto wet = outputHighPass.tick (static_cast<float> (echo));

    // Taken before the high-pass and the mix, so neither changes the feedback. The default setting
    // of 0.2 returns half the echo.
    regeneration = smoothed.feedback * regenerationGain * echo;
    return ((1.0 - settings.mix) * dry + settings.mix * wet) / headroom;
}

double BBDelay::Loop::limitTime (double seconds) const noexcept
{
    return std::clamp<double> (seconds, shortestSeconds, longestSeconds);
}

double BBDelay::Loop::delaySamples (const Smoothed& smoothed) const noexcept
{
    // After `reset` the glide climbs from 0, so the time is limited again here. The outer clamp
    // handles fractions: a longest time of 0.001 s at 44.1 kHz asks for 44.1 samples, but
    // `longestSamples` is 44.
    return std::clamp<double> (static_cast<float> (limitTime (smoothed.seconds) * sampleRate), 1.0, longestSamples);
}

double BBDelay::Loop::compress (double input) noexcept
{
    // Dividing by the envelope of its own output leaves about the square root of the level.
    const auto envelope = compressorEnvelope.tick (std::abs (lastCompressed));
    // A steady level of 0.15 settles near 0.382, since 0.382 * (0.382 + 0.01) is about 0.15. In
    // silence the two constants keep the gain to about 99.
    lastCompressed = input / (std::max (envelope, 0.0001) + 0.01);
    return lastCompressed;
}

double BBDelay::Loop::expand (double input) noexcept
{
    // Multiplying by the level roughly undoes `compress`: a steady 0.382 becomes about 0.146.
    return input * expanderEnvelope.tick (std::abs (input));
}

} // namespace q570::stk
