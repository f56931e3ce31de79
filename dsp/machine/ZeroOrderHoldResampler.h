#pragma once

#include "dsp/machine/PolyphaseFir.h"
#include "dsp/util/Buffers.h"

#include <array>

namespace q570
{

/** Cheap oversampling: raises the rate by repeating each sample, and comes back through a decimating low-pass.

    A waveshaper sees the same values at either rate, so this rounds off its top end but hardly lessens its aliases.
*/
class ZeroOrderHoldResampler
{
public:
    /** Samples out for each sample in, 2 unless set. Call `prepare` afterwards. */
    void setRatio (float newRatio) noexcept { ratio = newRatio; }
    int getRatio() const noexcept { return static_cast<int> (ratio); }

    /** The delay of `resample` and `filter` together, at the base rate. */
    int getLatencyInSamples() const noexcept { return taps / 2 / getRatio(); }

    void prepare (const juce::dsp::ProcessSpec&);
    void reset() noexcept { holds = {}; }

    /** Makes `output` the raised-rate form of `input`, in single precision. It must already have the room. */
    void resample (const juce::AudioBuffer<double>& input, juce::AudioBuffer<double>& output) noexcept;

    /** Fills `output` from the raised-rate `input`; does nothing if that has more than two channels. */
    void filter (juce::AudioBuffer<double>& output, const juce::AudioBuffer<double>& input) noexcept;

private:
    struct Hold
    {
        float sample = 0.0f;
        double phase = 1.0;
    };

    void hold (Hold&, std::span<const double> input, std::span<double> output) const noexcept;

    static constexpr int taps = 80;
    static constexpr float cutoffFraction = 0.43f;

    float ratio = 2.0f;
    std::array<Hold, maxChannels> holds;
    std::array<PolyphaseFir, maxChannels> filters;
};

} // namespace q570
