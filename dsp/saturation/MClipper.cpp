/*
 * Clips each sample by its value alone, with no state between samples or blocks, and then applies
 * the output gain. Peaks can thus end above the ceiling by as much as that gain.
 */
#include "dsp/saturation/MClipper.h"

#include "dsp/util/Buffers.h"
#include "dsp/util/Interpolation.h"
#include "dsp/util/Levels.h"

#include <algorithm>

namespace q570
{

void MClipper::process (juce::AudioBuffer<double>& block) const noexcept
{
    clipSamples (block);
    applyGain (block, dbToGain (outputGainDb));
}

void MClipper::clipSamples (juce::AudioBuffer<double>& block) const noexcept
{
    const auto ceiling = dbToGain (ceilingDb);
    // The defaults, a ceiling of 0 dB and a knee of 10 dB, put the knee between -5 and +5 dB, or
    // gains of about 0.562 and 1.778.
    const auto kneeStart = dbToGain (ceilingDb - kneeWidthDb / 2.0);
    const auto kneeEnd = dbToGain (ceilingDb + kneeWidthDb / 2.0);
    // A knee of no width would have bend divide by zero, so it falls back to the hard clip.
    const auto hasKnee = softKnee && kneeStart < kneeEnd;

    const auto bend = [=] (double sample) -> double
    {
        const auto progress = static_cast<float> ((sample - kneeStart) / (kneeEnd - kneeStart));
        const auto top = static_cast<float> (ceiling);
        return quadraticInterpolate (progress, static_cast<float> (kneeStart), top, top);
    };

    for (int channel = 0; channel < block.getNumChannels(); ++channel)
    {
        for (auto& sample : samplesOf (block, channel))
        {
            // The test takes the signed sample, not its magnitude, so negative samples go to the
            // clamp. Positive ones below the knee pass the clamp unchanged, and those above it
            // land on the ceiling.
            const auto isInKnee = hasKnee && kneeStart <= sample && sample <= kneeEnd;
            sample = isInKnee ? bend (sample) : std::clamp (sample, -ceiling, ceiling);
        }
    }
}

} // namespace q570
