/*
 * Pulls in one end of the band at a time with two shelves, shapes the middle with a bell and then
 * lowers the whole block. While off, it leaves the block untouched.
 */
#include "dsp/stages/LoFiStage.h"

#include "dsp/util/Buffers.h"
#include "dsp/util/Levels.h"

namespace q570
{

namespace
{
constexpr float lowestLowShelfHz = 95.0f, highestHighShelfHz = 5000.0f;
constexpr double makeDownDb = -3.0;

void prepareBand (
    API5500& band, const juce::dsp::ProcessSpec& spec, API5500::Type type, double frequencyHz, double gain)
{
    band.setType (type);
    band.prepare (spec);
    band.setUseSmoothedGain (true);
    band.setFrequency (frequencyHz);
    band.setQ (0.5);
    band.setGain (gain);
}
} // namespace

// Members are initialised in the order of their declaration, so that order decides which fork each
// band gets.
LoFiStage::LoFiStage (RandomSource random) : lowShelf (random.fork()), highShelf (random.fork()), peak (random.fork())
{
}

void LoFiStage::prepareLoFiFilters (const juce::dsp::ProcessSpec& spec)
{
    prepareBand (lowShelf, spec, API5500::Type::lowShelf, lowestLowShelfHz, -0.5);
    prepareBand (highShelf, spec, API5500::Type::highShelf, highestHighShelfHz, -0.5);
    prepareBand (peak, spec, API5500::Type::bell, 800.0, 0.63);
}

void LoFiStage::skipSmoothing() noexcept
{
    for (auto* band : { &lowShelf, &highShelf, &peak })
        band->skipSmoothing();
}

void LoFiStage::setRange (float range) noexcept
{
    // From 0 upwards only the low shelf moves: 0 gives 96 Hz and 10 gives 1000 Hz.
    lowShelf.setFrequency (range >= 0.0f ? 96.0f + 90.4f * range : lowestLowShelfHz);
    // Below 0 only the high shelf moves: -5 gives 2750 Hz. At 0 the formula meets the resting 5000
    // Hz.
    highShelf.setFrequency (range <= 0.0f ? 500.0f + 450.0f * (range + 10.0f) : highestHighShelfHz);
}

void LoFiStage::process (juce::AudioBuffer<double>& block) noexcept
{
    if (! on)
        return;

    API5500::processInSeries (block, lowShelf, highShelf, peak);
    applyGain (block, dbToGain (makeDownDb));
}

} // namespace q570
