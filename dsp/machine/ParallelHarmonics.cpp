#include "dsp/machine/ParallelHarmonics.h"

#include "dsp/util/Loops.h"

namespace q570
{
namespace
{

constexpr float levelPerDrive = 0.22f;
constexpr float scaleDbPerDrive = -2.5f;

} // namespace

void ParallelHarmonics::settingChanged (Setting setting) noexcept
{
    if (setting == Setting::harmonicsDrive || setting == Setting::saturationDrive)
    {
        harmonicsGain = dbToGain (scaleDbPerDrive * settings[Setting::harmonicsDrive]);
        setParallelHarmonicsDrive (settings[Setting::harmonicsDrive]);
    }
    else if (setting == Setting::dcCutoff)
    {
        plain.updateDcCutoff (settings);
        driven.updateDcCutoff (settings);
    }
}

void ParallelHarmonics::setParallelHarmonicsDrive (float drive) noexcept
{
    plain.soft.setLevel (followed.soft.getLevel());
    plain.fold.setLevel (followed.fold.getLevel());
    driven.soft.setLevel (followed.soft.getLevel() + levelPerDrive * drive);
    driven.fold.setLevel (followed.fold.getLevel() + levelPerDrive * drive);
}

void ParallelHarmonics::process (juce::AudioBuffer<double>& block) noexcept
{
    for (int channel = 0; channel < block.getNumChannels(); ++channel)
    {
        const auto samples = samplesOf (block, channel);
        forEachChunk (samples.size(), [&] (size_t start, size_t length)
                      { addHarmonics (samples.subspan (start, length), channel, harmonicsGain); });
    }
}

void ParallelHarmonics::addHarmonics (std::span<double> chunk, int channel, double scale) noexcept
{
    Chunk<double> drivenChunk, plainChunk;
    std::ranges::copy (chunk, drivenChunk.begin());
    std::ranges::copy (chunk, plainChunk.begin());

    driven.processInSeries ({ drivenChunk.data(), chunk.size() }, channel);
    plain.processInSeries ({ plainChunk.data(), chunk.size() }, channel);

    for (size_t i = 0; i < chunk.size(); ++i)
        chunk[i] += (drivenChunk[i] - plainChunk[i]) * scale;
}

} // namespace q570
