/*
 * Applies two switchable shelves at whichever of two positions is selected. The caller can offer
 * both positions for every block, since the one that does not match adds nothing.
 */
#include "dsp/stages/ToneShelves.h"

#include "dsp/util/Levels.h"

namespace q570
{

namespace
{
float shelfGain (float amount, float rangeDb) noexcept
{
    // Maps -10 to 10 evenly onto minus to plus `rangeDb`. With a range of 6, an amount of 5 gives
    // 15 * 12 / 20 - 6 = 3 dB, and 0 gives 0 dB.
    return dbToGain ((amount + 10.0f) * (2.0f * rangeDb) / 20.0f - rangeDb);
}
} // namespace

void ToneShelves::prepare (const juce::dsp::ProcessSpec& spec)
{
    lowShelf.prepare (spec, 65.406f, 0.15f);
    highShelf.prepare (spec, 2637.02f, 0.6f);
}

void ToneShelves::skipSmoothing() noexcept
{
    lowShelf.skipSmoothing();
    highShelf.skipSmoothing();
}

void ToneShelves::setLowShelfAmount (float amount) noexcept
{
    lowShelf.setGain (shelfGain (amount, 6.0f));
}

void ToneShelves::setHighShelfAmount (float amount) noexcept
{
    highShelf.setGain (shelfGain (amount, 6.9f));
}

void ToneShelves::processAt (Position here, juce::AudioBuffer<double>& block) noexcept
{
    FilterCascade cascade (block);
    addTo (here, cascade);
}

void ToneShelves::addTo (Position here, FilterCascade& cascade) noexcept
{
    if (here != position)
        return;

    if (lowShelfOn)
        lowShelf.addTo (cascade);

    if (highShelfOn)
        highShelf.addTo (cascade);
}

} // namespace q570
