/*
 * Feeds an average and a falling peak for each direction and channel from the audio thread, while
 * a timer lets the peaks fall. prepareMeters() sizes the averages, rests the peaks and starts that
 * timer.
 */
#include "core/meters/LevelMeters.h"

#include "core/meters/MeterFloor.h"
#include "dsp/util/Levels.h"

namespace q570
{

LevelMeters::~LevelMeters()
{
    // The base class is destroyed after the meters, so the callback has to end while they still
    // exist.
    stopTimer();
}

void LevelMeters::prepareMeters (const juce::dsp::ProcessSpec& spec)
{
    stereo = spec.numChannels > 1;

    for (auto& meter : meters)
    {
        meter.average.prepare (static_cast<int> (spec.maximumBlockSize));
        meter.peak.reset();
    }

    startTimer (FallingMeter::stepIntervalMs);
}

void LevelMeters::measure (MeterDirection direction, const juce::AudioBuffer<double>& block) noexcept
{
    // Declared outside the loop, so that a mono block's level carries over to the second channel's
    // average. That channel's peak is left alone.
    auto level = meterFloor;

    for (int channel = 0; channel < maxChannels; ++channel)
    {
        auto& meter = meters[indexOf (direction, channel)];

        if (channel < block.getNumChannels())
        {
            level = blockLevelDb (block, channel);
            meter.peak.updatePeakMeter (level);
        }

        meter.average.updateAverageMeter (level);
    }
}

float LevelMeters::takeAverageMeterLevel (MeterDirection direction, int channel) noexcept
{
    return meters[indexOf (direction, channel)].average.take();
}

float LevelMeters::getMeterLevel (MeterDirection direction, int channel) const noexcept
{
    if (! juce::isPositiveAndBelow (channel, maxChannels))
        return meterFloor;

    return meters[indexOf (direction, stereo ? channel : 0)].peak.getLevel();
}

void LevelMeters::timerCallback()
{
    for (auto& meter : meters)
        meter.peak.fall();
}

size_t LevelMeters::indexOf (MeterDirection direction, int channel) noexcept
{
    // With two channels, output channel 1 lands at 1 * 2 + 1 = 3. A channel other than 0 counts as
    // the second, so the index stays in range.
    return static_cast<size_t> (direction) * maxChannels + (channel == 0 ? 0 : 1);
}

} // namespace q570
