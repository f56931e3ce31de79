#include "dsp/effects/HissGenerator.h"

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

constexpr std::array spectrumBands {
    Band { Designs::makeHighShelf, 22000.0, 0.45, 1.035f },
    Band { Designs::makeLowShelf, 19.546, 0.400005, 0.317f },
    Band { Designs::makePeakFilter, 160.53, 0.2121f, 1.0625f },
    Band { Designs::makePeakFilter, 5756.9, 0.707f, 0.1695f },
};

constexpr Band formulaBand { Designs::makeHighShelf, 2000.0, 0.707f, 0.15f };

constexpr double noiseGain = 4.6773514e-4f; // -66.6 dB

void prepareFilter (juce::dsp::IIR::Filter<double>& filter, const Band& band, double sampleRate)
{
    const auto frequencyHz = holdBelowNyquist (band.frequencyHz, sampleRate);
    *filter.coefficients = band.design (sampleRate, frequencyHz, band.q, std::pow (10.0f, band.gainExponent));
    filter.reset();
}

} // namespace

HissGenerator::HissGenerator (stk::DSPContext& context, RandomSource random)
    : channels { Channel { context, random.fork() }, Channel { context, random.fork() } }
{
}

void HissGenerator::prepare (const juce::dsp::ProcessSpec& spec)
{
    for (auto& channel : channels)
    {
        for (size_t i = 0; i < spectrumBands.size(); ++i)
            prepareFilter (channel.spectrum[i], spectrumBands[i], spec.sampleRate);

        prepareFilter (channel.formulaShelf, formulaBand, spec.sampleRate);
    }
}

void HissGenerator::process (juce::AudioBuffer<double>& block) noexcept
{
    const auto gain = dbToGain (level * 65.0 / 100.0 - 50.0);

    for (int channel = 0; channel < std::min (block.getNumChannels(), maxChannels); ++channel)
        for (auto& sample : samplesOf (block, channel))
            sample += gain * nextSample (channels[static_cast<size_t> (channel)]);
}

double HissGenerator::nextSample (Channel& channel) const noexcept
{
    auto hiss = std::max (channel.noise.tick() * noiseGain, 0.0);

    for (auto& filter : channel.spectrum)
        hiss = filter.processSample (hiss);

    if (brighter)
        hiss = channel.formulaShelf.processSample (hiss);

    return hiss * formulaGain;
}

} // namespace q570
