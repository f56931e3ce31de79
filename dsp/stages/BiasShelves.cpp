/*
 * Tilts one end of the spectrum with two shelves in series whose gains follow a single bias value.
 * The end is chosen at construction and fixes the corners, while setBias only moves the gains.
 * When switched off, the shelves add nothing to the cascade and the signal passes unchanged.
 */
#include "dsp/stages/BiasShelves.h"

#include "dsp/util/Levels.h"

namespace q570
{

BiasShelves::BiasShelves (End end) : shelves (makeShelves (end)) {}

std::array<BiasShelves::Shelf, 2> BiasShelves::makeShelves (End end)
{
    // The last number of each row is the shelf's range: the gain in dB that a bias of 10 gives.
    if (end == End::low)
        return { { { MultiModeFilter { FilterType::lowShelf }, 150.0f, 0.5f, 1.0f },
                   { MultiModeFilter { FilterType::lowShelf }, 80.0f, 0.4f, 1.5f } } };

    return { { { MultiModeFilter { FilterType::highShelf }, 8000.0f, 0.4f, 1.5f },
               { MultiModeFilter { FilterType::highShelf }, 12000.0f, 0.4f, 1.5f } } };
}

void BiasShelves::prepare (const juce::dsp::ProcessSpec& spec)
{
    for (auto& shelf : shelves)
        shelf.filter.prepare (spec, shelf.frequencyHz, shelf.q);
}

void BiasShelves::skipSmoothing() noexcept
{
    for (auto& shelf : shelves)
        shelf.filter.skipSmoothing();
}

void BiasShelves::setBias (float newBias) noexcept
{
    bias = newBias;

    // A bias of 5 at the low end gives 0.5 dB at 150 Hz and 0.75 dB at 80 Hz; 0 is flat, and a
    // negative bias cuts.
    for (auto& shelf : shelves)
        shelf.filter.setGain (dbToGain (bias * shelf.rangeDb / 10.0f));
}

void BiasShelves::process (juce::AudioBuffer<double>& block) noexcept
{
    FilterCascade cascade (block);
    addTo (cascade);
}

void BiasShelves::addTo (FilterCascade& cascade) noexcept
{
    if (on)
        for (auto& shelf : shelves)
            shelf.filter.addTo (cascade);
}

} // namespace q570
