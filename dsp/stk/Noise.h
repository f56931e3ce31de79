#pragma once

#include "dsp/stk/Generator.h"
#include "dsp/util/RandomSource.h"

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

    void tick (StkFrames& frames, unsigned int channel) noexcept override
    {
        frames.transformChannel (channel, [this] (double) { return tick(); });
    }

private:
    RandomSource random;
};

} // namespace q570::stk
