#pragma once

#include "dsp/util/FastMath.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace q570
{

/** The linear factor of a gain in decibels; -100 dB and below give exactly 0.

    It is 10 to the power of a twentieth of the decibels, taken as e to a power, which is quicker to work out and
    agrees to within a few units in the last place.
*/
template <typename Value>
Value dbToGain (Value decibels) noexcept
{
    constexpr auto nepersPerDecibel = std::numbers::ln10_v<Value> / Value (20);
    return decibels > Value (-100) ? std::exp (decibels * nepersPerDecibel) : Value (0);
}

/** A linear gain or level in decibels, no lower than -100. */
template <typename Value>
Value gainToDb (Value gain) noexcept
{
    return juce::Decibels::gainToDecibels (gain);
}

/** `gainToDb` for a level that is only shown, never heard: to within 3e-5 dB, by way of the fast logarithm, which
    costs a small part of what the exact one does. */
inline float meterDb (float gain) noexcept
{
    constexpr auto dbPerOctave = 6.02059991f;
    return gain > 1.0e-5f ? std::max (dbPerOctave * fastLog2 (gain), -100.0f) : -100.0f;
}

/** `convert`, which keeps its last result for an input that stands still from one block to the next. */
template <auto convert, typename Value>
class KeptConversion
{
public:
    Value operator() (Value input) noexcept
    {
        if (input != lastInput)
        {
            lastInput = input;
            lastResult = convert (input);
        }

        return lastResult;
    }

private:
    Value lastInput = std::numeric_limits<Value>::quiet_NaN(), lastResult {};
};

/** The RMS level of one channel over the whole block, as it is and in dBFS for a meter. */
double rmsOf (const juce::AudioBuffer<double>&, int channel) noexcept;
float blockLevelDb (const juce::AudioBuffer<double>&, int channel) noexcept;

} // namespace q570
