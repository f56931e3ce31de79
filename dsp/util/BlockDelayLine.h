#pragma once

#include <juce_dsp/juce_dsp.h>

namespace q570
{

/** Delays whole blocks by a whole number of samples, to line one path up with another's latency.

    It is bypassed until a setter gives it a positive delay. Preparing it or setting its delay empties it.
*/
class BlockDelayLine
{
public:
    /** Prepares for the delay last given to `setDelaySeconds`. */
    void prepare (const juce::dsp::ProcessSpec&);

    /** Reserves room for `longestDelaySamples`; the setters allocate only for a delay beyond that. */
    void prepare (const juce::dsp::ProcessSpec&, int delaySamples, int longestDelaySamples = 0);

    void setDelaySamples (int numSamples);

    /** The delay is rounded down to whole samples. */
    void setDelaySeconds (float seconds);

    int getDelaySamples() const noexcept { return delaySamples; }

    void clear() noexcept;

    /** `write` and then `read`, unless bypassed. */
    void process (juce::AudioBuffer<double>&) noexcept;

    /** Feeds the line its next block, which need not be read. */
    void write (const juce::AudioBuffer<double>& source) noexcept;

    /** Fetches the delayed counterpart of the block last written, whose shape `destination` has. */
    void read (juce::AudioBuffer<double>& destination) const noexcept;

private:
    int toSamples (float seconds) const noexcept { return static_cast<int> (seconds * spec.sampleRate); }
    void restart (int newDelaySamples);

    juce::dsp::ProcessSpec spec {};
    juce::AudioBuffer<double> ring;
    int ringSize = 0;
    int writePosition = 0;
    int delaySamples = 0;
    float delaySeconds = 0.0f;
    bool bypassed = true;
};

} // namespace q570
