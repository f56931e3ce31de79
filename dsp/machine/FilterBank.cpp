/*
 * Runs four filter sections as two pairs, the first pair on the main signal and the second on the
 * key. Settings, drift and smoothing calls go to all four, and each section picks out the settings
 * that concern it. Within a pair, both bands are taken first and both sections then act in order,
 * low before high.
 */
#include "dsp/machine/FilterBank.h"

namespace q570
{
namespace
{

using enum Setting;

// The order matters: the constructor builds the sections by index, and `process` then takes the
// first two for the main signal and the last two for the key.
constexpr std::array<FilterSection::Layout, 4> layouts { {
    { sectionAOn, sectionAMode, sectionAAmount, sectionAFrequency, FilterType::lowShelf, 0.907f },
    { sectionBOn, sectionBMode, sectionBAmount, sectionBFrequency, FilterType::highShelf, 0.707f },
    { sectionCOn, sectionCMode, sectionCAmount, sectionCFrequency, FilterType::lowShelf, 0.707f },
    { sectionDOn, sectionDMode, sectionDAmount, sectionDFrequency, FilterType::highShelf, 0.707f },
} };

/** Both bands are taken before either section acts, so that neither band passes through the other section. */
void processPair (FilterSection& low, FilterSection& high, FilterCascade& cascade) noexcept
{
    low.takeBandFrom (cascade);
    high.takeBandFrom (cascade);
    low.addTo (cascade);
    high.addTo (cascade);
}

} // namespace

FilterBank::FilterBank (const MachineSettings& settings)
    : sections { FilterSection { settings, layouts[0] }, FilterSection { settings, layouts[1] },
                 FilterSection { settings, layouts[2] }, FilterSection { settings, layouts[3] } }
{
}

void FilterBank::prepare (const juce::dsp::ProcessSpec& spec)
{
    for (auto& section : sections)
        section.prepare (spec);
}

void FilterBank::settingChanged (Setting setting) noexcept
{
    for (auto& section : sections)
        section.settingChanged (setting);
}

void FilterBank::skipSmoothing() noexcept
{
    for (auto& section : sections)
        section.skipSmoothing();
}

void FilterBank::setFilterDrift (float deviation) noexcept
{
    for (auto& section : sections)
        section.setFilterDrift (deviation);
}

void FilterBank::process (juce::AudioBuffer<double>& main, juce::AudioBuffer<double>& key) noexcept
{
    FilterCascade keyCascade (key);
    process (main, keyCascade);
}

void FilterBank::process (juce::AudioBuffer<double>& main, FilterCascade& key) noexcept
{
    auto& [a, b, c, d] = sections;
    FilterCascade mainCascade (main);
    processPair (a, b, mainCascade);
    // Filters that the caller has already queued for the key come before these two sections, as
    // taking a band flushes the cascade first.
    processPair (c, d, key);
}

} // namespace q570
