#pragma once

#include "dsp/effects/HissGenerator.h"
#include "dsp/voicing/TapeSelection.h"

namespace q570
{

/** Adds the hiss of the chosen tape at the chosen speed. */
class HissStage
{
public:
    HissStage (stk::DSPContext& context, RandomSource random) : hissGenerator (context, random) {}

    void prepare (const juce::dsp::ProcessSpec& spec) { hissGenerator.prepare (spec); }

    /** From 0, which is off, to 100. */
    void setLevel (float percent) noexcept { effectiveHiss = percent; }
    void setFormula (TapeFormula newFormula) noexcept { formula = newFormula; }
    void setSpeed (TapeSpeed newSpeed) noexcept { speed = newSpeed; }
    void setMuted (bool shouldBeMuted) noexcept { muted = shouldBeMuted; }

    void process (juce::AudioBuffer<double>&) noexcept;

private:
    HissGenerator hissGenerator;
    float effectiveHiss = 0.0f;
    TapeFormula formula = TapeFormula::formula900;
    TapeSpeed speed = TapeSpeed::ips15;
    bool muted = false;
};

} // namespace q570
