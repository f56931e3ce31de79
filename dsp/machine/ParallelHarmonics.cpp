#include "dsp/machine/ParallelHarmonics.h"

#include "dsp/util/Kernel.h"
#include "dsp/util/Loops.h"

#include <algorithm>

namespace q570
{
namespace
{

constexpr float levelPerDrive = 0.22f;
constexpr float scaleDbPerDrive = -2.5f;

/** What `addHarmonics` does, for both channels of a chunk at once: all four lanes of `series` take one pass. */
void addHarmonicsSideBySide (std::span<double> left,
                             std::span<double> right,
                             std::span<const W_318::Lanes> series,
                             double scale) noexcept
{
    std::array<double, 4 * chunkSize> frames;

    runExactKernel (
        [&]
        {
            for (size_t i = 0; i < left.size(); ++i)
            {
                frames[4 * i] = frames[4 * i + 1] = left[i];
                frames[4 * i + 2] = frames[4 * i + 3] = right[i];
            }
        });

    W_318::processSideBySide ({ frames.data(), 4 * left.size() }, series);

    runExactKernel (
        [&]
        {
            for (size_t i = 0; i < left.size(); ++i)
            {
                left[i] += (frames[4 * i] - frames[4 * i + 1]) * scale;
                right[i] += (frames[4 * i + 2] - frames[4 * i + 3]) * scale;
            }
        });
}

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
    // The lanes carry the left channel driven and plain, then the right one.
    constexpr std::array channels { 0, 0, 1, 1 };
    const std::array series { W_318::Lanes { { &driven.soft, &plain.soft, &driven.soft, &plain.soft }, channels },
                              W_318::Lanes { { &driven.fold, &plain.fold, &driven.fold, &plain.fold }, channels } };

    if (block.getNumChannels() == maxChannels && std::ranges::all_of (series, &W_318::canRunSideBySide))
    {
        const auto left = samplesOf (block, 0), right = samplesOf (block, 1);
        forEachChunk (left.size(),
                      [&] (size_t start, size_t length) {
                          addHarmonicsSideBySide (left.subspan (start, length), right.subspan (start, length), series,
                                                  harmonicsGain);
                      });
        return;
    }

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
