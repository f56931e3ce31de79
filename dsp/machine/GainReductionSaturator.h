#pragma once

#include "dsp/machine/SaturatorPair.h"
#include "dsp/util/RandomSource.h"

namespace q570
{

/** Saturates each sample in proportion to the gain reduction that the compressor gave it, with a slight jitter. */
class GainReductionSaturator
{
public:
    GainReductionSaturator (const stk::DSPContext& context, RandomSource jitterSource) noexcept
        : saturators (context),
          random (jitterSource)
    {
    }

    void updateDcCutoff (const MachineSettings& settings) noexcept { saturators.updateDcCutoff (settings); }

    /** Each sample by the linear gain that the compressor gave it. A sample that was not reduced passes untouched, and
        draws no chance. */
    void process (std::span<double> samples, std::span<const float> compressorGains, int channel) noexcept;

private:
    SaturatorPair saturators;
    RandomSource random;
};

} // namespace q570
