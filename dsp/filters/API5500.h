#pragma once

#include "dsp/util/Buffers.h"
#include "dsp/util/RandomSource.h"

#include <juce_dsp/juce_dsp.h>

#include <array>

namespace q570
{

/** An EQ band that mixes one output of a state-variable filter into its input, with a gain that has a tolerance. */
class API5500
{
public:
    enum class Type
    {
        lowPass = 0,
        highPass = 1,
        lowShelf = 2,
        highShelf = 3,
        bandPass = 4,
        bell = 5
    };

    explicit API5500 (RandomSource) noexcept;

    void prepare (const juce::dsp::ProcessSpec&) noexcept;
    void skipSmoothing() noexcept;

    void setType (Type newType) noexcept { type = newType; }
    void setFrequency (double hz) noexcept;
    void setQ (double) noexcept;

    /** The signed, linear weight of the filtered signal: at 0 a shelf or a bell is flat, and below 0 it cuts. */
    void setGain (double) noexcept;

    /** The gain in use lies up to this far beyond the set one. It is drawn in `setGain`, and again every 10 s. */
    void setTolerance (double percent) noexcept { tolerance = percent; }

    /** Off by default. When on, the band glides to each gain that is drawn, the first time from 0. */
    void setUseSmoothedGain (bool shouldGlide) noexcept { useSmoothedGain = shouldGlide; }

    double processSample (int channel, double input) noexcept;
    void process (juce::AudioBuffer<double>&) noexcept;

private:
    struct Integrators
    {
        double s1 = 0.0, s2 = 0.0;
    };

    void updateCoefficients() noexcept;
    void drawGain() noexcept;
    void advanceRedrawClock (int numSamples) noexcept;

    Type type = Type::bell;
    double sampleRate = 44100.0, frequency = 1000.0, q = 0.5;
    double g = 0.0, r = 0.0, h = 0.0;
    std::array<Integrators, maxChannels> states;

    double baseGain = 1.0, tolerance = 0.0, currentGain = 1.0;
    bool useSmoothedGain = false;
    juce::SmoothedValue<double> gainSmoother;
    int gainStepsPerSample = 1;
    int samplesSinceRedraw = 0;
    RandomSource random;
};

} // namespace q570
