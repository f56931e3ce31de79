#pragma once

#include <algorithm>
#include <cmath>

namespace q570
{

/** A value that moves to each new target in equal steps, over a fixed number of samples.

    A target that differs from the last one by any amount starts the ramp again from where the value stands, and only
    an equal one is ignored. The path that a run of targets takes is therefore the same on every platform and with
    every version of the libraries beneath.
*/
template <typename Value>
class LinearRamp
{
public:
    /** The ramp takes `seconds` at `sampleRate`, in whole samples rounded down; the value lands on its target. */
    void reset (double sampleRate, double seconds) noexcept
    {
        reset (static_cast<int> (std::floor (seconds * sampleRate)));
    }

    /** The ramp takes `numSteps` samples; the value lands on its target. */
    void reset (int numSteps) noexcept
    {
        stepsToTarget = numSteps;
        setCurrentAndTargetValue (target);
    }

    void setCurrentAndTargetValue (Value value) noexcept
    {
        current = target = value;
        countdown = 0;
    }

    void setTargetValue (Value value) noexcept
    {
        if (value == target)
            return;

        if (stepsToTarget <= 0)
        {
            setCurrentAndTargetValue (value);
            return;
        }

        target = value;
        countdown = stepsToTarget;
        step = (target - current) / static_cast<Value> (countdown);
    }

    /** Moves one sample on; the last step lands exactly on the target. */
    Value getNextValue() noexcept
    {
        if (! isSmoothing())
            return target;

        current = --countdown > 0 ? current + step : target;
        return current;
    }

    /** Moves `numSamples` on at once, and returns the value reached. */
    Value skip (int numSamples) noexcept
    {
        if (numSamples >= countdown)
        {
            setCurrentAndTargetValue (target);
            return target;
        }

        current += step * static_cast<Value> (numSamples);
        countdown -= numSamples;
        return current;
    }

    /** Moves on as `times` calls of `skip (numSamples)` would, to the same bits, and returns the value reached. */
    Value skip (int numSamples, int times) noexcept
    {
        // The skips that stay short of the target each add the same product.
        const auto shortSkips = numSamples > 0 ? std::min (times, (countdown - 1) / numSamples) : 0;
        const auto increment = step * static_cast<Value> (numSamples);

        for (int i = 0; i < shortSkips; ++i)
            current += increment;

        countdown -= shortSkips * numSamples;
        return times > shortSkips ? skip (numSamples) : current;
    }

    bool operator== (const LinearRamp&) const noexcept = default;

    bool isSmoothing() const noexcept { return countdown > 0; }
    Value getCurrentValue() const noexcept { return current; }
    Value getTargetValue() const noexcept { return target; }

private:
    Value current {}, target {}, step {};
    int countdown = 0, stepsToTarget = 0;
};

} // namespace q570
