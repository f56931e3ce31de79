#pragma once

#include "dsp/stk/Generator.h"

namespace q570::stk
{

/** A sine oscillator that interpolates a shared table, and keeps its pitch when its context's rate changes. */
class SineWave final : public Generator
{
public:
    explicit SineWave (DSPContext&);
    ~SineWave() override;

    void setFrequency (double frequencyHz) noexcept;

    /** Goes back to the start of the cycle. */
    void reset() noexcept;

    double tick() noexcept;
    void tick (StkFrames&, unsigned int channel) noexcept override;

    void sampleRateChanged (double newRate, double oldRate) override;

private:
    const StkFrames& table;
    double position = 0.0;
    double increment = 1.0;
};

} // namespace q570::stk
