#pragma once

#include <juce_dsp/juce_dsp.h>

#include <array>
#include <span>

namespace q570
{

/** One channel of a first- or second-order filter in transposed direct form II, with nothing on the heap. */
class BiquadSection
{
public:
    /** Takes { b0, b1, b2, a0, a1, a2 }, as juce::dsp::IIR::ArrayCoefficients gives them. */
    void setCoefficients (const std::array<double, 6>& design) noexcept
    {
        const auto scale = design[3] != 0.0 ? 1.0 / design[3] : 0.0;

        b0 = design[0] * scale;
        b1 = design[1] * scale;
        b2 = design[2] * scale;
        a1 = design[4] * scale;
        a2 = design[5] * scale;
    }

    /** Takes { b0, b1, a0, a1 }. */
    void setCoefficients (const std::array<double, 4>& design) noexcept
    {
        setCoefficients (std::array { design[0], design[1], 0.0, design[2], design[3], 0.0 });
    }

    void reset() noexcept { s1 = s2 = 0.0; }

    void process (std::span<double> samples) noexcept
    {
        for (auto& sample : samples)
        {
            const auto input = sample;
            const auto output = input * b0 + s1;

            s1 = input * b1 - output * a1 + s2;
            s2 = input * b2 - output * a2;
            sample = output;
        }

        juce::dsp::util::snapToZero (s1);
        juce::dsp::util::snapToZero (s2);
    }

private:
    double b0 = 1.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0;
    double s1 = 0.0, s2 = 0.0;
};

} // namespace q570
