/*
 * Shapes the low end with a peak, a dip on either side of it and a high-pass far below, all placed
 * in proportion to one frequency. `updateHeadBump` computes the settings, and the process methods
 * only chain the filters.
 */
#include "dsp/stages/HeadBump.h"

namespace q570
{

namespace
{
/** The two dips lie this factor above and below the bump. */
constexpr float dipSpacing = 1.618f;

/** A linear gain, which falls from 1.7 at 10 Hz to 1.214 at 45 Hz. */
float peakGainAt (float frequencyHz) noexcept
{
    // The bracket rises from 1.214 to 1.7; taking it from the sum of both ends turns the slope
    // over. Midway, 27.5 Hz gives 2.914 - 1.457 = 1.457.
    return 2.914f - (1.214f + (frequencyHz - 10.0f) * (1.7f - 1.214f) / 35.0f);
}

float lowerDipDb (float amountPercent, float bias) noexcept
{
    // An amount of 50 gives -2.5 dB at bias 0. At bias -10 it reaches 206.75, is held at 100 and
    // gives -5 dB; at bias 10 it falls below zero and leaves practically no dip.
    const auto depthPercent = std::clamp (amountPercent - amountPercent * (bias * 3.135f / 10.0f), 0.001f, 100.0f);
    return -depthPercent / 20.0f;
}
} // namespace

void HeadBump::prepareHeadBump (const juce::dsp::ProcessSpec& spec)
{
    headBumpPeak.prepare (spec);
    headBumpPeak.setQ (0.55f);
    headBumpHighPass.prepare (spec);
    headBumpHighPass.setQ (0.707f);

    upperDip.prepare (spec);
    lowerDip.prepare (spec);
    lowerDip.setQMode (TableCurveEq::QMode::wide);
    lowerDip.setGainIndex (0.0f);
}

void HeadBump::skipSmoothing() noexcept
{
    headBumpPeak.skipSmoothing();
    headBumpHighPass.skipSmoothing();
    upperDip.skipSmoothing();
    lowerDip.skipSmoothing();
}

void HeadBump::setOn (bool on) noexcept
{
    headBumpPeak.setBypassed (! on);
    headBumpHighPass.setBypassed (! on);
}

void HeadBump::updateHeadBump (float frequencyHz, float amountPercent, float bias) noexcept
{
    hasLowerDip = amountPercent != 0.0f;
    lowerDip.setBaseFrequencyAndGainOffset (frequencyHz / dipSpacing, lowerDipDb (amountPercent, bias));

    headBumpPeak.setFrequency (frequencyHz);
    headBumpPeak.setGain (peakGainAt (frequencyHz));
    headBumpHighPass.setFrequency (0.2f * frequencyHz);

    // This reads the bypass state, so after `setOn` the dip moves only with the next update. With
    // the bump on, 50 Hz puts it at 80.9 Hz.
    upperDip.setBaseFrequency (headBumpPeak.isBypassed() ? 16.18f : frequencyHz * dipSpacing);
}

void HeadBump::processHeadBump (juce::AudioBuffer<double>& block) noexcept
{
    FilterCascade cascade (block);
    addHeadBumpTo (cascade);
}

void HeadBump::addHeadBumpTo (FilterCascade& cascade) noexcept
{
    headBumpPeak.addTo (cascade);
    upperDip.addTo (cascade);

    if (hasLowerDip && ! headBumpPeak.isBypassed())
        lowerDip.addTo (cascade);

    headBumpHighPass.addTo (cascade);
}

} // namespace q570
