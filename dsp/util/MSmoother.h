#pragma once

#include <juce_dsp/juce_dsp.h>

#include <cmath>

namespace q570
{

/** Moves a value a fixed fraction of the way to its target at every step, and lands on it when very close. */
class MSmoother
{
public:
    explicit MSmoother (double initialTime = 0.001) noexcept { setTime (initialTime); }

    /** Rescales the step to the new rate; the value stays where it is. */
    void prepare (const juce::dsp::ProcessSpec&) noexcept;

    /** `newTime` is not in seconds: it is the fraction that one step covers at 44.1 kHz. It is ignored unless positive. */
    void setTime (double newTime) noexcept;

    /** The value lands on its target from within `factor` millionths. */
    void setSnapFactor (double factor) noexcept { snapDistance = factor * minimumTime; }

    void setCurrentValue (double value) noexcept { current = value; }

    double getNextValue (double target) noexcept
    {
        current = (target - current) * coefficient + current;

        if (std::abs (target - current) < snapDistance)
            current = target;

        return current;
    }

private:
    static constexpr double minimumTime = 1.0e-6f;
    static constexpr double maximumTime = 10.0;
    static constexpr float referenceRate = 44100.0f;

    void updateCoefficient() noexcept;

    double sampleRate = referenceRate;
    double time = 0.001;
    double coefficient = 0.0;
    double snapDistance = minimumTime;
    double current = 0.0;
};

} // namespace q570
