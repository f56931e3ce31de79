#pragma once

#include "dsp/machine/MachineSettings.h"
#include "dsp/saturation/W_318.h"

namespace q570
{

/** One saturator of each curve, as every saturating stage of the machine has them.

    They are never prepared, so that a new level acts on the very next sample.
*/
struct SaturatorPair
{
    explicit SaturatorPair (const stk::DSPContext&) noexcept;

    /** Follows `Setting::dcCutoff`, at the context's present rate. */
    void updateDcCutoff (const MachineSettings&) noexcept;

    void processInSeries (std::span<double> samples, int channel) noexcept
    {
        soft.process (samples, channel);
        fold.process (samples, channel);
    }

    W_318 soft;
    W_318 fold;
};

} // namespace q570
