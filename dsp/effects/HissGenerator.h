#pragma once

#include "dsp/filters/StereoBiquad.h"
#include "dsp/stk/Noise.h"
#include "dsp/util/Buffers.h"
#include "dsp/util/RandomSource.h"

#include <juce_dsp/juce_dsp.h>

#include <array>

namespace q570
{

/** Adds tape hiss: the positive half of white noise, filtered into the spectrum of tape, unrelated between channels. */
class HissGenerator
{
public:
    HissGenerator (stk::DSPContext&, RandomSource);

    void prepare (const juce::dsp::ProcessSpec&);

    /** 0 to 100 spans 65 dB. 0 is quiet, not silent. */
    void setLevel (double newLevel) noexcept { level = newLevel; }

    /** The linear gain that goes with the tape's formula and speed. There is no hiss until it is set. */
    void setFormulaGain (double gain) noexcept { formulaGain = gain; }

    /** Whether the formula hisses 3 dB more above 2 kHz. */
    void setFormulaFlag (bool shouldBeBrighter) noexcept { brighter = shouldBeBrighter; }

    void process (juce::AudioBuffer<double>&) noexcept;

private:
    std::array<stk::Noise, maxChannels> noises;
    std::array<StereoBiquad, 4> spectrum;
    StereoBiquad formulaShelf;
    juce::AudioBuffer<double> hiss;
    double level = 0.0;
    double formulaGain = 0.0;
    bool brighter = false;
};

} // namespace q570
