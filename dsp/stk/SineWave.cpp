/*
 * Plays a sine by stepping a fractional position through a one-cycle table, built when the first
 * oscillator is constructed and shared from then on. The frequency sets the step per sample, and
 * the block form of tick runs the single one per frame. Each oscillator stays registered with its
 * context for its lifetime, so that a rate change can rescale the step.
 */
#include "dsp/stk/SineWave.h"

#include <cmath>
#include <numbers>

namespace q570::stk
{

namespace
{

constexpr std::size_t cycleLength = 2048;

StkFrames makeTable()
{
    // One entry past the cycle saves the interpolation a wrap.
    StkFrames table { cycleLength + 1 };

    for (std::size_t i = 0; i < table.size(); ++i)
        table[i] = std::sin (static_cast<double> (i) * 2.0 * std::numbers::pi / cycleLength);

    return table;
}

const StkFrames& sharedTable()
{
    static const auto table = makeTable();
    return table;
}

} // namespace

SineWave::SineWave (DSPContext& contextToUse) : Generator (contextToUse), table (sharedTable())
{
    context.addSampleRateAlert (this);
}

SineWave::~SineWave()
{
    context.removeSampleRateAlert (this);
}

void SineWave::setFrequency (double frequencyHz) noexcept
{
    // In table entries per sample: 440 Hz at 48000 Hz gives about 18.77.
    increment = frequencyHz * cycleLength / context.getSampleRate();
}

void SineWave::reset() noexcept
{
    position = 0.0;
    lastOutput = 0.0;
}

double SineWave::tick() noexcept
{
    while (position < 0.0)
        position += cycleLength;

    // This has to follow the first loop, as a tiny negative position plus 2048 can round to
    // exactly 2048.
    while (position >= cycleLength)
        position -= cycleLength;

    const auto index = static_cast<std::size_t> (position);
    const auto fraction = position - static_cast<double> (index);
    lastOutput = table[index] + (table[index + 1] - table[index]) * fraction;
    position += increment;
    return lastOutput;
}

void SineWave::tick (StkFrames& frames, unsigned int channel) noexcept
{
    frames.transformChannel (channel, [this] (double) { return tick(); });
}

void SineWave::sampleRateChanged (double newRate, double oldRate)
{
    if (! context.ignoreRateChange)
        increment = oldRate * increment / newRate;
}

} // namespace q570::stk
