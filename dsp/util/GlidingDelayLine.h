#pragma once

#include <juce_dsp/juce_dsp.h>

#include <vector>

namespace q570
{

/** A one-channel, single-precision delay whose length glides towards its target, bending the pitch as it goes. */
class GlidingDelayLine
{
public:
    /** Empties the line. The delay and its target stay, as far as they fit. */
    void prepare (const juce::dsp::ProcessSpec&, double maximumSeconds);

    /** Sets the target, limited to what the line can hold. */
    void setDelayMs (float milliseconds) noexcept;

    /** Sets the target, which the caller keeps within the line. */
    void setTargetSamples (double numSamples) noexcept { targetDelay = static_cast<float> (numSamples); }

    /** From 0, where a sample covers 0.1 % of the remaining distance, to 100, where it covers 0.001 %. */
    void setGlideAmount (float amount) noexcept;

    void skipSmoothing() noexcept { currentDelay = targetDelay; }
    void clear() noexcept;
    void processSample (double& sample) noexcept;

private:
    float longestDelay() const noexcept;
    float sampleAgo (size_t numSamples) const noexcept;

    std::vector<float> buffer;
    size_t writeIndex = 0;
    double sampleRate = 44100.0;
    float targetDelay = 0.0f;
    float currentDelay = 0.0f;
    float glideCoefficient = 0.001f;
};

} // namespace q570
