#pragma once

#include "dsp/util/Buffers.h"

#include <juce_dsp/juce_dsp.h>

#include <array>
#include <span>

namespace q570
{

/** A peaking biquad whose gain at half the sample rate is that of its analogue prototype (Orfanidis' design). */
class MultiTopologyBiquad
{
public:
    /** The realisations share one response, and differ in how they round and how they take a change of settings. */
    enum class Topology
    {
        directFormI = 0,
        directFormII = 1,
        transposedDirectFormI = 2,
        transposedDirectFormII = 3
    };

    struct Band
    {
        double frequencyHz = 20.0;

        /** As a fraction of the frequency, between the points where the gain in dB has fallen by a factor of root 2. */
        double bandwidth = 0.5;

        /** Linear, at the centre. */
        double gain = 0.0;

        bool operator== (const Band&) const = default;
    };

    explicit MultiTopologyBiquad (Topology = Topology::transposedDirectFormII) noexcept;

    void prepare (const juce::dsp::ProcessSpec&) noexcept;

    /** Fills every delay element with `value`. */
    void reset (double value = 0.0) noexcept;

    void setBand (const Band&) noexcept;

    double getMinFrequency() const noexcept { return sampleRate / 24576.0; }
    double getMaxFrequency() const noexcept { return sampleRate / 2.125; }

    double processSample (int channel, double input) noexcept;
    void process (int channel, std::span<double> samples) noexcept;
    void process (juce::AudioBuffer<double>&) noexcept;

private:
    struct Coefficients
    {
        double b0 = 1.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0;
    };

    using State = std::array<double, 4>;

    static Coefficients design (double peakGain, double centreAngle, double bandwidthAngle) noexcept;
    void updateCoefficients() noexcept;

    double stepDirectFormI (State&, double x) const noexcept;
    double stepDirectFormII (State&, double x) const noexcept;
    double stepTransposedDirectFormI (State&, double x) const noexcept;
    double stepTransposedDirectFormII (State&, double x) const noexcept;

    Topology topology;
    double sampleRate = 44100.0;
    Band band;
    Coefficients coefficients;
    std::array<State, maxChannels> states {};
};

} // namespace q570
