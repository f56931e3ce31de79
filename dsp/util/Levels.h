#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace q570
{

/** The linear factor of a gain in decibels; -100 dB and below give exactly 0. */
template <typename Value>
Value dbToGain (Value decibels) noexcept
{
    return juce::Decibels::decibelsToGain (decibels);
}

/** A linear gain or level in decibels, no lower than -100. */
template <typename Value>
Value gainToDb (Value gain) noexcept
{
    return juce::Decibels::gainToDecibels (gain);
}

/** The RMS level of one channel over the whole block, as it is and in dBFS. */
double rmsOf (const juce::AudioBuffer<double>&, int channel) noexcept;
float blockLevelDb (const juce::AudioBuffer<double>&, int channel) noexcept;

} // namespace q570
