#pragma once

#include "dsp/stk/Generator.h"
#include "dsp/util/RandomSource.h"

#include <span>

namespace q570::stk
{

/** White noise, uniform in [-1, 1). */
class Noise final : public Generator
{
public:
    Noise (DSPContext& contextToUse, RandomSource randomToUse) noexcept : Generator (contextToUse), random (randomToUse)
    {
    }

    double tick() noexcept
    {
        lastOutput = random.nextNoise();
        return lastOutput;
    }

    /** `tick` for each of `samples`, times `gain`. The stream is drawn from a copy, which the loop keeps in a register:
        for all the compiler knows, a store of a sample could overwrite the stream itself.
    */
    void tick (std::span<double> samples, double gain) noexcept
    {
        auto draws = random;
        auto last = lastOutput;

        for (auto& sample : samples)
        {
            last = draws.nextNoise();
            sample = last * gain;
        }

        random = draws;
        lastOutput = last;
    }

    void tick (StkFrames& frames, unsigned int channel) noexcept override
    {
        frames.transformChannel (channel, [this] (double) { return tick(); });
    }

private:
    RandomSource random;
};

} // namespace q570::stk
