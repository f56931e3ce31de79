/*
 * Raises the rate by holding each input sample, and returns to the base rate through one FIR per
 * channel. The held sample and its phase last from block to block, so the output carries on
 * without a seam until reset. The FIRs are designed for the ratio in force at prepare.
 */
#include "dsp/machine/ZeroOrderHoldResampler.h"

namespace q570
{

void ZeroOrderHoldResampler::prepare (const juce::dsp::ProcessSpec& spec)
{
    // At 48000 Hz the cut-off is 0.43 * 48000 = 20640 Hz, just under the base rate's Nyquist
    // frequency.
    for (auto& fir : filters)
        fir.design (spec.sampleRate, cutoffFraction * spec.sampleRate, getRatio(), taps);

    reset();
}

// With a ratio of 2, 512 samples become 1024. Each channel needs a Hold of its own, so the input
// may have at most maxChannels.
void ZeroOrderHoldResampler::resample (const juce::AudioBuffer<double>& input,
                                       juce::AudioBuffer<double>& output) noexcept
{
    const auto numRaisedSamples = static_cast<int> (static_cast<float> (input.getNumSamples()) * ratio);
    output.setSize (input.getNumChannels(), numRaisedSamples, false, false, true);

    for (int channel = 0; channel < input.getNumChannels(); ++channel)
        hold (holds[static_cast<size_t> (channel)], samplesOf (input, channel), samplesOf (output, channel));
}

void ZeroOrderHoldResampler::filter (juce::AudioBuffer<double>& output, const juce::AudioBuffer<double>& input) noexcept
{
    if (input.getNumChannels() > maxChannels)
        return;

    for (int channel = 0; channel < input.getNumChannels(); ++channel)
        filters[static_cast<size_t> (channel)].process (samplesOf (input, channel), samplesOf (output, channel));
}

void ZeroOrderHoldResampler::hold (Hold& state, std::span<const double> input, std::span<double> output) const noexcept
{
    // With a ratio of 2 the step is 0.5. The phase starts at 1, which takes in the first sample at
    // once, and reaches 1 again after two outputs, so a, b becomes a, a, b, b.
    const auto step = 1.0f / ratio;
    auto next = input.begin();

    for (auto& sample : output)
    {
        // Where the step is not exact, the phase can come to ask for one sample more than the block has.
        for (; state.phase >= 1.0 && next != input.end(); state.phase -= 1.0)
            state.sample = static_cast<float> (*next++);

        sample = state.sample;
        state.phase += step;
    }
}

} // namespace q570
