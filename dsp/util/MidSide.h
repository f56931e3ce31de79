#pragma once

#include "dsp/util/Buffers.h"

namespace q570
{

/** Puts (L + R) / 2, rounded to single precision, on both channels of a stereo block. */
inline void extractMid (juce::AudioBuffer<double>& block) noexcept
{
    const auto left = samplesOf (block, 0);
    const auto right = samplesOf (block, 1);

    for (size_t i = 0; i < left.size(); ++i)
        left[i] = right[i] = static_cast<float> ((left[i] + right[i]) * 0.5);
}

/** Puts (L - R) / 2, rounded to `Precision`, on both channels of a stereo block. */
template <typename Precision = double>
void extractSide (juce::AudioBuffer<double>& block) noexcept
{
    const auto left = samplesOf (block, 0);
    const auto right = samplesOf (block, 1);

    for (size_t i = 0; i < left.size(); ++i)
        left[i] = right[i] = static_cast<Precision> ((left[i] - right[i]) * 0.5);
}

/** Puts (L - R) / 2 of a stereo block on the only channel of `side`, which takes the block's length within its room.
    It is for a side that is decoded, since the decode reads only channel 0. */
inline void extractSideInto (const juce::AudioBuffer<double>& block, juce::AudioBuffer<double>& side) noexcept
{
    side.setSize (1, block.getNumSamples(), false, false, true);

    const auto left = samplesOf (block, 0);
    const auto right = samplesOf (block, 1);
    const auto out = samplesOf (side, 0);

    for (size_t i = 0; i < left.size(); ++i)
        out[i] = (left[i] - right[i]) * 0.5;
}

/** Writes M + S and M - S to a stereo block, from channel 0 of `mid` and of `side`. Either of them may be `out`. */
inline void decodeMidSide (const juce::AudioBuffer<double>& mid,
                           const juce::AudioBuffer<double>& side,
                           juce::AudioBuffer<double>& out) noexcept
{
    const auto midSamples = samplesOf (mid, 0);
    const auto sideSamples = samplesOf (side, 0);
    const auto left = samplesOf (out, 0);
    const auto right = samplesOf (out, 1);

    for (size_t i = 0; i < left.size(); ++i)
    {
        const auto m = midSamples[i];
        const auto s = sideSamples[i];
        left[i] = m + s;
        right[i] = m - s;
    }
}

} // namespace q570
