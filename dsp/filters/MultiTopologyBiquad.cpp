/*
 * Turns a band and a sample rate into one set of peaking coefficients, shared by all channels, and
 * filters samples in place with them. Both `prepare` and a changed band lead to the design, while
 * the processing calls pass each sample, with its channel's own four delay elements, to the step
 * of the topology picked at construction.
 */
#include "dsp/filters/MultiTopologyBiquad.h"

#include "dsp/util/Levels.h"

#include <cmath>
#include <numbers>

namespace q570
{

namespace
{
// An exactly zero divisor gives 0, so that a ratio of 0 / 0 in the design puts no NaN into the
// coefficients.
double quotient (double dividend, double divisor) noexcept
{
    return divisor != 0.0 ? dividend / divisor : 0.0;
}
} // namespace

MultiTopologyBiquad::MultiTopologyBiquad (Topology realisation) noexcept : topology (realisation) {}

void MultiTopologyBiquad::prepare (const juce::dsp::ProcessSpec& spec) noexcept
{
    sampleRate = spec.sampleRate;
    reset();
    updateCoefficients();
}

void MultiTopologyBiquad::reset (double value) noexcept
{
    for (auto& state : states)
        state.fill (value);
}

void MultiTopologyBiquad::setBand (const Band& newBand) noexcept
{
    // Equal settings cost no design. A new band leaves the delay elements as they are, so the
    // audio runs on through the change.
    if (newBand == band)
        return;

    band = newBand;
    updateCoefficients();
}

void MultiTopologyBiquad::updateCoefficients() noexcept
{
    const auto radiansPerHz = std::numbers::pi * 2.0 / sampleRate;
    // At 48 kHz a centre of 12 kHz gives pi / 2, and a bandwidth of 0.5 then gives pi / 4.
    const auto centreAngle = band.frequencyHz * radiansPerHz;

    coefficients = design (band.gain, centreAngle, centreAngle * band.bandwidth);
}

// The symbols are those of S. J. Orfanidis, "Digital Parametric Equalizer Design with Prescribed Nyquist-Frequency
// Gain", JAES 45 (6), 1997, with the reference gain G0 at 1: G at the centre, GB at the band edges, G1 at Nyquist.
MultiTopologyBiquad::Coefficients
MultiTopologyBiquad::design (double peakGain, double centreAngle, double bandwidthAngle) noexcept
{
    using juce::square;
    using std::numbers::pi;

    const auto G = peakGain;
    const auto GB = dbToGain (gainToDb (G) / std::numbers::sqrt2);

    // At a gain of 1 both are 1, and the default coefficients pass the input through. The formulas
    // below would give 1, -2, 1 for zeros and poles alike, and that double pole on the unit circle
    // never decays.
    if (G == GB)
        return {};

    const auto F = std::abs (square (G) - square (GB));
    const auto G00 = std::abs (square (G) - 1.0);
    const auto F00 = std::abs (square (GB) - 1.0);

    const auto distance = square (square (centreAngle) - square (pi));
    const auto spread = quotient (F00 * square (pi) * square (bandwidthAngle), F);
    // G1 nears 1 for a low or narrow band and G as the centre nears Nyquist. With G = 2, a centre
    // of pi / 2 and a width of pi / 4, it is about 1.17.
    const auto G1 = std::sqrt (quotient (distance + square (G) * spread, distance + spread));

    const auto G01 = std::abs (square (G) - G1);
    const auto G11 = std::abs (square (G) - square (G1));
    const auto F01 = std::abs (square (GB) - G1);
    const auto F11 = std::abs (square (GB) - square (G1));

    const auto W2 = std::sqrt (quotient (G11, G00)) * square (std::tan (centreAngle / 2.0));
    const auto DW = (1.0 + std::sqrt (quotient (F00, F11)) * W2) * std::tan (bandwidthAngle / 2.0);
    const auto C = F11 * square (DW) - 2.0 * W2 * (F01 - std::sqrt (F00 * F11));
    const auto D = 2.0 * W2 * (G01 - std::sqrt (G00 * G11));
    const auto A = std::sqrt (quotient (C + D, F));
    const auto B = std::sqrt (quotient (square (G) * C + square (GB) * D, F));
    const auto a0 = 1.0 + W2 + A;

    // These sums fix both ends of the response: at 0 Hz it is 4 W2 / 4 W2 = 1, and at Nyquist 4 G1
    // / 4 = G1.
    return { .b0 = quotient (G1 + W2 + B, a0),
             .b1 = quotient (-2.0 * (G1 - W2), a0),
             .b2 = quotient (G1 + W2 - B, a0),
             .a1 = quotient (-2.0 * (1.0 - W2), a0),
             .a2 = quotient (1.0 + W2 - A, a0) };
}

double MultiTopologyBiquad::processSample (int channel, double input) noexcept
{
    auto& state = states[static_cast<size_t> (channel)];

    switch (topology)
    {
        case Topology::directFormI: return stepDirectFormI (state, input);
        case Topology::directFormII: return stepDirectFormII (state, input);
        case Topology::transposedDirectFormI: return stepTransposedDirectFormI (state, input);
        case Topology::transposedDirectFormII: break;
    }

    return stepTransposedDirectFormII (state, input);
}

void MultiTopologyBiquad::process (int channel, std::span<double> samples) noexcept
{
    for (auto& sample : samples)
        sample = processSample (channel, sample);

    // Done once per call, to keep a fading tail out of the denormals; `processSample` alone leaves
    // the state unsnapped.
    for (auto& element : states[static_cast<size_t> (channel)])
        juce::dsp::util::snapToZero (element);
}

void MultiTopologyBiquad::process (juce::AudioBuffer<double>& block) noexcept
{
    for (int channel = 0; channel < block.getNumChannels(); ++channel)
        process (channel, samplesOf (block, channel));
}

double MultiTopologyBiquad::stepDirectFormI (State& state, double x) const noexcept
{
    const auto& [b0, b1, b2, a1, a2] = coefficients;
    const auto [x1, x2, y1, y2] = state;
    const auto y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;

    state = { x, x1, y, y1 };
    return y;
}

double MultiTopologyBiquad::stepDirectFormII (State& state, double x) const noexcept
{
    const auto& [b0, b1, b2, a1, a2] = coefficients;
    const auto w1 = state[0], w2 = state[1];
    const auto w = x - a1 * w1 - a2 * w2;

    // This form uses two elements, and the other two become 0.
    state = { w, w1 };
    return b0 * w + b1 * w1 + b2 * w2;
}

double MultiTopologyBiquad::stepTransposedDirectFormI (State& state, double x) const noexcept
{
    const auto& [b0, b1, b2, a1, a2] = coefficients;
    const auto [pole1, pole2, zero1, zero2] = state;
    const auto v = x + pole1;

    // The poles run first, on the first two elements, and the zeros then take v, on the last two.
    state = { -a1 * v + pole2, -a2 * v, b1 * v + zero2, b2 * v };
    return b0 * v + zero1;
}

double MultiTopologyBiquad::stepTransposedDirectFormII (State& state, double x) const noexcept
{
    const auto& [b0, b1, b2, a1, a2] = coefficients;
    const auto s1 = state[0], s2 = state[1];
    const auto y = b0 * x + s1;

    state = { b1 * x + s2 - a1 * y, b2 * x - a2 * y };
    return y;
}

} // namespace q570
