#pragma once

#include <juce_dsp/juce_dsp.h>

#include <span>
#include <vector>

namespace q570
{

/** A stereo, single-precision delay whose length glides towards its target, bending the pitch as it goes. */
class GlidingDelayLine
{
public:
    /** Empties the line. The delay and its target stay, as far as they fit. */
    void prepare (const juce::dsp::ProcessSpec&, double maximumSeconds);

    /** Sets the target, limited to what the line can hold. */
    void setDelayMs (float milliseconds) noexcept { targetDelay = toSamples (milliseconds); }

    /** The delay in samples, limited to what the line can hold. */
    float toSamples (float milliseconds) const noexcept
    {
        return std::min (std::max (static_cast<float> (milliseconds * samplesPerMs), 0.0f), longestDelay);
    }

    /** Sets the target, which the caller keeps within the line. */
    void setTargetSamples (double numSamples) noexcept { targetDelay = static_cast<float> (numSamples); }

    /** From 0, where a sample covers 0.1 % of the remaining distance, to 100, where it covers 0.001 %. */
    void setGlideAmount (float amount) noexcept;

    void skipSmoothing() noexcept { currentDelay = targetDelay; }
    void clear() noexcept;
    /** One sample of a mono signal. */
    void processSample (double& sample) noexcept { process ({ &sample, 1 }, { &sample, 1 }, { &targetDelay, 1 }); }

    /** Glides towards a target of its own for every frame, each as `toSamples` gives it. Mono is given twice. */
    void process (std::span<double> left, std::span<double> right, std::span<const float> targets) noexcept;

private:
    struct Slot
    {
        float left = 0.0f, right = 0.0f;
    };

    std::vector<Slot> buffer;
    size_t writeIndex = 0;
    double samplesPerMs = 44.1;
    float longestDelay = 0.0f;
    float targetDelay = 0.0f;
    float currentDelay = 0.0f;
    float glideCoefficient = 0.001f;
};

} // namespace q570
