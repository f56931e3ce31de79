/*
 * Makes noise in a buffer of its own, cuts off its negative half, colours it with a chain of
 * shelves and peaks, and adds the result to the block. The filters are designed only in
 * preparation, from the two tables of constants below. Level, formula gain and the extra shelf are
 * read afresh for each block, so changes to them take effect at block boundaries.
 */
#include "dsp/effects/HissGenerator.h"

#include "dsp/filters/FilterCascade.h"
#include "dsp/util/DesignFrequency.h"
#include "dsp/util/Levels.h"

#include <algorithm>
#include <cmath>

namespace q570
{

namespace
{

using Designs = juce::dsp::IIR::ArrayCoefficients<double>;

struct Band
{
    std::array<double, 6> (*design) (double sampleRate, double frequencyHz, double q, double gain);
    double frequencyHz;
    double q;
    float gainExponent; ///< The gain is ten to this power.
};

// As exponents of ten, 1.035 is a gain of about 10.8, or 20.7 dB, and 0.317 is about 6.3 dB.
constexpr std::array spectrumBands {
    Band { Designs::makeHighShelf, 22000.0, 0.45, 1.035f },
    Band { Designs::makeLowShelf, 19.546, 0.400005, 0.317f },
    Band { Designs::makePeakFilter, 160.53, 0.2121f, 1.0625f },
    Band { Designs::makePeakFilter, 5756.9, 0.707f, 0.1695f },
};

constexpr Band formulaBand { Designs::makeHighShelf, 2000.0, 0.707f, 0.15f };

constexpr double noiseGain = 4.6773514e-4f; // -66.6 dB

void prepareFilter (StereoBiquad& filter, const Band& band, double sampleRate)
{
    // The highest shelf, at 22000 Hz, lies above half of a 32 kHz sample rate, where the design
    // would not be valid.
    const auto frequencyHz = holdBelowNyquist (band.frequencyHz, sampleRate);
    filter.setCoefficients (band.design (sampleRate, frequencyHz, band.q, std::pow (10.0f, band.gainExponent)));
    filter.reset();
}

} // namespace

// A braced list is evaluated from left to right, so it is fixed which fork goes to which channel.
HissGenerator::HissGenerator (stk::DSPContext& context, RandomSource random)
    : noises { stk::Noise { context, random.fork() }, stk::Noise { context, random.fork() } }
{
}

void HissGenerator::prepare (const juce::dsp::ProcessSpec& spec)
{
    allocateBlock (hiss, spec);

    for (size_t i = 0; i < spectrumBands.size(); ++i)
        prepareFilter (spectrum[i], spectrumBands[i], spec.sampleRate);

    prepareFilter (formulaShelf, formulaBand, spec.sampleRate);
}

void HissGenerator::process (juce::AudioBuffer<double>& block) noexcept
{
    shapeLike (hiss, block);

    for (int channel = 0; channel < block.getNumChannels(); ++channel)
    {
        const auto samples = samplesOf (hiss, channel);

        noises[static_cast<size_t> (channel)].tick (samples, noiseGain);

        juce::FloatVectorOperations::max (samples.data(), samples.data(), 0.0, samples.size());
    }

    FilterCascade cascade (hiss);

    for (auto& filter : spectrum)
        cascade.add (filter);

    if (brighter)
        cascade.add (formulaShelf);

    // Level 0 gives -50 dB, 50 gives -17.5 dB and 100 gives +15 dB, each before the formula gain
    // multiplies it.
    addBlock (block, cascade.flush(), formulaGain * dbToGain (level * 65.0 / 100.0 - 50.0));
}

} // namespace q570
