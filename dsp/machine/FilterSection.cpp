/*
 * Shapes a signal in one of three ways chosen by the section's mode: a shelf, a band-passed copy
 * mixed back in, or a wide dip with a narrower peak inside it. `settingChanged` tunes the filters
 * for all three. For each block, `takeBandFrom` has to come before `addTo`, which mixes in the
 * band that it stored.
 */
#include "dsp/machine/FilterSection.h"

#include "dsp/machine/ConfigureFilter.h"
#include "dsp/util/Buffers.h"

namespace q570
{
namespace
{

constexpr float bandPassQ = 0.4f;

constexpr double fullAmount = 1.2;
constexpr float dipQAtNoAmount = 0.84945f;
constexpr float dipQAtFullAmount = 2.002f;
constexpr double fullDip = 0.6;
constexpr double fullPeak = 0.20000005;

} // namespace

FilterSection::FilterSection (const MachineSettings& machineSettings, const Layout& newLayout)
    : settings (machineSettings),
      layout (newLayout)
{
}

void FilterSection::prepare (const juce::dsp::ProcessSpec& spec)
{
    for (auto* filter : filters())
        filter->prepare (spec);

    allocateBlock (band, spec);
}

void FilterSection::settingChanged (Setting setting) noexcept
{
    // The on switch and the mode are read for each block, so only these two settings call for
    // retuning.
    if (setting != layout.amount && setting != layout.frequency)
        return;

    const auto amount = settings[layout.amount];
    const auto frequencyHz = settings[layout.frequency];
    const auto dipQ = static_cast<float> (dipQAtNoAmount + (dipQAtFullAmount - dipQAtNoAmount) * amount / fullAmount);
    // At half of the full amount, 0.6, the dip's gain is 1 - 0.3 = 0.7, the peak's is about 1.1,
    // and the dip's Q is about 1.43.
    const auto dipGain = static_cast<float> (1.0 - amount * fullDip / fullAmount);
    const auto peakGain = static_cast<float> (1.0 + amount * fullPeak / fullAmount);

    // All the filters are tuned whatever the mode, so a change of mode finds them up to date.
    configureFilter (shelf, frequencyHz, layout.shelfQ, 1.0f + amount);
    // The band-pass stays at unity gain because `addTo` scales the band by the amount.
    configureFilter (bandPass, frequencyHz, bandPassQ, 1.0f);
    configureFilter (wideDip, frequencyHz, dipQ, dipGain);

    // The dip's Q as it sounds at this moment, which has yet to glide to `dipQ`.
    configureFilter (narrowPeak, frequencyHz, 2.0f * wideDip.getQ(), peakGain);
}

void FilterSection::skipSmoothing() noexcept
{
    for (auto* filter : filters())
        filter->skipSmoothing();
}

void FilterSection::setFilterDrift (float deviation) noexcept
{
    for (auto* filter : filters())
    {
        filter->setFrequencyDrift (deviation);
        filter->setQDrift (deviation);
        filter->setGainDrift (deviation);
    }
}

bool FilterSection::addsBand() const noexcept
{
    // `takeBandFrom` and `addTo` must get the same answer within a block, or `addTo` would mix in
    // a band left over from an earlier one.
    return settings.isOn (layout.on) && settings.is (layout.mode, SectionMode::parallelBand)
           && settings.isOn (layout.amount);
}

void FilterSection::takeBandFrom (FilterCascade& source) noexcept
{
    if (addsBand())
    {
        bandPass.process (source.flush(), band);
    }
    else
    {
        bandPass.skipBlock();
    }
}

void FilterSection::addTo (FilterCascade& cascade) noexcept
{
    if (! settings.isOn (layout.on))
        return;

    if (settings.is (layout.mode, SectionMode::shelf))
    {
        shelf.addTo (cascade);
    }
    else if (addsBand())
    {
        // The flush runs the filters still queued, such as the low section's shelf, before the
        // band is added. Otherwise they would filter the band too.
        addBlock (cascade.flush(), band, settings[layout.amount]);
    }
    else if (settings.is (layout.mode, SectionMode::peakPair))
    {
        wideDip.addTo (cascade);
        narrowPeak.addTo (cascade);
    }
}

} // namespace q570
