#pragma once

#include "dsp/util/Buffers.h"
#include "dsp/util/Frame.h"
#include "dsp/util/LinearRamp.h"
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

    void process (juce::AudioBuffer<double>& block) noexcept { processInSeries (block, *this); }

    template <std::same_as<API5500>... Bands>
    static void processInSeries (juce::AudioBuffer<double>& block, Bands&... bands) noexcept
    {
        (bands.beginBlock (block), ...);
        processFrames (block, block, bands.kernel...);
    }

private:
    /** The state-variable filter, and the mix of its three outputs with its input. */
    struct Kernel
    {
        Frame tick (Frame input) noexcept
        {
            const auto high = ((input - s2) - s1 * (g + r)) * h;
            const auto band = high * g + s1;
            const auto low = band * g + s2;
            s1 = high * g + band;
            s2 = band * g + low;
            gain += gainStep;

            return input * inputWeight + gain * (low * lowWeight + band * bandWeight + high * highWeight);
        }

        double g = 0.0, r = 0.0, h = 0.0;
        double inputWeight = 0.0, lowWeight = 0.0, bandWeight = 0.0, highWeight = 0.0;
        Frame gain = 0.0, gainStep = 0.0, s1 = 0.0, s2 = 0.0;
    };

    void beginBlock (const juce::AudioBuffer<double>&) noexcept;
    void updateCoefficients() noexcept;
    void updateWeights() noexcept;
    void advanceGain (const juce::AudioBuffer<double>&) noexcept;
    void drawGain() noexcept;
    void advanceRedrawClock (int numSamples) noexcept;

    Type type = Type::bell;
    double sampleRate = 44100.0, frequency = 1000.0, q = 0.5;
    Kernel kernel;

    double baseGain = 1.0, tolerance = 0.0, currentGain = 1.0;
    bool useSmoothedGain = false;
    LinearRamp<double> gainSmoother;
    int gainStepsPerSample = 1;
    int samplesSinceRedraw = 0;
    RandomSource random;
};

} // namespace q570
