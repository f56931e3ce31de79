/*
 * Limits the block and meters the effect by comparing its RMS level before and after, so the
 * reading is the loss in average level, not the limiter's momentary gain. The reading lives in a
 * ramp that advances once per block.
 */
#include "dsp/stages/BandWidthLimiter.h"

#include "dsp/util/Levels.h"

namespace q570
{

namespace
{
// Averages the channels' RMS values as gains, before the step to decibels. The block needs at
// least one channel, as their number divides the sum.
float meanRmsDb (const juce::AudioBuffer<double>& block) noexcept
{
    auto sum = 0.0;

    for (int channel = 0; channel < block.getNumChannels(); ++channel)
        sum += rmsOf (block, channel);

    return gainToDb (static_cast<float> (sum / block.getNumChannels()));
}
} // namespace

void BandWidthLimiter::prepareBWLimiter (const juce::dsp::ProcessSpec& spec)
{
    bwLimiter.setRelease (10.0);
    bwLimiter.prepare (spec);
    bwLimiterGainReduction.reset (spec.sampleRate, 2.0);
    bwLimiterGainReduction.setCurrentAndTargetValue (0.0);
}

void BandWidthLimiter::processBWLimiter (juce::AudioBuffer<double>& block) noexcept
{
    // A block that the limiter left as it was is reduced by exactly nothing.
    const auto levelBefore = meanRmsDb (block);
    const double reduction = bwLimiter.process (block) ? levelBefore - meanRmsDb (block) : 0.0;

    // The ramp first falls by the block's length and is then compared. With 6 dB showing, a
    // reduction of 8 is shown at once, while one of 2 becomes the target of a slow fall.
    if (bwLimiterGainReduction.skip (block.getNumSamples()) < reduction)
        bwLimiterGainReduction.setCurrentAndTargetValue (reduction);
    else
        bwLimiterGainReduction.setTargetValue (reduction);
}

} // namespace q570
